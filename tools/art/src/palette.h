#pragma once

#include "color.h"

// The game's shared warm palette; every picture picks from here first.
namespace art::palette {

constexpr Color cream = rgb(0xF6EBD9);
constexpr Color wood = rgb(0xC98B55);
constexpr Color darkWood = rgb(0x7A4E2D);
constexpr Color teal = rgb(0x3E8E86);
constexpr Color coral = rgb(0xE8735A);
constexpr Color mustard = rgb(0xE9B949);
constexpr Color navy = rgb(0x2F3B52);
constexpr Color leaf = rgb(0x5FAE5B);
constexpr Color skyDay = rgb(0x9FD3F0);
constexpr Color skyLight = rgb(0xD8EEF8);
constexpr Color white = rgb(0xFFFFFF);
constexpr Color pink = rgb(0xF4A7B9);

}  // namespace art::palette
