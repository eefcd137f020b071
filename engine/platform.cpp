/*
 * Holds the process-wide state behind the static platform classes: data path, quit flag, fatal
 * message, random engine, clock source, keys and screen mode. Most of it lives in function-local
 * statics, created on first use. Key presses pass through two stages, and BeginFrame must run once
 * per frame to move them on.
 */
#include "engine/platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {
std::filesystem::path& DataPathOverride() {
    static std::filesystem::path p;
    return p;
}
std::string& FatalMessage() {
    static std::string m;
    return m;
}
bool& QuitFlag() {
    static bool q = false;
    return q;
}
std::mt19937_64& Engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
std::function<LocalTime()>& ClockSource() {
    static std::function<LocalTime()> f;
    return f;
}
// The keys pressed, one bit per KeyCode: asked for several times in every frame, so a plain word.
struct Keys {
    unsigned pending = 0, current = 0;
};
constinit Keys keys;
// The enumerator's position picks the bit: Q is 1, giving 2, and F11 is 7, giving 128. A new key
// needs a position below the width of unsigned.
unsigned Bit(KeyCode key) { return 1u << static_cast<unsigned>(key); }
bool& FullScreenFlag() {
    static bool on = false;
    return on;
}
}  // namespace

std::string Application::persistentDataPath() {
    if (!DataPathOverride().empty()) return DataPathOverride().string();
    // An empty variable counts as unset. With HOME missing too, the path is relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "solodev").string();
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "solodev").string();
}
void Application::SetPersistentDataPath(const std::filesystem::path& path) { DataPathOverride() = path; }
void Application::Quit() { QuitFlag() = true; }
bool Application::quitRequested() { return QuitFlag(); }
void Application::ResetQuit() {
    QuitFlag() = false;
    FatalMessage().clear();
}
void Application::ReportFatal(const std::string& message) {
    // The first message is kept until ResetQuit, so a follow-on failure cannot hide the original
    // cause.
    if (FatalMessage().empty()) FatalMessage() = message;
    QuitFlag() = true;
}
const std::string& Application::fatalError() { return FatalMessage(); }

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without drawing a number, so a seeded sequence does not advance.
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(Engine());
}
void Random::Seed(uint64_t seed) { Engine().seed(seed); }

LocalTime LocalClock::Now() {
    if (ClockSource()) return ClockSource()();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}
void LocalClock::SetSource(std::function<LocalTime()> source) { ClockSource() = std::move(source); }

bool Input::GetKeyDown(KeyCode key) { return (keys.current & Bit(key)) != 0; }
void Input::PressKey(KeyCode key) { keys.pending |= Bit(key); }
void Input::BeginFrame() {
    // A press is visible for one frame: the next call overwrites it. Repeated presses of a key
    // between two calls merge into one.
    keys.current = keys.pending;
    keys.pending = 0;
}
KeyCode Input::FromName(const std::string& name) {
    std::string n = name;
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    if (n == "q") return KeyCode::Q;
    if (n == "s") return KeyCode::S;
    if (n == "m") return KeyCode::M;
    if (n == "escape" || n == "esc") return KeyCode::Escape;
    if (n == "return" || n == "enter") return KeyCode::Return;
    if (n == "space") return KeyCode::Space;
    if (n == "f11") return KeyCode::F11;
    return KeyCode::None;
}

bool Screen::fullScreen() { return FullScreenFlag(); }
void Screen::SetFullScreen(bool on) { FullScreenFlag() = on; }
