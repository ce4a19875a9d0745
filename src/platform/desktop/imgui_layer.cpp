#include "platform/desktop/imgui_layer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>

#include <array>
#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/desktop/imgui_gl_renderer.h"
#include "platform/desktop/widget_glyphs.h"

namespace Halbrook::Desktop {
namespace {

// Bold reads best at a phone's arm's length; the regular face stands in where bold is missing.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Keep these in ascending order: FontFor takes the first one that is large enough.
constexpr float kBakedSizes[] = {28.0f, 56.0f, 112.0f};

// Dear ImGui's form of the glyph ranges: pairs of code points, ended by a zero.
const ImWchar* GlyphRanges() {
    static const auto ranges = [] {
        std::array<ImWchar, kWidgetGlyphRanges.size() * 2 + 1> list{};
        for (std::size_t i = 0; i < kWidgetGlyphRanges.size(); ++i) {
            list[2 * i] = static_cast<ImWchar>(kWidgetGlyphRanges[i].first);
            list[2 * i + 1] = static_cast<ImWchar>(kWidgetGlyphRanges[i].second);
        }
        return list;
    }();
    return ranges.data();
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext, ShaderDialect dialect) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the widget layer is worth keeping between sessions.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
        ImGui::DestroyContext();
        throw std::runtime_error("Dear ImGui cannot start on this window");
    }
    try {
        renderer_ = std::make_unique<ImGuiGlRenderer>(dialect);
    } catch (...) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        throw;
    }
    AddFonts();
    renderer_->UploadFonts();
}

void ImGuiLayer::AddFonts() {
    ImGuiIO& io = ImGui::GetIO();
    const char* file = nullptr;
    for (const char* candidate : kFontFiles) {
        if (std::filesystem::exists(candidate)) {
            file = candidate;
            break;
        }
    }
    if (file == nullptr) {
        Log::Warning(std::string("no TTF font found (install fonts-dejavu-core; looked for ") +
                     kFontFiles[0] + "): texts use Dear ImGui's small built-in font");
        fonts_.push_back(io.Fonts->AddFontDefault());
        return;
    }
    for (const float size : kBakedSizes)
        fonts_.push_back(io.Fonts->AddFontFromFileTTF(file, size, nullptr, GlyphRanges()));
}

ImGuiLayer::~ImGuiLayer() {
    renderer_.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::HandleEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

bool ImGuiLayer::WantsKeyboard() const {
    return ImGui::GetIO().WantTextInput;
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

int ImGuiLayer::EndFrame() {
    ImGui::Render();
    return renderer_->Draw(*ImGui::GetDrawData());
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
