/*
 * Keeps the money book of one save slot: changes are added to sums per month and per title, and
 * the book is turned into JSON and back. RecordMoney passes each change to Ledger::Record, which
 * files it in the LedgerBook and raises the revision that Write compares with the one last
 * written. Start has to run with a record loaded before Write can do anything, because it sets the
 * file path and reads the earlier book. Months and titles stay in strictly ascending order, which
 * Add maintains and LedgerFromText demands.
 */
#include "game/core/ledger.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/bounded_json.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/save_file.h"
#include "game/core/save_slots.h"
#include "game/core/text_format.h"

namespace {
// Indexed by the value of MoneyCategory, so the order must match the enum. These are also the keys
// in the saved file: after a rename, an older file's sum would be read as missing, which counts as
// zero.
constexpr const char* kCategoryKeys[kMoneyCategories] = {
    "titleRevenue", "platformShare", "promotion", "rent", "companyFee", "partner", "shop", "study", "rescue", "other",
};

bool TitleCategory(MoneyCategory c) {
    return c == MoneyCategory::TitleRevenue || c == MoneyCategory::PlatformShare || c == MoneyCategory::Promotion;
}
// Strict, so a month is not before itself. Year 1 month 12 gives 25 and year 2 month 0 gives 26,
// so a month 0 still sorts after the previous year's last month.
bool Before(int year, int month, int otherYear, int otherMonth) {
    return MonthOrder(year, month) < MonthOrder(otherYear, otherMonth);
}

void Tell(const std::string& key, const std::vector<std::string>& args) {
    With<MSGcontroller>([&](auto& log) { log.AddMsg(FormatMessage(LanguageController::GetLocalT(key), args)); });
}

bool Finite(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }
}  // namespace

std::string CategoryName(MoneyCategory c) {
    switch (c) {
        case MoneyCategory::TitleRevenue: return Tr("Core_MoneyTitleRevenue");
        case MoneyCategory::PlatformShare: return Tr("Core_MoneyPlatformShare");
        case MoneyCategory::Promotion: return Tr("Core_MoneyPromotion");
        case MoneyCategory::Rent: return Tr("Core_MoneyRent");
        case MoneyCategory::CompanyFee: return Tr("Core_MoneyCompanyFee");
        case MoneyCategory::Partner: return Tr("Core_MoneyPartner");
        case MoneyCategory::Shop: return Tr("Core_MoneyShop");
        case MoneyCategory::Study: return Tr("Core_MoneyStudy");
        case MoneyCategory::Rescue: return Tr("Core_MoneyRescue");
        // Other leaves the switch for the return at the end, which also gives a name to a value
        // outside the enum.
        case MoneyCategory::Other: break;
    }
    return Tr("Core_MoneyOther");
}
const char* CategoryKey(MoneyCategory c) { return kCategoryKeys[static_cast<std::size_t>(c)]; }

// Works on each category's net sum for the month: amounts of 500, -200 and -100 give an income of
// 500, costs of -300 and a profit of 200. A category that gained 50 and lost 80 counts only as a
// cost of 30.
double LedgerMonth::Income() const {
    double sum = 0;
    for (double a : amounts) sum += std::max(a, 0.0);
    return sum;
}
double LedgerMonth::Costs() const {
    double sum = 0;
    for (double a : amounts) sum += std::min(a, 0.0);
    return sum;
}

void LedgerBook::Add(int year, int month, MoneyCategory category, double change, double moneyAfter,
                     const LedgerTitle* title) {
    // A NaN or infinity would stay in the sums for good, and JSON has no number for it, so the
    // saved file would be refused as damaged at the next read.
    if (!std::isfinite(change)) return;
    // Finds the first month that is not earlier than the given one. With months 1 and 4 of a year
    // present, a change in month 2 stops at month 4 and the new entry goes in before it, keeping
    // the order.
    auto at = std::find_if(months.begin(), months.end(),
                           [&](const LedgerMonth& m) { return !Before(m.year, m.month, year, month); });
    if (at == months.end() || at->year != year || at->month != month) {
        LedgerMonth fresh;
        fresh.year = year;
        fresh.month = month;
        // Inserting can move the vector's storage, so the iterator is taken again from the result.
        at = months.insert(at, fresh);
    }
    at->amounts[static_cast<std::size_t>(category)] += change;
    // Replaced rather than added, so the month keeps the cash after the change recorded last.
    at->money = moneyAfter;
    if (!title || !TitleCategory(category)) return;
    auto t =
        std::find_if(titles.begin(), titles.end(), [&](const LedgerTitle& x) { return x.saveNum == title->saveNum; });
    // A title gets its entry with its first title category, at the place that keeps the archive
    // numbers ascending.
    if (t == titles.end()) {
        LedgerTitle fresh;
        fresh.saveNum = title->saveNum;
        t = titles.insert(
            std::upper_bound(titles.begin(), titles.end(), fresh,
                             [](const LedgerTitle& a, const LedgerTitle& b) { return a.saveNum < b.saveNum; }),
            fresh);
    }
    // An empty name keeps the one recorded earlier, while a later name that is not empty replaces
    // it.
    if (!title->name.empty()) t->name = title->name;
    if (category == MoneyCategory::TitleRevenue) t->revenue += change;
    if (category == MoneyCategory::PlatformShare) t->platformShare += change;
    if (category == MoneyCategory::Promotion) t->promotion += change;
}

