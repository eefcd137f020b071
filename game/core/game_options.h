// Options chosen when the game starts (command line), read by the scene builders.
#pragma once

struct GameOptions {
    bool debugTools = false;  // --debug: the debug keys and the video test button
    static GameOptions& Current();
};
