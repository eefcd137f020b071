// Assets: one root folder holding Resources/ (text and JSON assets, PNG sprites) and settings.json.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A picture. Its size is read when it loads; its pixels are decoded only when the window first draws it, so a
// game run without a window never decodes a picture, and the decoded pixels live only until they are a texture.
struct Sprite {
    std::string path;  // resource path without extension
    int width = 0, height = 0;
    std::string file;                  // the PNG file's bytes (emptied when they turn out damaged)
    std::vector<unsigned char> ahead;  // pixels decoded ahead of the first draw, until they are a texture
    void* texture = nullptr;           // the front end's texture, made on first draw

    // width * height * 4 bytes of RGBA; empty when the file's image data is damaged (said once, in the log).
    std::vector<unsigned char> DecodePixels();
    // The pixels decoded ahead (which this hands over), else decoded now.
    std::vector<unsigned char> TakePixels();
};

struct TextAsset {
    std::string name;  // file name without extension
    std::string text;
};

// Resource paths come from the code, the shipped settings and the save (a title's picture), and a save can be
// shared: a path is used only when it stays inside Resources/ (not absolute, no "..", and no link leads out), and
// only regular files of a bounded size are read.
class Resources {
public:
    // No asset of the game comes near this; a larger file is refused.
    static constexpr std::uintmax_t kMaxFileBytes = 32u << 20;
    // Nor does a picture come near this many pixels a side: a small file can hold a huge empty picture.
    static constexpr int kMaxPictureSide = 8192;

    static void SetRoot(const std::filesystem::path& assetsRoot);
    static const std::filesystem::path& Root();
    // The file of a resource: Resources/<path> under the root (the path names its extension), as it is spelt.
    static std::filesystem::path FilePath(std::string_view path);
    // The file of a resource as the system finds it, when it lies inside Resources/; otherwise nullopt, with `why`.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, std::string* why);
    // The bytes of a resource file (the path names its extension); false, with `why`, when the path leads outside
    // Resources/ or the file is missing, not a regular file, larger than kMaxFileBytes or unreadable.
    static bool ReadFile(std::string_view path, std::string& out, std::string* why);
    // Every .json and .txt file of Resources/<folder>, sorted by file name (byte order), so the order is the same
    // on every machine. A missing folder gives an empty list; a file that cannot be read is logged and left out.
    static std::vector<TextAsset> LoadAllText(std::string_view folder);
    // A sprite by resource path without extension (Resources/<path>.png), cached. nullptr when missing, unreadable
    // or outside Resources/ (logged once per path); the image then draws its plain colour in place of the picture.
    static Sprite* LoadSprite(std::string_view path);
    // Every sprite loaded so far (the front end releases their textures at shutdown).
    static std::vector<Sprite*> LoadedSprites();
    static void ClearCache();
};
