#include "platform/Sheets.h"

namespace VEY::Platform {

void Sheets::Ask(Sheet sheet, OnAnswer onAnswer) {
    questions_.push_back({std::move(sheet), std::move(onAnswer)});
}

const Sheet* Sheets::Current() const {
    return questions_.empty() ? nullptr : &questions_.front().sheet;
}

void Sheets::Answer(std::optional<std::size_t> choice) {
    if (questions_.empty() || (choice && *choice >= Current()->choices.size())) return;
    const OnAnswer onAnswer = std::move(questions_.front().onAnswer);
    questions_.pop_front();
    onAnswer(choice);
}

}  // namespace VEY::Platform
