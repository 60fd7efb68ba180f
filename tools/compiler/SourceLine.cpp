/*
 * Reads text files line by line and hands out their words, with every refusal thrown as a
 * ContentError. ForEachLine splits a file, wraps each line in a SourceLine, and lets the callback
 * take words from the front until nothing is left. Within adds the place to an error on its way
 * out, so nested calls build a message that runs from the outermost place to the cause.
 */
#include "compiler/SourceLine.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace VEY::Brackwell::Compiler {
namespace {

// The carriage return lets files with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";

// Far beyond any board, and still within what a record's coordinates hold.
constexpr double kLargestNumber = 10'000;

// The whole word must be the number, so "12x" is refused, and so is "nan", which fails both
// comparisons.
template <class T>
T Parse(std::string_view word, T least, T most, std::string_view kind) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc() && end == word.data() + word.size() && value >= least && value <= most)
        return value;
    Refuse("expected {} from {} to {}, not \"{}\"", kind, least, most, word);
}

}  // namespace

void Within(std::string_view place, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Refuse("{}: {}", place, error.what());
    }
}

double ParseNumber(std::string_view word, double least, double most) {
    return Parse(word, least, most, "a number");
}

int ParseInteger(std::string_view word, int least, int most) {
    return Parse(word, least, most, "a whole number");
}

// Keeps empty parts: "a," gives "a" and "", and an empty text gives one empty part. The parts
// point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= text.size(); start += parts.back().size() + 1) {
        parts.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return parts;
}

SourceLine::SourceLine(std::string place, std::string text)
    : place_(std::move(place)), rest_(std::move(text)) {
    rest_.resize(std::min(rest_.find('#'), rest_.size()));
    // On a line of blanks the search gives npos, and npos + 1 is 0, so all is erased. With no
    // blanks at either end, AtEnd need only test for emptiness.
    rest_.erase(rest_.find_last_not_of(kBlanks) + 1);
    rest_.erase(0, rest_.find_first_not_of(kBlanks));
}

std::string_view SourceLine::NextWord() const {
    return std::string_view(rest_).substr(0, rest_.find_first_of(kBlanks));
}

// Looks at the first character only; a word such as "-x" passes here and is refused by Number.
bool SourceLine::NumberIsNext() const {
    return rest_.find_first_of("-.0123456789") == 0;
}

std::string SourceLine::Word() {
    if (AtEnd()) Refuse("the line ends too soon");
    // Copied before the erase, which would spoil the view that NextWord returns.
    std::string word(NextWord());
    rest_.erase(0, rest_.find_first_not_of(kBlanks, word.size()));
    return word;
}

bool SourceLine::Take(std::string_view word) {
    if (NextWord() != word) return false;
    Word();
    return true;
}

void SourceLine::Expect(std::string_view word) {
    if (!Take(word)) Refuse("expected \"{}\", not \"{}\"", word, NextWord());
}

void SourceLine::ExpectEnd() const {
    if (!AtEnd()) Refuse("\"{}\" means nothing here", rest_);
}

std::string SourceLine::Rest() {
    if (AtEnd()) Refuse("a text is missing");
    return std::exchange(rest_, {});
}

double SourceLine::Number() {
    return ParseNumber(Word(), -kLargestNumber, kLargestNumber);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Refuse("{}: cannot be read", file.string());
    return (std::ostringstream() << in.rdbuf()).str();
}

void ForEachLine(const std::filesystem::path& file, const std::function<void(SourceLine&)>& read) {
    const std::string content = ReadFile(file);
    int number = 0;
    for (std::string_view text : Split(content, '\n')) {
        // Counted before blank lines are skipped, so places match the line numbers in the file.
        SourceLine line(fmt::format("{}:{}", file.string(), ++number), std::string(text));
        if (line.AtEnd()) continue;
        Within(line.Place(), [&] {
            read(line);
            line.ExpectEnd();
        });
    }
}

}  // namespace VEY::Brackwell::Compiler
