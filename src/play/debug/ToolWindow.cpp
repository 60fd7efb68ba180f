/*
 * Draws a small tool window with Dear ImGui and passes its triangles to the engine's overlay. Each
 * `Draw` feeds in the engine's input, lets the caller place labels, buttons and fields, and then
 * converts the result from design pixels to screen pixels. For each button and field an object
 * with a hit box is laid over the same spot in the world, under the control's name. The action of
 * a clicked button is kept until the frame is finished, so it may change or destroy what was being
 * drawn.
 */
#include "play/debug/ToolWindow.h"

#include <imgui.h>

#include <charconv>
#include <cstring>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Overlay.h"

namespace VEY::Brackwell {
namespace {

// Dear ImGui works in design pixels, so that the window keeps its share of any screen.
constexpr float kDesignHeight = 720;
constexpr float kFontSize = 18;
// Glyphs are drawn 36 pixels high and shown at 18, so on a screen 1440 pixels high one font pixel
// meets one screen pixel.
constexpr float kFontDensity = 2;
constexpr float kToggleSide = 22;
constexpr float kFieldWidth = 120;

constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Enter, Key::Return},   {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
};

float ScreenScale() {
    // A screen 1080 pixels high gives 1.5.
    return Camera::Main().screenSize.y / kDesignHeight;
}

Vec2 ToScreen(ImVec2 point) {
    return Vec2{point.x, point.y} * ScreenScale();
}

ImVec2 FromScreen(Vec2 pixel) {
    return {pixel.x / ScreenScale(), pixel.y / ScreenScale()};
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {ToScreen(vertex.pos), {color.x, color.y, color.z, color.w}, {vertex.uv.x, vertex.uv.y}};
}

void Cover(Object& object, ImVec2 topLeft, ImVec2 bottomRight) {
    const Vec2 from = Camera::Main().ScreenToWorld(ToScreen(topLeft));
    const Vec2 to = Camera::Main().ScreenToWorld(ToScreen(bottomRight));
    // World y grows upwards, so the top edge has the greater y and the height is top minus bottom.
    object.SetSize({to.x - from.x, from.y - to.y});
    object.SetPosition((from + to) / 2);
}

void FeedInput(ImGuiIO& io) {
    constexpr float kShortestFrame = 1e-4f;
    io.DisplaySize = FromScreen(Camera::Main().screenSize);
    // Dear ImGui asserts that the time step is above zero.
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    io.MousePos = FromScreen(Input::PointerPosition());
    // One finger that is still down counts as the held button.
    io.MouseDown[0] = Input::IsMouseHeld() || !std::ranges::all_of(Input::Touches(), &Touch::IsOver);

    // The engine repeats keys itself, so every stroke is a new press.
    std::ranges::fill(io.KeysDown, false);
    // A negative duration tells Dear ImGui that the key was up before, so the same key in two
    // successive frames counts as two presses.
    std::ranges::fill(io.KeysDownDuration, -1.f);
    for (const Keystroke& stroke : Input::Keystrokes()) {
        io.AddInputCharactersUTF8(stroke.text.c_str());
        io.KeysDown[static_cast<int>(stroke.key)] = true;
    }
}

}  // namespace

ToolWindow::ToolWindow(Object& host, Vec2 corner)
    : host_(host), corner_(corner), context_(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGui::SetCurrentContext(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    // Keeps Dear ImGui from writing its settings file.
    io.IniFilename = nullptr;
    // Makes Dear ImGui look up its keys under the engine's own numbers, which `FeedInput` uses as
    // indices.
    for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
    ImGui::GetStyle().WindowRounding = ImGui::GetStyle().FrameRounding = 4;
    LoadFont();
}

ToolWindow::~ToolWindow() {
    // The overlay would otherwise go on holding the last frame's batches.
    Overlay::Main().batches.clear();
}

void ToolWindow::LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    fontFile_ = World::Current().ReadResource("fonts/Cabin-Medium.ttf");
    ImFontConfig config;
    // The bytes belong to `fontFile_`; the atlas would otherwise free them as well.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    io.Fonts->AddFontFromMemoryTTF(fontFile_.data(), static_cast<int>(fontFile_.size()),
                                   kFontSize * kFontDensity, &config);
    io.FontGlobalScale = 1 / kFontDensity;

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap bitmap(width, height);
    // Dear ImGui delivers four bytes for each pixel, so the copy relies on `Pixel` having that
    // size and order.
    std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size() * sizeof(Pixel));
    glyphs_ = Texture::FromPixels(std::move(bitmap));
}

