/*
 * Follows a career from its yearly figures to its final report. HourPlayed watches the record's
 * hour count, adds to the slot's year file at each year's end and calls EndCareer at the last
 * hour. EndCareer summarizes the current record, passes the summary to the hall of fame, fills the
 * report and its charts and stops game time. PlayOn and ToMenu both close the report and start
 * time again.
 */
#include "game/career/career.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/bounded_json.h"
#include "engine/log.h"
#include "engine/saturating.h"
#include "engine/sound.h"
#include "engine/time.h"
#include "game/career/hall_of_fame.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/game_menu.h"
#include "game/core/game_sounds.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/save_file.h"
#include "game/core/save_slots.h"
#include "game/core/text_format.h"
#include "game/core/widget_helpers.h"
#include "game/progress/statistics.h"

namespace {
using nlohmann::json;
// EndCareer indexes PartName, PartFigure and PartPoints up to this number, so it must not exceed
// their size of six. A seventh part would add to the score but have no row.
constexpr int kShownParts = 6;

std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// 300 points for each power of ten of the titles released, counting from none: many small titles are worth less
// than the success the other parts count.
int64_t Titles(int released) {
    // Adding 1 makes no titles score log10(1) = 0; 9 titles give 300 and 99 give 600.
    return SaturatingCast<int64_t>(std::floor(300 * std::log10(1.0 + std::max(released, 0))));
}

// 100 points for each power of ten of an amount of at least 1.
int64_t Magnitude(double amount) {
    // The test keeps zero and negative amounts away from the logarithm. An amount of 50000 gives
    // 469, as 469.9 is rounded down.
    return amount < 1 ? 0 : SaturatingCast<int64_t>(std::floor(100 * std::log10(amount)));
}

int CurrentSlot() {
    return With<SavaController>([](auto& save) { return save.VisitSlot(); }, SaveSlots::Current());
}

std::pair<int, int> GoalCounts() {
    // Both counts stay 0 if With does not run the callback.
    int earned = 0, shipped = 0;
    With<StatisticController>([&](auto& stats) {
        for (const auto& [key, goal] : stats.AchievementDictionary) {
            ++shipped;
            earned += goal->Finish ? 1 : 0;
        }
    });
    return {earned, shipped};
}
}  // namespace

std::filesystem::path CareerFile(int slot) { return SaveSlots::Folder(slot) / SaveSlots::kCareerFile; }

namespace {
// The years of the slot's file as they stand, and how the file was found.
LoadStatus ReadYears(int slot, std::vector<YearFigures>& years) {
    // Returns an empty string on success, else the reason. The years are gathered in a local list
    // and moved out only once each has passed, so a file that is bad halfway leaves the caller's
    // list as it was.
    const TextReader read = [&years](const std::string& text) -> std::string {
        const json j = bounded_json::Parse<json>(text);
        if (!j.is_object() || !j.contains("years") || !j.at("years").is_array()) return "not a career's years";
        std::vector<YearFigures> got;
        for (const json& y : j.at("years")) {
            // A missing key yields a null value here, so absent and non-numeric figures are
            // refused by the same test and the at() calls below find what they need.
            if (!y.is_object() || !y.value("money", json()).is_number() || !y.value("fans", json()).is_number())
                return "a year of the wrong kind";
            // Fans are read as a double so that a number with a fraction or an exponent is
            // accepted too.
            got.push_back({y.at("money").get<double>(), SaturatingCast<int64_t>(y.at("fans").get<double>())});
        }
        years = std::move(got);
        return "";
    };
    const GuardedRead outcome = ReadGuardedFile(CareerFile(slot), read, {"career's years", "its charts start empty"});
    if (outcome.status == LoadStatus::BrokenStartedNew || outcome.status == LoadStatus::LoadedFromBackup)
        Debug::LogWarning(outcome.message);
    if (outcome.status == LoadStatus::Unreadable)
        Debug::LogWarning("The career's years " + outcome.unreadable + " cannot be read: " + outcome.reason);
    return outcome.status;
}
}  // namespace

std::vector<YearFigures> ReadCareerYears(int slot) {
    std::vector<YearFigures> years;
    ReadYears(slot, years);
    return years;
}

bool AddCareerYear(int slot, const YearFigures& year) {
    std::vector<YearFigures> years;
    // A file the system will not read is left as it is rather than replaced by one without its years.
    if (ReadYears(slot, years) == LoadStatus::Unreadable) return false;
    // When nothing could be taken from a broken file the list is empty, and the new file begins
    // with this year.
    years.push_back(year);
    json list = json::array();
    for (const YearFigures& y : years) list.push_back({{"money", y.money}, {"fans", y.fans}});
    const SaveWriteResult written = WriteSaveFileAtomic(CareerFile(slot), json{{"years", list}}.dump(1) + "\n");
    if (!written.ok) Debug::LogWarning("The career's years were not kept: " + written.error);
    return written.ok;
}

