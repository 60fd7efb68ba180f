#include "app/loaders/GlobalSettingsLoader.h"

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/Stopwatch.h"
#include "app/audio/AudioManager.h"
#include "platform/Files.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GlobalSettingsLD, LastFBUserId, MusicEnabled,
                                                SoundEffectsEnabled)

namespace {

constexpr std::string_view kFileName = "Settings.json";

std::optional<GlobalSettingsLD> ReadSettings() {
    try {
        if (const auto bytes = Game::Services().data.Read(kFileName)) {
            return nlohmann::json::parse(*bytes).get<GlobalSettingsLD>();
        }
        Api::Log("LoadGlobalSettings() - Settings file doenst exist, creating new.");
    } catch (const std::exception& failure) {
        // The reason rides along at debug level, since the error's text is fixed.
        Api::LogDebug("LoadGlobalSettings() {}", failure.what());
        Api::LogError("LoadGlobalSettings() File exists but data could not be loaded!");
    }
    return std::nullopt;
}

bool IsSaveFolderGone(std::int64_t userId) {
    try {
        return !Game::Services().data.Exists(std::to_string(userId));
    } catch (const Platform::FileError&) {
        // A folder that cannot be looked at may still be there; the saves' own rules deal with that.
        return false;
    }
}

}  // namespace

void GlobalSettingsLoader::LoadGlobalSettings() {
    const Stopwatch stopwatch;
    const std::optional<GlobalSettingsLD> stored = ReadSettings();
    if (!stored) return CreateNewGlobalSettings();

    GlobalSettingsLD& settings = GameControllerScript::Inst->GlobalSettingsLd;
    settings = *stored;
    if (AudioManager::Inst) {
        AudioManager::Inst->ToggleMusic(stored->MusicEnabled, /*saveSettings=*/false);
        AudioManager::Inst->ToggleSoundEffects(stored->SoundEffectsEnabled, /*saveSettings=*/false);
    } else {
        Api::LogError("LoadGlobalSettings() AudioManager is not initialized yet!");
    }
    Api::Log("LoadGlobalSettings() JSON Global Settings loaded in {} ms", stopwatch.Milliseconds());

    if (IsSaveFolderGone(settings.LastFBUserId)) {
        Api::Log("LoadGlobalSettings() Save directory for user {} doesnt exist, setting LastFBUserId to 0",
                 settings.LastFBUserId);
        settings.LastFBUserId = 0;
    }
}

void GlobalSettingsLoader::CreateNewGlobalSettings() {
    // Without the audio manager, sound is on as it is when that is created.
    const Ref<AudioManager>& audio = AudioManager::Inst;
    GameControllerScript::Inst->GlobalSettingsLd = {
        .MusicEnabled = !audio || audio->IsMusicEnabled(),
        .SoundEffectsEnabled = !audio || audio->IsSoundEffectsEnabled()};
}

void GlobalSettingsLoader::SaveGlobalSettings() {
    // The "Windows" scene never reads the settings, and must not replace them.
    if (GameControllerScript::Inst->GameStatus() == GameStatus::Windows) return;
    const Stopwatch stopwatch;
    try {
        const nlohmann::json settings = GameControllerScript::Inst->GlobalSettingsLd;
        Game::Services().data.Write(kFileName, Platform::AsBytes(settings.dump()));
        Api::Log("SaveGlobalSettings() JSON Settings saved in {} ms", stopwatch.Milliseconds());
    } catch (const Platform::FileError& failure) {
        Api::LogError("SaveGlobalSettings() {}", failure.what());
    }
}

}  // namespace VEY::Brackwell
