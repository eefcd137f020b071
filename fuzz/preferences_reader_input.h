// One input for the preferences reader: any bytes are taken without crashing, only the declared members are kept,
// and what is kept is written and read back unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Returns "" when the input was handled soundly, else what went wrong (the fuzzer then aborts).
std::string CheckPreferencesReaderInput(const uint8_t* data, size_t size);