void ToolWindow::Draw(const std::string& title, bool& open, const Action& contents) {
    ImGui::SetCurrentContext(context_.get());
    FeedInput(ImGui::GetIO());
    // Controls placed in this frame are switched on again by `MarkLastControl`; those left out
    // stay off and have no hit box.
    for (const Ref<Object>& control : host_.Children()) control->SetActive(false);

    ImGui::NewFrame();
    // Sets the place just the first time, so a window that was dragged stays where it is, and its
    // corner is read back below.
    ImGui::SetNextWindowPos({corner_.x, corner_.y}, ImGuiCond_Once);
    ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
    const ImVec2 corner = ImGui::GetWindowPos();
    Cover(host_, corner, {corner.x + ImGui::GetWindowWidth(), corner.y + ImGui::GetWindowHeight()});
    DrawTitleRow(title, open);
    // `End` has to follow `Begin` even if the contents throw.
    if (open) Log::Guard(contents);
    ImGui::End();
    ImGui::Render();
    SendToOverlay();

    // Last in the method, because the action may destroy this window; it is moved out of the
    // member first and so survives that.
    if (clicked_) std::exchange(clicked_, {})();
}

void ToolWindow::DrawTitleRow(const std::string& title, bool& open) {
    // Dear ImGui takes the part from ### on as the identity, so the button stays the same one when
    // its caption changes.
    if (ImGui::Button(open ? "-###Toggle" : "+###Toggle", {kToggleSide, kToggleSide})) open = !open;
    MarkLastControl("Toggle");
    SameRow();
    Label(title);
}

void ToolWindow::Label(const std::string& text) {
    ImGui::TextUnformatted(text.c_str());
}

void ToolWindow::Button(const std::string& name, const std::string& caption, Action action) {
    if (ImGui::Button((caption + "###" + name).c_str())) clicked_ = std::move(action);
    MarkLastControl(name);
}

void ToolWindow::NumberField(const std::string& name, int& value) {
    // The longest int, -2147483648, takes 11 characters, and the last byte stays zero to end the
    // text.
    std::array<char, 16> text{};
    std::to_chars(text.begin(), text.end() - 1, value);
    ImGui::SetNextItemWidth(kFieldWidth);
    ImGui::InputText(("###" + name).c_str(), text.data(), text.size(), ImGuiInputTextFlags_AutoSelectAll);
    MarkLastControl(name);

    const std::string_view typed = text.data();
    int number = 0;
    const auto [end, error] = std::from_chars(typed.begin(), typed.end(), number);
    // Text such as 12a, an empty field or a number too large for an int leaves the old value in
    // place.
    if (error == std::errc{} && end == typed.end()) value = number;
}

void ToolWindow::SameRow() {
    ImGui::SameLine();
}

void ToolWindow::MarkLastControl(const std::string& name) {
    Ref<Object> control = host_.Find(name);
    // Created the first time a name appears and found again in later frames.
    if (!control) control = Object::Create(name, host_).Add<HitBox>().Self();
    control->SetActive(true);
    Cover(*control, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
}

void ToolWindow::SendToOverlay() const {
    std::vector<Overlay::Batch>& batches = Overlay::Main().batches;
    batches.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        // Indices count from the start of their own list, so each batch gets the vertices of its
        // whole list.
        std::vector<Vertex> vertices;
        std::ranges::transform(list->VtxBuffer, std::back_inserter(vertices), ToVertex);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + command.IdxOffset;
            // Holds left, top, right and bottom, in design pixels like the vertices.
            const ImVec4 clip = command.ClipRect;
            batches.push_back({.texture = glyphs_,
                               .vertices = vertices,
                               .indices = {first, first + command.ElemCount},
                               .clip = {ToScreen({clip.x, clip.y}), ToScreen({clip.z, clip.w})}});
        }
    }
}

}  // namespace VEY::Brackwell
