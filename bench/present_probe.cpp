// Preloaded into the game by the window measurements of bench_table: appends the moment of every frame the game
// presents (CLOCK_MONOTONIC nanoseconds, one a line) to the file named by SOLODEV_PRESENT_LOG, as it happens.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const int log = [] {
        const char* path = std::getenv("SOLODEV_PRESENT_LOG");
        return path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    real(renderer);
    if (log < 0) return;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld\n", ts.tv_sec * 1000000000LL + ts.tv_nsec);
    const ssize_t written = ::write(log, line, static_cast<size_t>(n));
    (void)written;  // a measurement aid: a line lost is no harm to the game
}
