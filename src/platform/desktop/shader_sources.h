// The renderer's shaders. One body per stage serves desktop OpenGL 3.3 core and OpenGL ES 3.0 /
// WebGL 2 alike: only the version line and the precision statements differ, added here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Halbrook::Desktop {

enum class ShaderDialect { Glsl330Core, GlslEs300 };

struct ShaderProgramSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

// The mesh pass (instanced, lit, shadowed), the shadow-map pass, the overlay of lines and
// particles, the sky behind everything, and the widget layer's text and shapes on top.
const ShaderProgramSource& MeshProgramSource();
const ShaderProgramSource& DepthProgramSource();
const ShaderProgramSource& OverlayProgramSource();
const ShaderProgramSource& SkyProgramSource();
const ShaderProgramSource& WidgetProgramSource();
std::array<const ShaderProgramSource*, 5> AllProgramSources();

// A stage's body behind the version line and precision statements of `dialect`.
std::string PrepareShader(std::string_view body, ShaderDialect dialect);

}  // namespace Halbrook::Desktop
