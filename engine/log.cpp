#include "engine/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {
struct LogState {
    std::ofstream file;
    LogEcho echo = LogEcho::Errors;
    std::function<void(LogLevel, std::string_view)> observer;
};
LogState& State() {
    static LogState s;
    return s;
}

void Write(LogLevel level, std::string_view line) {
    // Lines may come from two threads while the window opens (its font and pictures are prepared on a second one).
    static std::recursive_mutex lock;
    const std::lock_guard<std::recursive_mutex> hold(lock);
    auto& s = State();
    const char* tag = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    if (s.echo == LogEcho::All || (s.echo == LogEcho::Errors && level == LogLevel::Error))
        std::cerr << tag << line << '\n';
    if (s.file.is_open()) s.file << tag << line << '\n' << std::flush;
    if (s.observer) s.observer(level, line);
}
}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}
void Debug::SetEcho(LogEcho echo) { State().echo = echo; }
void Debug::SetObserver(std::function<void(LogLevel, std::string_view)> observer) {
    State().observer = std::move(observer);
}
