// Where a program finds its assets when none are given: beside it, one folder up (a build folder), or in
// ../share/solodev as the installed game does (/usr/games/solodev reads /usr/share/solodev).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_boot.h"

namespace {
namespace fs = std::filesystem;

struct Layout {
    const char* what;
    std::vector<std::string> assetFolders;  // each gets a Resources folder, relative to the root
    const char* program;                    // relative to the root
    const char* found;                      // relative to the root; "" for none
};

TEST(GameBootTest, AssetsAreFoundBesideTheProgramAFolderUpOrInShare) {
    const Layout layouts[] = {
        {"beside", {"bin/assets"}, "bin/solodev", "bin/assets"},
        {"a build folder", {"assets"}, "build/solodev", "assets"},
        {"installed", {"usr/share/solodev"}, "usr/games/solodev", "usr/share/solodev"},
        {"beside before share", {"usr/games/assets", "usr/share/solodev"}, "usr/games/solodev", "usr/games/assets"},
        {"one up before share", {"usr/assets", "usr/share/solodev"}, "usr/games/solodev", "usr/assets"},
        {"another game's share", {"usr/share/othergame"}, "usr/games/solodev", ""},
        {"a folder without Resources", {}, "usr/games/solodev", ""},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const fs::path root = fs::temp_directory_path() / ("solodev_boot_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const std::string& folder : layout.assetFolders) fs::create_directories(root / folder / "Resources");
        fs::create_directories(root / "usr/share/solodev");  // no Resources: not taken
        const fs::path found = AssetsBeside(root / layout.program);
        EXPECT_EQ(found, *layout.found ? root / layout.found : fs::path());
        fs::remove_all(root);
    }
}
}  // namespace
