// How the local advertising service behaves when a script (the headless runner) drives the game.
#pragma once

enum class AdScriptMode {
    Interactive,  // the player watches and closes the video overlay
    Complete,     // each video is watched to the end and closed at once
    Skip,         // each video is closed before its end
    None,         // no video is ever ready
};

void SetAdScriptMode(AdScriptMode mode);
AdScriptMode GetAdScriptMode();
