// A linked GLSL program built from one of the renderer's sources for the running GL dialect.
// A shader that does not compile or link throws std::runtime_error with the program's name,
// the stage and the driver's log.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/shader_sources.h"

namespace Halbrook::Desktop {

class GlProgram {
  public:
    GlProgram(const ShaderProgramSource& source, ShaderDialect dialect);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned Id() const { return program_; }
    void Use() const;
    // -1 when the program has no such uniform (the driver dropped an unused one). The driver
    // is asked once per name; a frame's lookups after that are answered here, as asking the
    // driver waits on it (on a page, a round trip to the GPU process).
    int Uniform(const char* name) const;

  private:
    unsigned program_ = 0;
    mutable std::vector<std::pair<std::string, int>> uniforms_;
};

}  // namespace Halbrook::Desktop
