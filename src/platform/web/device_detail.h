// The detail a browser's device gets until the player chooses one: a phone (a touch screen
// with a small side) or a software renderer draws with no shadows (0, "Low detail"), anything
// else with hard ones (1, "Mid detail"). Reads the renderer of the game's own WebGL context, so
// the canvas's context must be open.
#pragma once

namespace Halbrook::Web {

int DeviceDetailLevel();

}  // namespace Halbrook::Web
