/*
 * Holds the single set of options, created on first use.
 */
#include "game/core/game_options.h"

GameOptions& GameOptions::Current() {
    static GameOptions options;
    return options;
}
