// BlendFill gives the pixels of SDL's own blended fill (SDL_RenderFillRect, SDL_BLENDMODE_BLEND, software renderer):
// every alpha over destinations that sweep each channel through all 256 values, for a table of colours and both
// 32-bit formats it knows; within a rectangle only; and it leaves a format it does not know alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "app/window/translucent_fill.h"

namespace {
constexpr int kW = 256, kH = 4;

// Each row sweeps every channel through 0..255, in a different order for each channel and row.
SDL_Surface* Sweep(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto r = static_cast<Uint8>(x), g = static_cast<Uint8>(255 - x), b = static_cast<Uint8>(x * 7 + y),
                       a = static_cast<Uint8>(x * 13 + y * 5);
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, r, g, b, a);
        }
    return s;
}

std::vector<Uint32> Pixels(const SDL_Surface* s) {
    const auto* p = static_cast<const Uint32*>(s->pixels);
    return {p, p + s->pitch / 4 * s->h};
}

TEST(TranslucentFillTest, GivesSdlsBlendedFillAtEveryAlpha) {
    const SDL_Color colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {200, 60, 40, 0}, {1, 128, 254, 0}};
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        for (const SDL_Color colour : colours) {
            for (int alpha = 0; alpha <= 255; ++alpha) {
                SDL_Surface* sdl = Sweep(format);
                SDL_Surface* own = Sweep(format);
                SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
                ASSERT_NE(renderer, nullptr);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, static_cast<Uint8>(alpha));
                // The whole sweep, then a rectangle of an odd width over it (its row ends in a lone pixel).
                for (const SDL_Rect& r : {SDL_Rect{0, 0, kW, kH}, SDL_Rect{3, 1, kW - 8, 2}}) {
                    SDL_RenderFillRect(renderer, &r);
                    SDL_RenderFlush(renderer);
                    ASSERT_TRUE(BlendFill(own, r, {colour.r, colour.g, colour.b, static_cast<Uint8>(alpha)}));
                }
                EXPECT_EQ(Pixels(own), Pixels(sdl))
                    << SDL_GetPixelFormatName(format) << " colour " << int(colour.r) << "," << int(colour.g) << ","
                    << int(colour.b) << " alpha " << alpha;
                SDL_DestroyRenderer(renderer);
                SDL_FreeSurface(sdl);
                SDL_FreeSurface(own);
            }
        }
    }
}

TEST(TranslucentFillTest, BlendsOnlyWithinItsRectangleAndTheSurface) {
    SDL_Surface* s = Sweep(SDL_PIXELFORMAT_RGB888);
    const std::vector<Uint32> before = Pixels(s);
    ASSERT_TRUE(BlendFill(s, {250, 1, 20, 2}, {0, 0, 0, 128}));  // runs past the right edge
    const std::vector<Uint32> after = Pixels(s);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool inside = x >= 250 && y >= 1 && y < 3;
            EXPECT_EQ(after[y * kW + x] != before[y * kW + x], inside && before[y * kW + x] != 0) << x << "," << y;
        }
    SDL_FreeSurface(s);
}

TEST(TranslucentFillTest, LeavesAnotherFormatAlone) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    std::memset(s->pixels, 0x7f, static_cast<size_t>(s->pitch) * s->h);
    EXPECT_FALSE(BlendFill(s, {0, 0, 8, 8}, {0, 0, 0, 128}));
    EXPECT_EQ(static_cast<Uint8*>(s->pixels)[0], 0x7f);
    SDL_FreeSurface(s);
}
}  // namespace
