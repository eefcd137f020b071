// One input for the sales-history reader, as the fuzzer and the regression test give it: the reader must take any
// bytes without crashing, and whatever history it reads must write and read back unchanged, its own text the same
// at every rewrite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Returns "" when the input was handled soundly, else what went wrong (the fuzzer then aborts).
std::string CheckHistoryReaderInput(const uint8_t* data, size_t size);
