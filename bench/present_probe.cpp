// Preloaded into the game by the window benchmark: notes the moment of every frame the game presents and, at
// exit, writes them (CLOCK_MONOTONIC nanoseconds, one a line) to the file named by SOLODEV_PRESENT_LOG.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {
std::vector<long long>& Moments() {
    static std::vector<long long> moments;
    return moments;
}

long long Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

__attribute__((destructor)) void WriteMoments() {
    const char* path = std::getenv("SOLODEV_PRESENT_LOG");
    if (!path) return;
    if (FILE* f = std::fopen(path, "w")) {
        for (long long t : Moments()) std::fprintf(f, "%lld\n", t);
        std::fclose(f);
    }
}
}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    Moments().push_back(Now());
    real(renderer);
}
