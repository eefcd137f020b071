#include "game/sales/sales_history.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/core/player_data.h"

using nlohmann::json;

// Members missing from a file keep their defaults; a member of the wrong type makes the file unusable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LaunchFacts, hour, title, mainType, platform, mastery, scores, matched,
                                                grade, verdict, ratingSum, laptop, desktop, computerBonus, rating,
                                                companyXp, price, priceBand, priceFactor, heatBefore, heatFromPrice,
                                                heatFromArt, heat, techniqueLevel, techniqueMultiplier, company,
                                                companySalesBonus, companyFanBonus, platformBase, platformShare,
                                                promotion, channel, fansBefore, copies, paid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SalesStepRecord, hour, launch, copies, paid, fans, heat, promotion,
                                                television, daysLeft)

namespace {
constexpr int kFormat = 1;

// JSON has no infinity or not-a-number: such a figure is kept as 0 rather than written as null.
void FiniteNumbers(json& j) {
    if (j.is_number_float() && !std::isfinite(j.get<double>())) j = 0.0;
    if (j.is_structured())
        for (auto& child : j) FiniteNumbers(child);
}
}  // namespace

int64_t HourStamp(const PlayerData& d) {
    const int64_t months = static_cast<int64_t>(d.DateTime_Nian) * 12 + d.DateTime_yue;
    return (months * 30 + d.DateTime) * 24 + (d.DateTime_Ri - 1);
}

namespace {
int64_t DayOf(int64_t hour) { return hour >= 0 ? hour / 24 : -((-hour + 23) / 24); }
}  // namespace

bool TitleSales::KeepUpTo(int64_t hour) {
    bool changed = false;
    if (launch && launch->hour > hour) {
        launch.reset();
        changed = true;
    }
    while (!steps.empty() && steps.back().hour > hour) {
        steps.pop_back();
        changed = true;
    }
    if (changed) ended = false;
    return changed;
}

std::vector<SalesDay> DailyTotals(const TitleSales& sales) {
    std::vector<SalesDay> days;
    if (sales.steps.empty()) return days;
    const int64_t first = DayOf(sales.launch ? sales.launch->hour : sales.steps.front().hour);
    for (const SalesStepRecord& step : sales.steps) {
        const int day = static_cast<int>(DayOf(step.hour) - first) + 1;
        if (days.empty() || days.back().day != day) days.push_back({day, 0, 0});
        days.back().copies += step.copies;
        days.back().paid += step.paid;
    }
    return days;
}

std::string TitleSalesToText(const TitleSales& sales) {
    json j = {{"format", kFormat},
              {"saveNum", sales.saveNum},
              {"launch", sales.launch ? json(*sales.launch) : json(nullptr)},
              {"steps", sales.steps},
              {"ended", sales.ended},
              {"platformCharge", sales.platformCharge},
              {"totalCopies", sales.totalCopies},
              {"totalRevenue", sales.totalRevenue},
              {"totalFans", sales.totalFans}};
    FiniteNumbers(j);
    return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string TitleSalesFromText(const std::string& text, TitleSales& out) {
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return "not JSON";
    if (!j.is_object()) return "not a JSON object";
    try {
        if (j.value("format", kFormat) != kFormat) return "written by another version of the game";
        TitleSales read;
        read.saveNum = j.value("saveNum", 0);
        if (j.contains("launch") && !j.at("launch").is_null()) read.launch = j.at("launch").get<LaunchFacts>();
        read.steps = j.value("steps", std::vector<SalesStepRecord>{});
        read.ended = j.value("ended", false);
        read.platformCharge = j.value("platformCharge", 0.0);
        read.totalCopies = j.value("totalCopies", 0.0);
        read.totalRevenue = j.value("totalRevenue", 0.0);
        read.totalFans = j.value("totalFans", 0.0);
        out = std::move(read);
        return "";
    } catch (const json::exception& e) {
        return std::string("a value of the wrong kind: ") + e.what();
    }
}
