/*
 * Keeps the table of interface texts and fills it from XML. Loading starts from the compiled-in
 * English and overwrites the texts that the language file has, so a missing or broken file still
 * leaves a full table. The table lives in a service of the world and is changed in place, so a
 * reference from Data() shows the new texts after another load.
 */
#include "app/text/LangResources.h"

#include <pugixml.hpp>

#include "BuiltInEnglish.h"
#include "app/Game.h"
#include "app/Stopwatch.h"
#include "platform/Device.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

// The struct's fields and this table come from the same list, so a text added there is both
// declared and read. Its name is also the name of its XML element.
constexpr std::pair<const char*, std::string LangData::*> kFields[] = {
#define TEXT(name) {#name, &LangData::name},
#include "app/text/LangData.inc"
#undef TEXT
};

/// Replaces the texts that `xml` has. Throws, having changed nothing, unless it is XML; false, having
/// changed nothing, when it is XML but holds no text table.
bool ReadInto(LangData& table, std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.child("LangData");
    if (!root) return false;

    for (const auto& [name, field] : kFields) {
        // An element that is present but empty does replace the text, with an empty one; only an
        // absent element keeps it.
        if (const pugi::xml_node element = root.child(name)) table.*field = element.text().get();
    }
    return true;
}

const LangData& BuiltInTexts() {
    // Parsed on the first call and kept, so later loads merely copy it.
    static const LangData kTexts = [] {
        LangData texts;
        if (!ReadInto(texts, kBuiltInEnglish)) throw std::logic_error("the built-in texts are no text table");
        return texts;
    }();
    return kTexts;
}

struct CurrentTexts : Service {
    // Starting from the built-in texts lets Data() be used before InitLangResources() has run.
    LangData data = BuiltInTexts();
};

}  // namespace

const LangData& LangResources::Data() {
    return World::Use<CurrentTexts>().data;
}

std::string LangResources::Fill(std::string text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not filled again: "{a}!" with "x{a}" for "{a}" ends as "x{a}!". The placeholder must not be
    // empty.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string LangResources::Fill(std::string text, std::string_view placeholder, int value) {
    return Fill(std::move(text), placeholder, std::to_string(value));
}

void LangResources::InitLangResources() {
    Api::LogDebug("InitLangResources() start");
    LoadLangFromXML(LanguageVey::English);
    Api::LogDebug("InitLangResources() done");
}

void LangResources::LoadLangFromXML(LanguageVey language) {
    const Stopwatch stopwatch;
    LangData& table = World::Use<CurrentTexts>().data;
    // Without this reset, texts of the language loaded before would remain wherever the new file
    // has none.
    table = BuiltInTexts();
    Api::LogDebug("LoadLangFromXML() start");

    const std::string_view name = language == LanguageVey::Slovak ? "Slovak" : "English";
    const std::string resource = fmt::format("languages/{}.xml", name);
    try {
        // Asking first makes an absent file a debug message instead of an error.
        if (std::filesystem::exists(World::Current().ResourcePath(resource))) {
            if (!ReadInto(table, World::Current().ReadResource(resource))) {
                Api::LogError("LoadLangFromXML() - Failed parsing from Json - result is NULL.");
            }
        } else {
            Api::LogDebug("LoadLangFromXML() - Language file for {} does not exist.", name);
        }
    } catch (const std::exception& failure) {
        Api::LogError("LoadLangFromXML() exception: {}", failure.what());
    }
    Api::LogDebug("LoadLangFromXML() finished in {} ms", stopwatch.Milliseconds());
}

LanguageVey LangResources::GetLanguage() {
    return Game::Services().device.language == "Slovak" ? LanguageVey::Slovak : LanguageVey::English;
}

}  // namespace VEY::Brackwell
