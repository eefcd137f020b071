#include "app/window/translucent_fill.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {
// Eight channels of 16 bits, and eight bytes: the arithmetic of a byte times a byte fits a lane.
typedef std::uint16_t Lanes __attribute__((vector_size(16)));
typedef std::uint8_t Bytes __attribute__((vector_size(8)));

// v / 255 rounded down, exact for v <= 255 * 255 (and then below 2^16 throughout).
template <typename T>
T Div255(T v) {
    return (v + 1 + (v >> 8)) >> 8;
}

// One row of `bytes` bytes, little-endian pixels of four channels: each channel becomes its value times `inverse`
// / 255 plus `add` of its place in the pixel, kept only where `keep` says (a padding byte becomes 0, as SDL writes it).
void BlendRow(unsigned char* row, int bytes, std::uint16_t inverse, const std::uint16_t add[4],
              const std::uint16_t keep[4]) {
    const Lanes adds = {add[0], add[1], add[2], add[3], add[0], add[1], add[2], add[3]};
    const Lanes keeps = {keep[0], keep[1], keep[2], keep[3], keep[0], keep[1], keep[2], keep[3]};
    int k = 0;
    for (; k + 8 <= bytes; k += 8) {
        Bytes d;
        std::memcpy(&d, row + k, sizeof d);
        const Lanes x = __builtin_convertvector(d, Lanes) * inverse;
        const Bytes out = __builtin_convertvector((Div255(x) + adds) & keeps, Bytes);
        std::memcpy(row + k, &out, sizeof out);
    }
    for (; k < bytes; ++k)
        row[k] = static_cast<unsigned char>((Div255<unsigned>(row[k] * inverse) + add[k & 3]) & keep[k & 3]);
}
}  // namespace

bool BlendFill(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    const Uint32 format = surface->format->format;
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888))
        return false;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect r;
    if (!SDL_IntersectRect(&rect, &whole, &r)) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    // The source premultiplied by its alpha; the bytes of a pixel are blue, green, red and alpha (or padding).
    const unsigned a = color.a;
    const auto inverse = static_cast<std::uint16_t>(255 - a);
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    const std::uint16_t add[4] = {static_cast<std::uint16_t>(Div255(color.b * a)),
                                  static_cast<std::uint16_t>(Div255(color.g * a)),
                                  static_cast<std::uint16_t>(Div255(color.r * a)), static_cast<std::uint16_t>(a)};
    const std::uint16_t keep[4] = {0xff, 0xff, 0xff, static_cast<std::uint16_t>(alpha ? 0xff : 0)};
    if (a == 255) {  // the blend leaves only the colour: SDL's plain fill, within the surface's clip put back after
        SDL_Rect clip;
        SDL_GetClipRect(surface, &clip);
        SDL_SetClipRect(surface, nullptr);
        const std::uint32_t pixel = static_cast<std::uint32_t>(add[3] & keep[3]) << 24 |
                                    static_cast<std::uint32_t>(add[2]) << 16 | add[1] << 8 | add[0];
        SDL_FillRect(surface, &r, pixel);
        SDL_SetClipRect(surface, &clip);
    } else {
        auto* first = static_cast<unsigned char*>(surface->pixels) + static_cast<std::ptrdiff_t>(r.y) * surface->pitch;
        for (int y = 0; y < r.h; ++y)
            BlendRow(first + static_cast<std::ptrdiff_t>(y) * surface->pitch + r.x * 4, r.w * 4, inverse, add, keep);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}
