// Every shader of the renderer compiles as desktop GLSL 3.30 core and as GLSL ES 3.00 (phones,
// WebGL 2), checked by glslang, the reference compiler, from the same body.
#include "platform/desktop/shader_sources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Halbrook::Desktop {
namespace {

namespace fs = std::filesystem;

// The shell's `command -v` exits with 0 only when it finds the program on the PATH.
bool HasGlslang() {
    return std::system("command -v glslangValidator > /dev/null 2>&1") == 0;
}

TEST(ShaderSourcesTest, OnlyTheVersionLineAndPrecisionDifferBetweenDialects) {
    const std::string body = "void main() {}\n";
    const std::string core = PrepareShader(body, ShaderDialect::Glsl330Core);
    const std::string es = PrepareShader(body, ShaderDialect::GlslEs300);
    EXPECT_EQ(core, "#version 330 core\n" + body);
    EXPECT_TRUE(es.starts_with("#version 300 es\n"));
    EXPECT_TRUE(es.ends_with(body));
    // With the body cut off the end, only the dialect's header is left. The first getline drops
    // the version line, and each line after it has to be a precision statement.
    std::istringstream extra(es.substr(0, es.size() - body.size()));
    std::string line;
    std::getline(extra, line);
    while (std::getline(extra, line))
        EXPECT_TRUE(line.starts_with("precision ")) << line;
}

TEST(ShaderSourcesTest, EveryShaderCompilesInBothDialects) {
    if (!HasGlslang())
        GTEST_SKIP() << "glslangValidator is not installed (Debian package glslang-tools)";
    // The process id keeps test processes running side by side out of each other's files.
    const fs::path dir =
        fs::temp_directory_path() / ("halbrook-glsl-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const ShaderProgramSource* program : AllProgramSources()) {
        for (const ShaderDialect dialect : {ShaderDialect::Glsl330Core, ShaderDialect::GlslEs300}) {
            for (const auto& [stage, body] :
                 {std::pair{"vert", program->vertex}, std::pair{"frag", program->fragment}}) {
                // glslangValidator picks the shader stage from the file's extension, so `stage`
                // must stay "vert" or "frag". The second dialect overwrites the first one's file.
                const fs::path file = dir / (std::string(program->name) + "." + stage);
                // The unnamed stream closes at the end of this statement, so the whole source is
                // on disk before the validator reads it.
                std::ofstream(file) << PrepareShader(body, dialect);
                const fs::path log = dir / "log.txt";
                const int status = std::system(
                    ("glslangValidator '" + file.string() + "' > '" + log.string() + "' 2>&1")
                        .c_str());
                std::ifstream in(log);
                const std::string output((std::istreambuf_iterator<char>(in)), {});
                // EXPECT rather than ASSERT: one bad shader does not hide the others, and the
                // directory is still removed at the end.
                EXPECT_EQ(status, 0)
                    << program->name << "." << stage << " as "
                    << (dialect == ShaderDialect::GlslEs300 ? "GLSL ES 3.00" : "GLSL 3.30") << ":\n"
                    << output;
            }
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Halbrook::Desktop
