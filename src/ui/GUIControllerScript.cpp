/*
 * Carries windows from creation through a stack or a queue to their closing, and keeps one overlay
 * just beneath the top window. CreateWindow opens a window or queues it; RemoveWindow takes it off
 * when it starts to close and, once the stack is empty, opens the first in the queue or fades the
 * overlay out. WindowFinishedClosing then drops it from the closing list. Positions are worked out
 * from the last entry of OpenWindows, so that list must stay in stacking order. The remaining
 * functions spread objects over a grid.
 */
#include "ui/GUIControllerScript.h"

#include "progress/Api.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {
namespace {

// Each window lies two steps above the last, which leaves one between them for the overlay.
constexpr int kGroundOrder = 8;
constexpr float kGroundDepth = -3.8f;
// Higher orders have lower depths. The first window gets order 10 and depth -4.0 with the overlay
// at 9 and -3.9; a second gets 12 and -4.2, and the overlay moves up to 11 and -4.1.
constexpr float kDepthPerOrder = -0.1f;
constexpr float kOverlayFadeSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(GUIControllerScript);

void GUIControllerScript::OnCreate() {
    // The first controller stays in charge; a later one does not replace it.
    if (Inst) return;
    Inst = this;
    Api::LogDebug("GUIControllerScript created");
}

Ref<WindowScript> GUIControllerScript::CreateWindow(Template windowPrefab, OpenWindowMethod openMethod) {
    if (!windowPrefab) {
        Api::LogError("CreateWindow() windowPrefab is null!");
        return {};
    }
    Api::LogDebug("CreateWindow() Creating new window: {}", windowPrefab.ObjectName());
    auto& window = windowPrefab.Instantiate<WindowScript>();
    window.Self().MakePersistent();

    // With nothing open there is nothing to wait for, so such a window opens at once.
    if (openMethod == OpenWindowMethod::OpenAfterLastWindowCloses && IsAnyWindowOpen()) {
        Api::Log("Adding window to queue {}", windowPrefab.ObjectName());
        WindowsInQueue.emplace_back(window);
        window.Self().SetActive(false);
        return window;
    }
    // Has to come before Open, which puts the window on the stack and then needs the overlay in
    // order to place it.
    if (!IsAnyWindowOpen()) FadeInOverlay();
    Open(window);
    return window;
}

// WindowScript is only declared in the header, so the typed CreateWindow gets its Component from
// here, where the class is complete.
Component& GUIControllerScript::Required(Ref<WindowScript> window) {
    return *window;
}

void GUIControllerScript::Open(WindowScript& window) {
    // Read before the window joins the stack, or it would be placed relative to itself.
    const Level below = TopLevel();
    Place(window.Self(), {below.order + 2, below.depth + 2 * kDepthPerOrder});
    OpenWindows.emplace_back(window);
    window.Self().SetActive(true);
    PlaceOverlay();
}

void GUIControllerScript::RemoveWindow(WindowScript& window) {
    std::erase(WindowsInQueue, Ref(window));
    ClosingWindows.emplace_back(window);
    // A window that was still queued leaves the stack and the overlay as they were.
    if (std::erase(OpenWindows, Ref(window)) == 0) return;

    PlaceOverlay();
    if (IsAnyWindowOpen()) return;
    if (WindowsInQueue.empty()) return FadeOutOverlay();

    // It is open before it is initialised, since initialising may close it again.
    WindowScript& next = *WindowsInQueue.front();
    // Taken off the queue first, because InitWindow may close the window and so re-enter
    // RemoveWindow, which must find the queue already advanced. `next` stays valid, as it refers
    // to the window and not to the list entry.
    WindowsInQueue.erase(WindowsInQueue.begin());
    Open(next);
    next.InitWindow();
}

void GUIControllerScript::WindowFinishedClosing(WindowScript& window) {
    std::erase(ClosingWindows, Ref(window));
}

Ref<WindowScript> GUIControllerScript::GetWindow(std::string_view windowName) const {
    for (const Ref<WindowScript>& window : OpenWindows) {
        if (window->Self().name.find(windowName) != std::string::npos) return window;
    }
    return {};
}

void GUIControllerScript::CloseWindow(std::string_view windowName) {
    if (const Ref<WindowScript> window = GetWindow(windowName)) window->HideWindow();
}

void GUIControllerScript::CloseTopWindow() {
    if (IsAnyWindowOpen()) OpenWindows.back()->CloseWindowFromOutside();
}

// The names are fragments that GetWindow looks for within window names. A kind without a case, or
// a window that is not open, changes nothing.
void GUIControllerScript::WindowsResetWaitButtons(ShopItemType shopItemType) {
    switch (shopItemType) {
        case ShopItemType::LivesRefill: return WindowResetWaitButtons("GetMoreLives");
        case ShopItemType::EpisodeUnlock: return WindowResetWaitButtons("EpisodeLocked");
        case ShopItemType::Boost: return WindowResetWaitButtons("GetBooster");
        case ShopItemType::Undo: return WindowResetWaitButtons("GetUndo");
    }
}

void GUIControllerScript::WindowResetWaitButtons(std::string_view windowName) {
    if (const Ref<WindowScript> window = GetWindow(windowName)) window->RefreshWindowContent();
}

GUIControllerScript::Level GUIControllerScript::TopLevel() const {
    if (!IsAnyWindowOpen()) return {kGroundOrder, kGroundDepth};
    const Object& top = OpenWindows.back()->Self();
    return {top.Require<Canvas>().order, top.Depth()};
}

void GUIControllerScript::Place(Object& object, Level level) {
    object.Require<Canvas>().order = level.order;
    object.SetDepth(level.depth);
}

void GUIControllerScript::PlaceOverlay() {
    const Level top = TopLevel();
    if (PopupOverlay) Place(*PopupOverlay, {top.order - 1, top.depth - kDepthPerOrder});
}

void GUIControllerScript::FadeInOverlay() {
    // An earlier overlay may still be fading out; its own callback destroys it, so replacing the
    // reference here does not strand it.
    PopupOverlay = PopupOverlayPrefab().Instantiate();
    PopupOverlay->MakePersistent();
    auto& shade = PopupOverlay->Require<Image>();
    // The template's own alpha becomes the target and the shade starts from 0.
    Animate(shade).Fade(std::exchange(shade.color.a, 0), kOverlayFadeSeconds);
}

void GUIControllerScript::FadeOutOverlay() {
    if (!PopupOverlay) return;
    // Stops a fade-in that is still running, which would otherwise work against the fade-out.
    KillTweens(*PopupOverlay);
    // Captures its own reference, since a new window may put another overlay in the member before
    // the fade ends.
    Animate(PopupOverlay).Fade(0, kOverlayFadeSeconds).OnComplete([overlay = PopupOverlay] {
        overlay->Destroy();
    });
}

// Starts from the side of a square that would give each item an equal share of the area. Five
// items in 300 by 200 give a side of about 110, so 2 rows and 3 columns of 100 by 100. That yields
// six centres, the first two at (-100, 50) and (-100, -50).
std::vector<Vec2> GUIControllerScript::GetFitPositionsInArea(int count, const Object& area) {
    if (count < 1) return {};
    const Vec2 size = area.Size();
    const float square = std::sqrt(size.x * size.y / static_cast<float>(count));
    // An exact fit must not gain a row from rounding.
    constexpr float kTolerance = 1e-4f;
    // An area without width or height gives a side of 0, and one row avoids dividing by it.
    const int rows =
        square > 0 ? std::clamp(static_cast<int>(std::ceil(size.y / square - kTolerance)), 1, count) : 1;
    // Rounds up, so there is a cell for every item; the two fitting functions index by item and
    // rely on this.
    const int columns = (count + rows - 1) / rows;
    const Vec2 cell{size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)};

    std::vector<Vec2> positions;
    for (int column = 0; column < columns; ++column) {
        for (int row = rows - 1; row >= 0; --row) {
            // Taking off half the size makes the centres relative to the middle of the area.
            positions.push_back(cell * Vec2{column + 0.5f, row + 0.5f} - size / 2);
        }
    }
    return positions;
}

void GUIControllerScript::FitTransformsIntoArea(const std::vector<Ref<Object>>& objects, const Object& area) {
    const std::vector<Vec2> positions = GetFitPositionsInArea(static_cast<int>(objects.size()), area);
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetLocalPosition(positions[i]);
}

void GUIControllerScript::FitTransformsIntoAreaTween(const std::vector<Ref<Object>>& objects,
                                                     const Object& area, float duration) {
    const std::vector<Vec2> positions = GetFitPositionsInArea(static_cast<int>(objects.size()), area);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Animate(objects[i]).LocalMove(positions[i], duration).Eased(Ease::Linear);
    }
}

}  // namespace VEY::Brackwell
