// The least a window costs: an SDL window and renderer made as the game makes them (the software renderer where
// the game takes it), cleared and presented at 60
// frames a second for two seconds (flushed as the game flushes an offscreen window). Prints the milliseconds
// from its start to its first frame presented, then its peak resident memory in MB: the shares of the first-frame
// time and of the memory of a drawn scene that are the video driver's, not the game's.
// With --idle it presents one frame and then does nothing but wait for events until it is told to quit: the least
// an idle window costs, beside which the idle game is measured.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "app/window/renderer_choice.h"

double Milliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

int main(int argc, char** argv) {
    const bool idle = argc > 1 && std::strcmp(argv[argc - 1], "--idle") == 0;
    const double start = Milliseconds();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    const bool software = PreferSoftwareRenderer(std::getenv("SDL_RENDER_DRIVER"));
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    auto flush = software ? nullptr : reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    const SDL_Vertex triangle[3] = {{{0, 0}, {255, 0, 0, 255}, {0, 0}},
                                    {{1280, 0}, {0, 255, 0, 255}, {0, 0}},
                                    {{0, 720}, {0, 0, 255, 255}, {0, 0}}};
    for (int frame = 0; frame < 120; ++frame) {
        SDL_SetRenderDrawColor(renderer, 24, 20, 18, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);
        SDL_RenderPresent(renderer);
        if (flush) flush();
        if (frame == 0) std::printf("%.0f\n", Milliseconds() - start);
        if (idle) {
            for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
            }
            break;
        }
        SDL_Delay(16);
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) std::printf("%.0f\n", std::stod(line.substr(6)) / 1024);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
