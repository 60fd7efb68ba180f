#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace VEY {

struct Element;

/// A fault in a template. Its text starts with the file and the line.
struct TemplateError : std::runtime_error {
    using runtime_error::runtime_error;
};

// The forms that attributes take; each throws on any other text. A type joins them with a `Parse` of its own.
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
/// A plain number, or design pixels with the suffix "px".
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, std::string& value);
/// "x y", or one number for both.
void Parse(std::string_view text, Vec2& value);
/// "#rrggbb" or "#rrggbbaa".
void Parse(std::string_view text, Color& value);

std::vector<std::string_view> SplitWords(std::string_view text);

/// Words parted by white space.
template <class T>
void Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text)) Parse(word, values.emplace_back());
}

/// The attributes of one component in a template. Each `Read` leaves its value alone when the attribute is
/// absent, and says whether it was there. An attribute or element that nothing reads is an error.
class Properties {
public:
    Properties(const Element* element, Object& object) : element_(element), object_(object) {}

    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::string* text = Take(name);
        if (!text) return false;
        try {
            Convert(*text, value);
        } catch (const std::exception& failure) {
            Fail(name, failure.what());
        }
        return true;
    }

    /// An enumeration that counts from 0, by the word for each of its values.
    template <class Enum>
    bool Read(std::string_view name, Enum& value, std::initializer_list<std::string_view> words) const {
        const std::string* text = Take(name);
        if (text) value = static_cast<Enum>(IndexOf(name, *text, words));
        return text != nullptr;
    }

    /// As `Read`, for an attribute that must be there.
    template <class T>
    void Require(std::string_view name, T& value) const {
        if (!Read(name, value)) Fail(name, "is missing");
    }

    /// The elements with this tag directly inside the component's own.
    std::vector<Properties> Elements(std::string_view tag) const;

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    template <class T>
    void Convert(std::string_view text, T& value) const {
        Parse(text, value);
    }
    // A reference is written as a path from the component's own object.
    void Convert(std::string_view path, Ref<Object>& value) const { value = object_.Child(path); }
    template <class T>
    void Convert(std::string_view path, Ref<T>& value) const {
        value = object_.Child<T>(path);
    }

    const std::string* Take(std::string_view name) const;
    std::size_t IndexOf(std::string_view name, std::string_view word,
                        std::initializer_list<std::string_view> words) const;

    const Element* element_;
    Object& object_;
};

}  // namespace VEY
