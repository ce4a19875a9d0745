// Draws the scene's widgets with Dear ImGui at their screen rectangles, in creation order (later
// ones on top): images and panels (plain or named pictures, rounded when they are a button's
// face), labels (wrapped to their width, aligned, centred upright), sliders (a filled bar) and
// input fields (edited in place; leaving one ends the edit). Buttons have no look of their own:
// the image on their object is their face.
#pragma once

#include <set>
#include <string>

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

  private:
    void PaintImage(ImDrawList& list, const Image& image, const ImVec2& min, const ImVec2& max,
                    double seconds);
    void PaintText(ImDrawList& list, const Text& text, const ImVec2& min, const ImVec2& max,
                   float scale) const;
    static void PaintSlider(ImDrawList& list, const Slider& slider, const ImVec2& min,
                            const ImVec2& max);
    void PaintInputField(InputField& field, const ImVec2& min, const ImVec2& max) const;

    const ImGuiLayer& layer_;
    // Picture names already reported as unknown, so the log names each once.
    std::set<std::string> unknownSprites_;
};

}  // namespace Halbrook::Desktop
