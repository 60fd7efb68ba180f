/*
 * Fits the map screen to the camera and wires the buttons of the panel beside the book. OnStart
 * sets up actions, captions and the camera; RefreshGUIPositioning widens the view if needed,
 * places the book, and scales the panel and logo into the strip that is left. It needs
 * MapScript::Inst, and it rebuilds the twinkles last because they depend on the final positions.
 */
#include "ui/map/MapUIScript.h"

#include "app/GameControllerScript.h"
#include "app/text/LangResources.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

/// On a narrower screen the view grows taller, so that the book and the panel still fit side by side.
constexpr float kNarrowestAspect = 1.64f;
/// Where the book's middle is, as a fraction of the view's width.
constexpr float kBookPlace = 0.43f;
constexpr float kBookHalfWidth = 7.25f;
constexpr float kPanelWidth = Px(220);
constexpr float kLogoWidth = Px(250);

constexpr int kLogoTwinkles = 3;
constexpr Vec2 kLogoTwinklesOffset{0, 0.15f};

}  // namespace

REGISTER_COMPONENT(MapUIScript);

void MapUIScript::Configure(const Properties& properties) {
    LeftPanel = Child("LeftPanel");
    GameLogo = LeftPanel->Child("GameLogo");
    // The version text is optional, which is why OnStart checks it before use.
    properties.Read("DebugVersionText", DebugVersionText);
}

void MapUIScript::OnStart() {
    const auto button = [this](std::string_view name) -> ButtonScript& {
        return LeftPanel->Child<ButtonScript>(name);
    };
    button("CoinsArea").onClickMethod = OnBuyCoinsClicked;
    button("LivesArea").onClickMethod = OnLivesAreaClicked;
    button("InventoryButton").onClickMethod = [] { GUIControllerScript::Inst->OnInventoryButtonClicked(); };
    button("InventoryButton").SetCaption(LangResources::Data().Inventory_Caption);
    button("MenuButton").onClickMethod = OnMenuButtonClicked;
    button("MenuButton").SetCaption(LangResources::Data().Button_Menu);
    if (DebugVersionText) DebugVersionText->SetText(Api::GetFullVersionString());

    GameControllerScript::Inst->SetupCamera();
    GUIControllerScript::Inst->ToggleGameMenuPanel(/*show=*/false, /*animate=*/false);
}

void MapUIScript::RefreshGUIPositioning() {
    Camera& camera = GameControllerScript::GetCamera();
    // An aspect of 1.78 keeps the default size. At 1.33 the factor is 1.64 / 1.33, about 1.23, so
    // the view is as wide as it would be at 1.64.
    camera.orthographicSize = Camera::kDefaultSize * std::max(1.f, kNarrowestAspect / camera.Aspect());

    const float halfWidth = GameControllerScript::GetCameraHalfWidth();
    const float bookX = Lerp(-halfWidth, halfWidth, kBookPlace);
    MapScript::Inst->Book().SetPosition({bookX, 0});

    // The strip between the book's right edge and the screen's. With a half width of 10 the book
    // is at -1.4, its edge at 5.85, the room is 4.15 and the panel's middle 7.925.
    const float room = halfWidth - (bookX + kBookHalfWidth);
    const float panelScale = std::min(1.f, room / kPanelWidth);
    // The logo is a child of the panel and inherits its scale, so that is divided out: for 0.44 on
    // screen in a panel at 0.5 it gets 0.88.
    const float logoScale = std::min(1.f, room / kLogoWidth) / panelScale;
    LeftPanel->SetX(halfWidth - room / 2);
    LeftPanel->scale = {panelScale, panelScale};
    GameLogo->scale = {logoScale, logoScale};

    InitLogoTwinkles();
    MapScript::Inst->InitBookTwinkles();
}

void MapUIScript::InitLogoTwinkles() {
    for (const Ref<Object>& twinkle : std::exchange(LogoTwinkles, {})) twinkle->Destroy();
    for (int i = 0; i < kLogoTwinkles; ++i) {
        Object& twinkle = Template::Named("map/LogoTwinkle").Instantiate(GameLogo);
        twinkle.SetLocalPosition(kLogoTwinklesOffset);
        LogoTwinkles.emplace_back(twinkle);
    }
}

void MapUIScript::OnBuyCoinsClicked() {
    Api::LogDebug("MapUIScript OnBuyCoinsClicked()");
    GUIControllerScript::Inst->ShowBuyCoinsWindow(OpenWindowMethod::OpenNow);
}

void MapUIScript::OnLivesAreaClicked() {
    const auto& user = GameControllerScript::Inst->UserState;
    // With full lives, or before the user's state exists, a press does nothing.
    if (!user || user->Lives >= ProgressLoader::MAX_LIVES) return;
    GUIControllerScript::Inst->CreateWindow(GUIControllerScript::WindowGetMoreLivesPrefab(),
                                            OpenWindowMethod::OpenNow);
}

void MapUIScript::OnMenuButtonClicked() {
    GUIControllerScript::Inst->ToggleGameMenuPanel(/*show=*/true, /*animate=*/true);
}

}  // namespace VEY::Brackwell
