#pragma once

#include <sstream>
#include <string>

#include "records/Serializer.h"

namespace VEY::Brackwell::Testing {

// The bytes of a text such as "92 CC 80 C0*3 'abc", where *3 repeats a byte and ' starts a word in ASCII.
inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word[0] == '\'') {
            bytes.insert(bytes.end(), word.begin() + 1, word.end());
        } else {
            const std::size_t times = word.size() > 2 ? std::stoul(word.substr(3)) : 1;
            bytes.resize(bytes.size() + times, static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
        }
    }
    return bytes;
}

}  // namespace VEY::Brackwell::Testing
