#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VEY::Platform {

// A question that the sign-in or the store puts to the player.
struct Sheet {
    struct Choice {
        std::string name;  // one word, to name its button after: "hare", "buy"
        std::string label;
        std::string picture;  // a built-in sprite, or empty
    };
    enum class Kind { SignIn, Purchase };

    Kind kind = Kind::SignIn;
    std::string title;
    std::string note;  // says that nothing here is real
    std::vector<Choice> choices;
    std::string cancelLabel = "Cancel";
};

// The questions that wait for the player. The platform cannot draw, so the game shows the current one.
class Sheets {
public:
    // Is given the index of the choice, or nothing when the player cancels.
    using OnAnswer = std::function<void(std::optional<std::size_t>)>;

    void Ask(Sheet sheet, OnAnswer onAnswer);

    // Null when nothing is asked; valid until it is answered.
    const Sheet* Current() const;
    void Choose(std::size_t choice) { Answer(choice); }
    void Cancel() { Answer(std::nullopt); }

private:
    struct Question {
        Sheet sheet;
        OnAnswer onAnswer;
    };

    void Answer(std::optional<std::size_t> choice);

    std::deque<Question> questions_;
};

}  // namespace VEY::Platform
