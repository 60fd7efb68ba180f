#pragma once

#include <string>

namespace VEY::Brackwell {

/// Every fixed text of the interface. "{emp}" and "{empend}" enclose what a help page stresses.
struct LangData {
#define TEXT(name) std::string name;
#include "app/text/LangData.inc"
#undef TEXT
};

}  // namespace VEY::Brackwell
