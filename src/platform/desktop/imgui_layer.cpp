/*
 * Runs Dear ImGui over SDL2 and OpenGL for one window. The constructor creates the ImGui context,
 * starts both backends on it and loads the fonts. A frame then goes BeginFrame, widget calls,
 * EndFrame, with window events fed in through HandleEvent.
 */
#include "platform/desktop/imgui_layer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"

namespace Halbrook::Desktop {
namespace {

// Bold reads best at a phone's arm's length; the regular face stands in where bold is missing.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Keep these in ascending order: FontFor takes the first one that is large enough.
constexpr float kBakedSizes[] = {28.0f, 56.0f, 112.0f};

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext, ShaderDialect dialect) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the widget layer is worth keeping between sessions.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) ||
        !ImGui_ImplOpenGL3_Init(dialect == ShaderDialect::GlslEs300 ? "#version 300 es"
                                                                    : "#version 330 core")) {
        ImGui::DestroyContext();
        throw std::runtime_error("Dear ImGui cannot start on this window");
    }
    const char* file = nullptr;
    for (const char* candidate : kFontFiles) {
        if (std::filesystem::exists(candidate)) {
            file = candidate;
            break;
        }
    }
    // With no font file the list holds just the built-in font, which FontFor then returns for
    // every size.
    if (file == nullptr) {
        Log::Warning(std::string("no TTF font found (install fonts-dejavu-core; looked for ") +
                     kFontFiles[0] + "): texts use Dear ImGui's small built-in font");
        fonts_.push_back(io.Fonts->AddFontDefault());
        return;
    }
    for (const float size : kBakedSizes)
        fonts_.push_back(io.Fonts->AddFontFromFileTTF(file, size));
}

// The backends keep their data in the ImGui context, so the context goes last.
ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::HandleEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool ImGuiLayer::WantsKeyboard() const {
    return ImGui::GetIO().WantTextInput;
}

// The backends go first: SDL2's sets the display size and frame time that ImGui::NewFrame reads.
void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

int ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(data);
    int drawCalls = 0;
    // Commands without elements, such as user callbacks, draw no triangles and are not counted.
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (const ImDrawCmd& command : data->CmdLists[i]->CmdBuffer)
            drawCalls += command.ElemCount > 0 ? 1 : 0;
    }
    return drawCalls;
}

// With all three sizes baked, 40 gets the 56 font and 28 its own; 200 exceeds them all and gets
// the last, 112, to be scaled up.
ImFont* ImGuiLayer::FontFor(float size) const {
    for (ImFont* font : fonts_) {
        if (font->FontSize >= size) return font;
    }
    return fonts_.back();
}

}  // namespace Halbrook::Desktop
