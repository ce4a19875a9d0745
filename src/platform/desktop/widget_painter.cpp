#include "platform/desktop/widget_painter.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/desktop/game_screen.h"
#include "platform/desktop/imgui_layer.h"
#include "platform/desktop/sprite_painter.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Halbrook::Desktop {
namespace {

// The window must stay invisible and inert: no background keeps what lies behind it in view, and
// not coming to the front on focus keeps a tap on a field from raising this layer over other ImGui
// windows.
constexpr ImGuiWindowFlags kLayerFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoScrollWithMouse;

// Channels are clamped first because IM_COL32 packs 8 bits each, and a larger value would spill
// into its neighbour. Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
ImU32 ToImColor(const Color& c) {
    auto channel = [](float v) {
        return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// The text broken into lines that fit `width`: at its own line breaks, then between words.
// A word longer than the width keeps a line of its own. Into `lines`, emptied first.
void BreakLines(const ImFont& font, float size, std::string_view text, float width,
                std::vector<std::string_view>& lines) {
    lines.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::string_view paragraph = text.substr(
            start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        std::size_t lineStart = 0;
        std::size_t lastBreak = std::string_view::npos;  // the last space on this line so far
        for (std::size_t i = 0; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && paragraph[i] != ' ') continue;
            const std::string_view candidate = paragraph.substr(lineStart, i - lineStart);
            const float measured = font.CalcTextSizeA(size, FLT_MAX, 0.0f, candidate.data(),
                                                      candidate.data() + candidate.size())
                                       .x;
            if (measured > width && lastBreak != std::string_view::npos) {
                lines.push_back(paragraph.substr(lineStart, lastBreak - lineStart));
                lineStart = lastBreak + 1;
            }
            lastBreak = i;
        }
        lines.push_back(paragraph.substr(lineStart));
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
}

}  // namespace

void WidgetPainter::Paint(Scene& scene, const GameScreen& screen) {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    // A window's border, even an undrawn one, clips its contents a pixel in from each edge:
    // a dim or a flash over the whole screen would leave a bright frame.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("widgets", nullptr, kLayerFlags);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const double seconds = scene.GetEngine().GetTime().unscaledTime;
    // Painting an input field may run its listeners, which may show or hide widgets: the
    // walk takes such changes as the frame's own walks do.
    for (Widget* widget : scene.ActiveAndEnabled<Widget>()) {
        const Vec2 centre = widget->ScreenPosition();
        const Vec2 half = widget->size * 0.5f;
        // Game pixels grow upwards, window points downwards: the top-left corner is min.
        const Vec2 topLeft = screen.ToWindow({centre.x - half.x, centre.y + half.y});
        const Vec2 bottomRight = screen.ToWindow({centre.x + half.x, centre.y - half.y});
        const ImVec2 min{topLeft.x, topLeft.y};
        const ImVec2 max{bottomRight.x, bottomRight.y};
        if (auto* image = dynamic_cast<Image*>(widget)) {
            PaintImage(list, *image, min, max, seconds);
        } else if (auto* text = dynamic_cast<Text*>(widget)) {
            PaintText(list, *text, min, max, screen.Scale());
        } else if (auto* slider = dynamic_cast<Slider*>(widget)) {
            PaintSlider(list, *slider, min, max);
        } else if (auto* field = dynamic_cast<InputField*>(widget)) {
            PaintInputField(*field, min, max);
        }
    }
    ImGui::End();
    ImGui::PopStyleVar(2);
}

void WidgetPainter::PaintImage(ImDrawList& list, const Image& image, const ImVec2& min,
                               const ImVec2& max, double seconds) {
    // A button that takes no clicks shows faded.
    const Button* button = image.GetGameObject().GetComponent<Button>();
    Color shade = image.color;
    if (button != nullptr && !button->interactable) shade.a *= 0.35f;
    const ImU32 color = ToImColor(shade);
    if (!image.sprite.empty()) {
        // A picture authored wider or taller than any window (confetti over the whole screen)
        // is painted over the window it covers, so it fills a landscape window as a portrait
        // one, at the window's own scale.
        const ImVec2 window = ImGui::GetIO().DisplaySize;
        const bool coversWindow =
            min.x <= 0.5f && min.y <= 0.5f && max.x + 0.5f >= window.x && max.y + 0.5f >= window.y;
        const ImVec2 from = coversWindow ? ImVec2{0.0f, 0.0f} : min;
        const ImVec2 to = coversWindow ? window : max;
        if (SpritePainter::Paint(list, image.sprite, from, to, color, seconds)) return;
        if (unknownSprites_.insert(image.sprite).second) {
            Log::Warning("Image on '" + image.GetGameObject().Name() + "': no picture named '" +
                         image.sprite + "'; drawn as a plain rectangle");
        }
    }
    // A button's face has round corners, big enough to read as a button at a glance.
    const float rounding =
        button != nullptr ? std::min(max.x - min.x, max.y - min.y) * 0.25f : 0.0f;
    list.AddRectFilled(min, max, color, rounding);
}

void WidgetPainter::PaintText(ImDrawList& list, const Text& text, const ImVec2& min,
                              const ImVec2& max, float scale) {
    if (text.text.empty()) return;
    const float size = static_cast<float>(text.fontSize) * scale;
    ImFont& font = *layer_.FontFor(size);
    const float width = max.x - min.x;
    BreakLines(font, size, text.text, width, lines_);
    const float lineHeight = size * 1.15f;
    const float top =
        (min.y + max.y) * 0.5f - lineHeight * static_cast<float>(lines_.size()) * 0.5f;
    auto left = [&](float measured) {
        if (text.alignment == TextAlignment::Center) return (min.x + max.x - measured) * 0.5f;
        if (text.alignment == TextAlignment::Right) return max.x - measured;
        return min.x;
    };
    auto measure = [&](std::string_view line) {
        return font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
    };
    if (text.plate.a > 0.0f) {
        float widest = 0.0f;
        for (const std::string_view line : lines_)
            widest = std::max(widest, measure(line));
        const float pad = size * 0.35f;
        const float x = left(widest);
        const float bottom = top + lineHeight * static_cast<float>(lines_.size());
        list.AddRectFilled({x - pad, top - pad * 0.4f}, {x + widest + pad, bottom + pad * 0.4f},
                           ToImColor(text.plate), size * 0.3f);
    }
    const ImU32 color = ToImColor(text.color);
    float y = top;
    for (const std::string_view line : lines_) {
        const float x = left(measure(line));
        list.AddText(&font, size, {x, y + (lineHeight - size) * 0.5f}, color, line.data(),
                     line.data() + line.size());
        y += lineHeight;
    }
}

void WidgetPainter::PaintSlider(ImDrawList& list, const Slider& slider, const ImVec2& min,
                                const ImVec2& max) {
    const float rounding = (max.y - min.y) * 0.5f;
    list.AddRectFilled(min, max, IM_COL32(59, 63, 88, 90), rounding);
    // A bar from x = 100 to 300 with a normalized value of 0.25 is filled up to x = 150; at zero
    // the fill is skipped.
    const float fill = min.x + (max.x - min.x) * slider.NormalizedValue();
    if (fill > min.x) list.AddRectFilled(min, {fill, max.y}, IM_COL32(255, 193, 69, 255), rounding);
}

std::vector<TextEntry> WidgetPainter::TakeTypedText() {
    // The exchange leaves the queue empty, so each finished edit is handed out once.
    return std::exchange(typed_, {});
}

void WidgetPainter::PaintInputField(InputField& field, const ImVec2& min, const ImVec2& max) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float height = max.y - min.y;
    list.AddRectFilled(min, max, IM_COL32(255, 255, 255, 240), height * 0.2f);
    list.AddRect(min, max, IM_COL32(59, 63, 88, 255), height * 0.2f, 0, 2.0f);
    const float size = height * 0.55f;
    ImFont* font = layer_.FontFor(size);
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(size / font->FontSize);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(59, 63, 88, 255));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {height * 0.15f, (height - size) * 0.5f});
    ImGui::SetCursorScreenPos(min);
    ImGui::SetNextItemWidth(max.x - min.x);
    ImGui::PushID(&field);
    // The field shows its own text until it takes the focus, then the draft typed into it.
    std::string shown = field.text;
    std::string& buffer = editing_ == &field ? draft_ : shown;
    ImGui::InputText("##field", &buffer);
    if (ImGui::IsItemActivated()) {
        editing_ = &field;
        draft_ = buffer;
        SDL_StartTextInput();
    }
    // Leaving the field, by Enter or by a tap elsewhere, ends the edit with what was typed.
    if (ImGui::IsItemDeactivated() && editing_ == &field) {
        typed_.push_back({field.GetGameObject().Name(), draft_});
        editing_ = nullptr;
        SDL_StopTextInput();
    }
    ImGui::PopID();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
    if (!field.problem.empty()) {
        // A refused value: a red frame, and why in the gap just under the field, ending at its
        // right edge so that it stays on the screen.
        const ImU32 red = IM_COL32(255, 92, 92, 255);
        list.AddRect(min, max, red, height * 0.2f, 0, 3.0f);
        const float problemSize = height * 0.3f;
        const ImVec2 extent =
            font->CalcTextSizeA(problemSize, FLT_MAX, 0.0f, field.problem.c_str());
        list.AddText(font, problemSize, {max.x - extent.x, max.y + height * 0.02f}, red,
                     field.problem.c_str());
    }
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
}

}  // namespace Halbrook::Desktop
