#include "ui/widgets/LivesCounterTextScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/ProgressLoader.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/NumberText.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(LivesCounterTextScript);

void LivesCounterTextScript::Configure(const Properties& properties) {
    properties.Require("TimerTextHolder", timerText);
    properties.Require("LivesCounterHolder", livesCounterText);
    properties.Read("PlusImage", PlusImage);
    buttonScript = Self().Get<ButtonScript>();
}

void LivesCounterTextScript::OnEnable() {
    Run(TickEverySecond());
}

Routine LivesCounterTextScript::TickEverySecond() {
    co_await Until([] { return GameControllerScript::Inst && GameControllerScript::Inst->UserState; });
    for (;;) {
        Refresh();
        co_await Seconds(1);
    }
}

void LivesCounterTextScript::Refresh() {
    ProgressLoader::Inst->CheckAddingNewLives();
    const GameControllerScript& game = *GameControllerScript::Inst;
    // A count of lives, not a byte of text: widening it keeps its sign, as it should.
    // NOLINTNEXTLINE(bugprone-signed-char-misuse)
    int lives = game.UserState->Lives;
    // The life that a level has taken is shown until that level is lost.
    if (lives < ProgressLoader::MAX_LIVES && game.GameStatus() == GameStatus::Play) ++lives;

    const bool missing = lives < ProgressLoader::MAX_LIVES;
    const auto wait = std::chrono::duration_cast<std::chrono::seconds>(game.GetTimeToNextLife());
    timerText->SetText(missing ? MinutesAndSeconds(wait.count()) : LangResources::Data().FullLivesText);
    livesCounterText->SetText(std::to_string(lives));
    if (buttonScript) buttonScript->SetButtonActive(missing, false);
    if (PlusImage) PlusImage->SetActive(missing);
}

}  // namespace VEY::Brackwell
