#pragma once

#include <fstream>
#include <map>
#include <optional>

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "game/GameTest.h"
#include "platform/faults/Faults.h"

namespace VEY::Brackwell {

/// A game whose content can be spoiled, and whose reads of the asset folder are counted.
class AppTest : public GameTest {
protected:
    AppTest() {
        options.server = kNoServer;
        options.beforeStart = [this](Driver& starting) {
            reads.clear();
            starting.Faults().assets.Watch([this](std::string_view operation) {
                if (operation.starts_with("read ")) ++reads[std::string(operation.substr(5))];
            });
        };
    }

    static GameControllerScript& Controller() { return *GameControllerScript::Inst; }
    static GameAssetsScript& Assets() { return *GameAssetsScript::Inst; }

    /// Starts, and waits until the intro has all that it asks for.
    void StartAndSettle() {
        Start();
        WaitForStatus("Intro");
        Wait(1);
    }

    /// Replaces or removes a file, in a copy of the asset folder. Call it before the first start.
    void SetAsset(const std::string& name, const std::optional<std::string>& content) {
        namespace fs = std::filesystem;
        const fs::path copy = options.dataFolder.parent_path() / "assets";
        if (options.assetFolder != copy) fs::copy(options.assetFolder, copy, fs::copy_options::recursive);
        options.assetFolder = copy;
        fs::remove(copy / name);
        if (content) WriteFile(copy / name, *content);
    }

    static void WriteFile(const std::filesystem::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// By path, since the last start.
    std::map<std::string, int> reads;
};

}  // namespace VEY::Brackwell
