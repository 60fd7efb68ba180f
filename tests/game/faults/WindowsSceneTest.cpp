#include <set>

#include "game/GameTest.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

// The samples there have no game behind them: no level to start, no feedback to send, no map to refresh after
// a sign-in. Whatever is pressed on them, no error may follow.
TEST_F(GameTest, TheButtonsOfTheSampleWindowsActOnNoGame) {
    Start("Windows");
    Wait(1);
    const std::vector<Ref<WindowScript>> samples = Find("Windows").GetInBranch<WindowScript>();
    ASSERT_GT(samples.size(), 10u);

    std::set<std::string> pressed;
    for (const Ref<WindowScript>& sample : samples) {
        const std::string path = sample->Self().Path() + "/";
        for (bool pressing = true; pressing && sample;) {
            pressing = false;
            for (const GameState::Button& button : State().buttons) {
                if (!button.path.starts_with(path) || !pressed.insert(button.path).second) continue;
                Tap(button.path);
                Wait(1);
                pressing = true;
                break;
            }
        }
        Tap("NextWindow");
    }
    EXPECT_GT(pressed.size(), samples.size());
}

}  // namespace
}  // namespace VEY::Brackwell
