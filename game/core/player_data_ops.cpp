// Record operations that report to the message log and the statistics.
#include "engine/log.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/text_format.h"
#include "game/progress/statistics.h"

namespace {
void Announce(const std::string& key, const std::string& value) {
    if (auto* log = MSGcontroller::Instance()) log->AddMsg(FormatMessage(LanguageController::GetLocalT(key), {value}));
}
}  // namespace

bool PlayerData::ChangeMoney(int amount) {
    Debug::Log(ShortestNumber(Money));
    if (amount < 0) {
        // A spend above the balance is refused before anything changes; spending exactly the
        // balance passes. Casting before negating keeps the lowest int from overflowing.
        if (Money < -static_cast<double>(amount)) return false;
        Money += amount;
    } else {
        // Zero lands here too and is announced.
        Money += amount;
        Announce("MSG_GetMoney", std::to_string(amount));
        if (auto* stats = StatisticController::Instance()) stats->UpdateMoney();
    }
    if (auto* g = GlobalController::Instance()) g->UpdateUI();
    return true;
}

void PlayerData::GetXP(int amount) {
    CurrentXP += amount;
    // One gain can pass several levels: at Level 1 with NeedXP 51, CurrentXP 120 leaves 69, then
    // 11 at Level 3, where NeedXP is 77.
    while (CurrentXP >= NeedXP) {
        Level += 1;
        // Must come before NeedXP is replaced by the next threshold.
        CurrentXP -= NeedXP;
        NeedXP = Level * Level * Level + 50;
        Announce("MSG_LeveUp", std::to_string(Level));
        if (auto* stats = StatisticController::Instance()) stats->UpdateLevel();
    }
}
