// libFuzzer entry of each fuzz target: `make fuzz` runs them (see the Makefile for the time and the folders). The
// target's check (SOLODEV_FUZZ_CHECK, one of the *_input.h functions) is given at build time.
#include <cstdio>
#include <cstdlib>

#include "history_reader_input.h"
#include "preferences_reader_input.h"
#include "save_reader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = SOLODEV_FUZZ_CHECK(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", SOLODEV_FUZZ_NAME, problem.c_str());
        std::abort();
    }
    return 0;
}