// The pointer leads into the months vector, so an Add that inserts a month can invalidate it. Null
// means no change was recorded in that month.
const LedgerMonth* LedgerBook::Find(int year, int month) const {
    for (const LedgerMonth& m : months)
        if (m.year == year && m.month == month) return &m;
    return nullptr;
}

// The result carries the date of the range's end. Its money is that of the last recorded month
// inside the range, since months run oldest first, and stays 0 when the range holds none.
LedgerMonth LedgerBook::Sum(int fromYear, int fromMonth, int toYear, int toMonth) const {
    LedgerMonth sum;
    sum.year = toYear;
    sum.month = toMonth;
    for (const LedgerMonth& m : months) {
        if (Before(m.year, m.month, fromYear, fromMonth) || Before(toYear, toMonth, m.year, m.month)) continue;
        for (std::size_t i = 0; i < kMoneyCategories; ++i) sum.amounts[i] += m.amounts[i];
        sum.money = m.money;
    }
    return sum;
}

std::string LedgerToText(const LedgerBook& book) {
    nlohmann::ordered_json j;
    j["since"] = {{"year", book.sinceYear}, {"month", book.sinceMonth}};
    j["months"] = nlohmann::ordered_json::array();
    for (const LedgerMonth& m : book.months) {
        nlohmann::ordered_json month = {{"year", m.year}, {"month", m.month}, {"money", m.money}};
        // Categories without a sum are left out to keep the file short; the reader takes a missing
        // key as zero.
        for (std::size_t i = 0; i < kMoneyCategories; ++i)
            if (m.amounts[i] != 0) month[kCategoryKeys[i]] = m.amounts[i];
        j["months"].push_back(std::move(month));
    }
    j["titles"] = nlohmann::ordered_json::array();
    for (const LedgerTitle& t : book.titles)
        j["titles"].push_back({{"saveNum", t.saveNum},
                               {"name", t.name},
                               {"revenue", t.revenue},
                               {"platformShare", t.platformShare},
                               {"promotion", t.promotion}});
    return j.dump(2) + "\n";
}

// Everything is read into a local book that replaces `out` only at the very end, so a text refused
// halfway leaves `out` untouched.
std::string LedgerFromText(const std::string& text, LedgerBook& out) {
    const auto j = bounded_json::Parse<nlohmann::json>(text);
    if (j.is_discarded() || !j.is_object()) return "it is not a JSON object";
    // The key must be present and hold an integer; 3.0 or "3" is refused.
    const auto whole = [](const nlohmann::json& o, const char* key, int& to) {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_number_integer()) return false;
        to = it->get<int>();
        return true;
    };
    const auto number = [](const nlohmann::json& o, const char* key, double& to) {
        const auto it = o.find(key);
        if (it == o.end()) return true;  // a sum of zero is left out
        if (!Finite(*it)) return false;
        to = it->get<double>();
        return true;
    };
    LedgerBook book;
    const auto since = j.find("since");
    if (since == j.end() || !since->is_object() || !whole(*since, "year", book.sinceYear) ||
        !whole(*since, "month", book.sinceMonth))
        return "it has no first month";
    const auto months = j.find("months");
    const auto titles = j.find("titles");
    if (months == j.end() || !months->is_array() || titles == j.end() || !titles->is_array())
        return "it has no months or no titles";
    for (const auto& m : *months) {
        LedgerMonth month;
        if (!m.is_object() || !whole(m, "year", month.year) || !whole(m, "month", month.month) ||
            !number(m, "money", month.money))
            return "a month is damaged";
        for (std::size_t i = 0; i < kMoneyCategories; ++i)
            if (!number(m, kCategoryKeys[i], month.amounts[i])) return "a month is damaged";
        // Each month must come strictly after the one before it, so a duplicate is refused as well
        // as a step back. Add and Sum rely on this order.
        if (!book.months.empty() && !Before(book.months.back().year, book.months.back().month, month.year, month.month))
            return "its months are out of order";
        book.months.push_back(month);
    }
    for (const auto& t : *titles) {
        LedgerTitle title;
        const auto name = t.is_object() ? t.find("name") : t.end();
        if (!t.is_object() || !whole(t, "saveNum", title.saveNum) || name == t.end() || !name->is_string() ||
            !number(t, "revenue", title.revenue) || !number(t, "platformShare", title.platformShare) ||
            !number(t, "promotion", title.promotion))
            return "a title is damaged";
        title.name = name->get<std::string>();
        if (!book.titles.empty() && book.titles.back().saveNum >= title.saveNum) return "its titles are out of order";
        book.titles.push_back(std::move(title));
    }
    out = std::move(book);
    return "";
}

