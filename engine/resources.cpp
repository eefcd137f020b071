/*
 * Reads text and pictures from Resources/ under the root and caches the sprites. ReadFile and
 * LoadAllText first pass the requested path through Resolve, then read with a size limit.
 * LoadSprite builds on ReadFile but looks only at the picture's size and keeps the PNG bytes,
 * which DecodePixels turns into RGBA when asked. The root and the cache share one state, and
 * changing the root destroys the cached sprites, so earlier Sprite pointers must not be used
 * afterwards.
 */
#include "engine/resources.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <stb/stb_image.h>

#include "engine/file_io.h"
#include "engine/log.h"

namespace {
struct ResourceState {
    std::filesystem::path root = "assets";
    // std::less<> allows lookup by string_view without building a string. The unique_ptr keeps a
    // Sprite's address fixed until the cache is cleared.
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;  // nullptr remembers a missing one
};
ResourceState& State() {
    static ResourceState s;
    return s;
}

// The char8_t text marks the bytes as UTF-8; on Windows a plain char path would be read in the
// system's code page.
std::filesystem::path FromUtf8(std::string_view s) {
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(s.data()), s.size()));
}
}  // namespace

// Cache keys do not include the root, so old entries would otherwise answer for the new folder.
void Resources::SetRoot(const std::filesystem::path& assetsRoot) {
    State().root = assetsRoot;
    ClearCache();
}

const std::filesystem::path& Resources::Root() { return State().root; }

std::filesystem::path Resources::FilePath(std::string_view path) { return State().root / "Resources" / FromUtf8(path); }

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string* why) {
    namespace fs = std::filesystem;
    const fs::path relative = FromUtf8(path);
    // `why` is written without a null test, so callers must pass a string.
    const auto refuse = [&](const char* reason) {
        *why = reason;
        return std::nullopt;
    };
    if (path.empty()) return refuse("it is empty");
    if (path.find('\0') != std::string_view::npos) return refuse("it holds a NUL character");
    // Joining an absolute path to the base would replace the base altogether.
    if (relative.is_absolute()) return refuse("it is an absolute path, outside the assets folder");
    for (const fs::path& part : relative)
        if (part == "..") return refuse("it climbs out of the assets folder with \"..\"");
    // Links inside the folder may lead anywhere: what counts is where the path ends up.
    std::error_code ec;
    // weakly_canonical follows links but accepts a missing tail, so a file that does not exist
    // passes here and fails when read. The base is resolved too, so a root that is itself a link
    // still compares equal.
    const fs::path base = fs::weakly_canonical(State().root / "Resources", ec);
    if (ec) return refuse("the assets folder cannot be found");
    fs::path full = fs::weakly_canonical(base / relative, ec);
    if (ec) return refuse("it cannot be resolved");
    // Compares whole path parts: with the base /a/Resources, the path /a/Resources2/x differs at
    // the second name and is refused, though its text begins the same.
    if (std::mismatch(base.begin(), base.end(), full.begin(), full.end()).first != base.end())
        return refuse("it leads outside the assets folder");
    return full;
}

bool Resources::ReadFile(std::string_view path, std::string& out, std::string* why) {
    out.clear();
    const auto file = Resolve(path, why);
    if (!file) return false;
    const file_io::ReadResult read = file_io::ReadRegularFile(*file, out, kMaxFileBytes);
    if (!read.ok()) *why = read.Why();
    return read.ok();
}

std::vector<TextAsset> Resources::LoadAllText(std::string_view folder) {
    std::vector<TextAsset> out;
    std::string why;
    const auto dir = Resolve(folder, &why);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) return out;
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".json" || ext == ".txt")) files.push_back(entry.path());
    }
    // The directory iterator promises no order.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    for (auto& file : files) {
        std::string text;
        if (const file_io::ReadResult read = file_io::ReadRegularFile(file, text, kMaxFileBytes); !read.ok()) {
            Debug::LogWarning("asset " + file.string() + " left out: " + read.Why());
            continue;
        }
        // Only the last extension is cut, so a.json and a.txt give two entries named "a", the
        // .json one first.
        out.push_back({file.stem().string(), std::move(text)});
    }
    return out;
}

// The exchange leaves `ahead` empty, so pixels decoded ahead are handed out once and a later call
// decodes again.
std::vector<unsigned char> Sprite::TakePixels() { return ahead.empty() ? DecodePixels() : std::exchange(ahead, {}); }

std::vector<unsigned char> Sprite::DecodePixels() {
    if (file.empty()) return {};
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count.
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                                  static_cast<int>(file.size()), &w, &h, &channels, 4);
    // The size must still match the recorded one, because callers count on width * height * 4
    // bytes.
    if (!pixels || w != width || h != height) {
        if (pixels) stbi_image_free(pixels);
        Debug::LogWarning("sprite unreadable: " + path);
        // With the bytes gone, later calls return at the top and the warning is not repeated.
        file.clear();
        return {};
    }
    std::vector<unsigned char> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return rgba;
}

Sprite* Resources::LoadSprite(std::string_view path) {
    auto& s = State();
    // A remembered failure returns nullptr here without touching the disk, so a file added later
    // is seen only after ClearCache.
    if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    std::string bytes, why;
    if (ReadFile(std::string(path) + ".png", bytes, &why)) {
        int w = 0, h = 0, channels = 0;
        // Reads the size without decoding, so the side limit applies before memory for pixels is
        // taken: 8192 by 8192 would need 256 MiB.
        if (stbi_info_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                  &w, &h, &channels) &&
            w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide) {
            sprite = std::make_unique<Sprite>();
            sprite->path = std::string(path);
            sprite->width = w;
            sprite->height = h;
            sprite->file = std::move(bytes);
        } else {
            why = w > kMaxPictureSide || h > kMaxPictureSide ? "the picture is far larger than any the game draws"
                                                             : "it is no picture the game can read";
        }
    }
    if (!sprite) Debug::LogWarning("sprite not found or unreadable: " + std::string(path) + " (" + why + ")");
    // Taken before the move below, which empties `sprite`. A failed load is stored as well, as a
    // null entry.
    Sprite* raw = sprite.get();
    s.sprites.emplace(std::string(path), std::move(sprite));
    return raw;
}

std::vector<Sprite*> Resources::LoadedSprites() {
    std::vector<Sprite*> out;
    for (auto& [path, sprite] : State().sprites)
        if (sprite) out.push_back(sprite.get());
    return out;
}

// Destroys the Sprites but does not release their textures, so the front end must do that first.
void Resources::ClearCache() { State().sprites.clear(); }
