// A copy of the shipped assets that a test may change or break; the resource root points at it while it lives.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform.h"
#include "engine/resources.h"

class CopiedAssets {
public:
    explicit CopiedAssets(std::filesystem::path dir) : original_(Resources::Root()), dir_(std::move(dir)) { Reset(); }
    ~CopiedAssets() {
        Resources::SetRoot(original_);
        Resources::ClearCache();
        Application::ResetQuit();
    }
    CopiedAssets(const CopiedAssets&) = delete;
    CopiedAssets& operator=(const CopiedAssets&) = delete;

    // A fresh copy of the shipped assets, and no fatal error left from an earlier start.
    void Reset() {
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(original_, dir_, std::filesystem::copy_options::recursive);
        Resources::SetRoot(dir_);
        Resources::ClearCache();
        Application::ResetQuit();
    }
    std::filesystem::path Folder(const std::string& name) const { return dir_ / "Resources" / name; }

private:
    std::filesystem::path original_, dir_;
};
