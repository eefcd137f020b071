/*
 * Checks that a secret of up to four characters is hidden entirely, while a longer one keeps its
 * first four.
 */
#include <gtest/gtest.h>

#include "game/services/redact.h"

TEST(RedactSecret, ShowsAtMostTheFirstFourCharacters) {
    struct Case {
        const char* secret;
        const char* shown;
    } cases[] = {{"", "…"}, {"abcd", "…"}, {"abcde", "abcd…"}, {"Zp4Lk9Qx2Wm7Rt5Yb8Nc3Vd6Hs1Jf0Ga4Ue7Io2K", "Zp4L…"}};
    for (const Case& c : cases) EXPECT_EQ(RedactSecret(c.secret), c.shown) << c.secret;
}
