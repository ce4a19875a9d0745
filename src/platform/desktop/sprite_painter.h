// The game's named pictures, drawn as vector shapes (there are no image files): icons, markers,
// arrows, the tutorial's two animations and effects. Each fills the widget's rectangle in its
// colour.
//   circle, ring               drag markers
//   arrow_left, arrow_right,   tilt and swipe arrows
//   arrow_up
//   sound_on, sound_off        the menu's sound toggle
//   tutorial_swipe               a finger swiping up the screen, over and over
//   tutorial_tilt                 a phone tilting from side to side
//   confetti                      falling paper over the whole rectangle (a new best)
//   edge_glow                     the colour glowing up from the rectangle's bottom edge
//   speed_lines                   streaks rushing down the rectangle's sides
#pragma once

#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace Halbrook::Desktop {

class SpritePainter {
  public:
    // Draws `sprite` into the rectangle from `min` to `max` (window points, top-left origin);
    // `seconds` runs the animations. Returns false for a name it does not know.
    static bool Paint(ImDrawList& list, std::string_view sprite, const ImVec2& min,
                      const ImVec2& max, unsigned color, double seconds);
    static bool Knows(std::string_view sprite);
};

}  // namespace Halbrook::Desktop
