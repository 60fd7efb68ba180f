/*
 * The two flags ask the running Game only when the build has not already set them, while the
 * server address always comes from it, so a Game must exist first.
 */
#include "app/AppConfig.h"

#include "BuildSettings.h"
#include "app/Game.h"

namespace VEY::Brackwell {

bool AppConfig::IsDevBuild() {
    return BuildSettings::kDevBuild || Game::IsDevBuild();
}

bool AppConfig::IsDevDatabase() {
    return BuildSettings::kDevDatabase || Game::IsDevDatabase();
}

const std::string& AppConfig::ServerUrl() {
    return Game::ServerUrl();
}

std::string_view AppConfig::VeyClientCommSecret() {
    return BuildSettings::kCommSecret;
}

std::string_view AppConfig::Version() {
    return BuildSettings::kVersion;
}

}  // namespace VEY::Brackwell
