#include "game/sales/sales_history.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/bounded_json.h"
#include "engine/saturating.h"
#include "game/core/player_data.h"

using nlohmann::json;

namespace {
constexpr int kFormat = 1;

// The members of each record, named as the file names them: one list for writing and reading.
template <class Facts, class Visit>
void LaunchMembers(Facts& f, Visit&& v) {
    v("hour", f.hour), v("title", f.title), v("mainType", f.mainType), v("platform", f.platform);
    v("mastery", f.mastery), v("scores", f.scores), v("matched", f.matched), v("grade", f.grade);
    v("verdict", f.verdict), v("ratingSum", f.ratingSum), v("laptop", f.laptop), v("desktop", f.desktop);
    v("computerBonus", f.computerBonus), v("rating", f.rating), v("companyXp", f.companyXp), v("price", f.price);
    v("priceBand", f.priceBand), v("priceFactor", f.priceFactor), v("heatBefore", f.heatBefore);
    v("heatFromPrice", f.heatFromPrice), v("heatFromArt", f.heatFromArt), v("heat", f.heat);
    v("techniqueLevel", f.techniqueLevel), v("techniqueMultiplier", f.techniqueMultiplier), v("company", f.company);
    v("companySalesBonus", f.companySalesBonus), v("companyFanBonus", f.companyFanBonus);
    v("platformBase", f.platformBase), v("platformShare", f.platformShare), v("promotion", f.promotion);
    v("channel", f.channel), v("fansBefore", f.fansBefore), v("copies", f.copies), v("paid", f.paid);
}
template <class Step, class Visit>
void StepMembers(Step& s, Visit&& v) {
    v("hour", s.hour), v("launch", s.launch), v("copies", s.copies), v("paid", s.paid), v("fans", s.fans);
    v("heat", s.heat), v("promotion", s.promotion), v("television", s.television), v("daysLeft", s.daysLeft);
}
template <class Sales, class Visit>
void TotalMembers(Sales& s, Visit&& v) {
    v("saveNum", s.saveNum), v("ended", s.ended), v("platformCharge", s.platformCharge);
    v("totalCopies", s.totalCopies), v("totalRevenue", s.totalRevenue), v("totalFans", s.totalFans);
}

// JSON has no infinity or not-a-number: such a figure is kept as 0 rather than written as null.
json Number(double value) { return std::isfinite(value) ? value : 0.0; }

template <class Record, class Members>
json ToJson(const Record& record, Members members) {
    json j = json::object();
    members(record, [&j](const char* name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double>) {
            j[name] = Number(value);
        } else if constexpr (std::is_same_v<T, std::array<double, 4>>) {
            for (double v : value) j[name].push_back(Number(v));
        } else {
            j[name] = value;
        }
    });
    return j;
}

// A value of the file taken into `out` when it has the member's kind (and, for a whole number, fits its type);
// false when it has not.
template <class T>
bool Take(const json& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(L::max())) return false;
        } else if (!v.is_number_integer() || v.get<std::int64_t>() < L::min() || v.get<std::int64_t>() > L::max()) {
            return false;
        }
        out = static_cast<T>(v.get<std::int64_t>());
    } else if constexpr (std::is_same_v<T, double>) {
        if (!v.is_number()) return false;
        out = v.get<double>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
    } else {  // the four abilities' scores and matches
        if (!v.is_array() || v.size() != out.size()) return false;
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!Take(v[i], out[i])) return false;
    }
    return true;
}

// Fills `record` from the members of `j` that it knows; the name of the first member of the wrong kind, "" when
// there is none. Missing members keep their defaults.
template <class Record, class Members>
std::string FromJson(const json& j, Record& record, Members members) {
    std::string wrong;
    if (!j.is_object()) return "the record";
    members(record, [&](const char* name, auto& field) {
        const auto it = j.find(name);
        if (wrong.empty() && it != j.end() && !Take(*it, field)) wrong = name;
    });
    return wrong;
}

const auto kLaunch = [](auto& r, auto&& v) { LaunchMembers(r, v); };
const auto kStep = [](auto& r, auto&& v) { StepMembers(r, v); };
const auto kTotals = [](auto& r, auto&& v) { TotalMembers(r, v); };
}  // namespace

int64_t HourStamp(const PlayerData& d) {
    const int64_t months = static_cast<int64_t>(d.DateTime_Nian) * 12 + d.DateTime_yue;
    return (months * 30 + d.DateTime) * 24 + (int64_t{d.DateTime_Ri} - 1);
}

namespace {
// The day of an hour, rounding down; also for the hours before the first day (and at the ends of the type).
int64_t DayOf(int64_t hour) { return hour >= 0 ? hour / 24 : -1 - (-(hour + 1)) / 24; }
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
        // Days of the type's range apart (hours from a damaged file) fit no int: they stop at its end.
        const int day = SaturatingAdd(SaturatingNarrow<int>(DayOf(step.hour) - first), 1);
        if (days.empty() || days.back().day != day) days.push_back({day, 0, 0});
        days.back().copies += step.copies;
        days.back().paid += step.paid;
    }
    return days;
}

std::string TitleSalesToText(const TitleSales& sales) {
    // One line for the totals and the launch, one for each step: the file stays as compact as it is readable, so a
    // long history read back is never written larger than the game reads.
    json head = ToJson(sales, kTotals);
    head["format"] = kFormat;
    head["launch"] = sales.launch ? ToJson(*sales.launch, kLaunch) : json(nullptr);
    std::string text = head.dump(-1, ' ', false, json::error_handler_t::replace);
    text.pop_back();  // the closing brace: the steps follow
    text += ",\"steps\":[";
    for (std::size_t i = 0; i < sales.steps.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        text += ToJson(sales.steps[i], kStep).dump(-1, ' ', false, json::error_handler_t::replace);
    }
    text += "]}\n";
    return text;
}

std::string TitleSalesFromText(const std::string& text, TitleSales& out) {
    const json j = bounded_json::Parse<json>(text);
    if (j.is_discarded()) return "not JSON";
    if (!j.is_object()) return "not a JSON object";
    int format = kFormat;
    if (const auto it = j.find("format"); it != j.end() && (!Take(*it, format) || format != kFormat))
        return "written by another version of the game";
    const auto wrongKind = [](const std::string& where, const std::string& member) {
        return "a value of the wrong kind: " + where + member;
    };
    TitleSales read;
    if (std::string wrong = FromJson(j, read, kTotals); !wrong.empty()) return wrongKind("", wrong);
    if (const auto it = j.find("launch"); it != j.end() && !it->is_null()) {
        read.launch.emplace();
        if (std::string wrong = FromJson(*it, *read.launch, kLaunch); !wrong.empty())
            return wrongKind("launch.", wrong);
    }
    if (const auto it = j.find("steps"); it != j.end()) {
        if (!it->is_array()) return wrongKind("", "steps");
        read.steps.reserve(it->size());
        for (const json& step : *it) {
            if (std::string wrong = FromJson(step, read.steps.emplace_back(), kStep); !wrong.empty())
                return wrongKind("steps[" + std::to_string(read.steps.size() - 1) + "].", wrong);
        }
    }
    out = std::move(read);
    return "";
}
