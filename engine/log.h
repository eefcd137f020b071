// Debug log: lines go to stderr and to a log file in the data folder. Never shown to the player.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);

    // Where lines go besides stderr; empty closes the file.
    static void SetLogFile(const std::string& path);
    // Silence stderr (tests and the headless runner keep stdout clean; stderr stays optional).
    static void SetEcho(bool echo);
    // Observe every line (tests use it to assert on log content). Empty function removes the observer.
    static void SetObserver(std::function<void(LogLevel, std::string_view)> observer);
};
