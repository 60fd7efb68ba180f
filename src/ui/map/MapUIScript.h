#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// What surrounds the book: it fits the camera, lays out the scene and runs the side panel's buttons.
class MapUIScript : public Component {
public:
    static inline Ref<MapUIScript> Inst;

    void RefreshGUIPositioning();
    void InitLogoTwinkles();

    static void OnBuyCoinsClicked();
    static void OnLivesAreaClicked();
    static void OnMenuButtonClicked();

    Ref<Object> LeftPanel;
    std::vector<Ref<Object>> LogoTwinkles;

private:
    void Configure(const Properties& properties) override;
    void OnCreate() override { Inst = this; }
    void OnStart() override;

    Ref<Object> GameLogo;
    /// Optional.
    Ref<Text> DebugVersionText;
};

}  // namespace VEY::Brackwell
