// Fails the build for what would otherwise fail the game: a broken template, or a name in the code for which
// there is no sprite, template or sound.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/Template.h"

namespace VEY {
namespace {

namespace fs = std::filesystem;

struct Lookup {
    std::string_view call;
    void (*find)(std::string_view name);
};
constexpr Lookup kLookups[] = {
    {"Sprite::Named(\"", [](std::string_view name) { Sprite::Named(name); }},
    {"Template::Named(\"", [](std::string_view name) { Template::Named(name); }},
    {"AudioClip::Named(\"", [](std::string_view name) { AudioClip::Named(name); }},
};

std::vector<fs::path> FilesBelow(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (std::ranges::count(extensions, entry.path().extension().string())) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

class Checker {
public:
    void CheckTemplates() {
        const fs::path folder = World::Current().ResourcePath("templates");
        for (const fs::path& file : FilesBelow(folder, {".xml"})) {
            const std::string name = file.lexically_relative(folder).replace_extension().string();
            Try(name, [&name] { Template::Named(name).Check(); });
        }
    }

    void CheckSounds() {
        for (const Brackwell::BuiltInSound& sound : Brackwell::kBuiltInSounds) {
            Try("app/audio/Sounds.inc", [&sound] { AudioClip::Named(sound.name); });
        }
    }

    void CheckSources(const fs::path& folder) {
        for (const fs::path& file : FilesBelow(folder, {".cpp", ".h"})) {
            std::ifstream source(file);
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                if (line.find("Named(") != line.npos)
                    CheckLine(line, fmt::format("{}:{}", file.string(), number));
            }
        }
    }

    int Faults() const { return faults_; }

private:
    void CheckLine(std::string_view line, const std::string& place) {
        line = line.substr(0, line.find("//"));
        for (const auto& [call, find] : kLookups) {
            for (std::size_t at = line.find(call); at != line.npos; at = line.find(call, at + 1)) {
                const std::string_view rest = line.substr(at + call.size());
                const std::string_view name = rest.substr(0, rest.find('"'));
                // A literal that something is added to is only the start of a name.
                if (rest.substr(name.size()).starts_with("\")")) Try(place, std::bind_front(find, name));
            }
        }
    }

    void Try(const std::string& place, const std::function<void()>& check) {
        try {
            check();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}: error: {}\n", place, failure.what());
            ++faults_;
        }
    }

    int faults_ = 0;
};

}  // namespace
}  // namespace VEY

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: brackwell-check ASSETS SOURCES");
    const VEY::World world(argv[1], 0);
    VEY::Checker checker;
    checker.CheckTemplates();
    checker.CheckSounds();
    checker.CheckSources(argv[2]);
    return checker.Faults() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
}
