// There is no display to open the game's window on, or it cannot give an OpenGL 3.3 context.
#pragma once

#include <stdexcept>

namespace Halbrook::Desktop {

class DisplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Halbrook::Desktop
