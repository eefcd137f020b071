/*
 * Tests the record's quantities against the goals, marks those reached and hands out their
 * rewards. Init loads the goals and restores their marks; afterwards the Update calls funnel into
 * TestGoals, which finishes matching goals, refreshes the list and then gives rewards. A reward
 * goes through AdditemToInventory, which calls UpdateItem and so re-enters TestGoals; the queue
 * rewardsDue_ keeps that from happening inside a walk. Update compares a snapshot of fields with
 * the previous one to decide which tests to run, while item and time goals are tested only through
 * their own calls.
 */
#include "game/progress/statistics.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/saturating.h"
#include "engine/sound.h"
#include "game/core/controller_call.h"
#include "game/core/event_notices.h"
#include "game/core/game_sounds.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/text_format.h"
#include "game/progress/achievement_list.h"
#include "game/progress/inventory.h"

namespace {
// Requirement over need; a need of 0 is met, so its bar is full rather than a division by zero.
float Ratio(float have, float need) { return need == 0 ? 1.0f : have / need; }

// The goal as the class its kind names (nullptr for a goal built as another class).
template <class Kind>
const Kind* As(const Achievement& goal) {
    // A goal whose object does not match its kind gives null, which the callers treat as not met
    // or as no progress.
    return dynamic_cast<const Kind*>(&goal);
}
}  // namespace

void StatisticController::Init() {
    With<GlobalController>([this](auto& g) { data = g.Data.get(); });
    AchievementDictionary = {};
    auto goals = LoadAchievements(ItemController::Instance());
    if (!goals) return;
    for (auto& goal : *goals) {
        const std::string key = goal->index;
        AchievementDictionary[key] = std::move(goal);
    }
    // A goal no play can earn is a fault of the goal files: the debug log names it.
    std::vector<const Achievement*> all;
    // WhyUnreachable judges a goal against the whole set, so the set is collected before the first
    // check.
    for (const auto& [key, goal] : AchievementDictionary) all.push_back(goal.get());
    for (const Achievement* goal : all)
        if (const std::string why = WhyUnreachable(*goal, all); !why.empty())
            Debug::LogWarning("The goal " + goal->index + " can never be earned: " + why);
    // A goal finished in an earlier session stays finished and is not announced again.
    for (auto& [key, goal] : AchievementDictionary) {
        // A missing record, a missing map, a missing key and a stored false all leave the goal
        // unfinished.
        const bool* finished = data && data->Achievement ? data->Achievement->find(key) : nullptr;
        goal->Finish = finished && *finished;
    }
}

// Needs a record: TestGoals calls it only after testing data. The mark is set first, so later
// tests skip this goal and it is announced once.
void StatisticController::FinishGoal(Achievement& goal) {
    goal.Finish = true;
    if (!data->Achievement) data->Achievement.emplace();  // a save without the map reads as null
    (*data->Achievement)[goal.index] = true;
    Sound::PlayEffect(sounds::Achievement);
    const std::string said = FormatMessage(LanguageController::GetLocalT("MSG_AchieveComplete"),
                                           {LanguageController::GetLocalT(goal.index)});
    With<MSGcontroller>([&](auto& log) { log.AddMsg(said, LogKind::Important); });
    ShowEventNotice("Icons/achievements", said, PressOf(openButton));
    // Only queued here, because giving an item tests the item goals and would start a second walk
    // inside the one in progress.
    if (!goal.Reward.empty()) rewardsDue_.push_back(&goal);
}

void StatisticController::GiveRewards() {
    // An item given may finish an item goal, whose own reward then joins the list.
    while (!rewardsDue_.empty()) {
        const Achievement* goal = rewardsDue_.front();
        // Removed before its items are given: AdditemToInventory leads back into GiveRewards, and
        // an entry still in the list would be given again. The nested call may empty the rest of
        // the queue, after which this loop simply ends. The goal itself belongs to the dictionary,
        // so the pointer outlives the erase.
        rewardsDue_.erase(rewardsDue_.begin());
        for (const ItemRequire& item : goal->Reward)
            if (data) AdditemToInventory(*data, item.Item.Index, item.Amount);
    }
}

template <class Kind, class Condition>
void StatisticController::TestGoals(AchievementType type, Condition&& holds) {
    // The conditions passed in read data without a test of their own, so they may run only inside
    // this block. Without a record only the list is refreshed.
    if (data) {
        for (auto& [key, goal] : AchievementDictionary) {
            if (goal->Type != type || goal->Finish) continue;
            const Kind* kind = As<Kind>(*goal);
            if (!kind || !holds(*kind)) continue;
            // Reaching any level goal also raises this flag in the record.
            if (type == AchievementType::等级) data->ChengjiuYesorNo = true;
            FinishGoal(*goal);
        }
    }
    // The list is refreshed even when no goal was finished, since progress may have moved. Rewards
    // come last, and each item given brings its own refresh through UpdateItem.
    UpdateListener();
    GiveRewards();
}

void StatisticController::UpdateLevel() {
    TestGoals<LevelAchieve>(AchievementType::等级,
                            [&](const LevelAchieve& goal) { return data->Level >= goal.AmountRequire; });
}

void StatisticController::UpdateItem() {
    TestGoals<ItemAchieve>(AchievementType::物品, [&](const ItemAchieve& goal) {
        // Every listed item must be held in its amount at the same time; the first shortage ends
        // the test.
        for (const ItemRequire& need : goal.ItemRequireList)
            if (!data->IsEnough(need.Item.Index, need.Amount)) return false;
        return true;
    });
}

void StatisticController::UpdateMoney() {
    TestGoals<MoneyAchieve>(AchievementType::金币,
                            [&](const MoneyAchieve& goal) { return data->Money >= goal.AmountRequire; });
}

