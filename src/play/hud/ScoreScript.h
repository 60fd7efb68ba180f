#pragma once

#include <array>

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// The level's score, and the bar that fills towards its three stars.
class ScoreScript : public Component {
public:
    static constexpr int ScorePerLayoutCard = 100;
    static constexpr int ScorePerCombo = 50;
    static constexpr int ScoreFinalPerDeckCard = 50;
    static constexpr int ScoreFinalPerJoker = 1000;

    /// `amount` may be negative.
    void AddScore(int amount);
    /// Also floats the points at a place in the world.
    void AddScore(int amount, Vec2 position);
    void ResetScore();
    void RefreshScoreBar();
    /// A star needs a score above its threshold.
    int GetAmountOfFullStars() const;

    int Score = 0;

private:
    void Configure(const Properties& properties) override;
    void OnStart() override;
    void RefreshStars();

    Ref<Text> ScoreText;
    Ref<Image> BarFilled;
    std::array<Ref<Object>, 3> starFills_;
};

}  // namespace VEY::Brackwell