void Ledger::Start() {
    started_ = true;
    const PlayerData* d = CurrentRecord();
    // Without a record the file path stays empty, which makes Write do nothing.
    if (!d) return;
    With<SavaController>([&](auto& save) {
        file_ = SaveSlots::LedgerFile(save.VisitSlot());
        Read(*d);
        // Tells a view that compares revisions that the book was replaced.
        ++revision_;
    });
}

void Ledger::Read(const PlayerData& d) {
    // The empty book dated by the record is set up first, so each early return below leaves a
    // valid ledger that starts in the current month.
    book_ = LedgerBook{};
    book_.sinceYear = d.DateTime_Nian;
    book_.sinceMonth = d.DateTime_yue;
    LedgerBook read;
    // The text goes into a separate book, which takes the place of book_ only after the date check
    // below.
    const TextReader reader = [&read](const std::string& text) { return LedgerFromText(text, read); };
    const GuardedRead outcome = ReadGuardedFile(file_, reader, {"ledger", "the finances overview starts again"});
    switch (outcome.status) {
        case LoadStatus::NoFile: return;  // a new game, or one from before the ledger: it starts now
        case LoadStatus::Loaded: break;
        case LoadStatus::LoadedFromBackup:
            Debug::LogWarning(outcome.message);
            if (!outcome.brokenMovedTo.empty()) Tell("MSG_LedgerBrokenBackup", {outcome.brokenMovedTo});
            break;
        // The file is not marked untouchable here, so the next Write puts the new ledger in its
        // place.
        case LoadStatus::BrokenStartedNew:
            Debug::LogWarning(outcome.message);
            Tell("MSG_LedgerBroken", {outcome.brokenMovedTo.empty() ? file_.string() : outcome.brokenMovedTo});
            return;
        case LoadStatus::Unreadable:
            // Not damaged: it stays as it is, and this visit writes nothing over it; the overview shows this
            // visit's changes only.
            Debug::LogError(outcome.message);
            untouchable_ = true;
            Tell("MSG_LedgerUnreadable", {outcome.unreadable, outcome.reason});
            return;
    }
    // Months after the record's date belong to another game (a save that could not be read and a new game in its
    // place, or a backup loaded): the overview starts again rather than mix the two.
    if (!read.months.empty() &&
        Before(d.DateTime_Nian, d.DateTime_yue, read.months.back().year, read.months.back().month)) {
        // A save in month 3 refuses a ledger whose last month is 4 of the same year but accepts
        // one that ends in month 3. The refused file is replaced by the next Write.
        Debug::LogWarning("The ledger " + file_.string() + " runs past the save's date; it starts again");
        Tell("MSG_LedgerOtherGame", {});
        return;
    }
    book_ = std::move(read);
}

void Ledger::Write() {
    // Before the ledger was read there is nothing of this visit to write; a game that did not start properly
    // leaves the files on disk as they are.
    if (!started_ || untouchable_ || file_.empty() || !Application::fatalError().empty() ||
        writtenRevision_ == revision_)
        return;
    // The revision counts as written only on success, so a failed write is tried again at the next
    // call. Each failure is logged, but the player is told only once.
    const SaveWriteResult result = WriteSaveFileAtomic(file_, LedgerToText(book_));
    if (result.ok) {
        writtenRevision_ = revision_;
        return;
    }
    Debug::LogError("Ledger not written: " + result.error);
    if (!toldWriteFailure_) Tell("MSG_LedgerNotWritten", {result.error});
    toldWriteFailure_ = true;
}

// Takes d.Money as the cash after the change, so the caller must have updated it already. The
// title is passed for every category, and Add ignores it where the category does not belong to a
// title.
void Ledger::Record(const PlayerData& d, MoneyCategory category, double change) {
    LedgerTitle title;
    title.saveNum = OnSaleNumber(d);
    title.name = d.LINSHI_GameName.value_or("");
    book_.Add(d.DateTime_Nian, d.DateTime_yue, category, change, d.Money, &title);
    ++revision_;
}

void RecordMoney(const PlayerData& d, MoneyCategory category, double change) {
    With<Ledger>([&](auto& ledger) { ledger.Record(d, category, change); });
    // The top bar is refreshed only when d is the very record the global controller holds; a
    // change to another PlayerData is still recorded.
    With<GlobalController>([&d](auto& g) {
        if (g.Data.get() == &d) g.UpdateUI();
    });
}
