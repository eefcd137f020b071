// Every seed of the save reader's fuzz target and every input that ever made it fail, read again in every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "save_reader_input.h"
#include "support/files.h"

namespace {
namespace fs = std::filesystem;

TEST(SaveReaderFuzzInputs, EverySeedAndEveryFormerCrashIsReadSoundly) {
    const fs::path fuzzDir = fs::path(SOLODEV_TEST_DIR).parent_path() / "fuzz";
    std::vector<fs::path> inputs;
    for (const char* folder : {"corpus", "regressions"})
        for (const auto& entry : fs::directory_iterator(fuzzDir / folder))
            if (entry.is_regular_file() && entry.path().filename() != "README.md") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GT(inputs.size(), 5u);
    for (const fs::path& input : inputs) {
        const std::string bytes = ReadFile(input);
        EXPECT_EQ(CheckSaveReaderInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "")
            << input.filename();
    }
}
}  // namespace
