// Secrets (tokens, keys) are never written to a log; this is the form the log shows instead.
#pragma once

#include <string>

// The first four characters followed by "…" ("…" alone for a secret of four characters or fewer).
std::string RedactSecret(const std::string& secret);
