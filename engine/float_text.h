// Floating-point numbers as text exactly as std::to_chars writes them: the shortest digits that read back to the
// same value, in scientific or in plain (fixed) notation, or plain with a given number of decimals; and text read
// back as std::from_chars reads it (the general format). The standard library's to_chars and from_chars serve
// where it has them for floating point; Emscripten 3.1.6's libc++ 13 has them only for integers, and there the
// Printf* and Strtod versions do the same with snprintf and strtod (they are built everywhere, so that the
// desktop's tests hold them to the standard library's results).
#pragma once

#include <charconv>

std::to_chars_result ToCharsScientific(char* first, char* last, double value);
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
std::to_chars_result ToCharsFixed(char* first, char* last, double value);
std::to_chars_result ToCharsFixed(char* first, char* last, float value);
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int decimals);

std::to_chars_result PrintfScientific(char* first, char* last, double value);
std::to_chars_result PrintfScientific(char* first, char* last, float value);
std::to_chars_result PrintfFixed(char* first, char* last, double value);
std::to_chars_result PrintfFixed(char* first, char* last, float value);
std::to_chars_result PrintfFixed(char* first, char* last, double value, int decimals);

std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result StrtodFromChars(const char* first, const char* last, double& value);
