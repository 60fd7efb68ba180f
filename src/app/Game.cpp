/*
 * Runs the world frame by frame and gives the rest of the program static access to the platform
 * and options. That access goes through one pointer, set at the end of the constructor and cleared
 * only after the world is gone, so it may be used only in between.
 */
#include "app/Game.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "platform/Host.h"
#include "platform/LocalPlatform.h"

namespace VEY::Brackwell {

Game::Game(Platform::LocalPlatform& platform, GameOptions options)
    : platform_(platform),
      options_(std::move(options)),
      world_(std::make_unique<World>(options_.assetFolder, options_.seed)) {
    world_->LoadScene(options_.startScene);
    current_ = this;
}

Game::~Game() {
    // Components may still use the platform while they are destroyed.
    world_.reset();
    current_ = nullptr;
}

Platform::Services& Game::Services() {
    return current_->platform_.GetServices();
}

void Game::OnWindowClosed(Ref<Component> owner, std::function<void()> save) {
    current_->saver_ = owner;
    current_->save_ = std::move(save);
}

void Game::Step(float realSeconds) {
    Log::Guard([this] { platform_.Poll(); });
    world_->Step(realSeconds);
}

void Game::Close() {
    // Closing twice, or after the game itself has asked to quit, neither saves nor quits again.
    if (HasEnded()) return;
    if (saver_) Log::Guard(save_);
    Services().host.Quit(Platform::Ending::Chosen);
}

bool Game::HasEnded() const {
    return platform_.QuitRequested().has_value();
}

bool Game::CannotGoOn() const {
    return platform_.QuitRequested() == Platform::Ending::CannotGoOn;
}

}  // namespace VEY::Brackwell
