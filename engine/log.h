// Debug log: lines go to a log file in the data folder, and to stderr as the echo setting says (by default only
// errors, so a player's terminal stays quiet). Never shown to the player.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// Which lines are also written to stderr.
enum class LogEcho { None, Errors, All };

class Debug {
public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);

    // Where lines go besides stderr; empty closes the file.
    static void SetLogFile(const std::string& path);
    // What reaches stderr: everything (--debug, --verbose), errors only (the default) or nothing (tests).
    static void SetEcho(LogEcho echo);
    // Observe every line (tests use it to assert on log content). Empty function removes the observer.
    static void SetObserver(std::function<void(LogLevel, std::string_view)> observer);
};
