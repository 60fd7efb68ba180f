#include "app/text/LangResources.h"

#include <pugixml.hpp>

#include "BuiltInEnglish.h"
#include "app/Game.h"
#include "app/Stopwatch.h"
#include "platform/Device.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr std::pair<const char*, std::string LangData::*> kFields[] = {
#define TEXT(name) {#name, &LangData::name},
#include "app/text/LangData.inc"
#undef TEXT
};

/// Replaces the texts that `xml` has. Throws, having changed nothing, unless it is a text table.
void ReadInto(LangData& table, std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    const pugi::xml_node root = document.child("LangData");
    if (!root) throw std::runtime_error("the root element is not LangData");

    for (const auto& [name, field] : kFields) {
        if (const pugi::xml_node element = root.child(name)) table.*field = element.text().get();
    }
}

const LangData& BuiltInTexts() {
    static const LangData kTexts = [] {
        LangData texts;
        ReadInto(texts, kBuiltInEnglish);
        return texts;
    }();
    return kTexts;
}

struct CurrentTexts : Service {
    LangData data = BuiltInTexts();
};

}  // namespace

const LangData& LangResources::Data() {
    return World::Use<CurrentTexts>().data;
}

std::string LangResources::Fill(std::string text, std::string_view placeholder, std::string_view value) {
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
    LoadLangFromXML(LanguageVey::English);
}

void LangResources::LoadLangFromXML(LanguageVey language) {
    const Stopwatch stopwatch;
    LangData& table = World::Use<CurrentTexts>().data;
    table = BuiltInTexts();

    const std::string_view name = language == LanguageVey::Slovak ? "Slovak" : "English";
    const std::string resource = fmt::format("languages/{}.xml", name);
    try {
        if (std::filesystem::exists(World::Current().ResourcePath(resource))) {
            ReadInto(table, World::Current().ReadResource(resource));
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
