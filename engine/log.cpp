#include "engine/log.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <mutex>

#include "engine/file_io.h"

namespace {
struct LogState {
    int file = -1;
    LogEcho echo = LogEcho::Errors;
    std::function<void(LogLevel, std::string_view)> observer;
};
LogState& State() {
    static LogState s;
    return s;
}

// Every line stays one line: a line break or another control character in a value that is logged (a name read
// from a file) is written as an escape, so that it cannot forge a line of its own.
std::string OneLine(std::string_view line) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(line.size());
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

void Write(LogLevel level, std::string_view raw) {
    // Lines may come from two threads while the window opens (its font and pictures are prepared on a second one).
    static std::recursive_mutex lock;
    const std::lock_guard<std::recursive_mutex> hold(lock);
    auto& s = State();
    const std::string line = OneLine(raw);
    const char* tag = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    if (s.echo == LogEcho::All || (s.echo == LogEcho::Errors && level == LogLevel::Error))
        std::cerr << tag << line << '\n';
    if (s.file >= 0) file_io::WriteAll(s.file, tag + line + '\n');
    if (s.observer) s.observer(level, line);
}
}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
    if (path.empty()) return;
    // Appended to, never through a link placed at its name, and only when it is a regular file.
    s.file = file_io::OpenForAppend(path, 0644);
    if (s.file < 0) {
        const std::string why = errno == EINVAL ? "it is not a regular file" : std::strerror(errno);
        LogWarning("cannot write the log file " + path + " (" + why + "); this run keeps no log file");
    }
}
void Debug::SetEcho(LogEcho echo) { State().echo = echo; }
void Debug::SetObserver(std::function<void(LogLevel, std::string_view)> observer) {
    State().observer = std::move(observer);
}