void StatisticController::UpdateMeasures() {
    // Relies on the enum order: each kind from 作品 to 精通 is tested as a MeasureAchieve, so a kind
    // of another class placed between them would never be met here.
    for (int kind = static_cast<int>(AchievementType::作品); kind <= static_cast<int>(AchievementType::精通); ++kind) {
        const auto type = static_cast<AchievementType>(kind);
        TestGoals<MeasureAchieve>(
            type, [&](const MeasureAchieve& goal) { return MeasureOf(*data, type) >= goal.AmountRequire; });
    }
}

void StatisticController::Update() {
    if (!data) return;
    // The fields the goals read, cheap to look at every frame; the measures themselves (a walk over the archive
    // among them) are worked out only when one of these changed.
    const PlayerData& d = *data;
    double genres = 0;
    // Folds the levels into one number in base 11, so that position counts: levels 3 and 5 give 3
    // * 11 + 5 = 38, while 5 and 3 give 58.
    if (d.MainTypeInformation)
        for (const auto& [genre, level] : *d.MainTypeInformation) genres = genres * 11 + level;
    // In double: the levels a record may hold overflow an int's arithmetic.
    const double abilities = static_cast<double>(d.PlayerMeiShu) * 1000 + static_cast<double>(d.PlayerJuQing) * 100 +
                             static_cast<double>(d.PlayerJiQiao) * 10 + d.playerYinYue;
    // Positions matter: money must stay at 0 and level at 1, and everything from 2 on triggers the
    // measures. The -1 marks a state that does not apply, so founding a company at level 0 still
    // counts as a change.
    const Seen now{d.Money,
                   static_cast<double>(d.Level),
                   static_cast<double>(d.GamesaveNum),
                   static_cast<double>(d.mInfoList.size()),
                   d.ShiFouZhengZaiFaShou ? d.DangQianZuoPinPingFen : -1,
                   d.ShiFouZhengZaiFaShou ? d.HouXuZongMaiChujiaNum : -1,
                   static_cast<double>(d.Fans_Num),
                   d.GongSi ? static_cast<double>(d.GongSi_Level) : -1,
                   d.Qinglv ? static_cast<double>(d.QinglvLevel) : -1,
                   abilities,
                   genres};
    if (seenAny_ && now == seen_) return;
    // The first look runs all three tests, so goals the loaded record already meets are finished
    // without waiting for a change.
    const bool first = !seenAny_;
    if (first || now[0] != seen_[0]) UpdateMoney();
    if (first || now[1] != seen_[1]) UpdateLevel();
    if (first || !std::equal(now.begin() + 2, now.end(), seen_.begin() + 2)) UpdateMeasures();
    // The snapshot was taken before the tests, so a field changed during them differs again on the
    // next frame and is tested then.
    seen_ = now;
    seenAny_ = true;
}

void StatisticController::UpdateTime() {
    // The hour count stops at the int limit instead of wrapping to a negative number, which would
    // fail every positive time goal.
    if (data) data->TotalTime = SaturatingAdd(data->TotalTime, 1);
    TestTime();
}

void StatisticController::TestTime() {
    TestGoals<TimeAchieve>(AchievementType::时间,
                           [&](const TimeAchieve& goal) { return data->TotalTime >= goal.AmountRequire; });
}

// Trade and event goals have no test here: both calls only refresh the list, and CheckProgress
// reports 0 for these kinds.
void StatisticController::UpdateTrade() { UpdateListener(); }

void StatisticController::UpdateEvent() { UpdateListener(); }

void StatisticController::UpdateListener() {
    if (Sync) Sync->RefreshIfShown();
}

// Uses the same quantities as the tests. Results may pass 1: level 30 against a requirement of 20
// gives 1.5.
float StatisticController::CheckProgress(const Achievement& Achieve) const {
    if (!data) return 0;
    switch (Achieve.Type) {
        case AchievementType::等级:
            if (const auto* goal = As<LevelAchieve>(Achieve))
                return Ratio(static_cast<float>(data->Level), static_cast<float>(goal->AmountRequire));
            return 0;
        case AchievementType::金币:
            if (const auto* goal = As<MoneyAchieve>(Achieve))
                return Ratio(SaturatingFloat(data->Money), SaturatingFloat(goal->AmountRequire));
            return 0;
        case AchievementType::时间:
            if (const auto* goal = As<TimeAchieve>(Achieve))
                return Ratio(static_cast<float>(data->TotalTime), static_cast<float>(goal->AmountRequire));
            return 0;
        case AchievementType::物品: {
            const auto* goal = As<ItemAchieve>(Achieve);
            if (!goal) return 0;
            const auto& list = goal->ItemRequireList;
            // A single item shows its partial amount, so 3 held of 5 give 0.6.
            if (list.size() == 1)
                return Ratio(static_cast<float>(data->GetItemAmount(list[0].Item.Index)),
                             static_cast<float>(list[0].Amount));
            // With several items only complete ones count: two met of four give 0.5, however close
            // the others are. An empty list gives 0 over 0, which Ratio turns into a full bar.
            int met = 0;
            for (const ItemRequire& need : list)
                if (data->IsEnough(need.Item.Index, need.Amount)) ++met;
            return Ratio(static_cast<float>(met), static_cast<float>(list.size()));
        }
        case AchievementType::贸易:
        case AchievementType::事件: return 0;
        // Takes the kinds that UpdateMeasures tests.
        default:
            if (const auto* goal = As<MeasureAchieve>(Achieve))
                return Ratio(SaturatingFloat(MeasureOf(*data, Achieve.Type)), SaturatingFloat(goal->AmountRequire));
            return 0;
    }
}
