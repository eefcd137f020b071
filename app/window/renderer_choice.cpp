/*
 * Settles the choice of renderer by the driver hint if it is not empty, and otherwise, on Linux,
 * by whether device files are found.
 */
#include "app/window/renderer_choice.h"

#include <string_view>

bool PreferSoftwareRenderer(const char* driverHint, const std::filesystem::path& devices,
                            const std::filesystem::path& nvidia) {
    if (driverHint && *driverHint) return std::string_view(driverHint) == "software";
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists(nvidia, ec)) return false;
    // A folder that can't be read sets ec and ends the loop, which counts as no device.
    for (auto it = std::filesystem::directory_iterator(devices, ec); !ec && it != end(it); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) return false;
    }
    return true;
#else
    (void)devices;
    (void)nvidia;
    return false;  // elsewhere a graphics device is taken for granted
#endif
}
