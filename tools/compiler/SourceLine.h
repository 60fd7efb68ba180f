#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/Enums.h"

namespace VEY::Brackwell::Compiler {

// Content that the game could not use.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw ContentError(fmt::format(format, std::forward<Args>(args)...));
}

// Runs `work`, putting `place` before the message of whatever it refuses.
void Within(std::string_view place, const std::function<void()>& work);

double ParseNumber(std::string_view word, double least, double most);
int ParseInteger(std::string_view word, int least, int most);

template <NamedEnum Enum>
Enum ParseName(std::string_view word) {
    if (const auto value = ParseEnum<Enum>(word)) return *value;
    std::vector<std::string_view> names;
    for (const EnumMember& member : MembersOf(Enum{})) names.push_back(member.Name);
    Refuse("expected one of {}, not \"{}\"", fmt::join(names, ", "), word);
}

std::vector<std::string_view> Split(std::string_view text, char separator);

// One line of a source file, taken word by word.
class SourceLine {
public:
    SourceLine(std::string place, std::string text);

    // As "episodes/01.txt:12".
    const std::string& Place() const { return place_; }

    bool AtEnd() const { return rest_.empty(); }
    bool NumberIsNext() const;

    std::string Word();
    // Takes the next word only if it is this one.
    bool Take(std::string_view word);
    void Expect(std::string_view word);
    void ExpectEnd() const;
    // All that is left, which must be something.
    std::string Rest();

    double Number();
    template <class T = std::int16_t>
    T Integer(int least, int most = std::numeric_limits<T>::max()) {
        return static_cast<T>(ParseInteger(Word(), least, most));
    }

private:
    std::string_view NextWord() const;

    std::string place_;
    std::string rest_;
};

std::string ReadFile(const std::filesystem::path& file);

// Hands each line but comments and blank ones to `read`, which must use it up.
void ForEachLine(const std::filesystem::path& file, const std::function<void(SourceLine&)>& read);

}  // namespace VEY::Brackwell::Compiler
