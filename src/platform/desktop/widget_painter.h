// Draws the scene's widgets with Dear ImGui at their screen rectangles, in creation order (later
// ones on top): images and panels (plain or named pictures, rounded when they are a button's
// face), labels (wrapped to their width, aligned, centred upright), sliders (a filled bar) and
// input fields (edited in place with a caret and a selection). Buttons have no look of their
// own: the image on their object is their face, faded while the button takes no clicks.
//
// Typing goes to a draft of the field's text; when the field is left, by Enter or by a tap
// elsewhere, the draft is handed out as the text typed into that field, to reach the game as
// the next frame's input (InputState::textEntries), where a recording sees it. While a field
// has the focus the platform's text input is on (the on-screen keyboard on a touch screen).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_state.h"

namespace Halbrook {
class Image;
class InputField;
class Scene;
class Slider;
class Text;
}  // namespace Halbrook

struct ImDrawList;
struct ImVec2;

namespace Halbrook::Desktop {

class GameScreen;
class ImGuiLayer;

class WidgetPainter {
  public:
    explicit WidgetPainter(const ImGuiLayer& layer) : layer_(layer) {}

    // Within an ImGui frame.
    void Paint(Scene& scene, const GameScreen& screen);
    // The edits ended since the last call, in the order they ended.
    std::vector<TextEntry> TakeTypedText();

  private:
    void PaintImage(ImDrawList& list, const Image& image, const ImVec2& min, const ImVec2& max,
                    double seconds);
    void PaintText(ImDrawList& list, const Text& text, const ImVec2& min, const ImVec2& max,
                   float scale);
    static void PaintSlider(ImDrawList& list, const Slider& slider, const ImVec2& min,
                            const ImVec2& max);
    void PaintInputField(InputField& field, const ImVec2& min, const ImVec2& max);

    const ImGuiLayer& layer_;
    // Picture names already reported as unknown, so the log names each once.
    std::set<std::string> unknownSprites_;
    // The field that has the focus and what has been typed into it so far.
    const InputField* editing_ = nullptr;
    std::string draft_;
    std::vector<TextEntry> typed_;
    // The lines of the text being painted; kept, so that painting a frame allocates nothing.
    std::vector<std::string_view> lines_;
};

}  // namespace Halbrook::Desktop
