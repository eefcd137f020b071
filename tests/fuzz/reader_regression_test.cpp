// Every seed of each fuzz target and every input that ever made one fail, read again in every build: the save
// reader, the sales-history reader and the preferences reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "history_reader_input.h"
#include "preferences_reader_input.h"
#include "save_reader_input.h"
#include "support/files.h"

namespace {
namespace fs = std::filesystem;

struct Target {
    const char* name;  // its folders: fuzz/corpus/<name> and fuzz/regressions/<name>
    std::string (*check)(const uint8_t*, size_t);
};

class ReaderFuzzInputs : public ::testing::TestWithParam<Target> {};

TEST_P(ReaderFuzzInputs, EverySeedAndEveryFormerCrashIsReadSoundly) {
    const fs::path fuzzDir = fs::path(SOLODEV_TEST_DIR).parent_path() / "fuzz";
    std::vector<fs::path> inputs;
    for (const char* folder : {"corpus", "regressions"}) {
        const fs::path dir = fuzzDir / folder / GetParam().name;
        if (!fs::is_directory(dir)) continue;  // no input has made it fail yet
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GE(inputs.size(), 5u);
    for (const fs::path& input : inputs) {
        const std::string bytes = ReadFile(input);
        EXPECT_EQ(GetParam().check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "") << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderFuzzInputs,
                         ::testing::Values(Target{"save_reader", CheckSaveReaderInput},
                                           Target{"history_reader", CheckHistoryReaderInput},
                                           Target{"preferences_reader", CheckPreferencesReaderInput}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
