/*
 * Runs Dear ImGui inside one borderless window that fills the screen. RunFrame hands over the
 * input, opens that window, lets `show` place the controls and then renders, which leaves draw
 * data in the context for Paint to turn into triangles. RunFrame and Paint first make their own
 * context current, since ImGui works on a global one. ImGui measures from the top left and the
 * engine from the bottom left, so points are flipped on the way in and out.
 */
#include "engine/gui/imgui/ImGuiBackend.h"

#include <imgui.h>

#include <array>
#include <cstring>

#include "engine/core/ScopeExit.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TriangleList.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/text/Font.h"

namespace detail {
namespace {

/// The line height at which the glyphs are rasterised; other sizes are scaled from it.
constexpr float SheetLineHeight = 44;
constexpr float LineHeightPerFontSize = 1.25f;
constexpr float TextMargin = 8;
// This includes the closing zero, so a field holds up to 255 bytes of text.
constexpr size_t TextFieldBytes = 256;

constexpr std::pair<ImGuiKey, Key> EditingKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right},
};

ImVec2 ToImGui(Vec2 vector) { return {vector.x, vector.y}; }

/// Between points from the top left and points from the bottom left, either way.
Vec2 Flipped(float x, float y) { return {x, Screen::Height - y}; }

void UseFontSize(int fontSize) {
    // The scale applies to the current window until it is set again, so each text sets its own.
    // Font size 22 gives 22 * 1.25 / 44 = 0.625; sizes below 1 count as 1.
    ImGui::SetWindowFontScale(std::max(fontSize, 1) * LineHeightPerFontSize / SheetLineHeight);
}

// Texture rows are turned over along with the points: v 0.25 becomes 0.75. The bit cast relies on
// Color32 having the byte layout of ImGui's packed colour.
Vertex ToVertex(const ImDrawVert& vertex) {
    return {.position = Vec3(Flipped(vertex.pos.x, vertex.pos.y), 0),
            .uv = {vertex.uv.x, 1 - vertex.uv.y},
            .color = std::bit_cast<Color32>(vertex.col)};
}

}  // namespace

ImGuiBackend::ImGuiBackend() : _context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes its window settings on disk.
    io.IniFilename = nullptr;
    io.DisplaySize = ToImGui(Screen::Size());
    // KeyMap holds indices into KeysDown, which FeedInput fills through the same table.
    for (const auto& [theirs, ours] : EditingKeys) io.KeyMap[theirs] = static_cast<int>(ours);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.FramePadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameRounding = 6;
    style.Colors[ImGuiCol_Button] = {0.16f, 0.33f, 0.6f, 1};
    LoadFont();
}

ImGuiBackend::~ImGuiBackend() {
    // A field may still have the focus, and Input must not be left in typing mode.
    SetTyping(false);
    ImGui::DestroyContext(_context);
}

void ImGuiBackend::LoadFont() {
    // Pairs of first and last code point, closed by a zero. The second pair takes in dashes, curly
    // quotes and the ellipsis.
    static constexpr ImWchar latinAndPunctuation[] = {0x20, 0xFF, 0x2010, 0x2027, 0};
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.OversampleH = 1;
    atlas.AddFontFromFileTTF(Font::BuiltIn()->File().c_str(), SheetLineHeight, &config, latinAndPunctuation);

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // This call builds the atlas, so the font must be added before it. The pixels stay the atlas's
    // own, hence the copy.
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap sheet(width, height);
    std::memcpy(sheet.pixels.data(), pixels, sheet.pixels.size() * sizeof(Color32));
    _fontSheet = std::make_shared<Texture>(std::move(sheet));
    _fontSheet->mipmaps = false;
}

void ImGuiBackend::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // ImGui requires a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    const Vec2 finger = Input::PointerPosition();
    // A finger hovers over nothing once it is lifted.
    io.MousePos = ToImGui(Input::Touches().empty() ? Vec2(-FLT_MAX) : Flipped(finger.x, finger.y));
    io.MouseDown[0] = Input::PointerHeld();
    for (const auto& [theirs, ours] : EditingKeys)
        io.KeysDown[io.KeyMap[theirs]] = Input::KeyPressed(ours) || Input::KeyHeld(ours);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void ImGuiBackend::SetTyping(bool typing) {
    // Input is told of changes only: the exchange stores the new state and returns the old one.
    if (std::exchange(_isTyping, typing) != typing) Input::SetTyping(typing);
}

void ImGuiBackend::RunFrame(const std::function<void()>& show) {
    ImGui::SetCurrentContext(_context);
    FeedInput();
    _items.clear();
    _controlCount = 0;
    ImGui::NewFrame();
    // NewFrame works out WantTextInput from the fields of the frame before, so typing starts one
    // frame after a field gains the focus.
    SetTyping(ImGui::GetIO().WantTextInput);

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ToImGui(Screen::Size()));
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    // Begin needs its End even when `show` throws, and without Render there would be no draw data
    // for Paint.
    const ScopeExit close([] {
        ImGui::End();
        ImGui::Render();
    });
    show();
}

