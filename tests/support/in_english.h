// A test of the real game in English: the run's language is English (as `--lang en` chooses it) until the test
// ends, and a panel is checked for words that did not come out in English.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/language.h"
#include "support/game_fixture.h"
#include "support/untranslated_texts.h"

// Any game fixture played in English: the run's language is English (as `--lang en` chooses it) from the fixture's
// start to its end, and a panel is checked for words that did not come out in English.
template <class Fixture>
class InEnglishOf : public Fixture {
protected:
    InEnglishOf() { this->language = "en"; }
    void TearDown() override {
        LanguageController::ChooseForThisRun("");
        Fixture::TearDown();
    }
    // No Chinese and no key in place of a text at or under `panel`, shown or not, except under the objects
    // named in `skipped` (the player's own names, the kit's close control).
    void ExpectEnglish(const std::string& panel, const std::vector<std::string>& skipped = {}) {
        EXPECT_EQ(UntranslatedTextsUnder(this->Find(panel), skipped), std::vector<std::string>{}) << panel;
    }
};

using InEnglish = InEnglishOf<GameFixture>;
