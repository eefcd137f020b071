// A test fixture that runs the real game headless: a temporary data folder, a seeded random source, a fixed
// local clock, the shipped assets, and helpers to step frames and click controls by path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/widgets.h"

class GlobalController;
struct PlayerData;

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a scene by name (the game scene unless told otherwise) and runs one frame.
    void LoadScene(const std::string& name = "SampleScene");
    // Writes a save file of a slot into the data folder before the game scene loads (the file text as given).
    void WriteSave(const std::string& text, int slot = 0);
    std::string ReadSave(int slot = 0) const;
    std::filesystem::path SavePath(int slot = 0) const;

    void Frames(int n);           // frames of 1/60 s
    void Seconds(float seconds);  // unscaled seconds of frames
    // Runs frames until `hours` more clock ticks happened (fails the test after a minute of standing still).
    void Ticks(int hours);

    GameObject* Find(const std::string& path) const;  // `/` path from the scene root, or a unique name
    void Click(const std::string& path);              // clicks a button or a toggle as the player would
    void Press(const std::string& handler);           // clicks the one active button bound to the handler
    void Key(KeyCode key);                            // presses a key for one frame, as the runner's `key` does
    std::string TextOf(const std::string& path) const;
    bool IsActive(const std::string& path) const;

    PlayerData& Data() const;
    GlobalController& Global() const;
    // Log lines seen since SetUp.
    const std::vector<std::string>& LogLines() const { return log_; }
    bool LogContains(const std::string& fragment) const;

    std::filesystem::path dataDir;
    std::string language;  // the run's language code, as --lang gives it ("": as the player and the system decide)

private:
    std::vector<std::string> log_;
};
