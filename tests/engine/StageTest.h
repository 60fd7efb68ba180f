#pragma once

#include "engine/core/CoreTest.h"
#include "support/Folders.h"

namespace VEY {

/// A world with the game's real sprites, fonts and sounds, and templates of the test's own.
class StageTest : public CoreTest {
protected:
    StageTest() {
        namespace fs = std::filesystem;
        fs::create_directories(world.ResourcePath("templates"));
        for (const fs::path& real : fs::directory_iterator(kAssetFolder / "resources")) {
            const fs::path link = folder / "resources" / real.filename();
            if (!fs::exists(link)) fs::create_symlink(real, link);
        }
    }

    /// An object with this content.
    Object& Build(std::string_view content) {
        const std::string name = fmt::format("Test{}", ++built_);
        WriteTemplate(name, fmt::format("<Object name='{}'>{}</Object>", name, content));
        return Template::Named(name).Instantiate();
    }

    void Send(InputEvent event) {
        Input::Feed(std::move(event));
        Frames(1);
    }

private:
    int built_ = 0;
};

}  // namespace VEY
