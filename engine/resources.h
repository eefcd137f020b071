// Assets: one root folder holding Resources/ (text and JSON assets, PNG sprites) and settings.json.
#pragma once

#include <filesystem>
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

class Resources {
public:
    static void SetRoot(const std::filesystem::path& assetsRoot);
    static const std::filesystem::path& Root();
    // The file of a resource: Resources/<path> under the root (the path names its extension).
    static std::filesystem::path FilePath(std::string_view path);
    // Every .json and .txt file of Resources/<folder>, sorted by file name (byte order), so the order is the same
    // on every machine. A missing folder gives an empty list.
    static std::vector<TextAsset> LoadAllText(std::string_view folder);
    // A sprite by resource path without extension (Resources/<path>.png), cached. nullptr when missing or
    // unreadable (logged once per path).
    static Sprite* LoadSprite(std::string_view path);
    // Every sprite loaded so far (the front end releases their textures at shutdown).
    static std::vector<Sprite*> LoadedSprites();
    static void ClearCache();
};