CareerSummary SummarizeCareer(const PlayerData& d, int slot, int goals, int goalsShipped) {
    CareerSummary s;
    s.player = d.Name.value_or("");
    s.company = d.GongSi ? d.GongSiName.value_or("") : "";
    s.endedOn = Today();
    s.slot = slot;
    s.money = d.Money;
    s.fans = d.Fans_Num;
    s.titles = d.GamesaveNum;
    s.goals = goals;
    s.goalsShipped = goalsShipped;
    const PlayerData::Info* best = nullptr;
    for (const auto& info : d.mInfoList)
        if (!best || info.GetMoney > best->GetMoney) best = &info;
    // The highest rating of any title, which need not belong to the top earner. If the top earner
    // is rated 6.5 and another title 9.1, the report names the first with its 6.5 while the rating
    // part scores 910.
    double bestRating = 0;
    for (const auto& info : d.mInfoList) bestRating = std::max(bestRating, info.GamePingFen);
    if (best) {
        s.bestTitle = best->GameName.value_or("");
        s.bestGenre = best->MainType.value_or("");
        s.bestRating = best->GamePingFen;
        s.bestRevenue = best->GetMoney;
        s.bestFans = best->GetFans;
    }
    // Clamped before use, so the figure shown and the points agree: level 14 shows as 10 and gives
    // 1000 points.
    const int companyLevel = d.GongSi ? std::clamp(d.GongSi_Level, 0, 10) : 0;
    s.parts = {
        {Tr("Career_PartMoney"), Tr("Career_MoneyFigure", {CompactFigure(d.Money)}), Magnitude(d.Money)},
        {Tr("Career_PartFans"), Tr("Career_FansFigure", {CompactFigure(static_cast<double>(d.Fans_Num))}),
         Magnitude(static_cast<double>(d.Fans_Num))},
        {Tr("Career_PartTitles"), Tr("Career_TitlesFigure", {std::to_string(d.GamesaveNum)}), Titles(d.GamesaveNum)},
        {Tr("Career_PartBestRating"), DecimalText(bestRating), SaturatingCast<int64_t>(std::round(100 * bestRating))},
        {Tr("Career_PartGoals"), std::to_string(goals) + " / " + std::to_string(goalsShipped),
         50 * static_cast<int64_t>(goals)},
        {Tr("Career_PartCompany"),
         d.GongSi ? Tr("Career_CompanyLevel", {std::to_string(companyLevel)}) : Tr("Career_NoCompany"),
         100 * static_cast<int64_t>(companyLevel)},
    };
    // For example, 50000 money (469), 1000 fans (300), 9 titles (300), a best rating of 8.25
    // (825), 4 goals (200) and no company (0) make 2094.
    for (const ScorePart& p : s.parts) s.score = SaturatingAdd(s.score, p.points);
    return s;
}

void CareerController::HourPlayed() {
    const PlayerData* d = CurrentRecord();
    // Hour 0 is also a multiple of a year, so without this test a year would be recorded before
    // any was played.
    if (!d || d->TotalTime <= 0) return;
    // A year is 8640 hours. This must run once per counted hour, since a second call at the same
    // hour would add the year twice.
    if (d->TotalTime % kHoursPerYear == 0) AddCareerYear(CurrentSlot(), {d->Money, d->Fans_Num});
    // The year is added first so that the report's charts include the thirtieth. Testing for
    // equality with hour 259200 lets a player who goes on pass it without ending again, while
    // later years are still recorded.
    if (d->TotalTime == kCareerYears * kHoursPerYear) EndCareer();
}

void CareerController::EndCareer() {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    const auto [goals, shipped] = GoalCounts();
    last_ = SummarizeCareer(*d, CurrentSlot(), goals, shipped);
    AddToHallOfFame(last_);
    SetText(Score, std::to_string(last_.score));
    for (int i = 0; i < kShownParts; ++i) {
        // Rows without a part are emptied, so no text from an earlier report stays in them.
        const bool shown = i < static_cast<int>(last_.parts.size());
        SetText(PartName[i], shown ? last_.parts[i].name : "");
        SetText(PartFigure[i], shown ? last_.parts[i].figure : "");
        SetText(PartPoints[i], shown ? "+" + std::to_string(last_.parts[i].points) : "");
    }
    SetText(BestTitle, last_.bestTitle.empty()
                           ? Tr("Career_NoBestTitle")
                           : Tr("Career_BestTitle", {last_.bestTitle, LanguageController::KnownName(last_.bestGenre),
                                                     DecimalText(last_.bestRating), CompactFigure(last_.bestRevenue),
                                                     CompactFigure(static_cast<double>(last_.bestFans))}));
    SetText(Totals, Tr("Career_Totals", {std::to_string(last_.goals), std::to_string(last_.goalsShipped),
                                         std::to_string(last_.titles)}));
    // Read back from the file, so a year that could not be written is absent from the charts too.
    const std::vector<YearFigures> years = ReadCareerYears(CurrentSlot());
    for (Chart* chart : {MoneyChart, FansChart}) {
        if (!chart) continue;
        // The report can open more than once, so the old points are removed before the years are
        // added again.
        chart->values.clear();
        chart->labels.clear();
        chart->format = CompactFigure;
        chart->emptyText = Tr("Career_ChartEmpty");
        for (size_t i = 0; i < years.size(); ++i) {
            chart->values.push_back(chart == MoneyChart ? years[i].money : static_cast<double>(years[i].fans));
            chart->labels.push_back(std::to_string(i + 1));
        }
    }
    SetActive(Report, true);
    Time::timeScale = 0;
    Sound::PlayEffect(sounds::Achievement);
}

void CareerController::PlayOn() {
    SetActive(Report, false);
    // Undoes the 0 set by EndCareer; closing the report alone would leave the game standing still.
    Time::timeScale = 1;
}

void CareerController::ToMenu() {
    SetActive(Report, false);
    // The time scale is shared by the whole program, so it is restored before leaving for the
    // menu.
    Time::timeScale = 1;
    With<GameMenu>([](auto& menu) { menu.BackToMenu(); });
}
