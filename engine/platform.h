// What the device offers the game: the persistent data folder, random numbers, the local clock, the keyboard,
// the screen mode and quitting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class Application {
public:
    // $XDG_DATA_HOME/solodev, else ~/.local/share/solodev, unless overridden (--data-dir).
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
    // Start-up cannot go on (for example a broken definition asset): the message names what is wrong; the front
    // end shows it and ends the game.
    static void ReportFatal(const std::string& message);
    static const std::string& fatalError();
};

class Random {
public:
    // A uniform integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    static void Seed(uint64_t seed);
};

struct LocalTime {
    int hour = 0, minute = 0, second = 0;
};

class LocalClock {
public:
    static LocalTime Now();
    // Replace the device clock (tests); an empty function restores it.
    static void SetSource(std::function<LocalTime()> source);
};

enum class KeyCode { None, Q, S, M, Escape, Return, Space, F11 };

class Input {
public:
    static bool GetKeyDown(KeyCode key);  // pressed in this frame
    static void PressKey(KeyCode key);    // the front end or runner reports a press for the coming frame
    static void BeginFrame();             // presses reported since the last frame become this frame's
    // "q", "s", "m", "escape" (or "esc"), "return" (or "enter"), "space", "f11"; any case. None for another name.
    static KeyCode FromName(const std::string& name);
};

// Whether the game fills the screen. The game asks for a mode; the front end applies it to the window (and
// reports a change the window manager made). Without a window the mode is only remembered.
class Screen {
public:
    static bool fullScreen();
    static void SetFullScreen(bool on);
};
