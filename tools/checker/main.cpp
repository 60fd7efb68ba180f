// Fails the build for what would otherwise fail the game: a broken template, a name in the code for which
// there is no sprite, template or sound, a collection without its pictures, or a text the table lacks.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "app/audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/Template.h"
#include "records/AppInitRecords.h"
#include "records/Serializer.h"

namespace VEY {
namespace {

namespace fs = std::filesystem;

// `call` runs up to and including the quote that opens the name. What `find` returns is dropped: a
// bad name shows itself by an exception.
struct Lookup {
    std::string_view call;
    void (*find)(std::string_view name);
};
// The lambdas capture nothing, so they turn into plain function pointers and the table can be
// constexpr. The text of a new row must contain "Named(", or CheckSources passes over its lines.
constexpr Lookup kLookups[] = {
    {"Sprite::Named(\"", [](std::string_view name) { Sprite::Named(name); }},
    {"Template::Named(\"", [](std::string_view name) { Template::Named(name); }},
    {"AudioClip::Named(\"", [](std::string_view name) { AudioClip::Named(name); }},
};

// The list file is included with TEXT defined to quote its argument, so a text added there is
// checked without a change here.
constexpr std::string_view kTextNames[] = {
#define TEXT(name) #name,
#include "app/text/LangData.inc"
#undef TEXT
};

std::vector<fs::path> FilesBelow(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (std::ranges::count(extensions, entry.path().extension().string())) files.push_back(entry.path());
    }
    // A folder is walked in no fixed order; sorting keeps the messages in the same order from run
    // to run.
    std::ranges::sort(files);
    return files;
}

// Runs independent checks and counts their faults instead of stopping at the first, so that one
// run lists them together. The checks read from World::Current(), so a world must exist before
// they are called and for as long as they run.
class Checker {
public:
    void CheckTemplates() {
        const fs::path folder = World::Current().ResourcePath("templates");
        for (const fs::path& file : FilesBelow(folder, {".xml"})) {
            // The name is the path below the folder without its ending: templates/a/b.xml gives
            // "a/b".
            const std::string name = file.lexically_relative(folder).replace_extension().string();
            Try(name, [&name] { Template::Named(name).Check(); });
        }
    }

    void CheckSounds() {
        for (const Brackwell::BuiltInSound& sound : Brackwell::kBuiltInSounds) {
            Try("app/audio/Sounds.inc", [&sound] { AudioClip::Named(sound.name); });
        }
    }

    // A sprite is listed when it is painted; its file is read only when it is first drawn.
    void CheckSpriteFiles(const fs::path& assets) {
        // A list that cannot be parsed, or an entry without "file", is not counted as a fault: the
        // exception leaves the checker and ends the run.
        const auto list = nlohmann::json::parse(World::Current().ReadResource("sprites.json"));
        for (const auto& [name, entry] : list.items()) {
            const std::string file = entry.at("file");
            if (!fs::exists(assets / file))
                Fail(file, fmt::format("the file of sprite \"{}\" is missing", name));
        }
    }

    // The map shows each collection as a whole (picture 0) and item by item (1 to its count).
    void CheckCollections() {
        const std::string bytes = World::Current().ReadResource("AppInitData.bytes");
        const auto data = Brackwell::Decode<Brackwell::AppInitData>(Brackwell::AsBytes(bytes));
        if (!data) return Fail("AppInitData.bytes", "it holds no record");
        for (const Brackwell::CollectionLD& collection : data->Collections) {
            // The bound is included: a collection of 9 items needs the ten pictures 0 to 9.
            for (int item = 0; item <= collection.ItemsCount; ++item) {
                const std::string name = fmt::format("collections/{}/{}", collection.CollectionId, item);
                Try("AppInitData.bytes", [&name] { Sprite::Named(name); });
            }
        }
    }

    // A text that the language file lacks would show as nothing.
    void CheckTexts() {
        const std::string file = "languages/English.xml";
        pugi::xml_document document;
        const std::string xml = World::Current().ReadResource(file);
        if (!document.load_buffer(xml.data(), xml.size())) return Fail(file, "it is not XML");
        const pugi::xml_node table = document.child("LangData");
        for (const std::string_view name : kTextNames) {
            // A missing entry gives an empty node, whose text is an empty string, so missing and
            // empty texts are caught by the same test. The copy is there because `child` needs a
            // string that ends in a null character.
            if (!*table.child(std::string(name).c_str()).text().get())
                Fail(file, fmt::format("there is no text {}", name));
        }
    }

    void CheckSources(const fs::path& folder) {
        for (const fs::path& file : FilesBelow(folder, {".cpp", ".h"})) {
            std::ifstream source(file);
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                // A quick test that spares most lines the closer look.
                if (line.find("Named(") != std::string::npos)
                    CheckLine(line, fmt::format("{}:{}", file.string(), number));
            }
        }
    }

    int Faults() const { return faults_; }

private:
    void CheckLine(std::string_view line, const std::string& place) {
        // Drops the comment, so that a name mentioned there is not looked up. Without one, find
        // gives npos and the line stays whole.
        line = line.substr(0, line.find("//"));
        for (const auto& [call, find] : kLookups) {
            // Goes on after each match, as a line may hold several calls.
            for (std::size_t at = line.find(call); at != std::string_view::npos;
                 at = line.find(call, at + 1)) {
                const std::string_view rest = line.substr(at + call.size());
                // From Named("a/b") this takes a/b, and what follows is the quote and the bracket.
                // In Named("a/" + x) a plus sign follows the quote, so the name is not checked.
                const std::string_view name = rest.substr(0, rest.find('"'));
                // A literal that something is added to is only the start of a name.
                if (rest.substr(name.size()).starts_with("\")")) Try(place, std::bind_front(find, name));
            }
        }
    }

    // Turns an exception from the check into one fault at that place, and lets the next check go
    // on.
    void Try(const std::string& place, const std::function<void()>& check) {
        try {
            check();
        } catch (const std::exception& failure) {
            Fail(place, failure.what());
        }
    }

    // Prints in the form of a compiler's message; for a source line, `place` already holds the
    // file and the line number.
    void Fail(std::string_view place, std::string_view what) {
        fmt::print(stderr, "{}: error: {}\n", place, what);
        ++faults_;
    }

    int faults_ = 0;
};

}  // namespace
}  // namespace VEY

// The try block spans the whole function. The exit code is 0 without faults, 1 with some, and 2 if
// the check itself could not be carried out.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: brackwell-check ASSETS SOURCES");
    const VEY::World world(argv[1], 0);
    VEY::Checker checker;
    checker.CheckTemplates();
    checker.CheckSounds();
    checker.CheckSpriteFiles(argv[1]);
    checker.CheckCollections();
    checker.CheckTexts();
    checker.CheckSources(argv[2]);
    return checker.Faults() == 0 ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
}
