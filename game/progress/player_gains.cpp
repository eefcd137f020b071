#include "game/progress/player_gains.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log.h"
#include "engine/saturating.h"
#include "game/core/controller_call.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/ledger.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/text_format.h"
#include "game/progress/statistics.h"

namespace {
// The int nearest to `value`: a hand-edited level or experience must not overflow the record's ints.
int Saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Level³ + 50, the experience of the next level; the cube of a level past 1290 leaves int range.
int NextLevelXP(int level) {
    const int64_t l = std::clamp(level, -2000, 2000);
    return Saturated(l * l * l + 50);
}

void Announce(const std::string& key, const std::string& value) {
    With<MSGcontroller>([&](auto& log) { log.AddMsg(FormatMessage(LanguageController::GetLocalT(key), {value})); });
}
}  // namespace

bool ChangeMoney(PlayerData& d, int amount) {
    Debug::Log(ShortestNumber(d.Money));
    if (amount < 0) {
        if (d.Money < -static_cast<double>(amount)) return false;
        d.Money += amount;
        RecordMoney(d, MoneyCategory::Other, amount);
    } else {
        d.Money += amount;
        RecordMoney(d, MoneyCategory::Other, amount);
        Announce("MSG_GetMoney", std::to_string(amount));
        With<StatisticController>([](auto& stats) { stats.UpdateMoney(); });
    }
    With<GlobalController>([](auto& g) { g.UpdateUI(); });
    return true;
}

void GetXP(PlayerData& d, int amount) {
    d.CurrentXP = Saturated(int64_t{d.CurrentXP} + amount);
    d.Level = std::max(d.Level, 0);  // a hand-edited negative level would climb for billions of steps
    while (d.CurrentXP >= d.NeedXP && d.Level < std::numeric_limits<int>::max()) {
        d.Level += 1;
        d.CurrentXP = Saturated(int64_t{d.CurrentXP} - d.NeedXP);
        d.NeedXP = NextLevelXP(d.Level);
        Announce("MSG_LeveUp", std::to_string(d.Level));
        With<StatisticController>([](auto& stats) { stats.UpdateLevel(); });
    }
}
