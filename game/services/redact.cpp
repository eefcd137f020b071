#include "game/services/redact.h"

std::string RedactSecret(const std::string& secret) {
    constexpr size_t kShown = 4;  // secrets here are ASCII letters and digits, so bytes are characters
    return secret.size() > kShown ? secret.substr(0, kShown) + "…" : "…";
}
