// The driver's text protocol: a command a line, and a line of JSON for each.

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/templates/Properties.h"

namespace VEY::Brackwell {
namespace {

using Json = nlohmann::ordered_json;

// Stays below 2147483647, the top of a 32-bit int, so the casts to int in Act can't overflow.
constexpr double kLargestNumber = 1e9;

// Bare numbers in braces become an array, [x, y, width, height]; the pairs that begin with a
// string in the overloads below become an object.
Json ToJson(const ScreenBox& box) {
    return {box.x, box.y, box.width, box.height};
}

Json ToJson(const Driver::Node& node) {
    return {{"path", node.path}, {"box", ToJson(node.box)}};
}

Json ToJson(const GameState::Button& button) {
    return {{"path", button.path}, {"text", button.text}};
}

Json ToJson(const GameState::Goal& goal) {
    return {{"type", goal.type}, {"have", goal.have}, {"need", goal.need}};
}

Json ToJson(const GameState::Feature& feature) {
    return {{"type", feature.type}, {"skin", feature.skin}, {"amount", feature.amount}};
}

// Cards and lists need each other: a card holds a list of features, and a list may hold cards. The
// template must see this overload where it is defined, because argument-dependent lookup doesn't
// search an unnamed namespace nested in the type's own.
Json ToJson(const GameState::Card& card);

template <class T>
Json ToJson(const std::vector<T>& items) {
    // Made an array explicitly, so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const T& item : items) list.push_back(ToJson(item));
    return list;
}

Json ToJson(const GameState::Card& card) {
    return {{"id", card.id},
            {"rank", card.rank},
            {"suit", card.suit},
            {"faceUp", card.faceUp},
            {"playable", card.playable},
            {"box", ToJson(card.box)},
            {"features", ToJson(card.features)}};
}

Json ToJson(const GameState::Player& player) {
    return {{"userId", player.userId},
            {"offlineId", player.offlineId},
            {"coins", player.coins},
            {"lives", player.lives},
            {"fireflies", player.fireflies},
            {"lastCompleted", player.lastCompleted},
            {"unlockedEpisode", player.unlockedEpisode},
            {"boosters", player.boosters}};
}

Json ToJson(const GameState::Level& level) {
    return {{"ready", level.ready},         {"score", level.score},
            {"combo", level.combo},         {"deck", level.deck},
            {"joker", level.joker},         {"undoGroups", level.undoGroups},
            {"layout", level.layout},       {"dock", {{"rank", level.dock.rank}, {"suit", level.dock.suit}}},
            {"goals", ToJson(level.goals)}, {"cards", ToJson(level.cards)}};
}

Json ToJson(const GameState& state) {
    // Outside a level the key remains, with null as its value.
    return {{"status", state.status},           {"episode", state.episode},
            {"location", state.location},       {"windows", state.windows},
            {"buttons", ToJson(state.buttons)}, {"texts", state.texts},
            {"player", ToJson(state.player)},   {"level", state.level ? ToJson(*state.level) : Json()}};
}

// Empty unless every word is a number that a command could take.
std::vector<double> ReadNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string_view word : SplitWords(text)) {
        double& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The number must fill the word, so "12px" is refused, and the negated comparison refuses
        // NaN as well. One bad word empties the list: "10 20x" gives no numbers at all, and tap
        // then takes it for a path.
        if (error != std::errc{} || end != word.end() || !(std::abs(number) <= kLargestNumber)) return {};
    }
    return numbers;
}

// Splits a line into a name and the rest. The name and the rest are views into that line, so a
// command mustn't outlive it.
struct Command {
    explicit Command(std::string_view line) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A blank line finds nothing and gives npos, which is cut to the length; the name is then
        // empty and Act reports it as unknown.
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        name = line.substr(0, line.find(' '));
        // Cut to the length because substr throws past the end: "state" has 5 characters, and 6
        // would be too far. Only one space is dropped, so "type  a" with two spaces types a space
        // and then the letter.
        typed = line.substr(std::min(name.size() + 1, line.size()));
        numbers = ReadNumbers(typed);
    }

    void Expect(bool wellFormed, std::string_view usage) const {
        if (!wellFormed) throw DriverError(fmt::format("usage: {} {}", name, usage));
    }
    // Trims the spaces at both ends and keeps those inside, so names with spaces work. Blank text
    // throws before the substr.
    std::string_view Text(std::string_view usage) const {
        const std::size_t first = typed.find_first_not_of(' ');
        Expect(first != std::string_view::npos, usage);
        return typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
    }
    // Only skip may go backwards; any other command refuses a negative number.
    double Seconds() const {
        Expect(numbers.size() == 1 && (numbers[0] >= 0 || name == "skip"), "SECONDS");
        return numbers[0];
    }
    // Doesn't check the index: callers make sure of the count first.
    Vec2 Point(std::size_t at) const {
        return {static_cast<float>(numbers[at]), static_cast<float>(numbers[at + 1])};
    }

    std::string_view name;
    /// All that follows the name and one space.
    std::string_view typed;
    std::vector<double> numbers;
};

void Act(Driver& driver, const Command& command) {
    if (driver.HasQuit()) throw DriverError("the game has quit");
    const std::string_view name = command.name;
    if (name == "wait") return driver.Wait(command.Seconds());
    if (name == "skip") return driver.Skip(command.Seconds());
    // Must come before the path form, which would take "100 200" for the name of an object.
    if (name == "tap" && command.numbers.size() == 2) return driver.Tap(command.Point(0));
    if (name == "tap") return driver.Tap(command.Text("PATH, or X Y"));
    if (name == "key") return driver.PressKey(command.Text("NAME"));
    // Passes the text untrimmed, since spaces are part of what is typed.
    if (name == "type") return driver.Type(command.typed);
    if (name == "shot") return driver.Shot(command.Text("FILE"));
    if (name == "swipe") {
        command.Expect(command.numbers.size() == 4, "X1 Y1 X2 Y2");
        return driver.Swipe(command.Point(0), command.Point(2));
    }
    if (name == "die") {
        // The count is tested first, which keeps numbers[0] from being read in an empty list. 2.5
        // is refused, not rounded.
        command.Expect(command.numbers.size() == 1 && command.numbers[0] >= 0 &&
                           command.numbers[0] == std::floor(command.numbers[0]),
                       "STEP");
        return driver.DieBefore(static_cast<int>(command.numbers[0]));
    }
    if (name == "resize") {
        command.Expect(command.numbers.size() == 2, "WIDTH HEIGHT");
        return driver.Resize(static_cast<int>(command.numbers[0]), static_cast<int>(command.numbers[1]));
    }
    throw DriverError(fmt::format("unknown command \"{}\"", name));
}

Json Answer(Driver& driver, const Command& command) {
    Json answer{{"ok", true}};
    if (command.name == "state") {
        answer.update(ToJson(driver.State()));
        answer["errors"] = driver.TakeErrors();
    } else if (command.name == "tree") {
        answer["objects"] = ToJson(driver.Tree());
    } else {
        Act(driver, command);
    }
    // Asked after the command has run, so the very command that ends the game reports it.
    if (driver.HasQuit()) answer["quit"] = true;
    return answer;
}

}  // namespace

// A failure becomes an answer too, so a bad command doesn't end the loop that reads them.
std::string Driver::Execute(std::string_view line) {
    Json answer;
    try {
        answer = Answer(*this, Command(line));
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the answer on one line, as the protocol needs. Bytes that aren't valid
    // UTF-8 are replaced, since by default dump would throw, and this call is outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace VEY::Brackwell
