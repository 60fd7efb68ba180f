#pragma once

#include <string>
#include <string_view>

#include "app/text/LangData.h"

namespace VEY::Brackwell {

enum class LanguageVey { English = 1, Slovak };

/// Holds the text table. The English texts are also compiled in, so there is always a complete one.
class LangResources {
public:
    /// `LangResources::Data().Str_OK`
    static const LangData& Data();
    /// The text with each `placeholder`, such as "{locationId}", replaced.
    static std::string Fill(std::string text, std::string_view placeholder, std::string_view value);
    static std::string Fill(std::string text, std::string_view placeholder, int value);

    static void InitLangResources();
    /// What the language's file lacks stays English, and so does everything if the file is broken.
    static void LoadLangFromXML(LanguageVey language);
    /// The device's language, if the game knows it.
    static LanguageVey GetLanguage();
};

}  // namespace VEY::Brackwell
