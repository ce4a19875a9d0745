// Text from outside the game (remote values, replay lines, typed text, file names) made safe
// for one log line: every control character is shown as an escape, so a newline cannot start a
// forged line and a terminal's escape sequences and NUL bytes never reach the screen as such.
#pragma once

#include <string>
#include <string_view>

namespace Halbrook {

// "\n", "\r" and "\t" as those two characters; every other byte below 0x20, and 0x7F, as
// "\xHH". Everything else (UTF-8 included) stays as it is.
std::string EscapeControls(std::string_view text);

}  // namespace Halbrook