void ImGuiBackend::Paint(TriangleList& list) const {
    ImGui::SetCurrentContext(_context);
    const ImDrawData* frame = ImGui::GetDrawData();
    // Nothing has been rendered yet.
    if (!frame) return;
    for (const ImDrawList* window : std::span(frame->CmdLists, frame->CmdListsCount)) {
        for (const ImDrawCmd& command : window->CmdBuffer) {
            // The flip swaps top and bottom, so the lower corner takes the clip's w. With a screen
            // height of 1000, a clip from 100 to 300 becomes 700 to 900.
            const ImVec4 clip = command.ClipRect;
            list.SetStyle({.texture = _fontSheet,
                           .crisp = true,
                           .clip = ClipBox{Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)}});
            const auto corner = [&](unsigned index) {
                return list.AddVertex(ToVertex(window->VtxBuffer[window->IdxBuffer[command.IdxOffset + index]]));
            };
            // Each three indices make a triangle, and every corner is added as a vertex of its
            // own.
            for (unsigned first = 0; first < command.ElemCount; first += 3) {
                list.AddTriangle(corner(first), corner(first + 1), corner(first + 2));
            }
        }
    }
}

// Call this straight after the control, as ImGui knows only the last item. Rows scrolled out of
// sight are left out.
void ImGuiBackend::NoteLastItem(const std::string& text) {
    if (!ImGui::IsItemVisible()) return;
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    _items.push_back({text, Flipped((min.x + max.x) / 2, (min.y + max.y) / 2)});
}

bool ImGuiBackend::ShowButton(const std::string& caption, Vec2 size, int fontSize) {
    UseFontSize(fontSize);
    // ImGui matches press and release by id, so a control keeps its identity only while equally
    // many buttons and fields come before it.
    ImGui::PushID(++_controlCount);
    const bool clicked = ImGui::Button(caption.c_str(), ToImGui(size));
    ImGui::PopID();
    NoteLastItem(caption);
    return clicked;
}

bool ImGuiBackend::Button(const Rect& area, const std::string& caption, int fontSize) {
    ImGui::SetCursorScreenPos(ToImGui(area.Min()));
    return ShowButton(caption, area.Size(), fontSize);
}

void ImGuiBackend::Box(const Rect& area) {
    ImGui::GetWindowDrawList()->AddRectFilled(ToImGui(area.Min()), ToImGui(area.Max()),
                                              ImGui::GetColorU32(ImGuiCol_WindowBg));
}

void ImGuiBackend::TextArea(const Rect& area, const std::string& text, int fontSize) {
    Box(area);
    UseFontSize(fontSize);
    // The font size must be set before the text is measured. Two lines of 27.5 pixels around a
    // centre at 100 start at 72.5.
    ImGui::SetCursorScreenPos({area.x + TextMargin, area.Center().y - ImGui::CalcTextSize(text.c_str()).y / 2});
    ImGui::TextUnformatted(text.c_str());
    NoteLastItem(text);
}

void ImGuiBackend::ScrollArea(const Rect& area, float scrollbarWidth, const std::function<void()>& addRows) {
    ImGui::SetWindowFontScale(1);  // The rows' sizes are relative to it.
    ImGui::GetStyle().ScrollbarSize = scrollbarWidth;
    ImGui::SetCursorScreenPos(ToImGui(area.Min()));
    ImGui::BeginChild("Rows", ToImGui(area.Size()));
    // This runs before RunFrame closes the outer window, also when `addRows` throws, so the
    // windows close in the right order.
    const ScopeExit close([] { ImGui::EndChild(); });
    addRows();
}

bool ImGuiBackend::RowButton(const std::string& caption, float height, int fontSize) {
    return ShowButton(caption, {ImGui::GetContentRegionAvail().x, height}, fontSize);
}

void ImGuiBackend::RowLabel(const std::string& text, int fontSize) {
    UseFontSize(fontSize);
    ImGui::TextUnformatted(text.c_str());
    NoteLastItem(text);
}

void ImGuiBackend::RowTextField(std::string& text, float height, int fontSize) {
    UseFontSize(fontSize);
    // A field has no alignment and no height of its own: its padding gives both.
    const Vec2 size(ImGui::GetContentRegionAvail().x, height);
    const Vec2 textSize(ImGui::CalcTextSize(text.c_str()).x + 2 * TextMargin, ImGui::GetFontSize());
    // A text 84 wide in a field of 400 by 60 at font size 22 gets (400 - 100) / 2 = 150 and (60 -
    // 27.5) / 2 = 16.25. Text too wide for the field would give a negative padding, hence the
    // maximum with 0.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ToImGui(glm::max((size - textSize) / 2.0f, Vec2(0))));
    ImGui::PushID(++_controlCount);
    ImGui::SetNextItemWidth(size.x);

    std::array<char, TextFieldBytes> buffer{};
    // One byte less than the buffer is copied, so that the closing zero remains.
    text.copy(buffer.data(), buffer.size() - 1);
    if (ImGui::InputText("##Field", buffer.data(), buffer.size())) text = buffer.data();
    ImGui::PopID();
    ImGui::PopStyleVar();
    NoteLastItem(text);
}

}  // namespace detail
