/*
 * Gives engine tests a world on a temporary folder, stepped by hand at 60 frames a second, and a
 * component whose behaviour is set through callbacks. Lines logged to the console gather in a list
 * that must be empty when a test ends, so a test that expects errors has to take them out first.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "engine/Engine.h"

namespace VEY {

/// A component that does whatever a test tells it to.
class Puppet : public Component {
public:
    std::function<void()> onStart, onUpdate, onDestroy;

private:
    void OnStart() override { Do(onStart); }
    void OnUpdate() override { Do(onUpdate); }
    void OnDestroy() override { Do(onDestroy); }

    // A hook left unset is skipped, as calling an empty std::function would throw.
    static void Do(const std::function<void()>& action) {
        if (action) action();
    }
};

/// A world on an asset folder of its own, whose errors are collected.
class CoreTest : public testing::Test {
protected:
    CoreTest() {
        World::Use<Log>().console = [this](Severity, std::string_view line) { errors.emplace_back(line); };
    }
    // Links inside the folder, such as StageTest makes to the real assets, are removed without
    // being followed.
    ~CoreTest() override { std::filesystem::remove_all(folder); }
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    static Puppet& Spawn(std::string name = "Puppet", Ref<Object> parent = {}) {
        return Object::Create(std::move(name), parent).Add<Puppet>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.f / 60);
    }
    // The name may hold folders: "scenes/Wood" becomes templates/scenes/Wood.xml.
    void WriteTemplate(const std::string& name, std::string_view xml) {
        const std::filesystem::path file = world.ResourcePath("templates/" + name + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << xml;
    }

    std::vector<std::string> errors;
    std::vector<std::string> story;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brackwell-core-" + std::to_string(getpid()));
    // Declared last, so it is built once its folder's path is known and destroyed while the error
    // list still exists.
    World world{folder, 1};
};

}  // namespace VEY
