// One input for the save reader, as the fuzzer and the regression test give it: the reader must take any
// bytes without crashing, and whatever record it reads must write and read back unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Returns "" when the input was handled soundly, else what went wrong (the fuzzer then aborts).
std::string CheckSaveReaderInput(const uint8_t* data, size_t size);
