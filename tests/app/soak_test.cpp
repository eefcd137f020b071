// Years of play headless at the fastest speed, with the game's invariants checked at every in-game month:
// every number finite, stamina within its caps, ability levels 1..10, the message log capped, the ledger in
// step with the cash and its file readable, memory flat.
// SOLODEV_SOAK_YEARS sets the length (two years by default; `make soak` runs 100); SOLODEV_SOAK_TRACE=1
// prints time and memory at every year end.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <type_traits>

#include "engine/time.h"
#include "game/career/career.h"
#include "game/core/global_controller.h"
#include "game/core/ledger.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/save_format.h"
#include "support/files.h"
#include "support/game_fixture.h"

namespace {

int YearsWanted() {
    const char* text = std::getenv("SOLODEV_SOAK_YEARS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 2;
}

// Resident memory of this process in KiB.
long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class SoakTest : public GameFixture {
protected:
    // Checks the record and the screen; returns false after the first broken invariant.
    bool InvariantsHold(const std::string& when) {
        const PlayerData& d = Data();
        bool finite = true;
        d.ForEachField([&](const char* name, const auto& value) {
            if constexpr (std::is_floating_point_v<std::decay_t<decltype(value)>>) {
                if (!std::isfinite(value)) {
                    ADD_FAILURE() << when << ": " << name << " is " << value;
                    finite = false;
                }
            }
        });
        for (const auto& info : d.mInfoList) {
            EXPECT_TRUE(std::isfinite(info.GamePingFen) && std::isfinite(info.GetMoney)) << when;
        }
        EXPECT_GE(d.PlayerTiLi_Current, 0) << when;
        EXPECT_LE(d.PlayerTiLi_Current, d.PlayerTiLi_Max) << when;
        for (const int level : {d.PlayerMeiShu, d.PlayerJuQing, d.PlayerJiQiao, d.playerYinYue}) {
            EXPECT_GE(level, 1) << when;
            EXPECT_LE(level, 10) << when;
        }
        if (d.MainTypeInformation)
            for (const auto& [genre, level] : *d.MainTypeInformation) {
                EXPECT_GE(level, 1) << when << " " << genre;
                EXPECT_LE(level, 10) << when << " " << genre;
            }
        const std::string log = TextOf("MsgText");
        size_t entries = 0;
        for (size_t at = log.find("\n["); at != std::string::npos; at = log.find("\n[", at + 1)) ++entries;
        EXPECT_LE(entries, MSGcontroller::kKeptLines) << when;
        // What is saved reads back as it was.
        PlayerData reread;
        EXPECT_TRUE(ReadSaveText(ReadSave(), reread).ok) << when;
        // The ledger's cash is the record's, one entry a month, and its file reads back.
        const LedgerBook& book = Ledger::Instance()->book();
        EXPECT_FALSE(book.months.empty()) << when;
        if (!book.months.empty()) {
            EXPECT_EQ(book.months.back().money, d.Money) << when;
        }
        LedgerBook file;
        EXPECT_EQ(LedgerFromText(ReadFile(dataDir / "Saves" / "0" / "Ledger.json"), file), "") << when;
        return finite && !HasFailure();
    }
};

TEST_F(SoakTest, YearsOfPlayKeepEveryInvariant) {
    const int years = YearsWanted();
    // The fastest speed, unlocked for good, as a player who watched the videos has it.
    WriteSave([] {
        PlayerData d("Dovatin");
        d.Gamesudu_level = d.Gamesudu_level_Show = 4;
        d.YongJiuJieSuo_SuDu = true;
        return WriteSaveText(d);
    }());
    LoadScene();
    ASSERT_EQ(Data().GameSudu, 0.1f);
    long memoryAfterFirstYear = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int month = 1; month <= years * 12; ++month) {
        // Rent and upkeep would end the game in bankruptcy long before; the soak is about everything else.
        if (Data().Money < 50000) {
            Data().Money += 500000;
            RecordMoney(Data(), MoneyCategory::Other, 500000);
        }
        // The thirtieth year's end opens the career report, which holds the clock until the player plays on.
        constexpr long long kCareerEnd = static_cast<long long>(kCareerYears) * kHoursPerYear;
        const long long played = Data().TotalTime;
        if (played < kCareerEnd && played + 24 * 30 >= kCareerEnd) {
            Ticks(static_cast<int>(kCareerEnd - played));
            if (IsActive("CareerReport")) Click("PlayOn");
            Ticks(static_cast<int>(played + 24 * 30 - kCareerEnd));
        } else {
            Ticks(24 * 30);
        }
        const std::string when =
            "year " + std::to_string(Data().DateTime_Nian) + " month " + std::to_string(Data().DateTime_yue);
        ASSERT_TRUE(InvariantsHold(when));
        if (month == 12) memoryAfterFirstYear = ResidentKiB();
        if (month % 12 == 0 && std::getenv("SOLODEV_SOAK_TRACE"))
            std::cout << when << ": " << LogLines().size() << " log lines, " << ResidentKiB() << " KiB, "
                      << Time::unscaledTime << " s of frames, "
                      << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s, cpu "
                      << static_cast<double>(std::clock()) / CLOCKS_PER_SEC << " s\n";
    }
    const long grown = ResidentKiB() - memoryAfterFirstYear;
    std::cout << years << " in-game years; resident memory grew by " << grown << " KiB after the first year\n";
    EXPECT_LT(grown, 16 * 1024) << "memory must stay flat";
}

}  // namespace
