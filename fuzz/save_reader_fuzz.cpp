// libFuzzer entry: `make fuzz` runs it (see the Makefile for the time and the folders).
#include <cstdio>
#include <cstdlib>

#include "save_reader_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = CheckSaveReaderInput(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "save reader: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
