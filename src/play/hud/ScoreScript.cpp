/*
 * Keeps the level's score and shows it as a number, a bar and three stars. Both `AddScore`
 * overloads and `ResetScore` end in `RefreshScoreBar`, which redraws all three from `Score`. The
 * star thresholds are read from the current level's record at each redraw, so that record must be
 * set before the score is reset for a new level.
 */
#include "play/hud/ScoreScript.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "play/PlayScript.h"
#include "ui/widgets/NumberText.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(ScoreScript);

namespace {

constexpr int kStars = 3;
using Thresholds = std::array<std::int64_t, kStars>;

/// The share of the bar that leads up to each star.
constexpr std::array<float, kStars> kSegmentWidths{0.518f, 0.222f, 0.26f};
constexpr float kFillSeconds = 0.2f;
constexpr float kStarVolume = 1.2f;
constexpr float kPointsDrop = 0.2857f;

/// A star that the level gives no threshold for cannot be won.
Thresholds StarThresholds() {
    Thresholds thresholds;
    // `Score` is an int, so it can never exceed this filler. With no level loaded, all three stars
    // stay out of reach.
    thresholds.fill(std::numeric_limits<int>::max());
    if (const auto& level = GameControllerScript::Inst->CurrentLocationData) {
        const auto& given = level->StarScoresList;
        std::copy_n(given.begin(), std::min(given.size(), thresholds.size()), thresholds.begin());
    }
    return thresholds;
}

float BarFill(int score) {
    const Thresholds thresholds = StarThresholds();
    float fill = 0;
    std::int64_t start = 0;
    for (int star = 0; star < kStars; ++star) {
        // The floor of 1 keeps the division below defined when two thresholds are equal. With
        // thresholds 1000, 3000 and 6000, a score of 2000 fills the first segment (0.518), half of
        // the second (0.111) and none of the third: 0.629.
        const std::int64_t length = std::max<std::int64_t>(thresholds[star] - start, 1);
        const std::int64_t reached = std::clamp<std::int64_t>(score - start, 0, length);
        fill += kSegmentWidths[star] / static_cast<float>(length) * static_cast<float>(reached);
        start = thresholds[star];
    }
    return fill;
}

}  // namespace

void ScoreScript::Configure(const Properties&) {
    ScoreText = Child<Text>("ScoreBar/Text");
    BarFilled = Child<Image>("ScoreBar/BarFilled");
    for (int star = 0; star < kStars; ++star) {
        starFills_[star] = Child(fmt::format("ScoreBar/Star{}/Fill", star + 1));
    }
}

void ScoreScript::OnStart() {
    Child<Text>("ScoreBar/Caption").SetText(LangResources::Data().Str_Score);
    RefreshScoreBar();
}

void ScoreScript::AddScore(int amount) {
    Score += amount;
    RefreshScoreBar();
}

void ScoreScript::AddScore(int amount, Vec2 position) {
    Object& points = Template::Named("play/hud/ScoreAddedText").Instantiate(PlayScript::Inst->Level().Self());
    points.SetPosition(position);
    Text& text = points.Child<Text>("Text");
    text.SetText(fmt::format("+{}", amount));
    // The move lasts longer than the fade (2.3 s against 1.8 s), so the text is already invisible
    // when its object is destroyed.
    Animate(text).MoveY(position.y - kPointsDrop, 2.3f).Eased(Ease::OutBack).OnComplete([&points] {
        points.Destroy();
    });
    Animate(text).Fade(0, 1.8f).Eased(Ease::InOutQuad);
    AddScore(amount);
}

void ScoreScript::ResetScore() {
    Score = 0;
    RefreshScoreBar();
}

void ScoreScript::RefreshScoreBar() {
    ScoreText->SetText(WithThousands(Score));
    RefreshStars();
    Animate(BarFilled).Fill(BarFill(Score), kFillSeconds);
}

// Stops at the first threshold that is not passed. With 1000, 3000 and 6000, a score of exactly
// 3000 fills two segments of the bar but gives one star.
int ScoreScript::GetAmountOfFullStars() const {
    const Thresholds thresholds = StarThresholds();
    int stars = 0;
    while (stars < kStars && Score > thresholds[stars]) ++stars;
    return stars;
}

void ScoreScript::RefreshStars() {
    const int fullStars = GetAmountOfFullStars();
    for (int star = 0; star < kStars; ++star) {
        Object& fill = *starFills_[star];
        // The sound and the trigger belong to the change from dark to lit, so later refreshes stay
        // quiet. A star lost to a negative amount plays them again when it is regained.
        const bool wasLit = fill.IsActiveSelf();
        fill.SetActive(star < fullStars);
        if (wasLit || !fill.IsActiveSelf()) continue;
        AudioManager::PlayEffect(Sounds_UI_StarFinal, kStarVolume);
        fill.Require<Animator>().SetTrigger("Lit");
    }
}

}  // namespace VEY::Brackwell
