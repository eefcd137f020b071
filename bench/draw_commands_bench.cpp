// Handing a frame of `range(0)` draw commands (small rectangles, each with a clip rectangle of its own, so each is a
// command) to SDL's software renderer: through DrawCommands, which gives each command only its own vertices, and
// through the backend shipped with ImGui, which gives each the rest of the list's vertices. The time per command
// stays the same as the commands grow in number in the first; it grows with them in the second.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include "app/window/draw_commands.h"

namespace {
constexpr int kWidth = 1280, kHeight = 720;

// A software renderer drawing into a surface, and an ImGui frame of `commands` textured rectangles (as text is
// drawn) scattered over it.
struct Frame {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);

    explicit Frame(int commands) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(kWidth, kHeight);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        dl->PushTextureID(texture);
        for (int i = 0; i < commands; ++i) {
            const float x = static_cast<float>((i * 13) % (kWidth - 8)),
                        y = static_cast<float>((i * 7) % (kHeight - 8));
            dl->PushClipRect(ImVec2(x, y), ImVec2(x + 8, y + 8));
            dl->AddRectFilled(ImVec2(x, y), ImVec2(x + 8, y + 8), IM_COL32(200, 100, 50, 255));
            dl->PopClipRect();
        }
        dl->PopTextureID();
        ImGui::Render();
    }
    ~Frame() {
        ImGui::DestroyContext();
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void Count(benchmark::State& state) {
    state.counters["commands"] = static_cast<double>(ImGui::GetDrawData()->CmdLists[0]->CmdBuffer.Size);
    state.counters["per_command"] = benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawCommands(benchmark::State& state) {
    Frame frame(static_cast<int>(state.range(0)));
    for (auto _ : state) DrawCommands(frame.renderer, *ImGui::GetDrawData());
    Count(state);
}
void BM_LibraryBackend(benchmark::State& state) {
    Frame frame(static_cast<int>(state.range(0)));
    ImGui_ImplSDLRenderer_Init(frame.renderer);
    for (auto _ : state) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    ImGui_ImplSDLRenderer_Shutdown();
    Count(state);
}
BENCHMARK(BM_DrawCommands)->Arg(1000)->Arg(4000)->Arg(16000)->ArgName("commands")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryBackend)->Arg(1000)->Arg(4000)->Arg(16000)->ArgName("commands")->Unit(benchmark::kMillisecond);
}  // namespace
