// Which renderer the window asks SDL for. On a machine without a graphics device SDL's OpenGL renderers run on
// Mesa's software OpenGL, which brings LLVM along (some 60 MB resident, and most of the time to the first frame)
// to do what SDL's own software renderer does in a fraction of both: the game takes that one there. A renderer
// named in SDL_RENDER_DRIVER is the one taken.
#pragma once

#include <filesystem>

// `driverHint`: the value of SDL_RENDER_DRIVER (nullptr when unset). `devices`: the folder of the graphics
// devices (Linux's /dev/dri, whose card and render nodes a graphics driver makes); `nvidia`: the control device
// of NVIDIA's own driver, which may run without making any of them.
bool PreferSoftwareRenderer(const char* driverHint, const std::filesystem::path& devices = "/dev/dri",
                            const std::filesystem::path& nvidia = "/dev/nvidiactl");
