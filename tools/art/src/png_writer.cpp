/*
 * Encodes a canvas as PNG; the define makes this file hold stb's function bodies.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "canvas.h"

namespace art {

bool writePng(const Canvas& canvas, const std::filesystem::path& file) {
    std::vector<unsigned char> rgba = canvas.toRgba8();
    // The stride is four bytes per pixel.
    return stbi_write_png(file.string().c_str(), canvas.width(), canvas.height(), 4, rgba.data(), canvas.width() * 4) !=
           0;
}

}  // namespace art
