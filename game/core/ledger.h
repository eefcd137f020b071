// The ledger behind the finances overview: every change of the player's money, by category, summed per calendar
// month, and the revenue, platform share and promotion of each title. Each change is recorded where it happens,
// through RecordMoney. The ledger is a small file beside the save, "<slot folder>/Ledger.json", written after
// every save the same safe way (so it tells what the save holds); losing or damaging it costs only the overview,
// which then starts again from the month it is read in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/registry.h"

struct PlayerData;

enum class MoneyCategory {
    TitleRevenue,   // copies sold
    PlatformShare,  // charged at the end of a sale
    Promotion,
    Rent,
    CompanyFee,
    Partner,  // the monthly upkeep and the partner's levels
    Shop,
    Study,
    Rescue,  // the video that saves a bankrupt studio
    Other,   // money given by the debug key or another small gain
};
inline constexpr std::size_t kMoneyCategories = 10;
// The category's name on the overview, in the current language, and in the file ("titleRevenue").
std::string CategoryName(MoneyCategory category);
const char* CategoryKey(MoneyCategory category);

// A month's place in the calendar's order (months run 1..12; a new game's first days are month 0 of year 0), in a
// type wide enough for every year and month an int holds.
inline int64_t MonthOrder(int year, int month) { return int64_t{year} * 13 + month; }

struct LedgerMonth {
    int year = 0, month = 0;                         // the calendar's month: a new game's first days are month 0
    std::array<double, kMoneyCategories> amounts{};  // income above zero, costs below
    double money = 0;                                // the cash after the month's last recorded change
    double Income() const;
    double Costs() const;  // at most zero
    double Profit() const { return Income() + Costs(); }
    bool operator==(const LedgerMonth&) const = default;
};

struct LedgerTitle {
    int saveNum = 0;  // the title's archive number (the one after the last archived while it is made or sold)
    std::string name;
    double revenue = 0, platformShare = 0, promotion = 0;  // the two costs below zero
    double Profit() const { return revenue + platformShare + promotion; }
    bool operator==(const LedgerTitle&) const = default;
};

struct LedgerBook {
    int sinceYear = 0, sinceMonth = 0;  // the first month the ledger saw
    std::vector<LedgerMonth> months;    // oldest first, the months with a change
    std::vector<LedgerTitle> titles;    // by archive number

    // Adds a change made in the month of (year, month); `title` (may be null) takes the title categories.
    void Add(int year, int month, MoneyCategory category, double change, double moneyAfter, const LedgerTitle* title);
    // The sums of the months from (fromYear, fromMonth) to (toYear, toMonth), both included.
    LedgerMonth Sum(int fromYear, int fromMonth, int toYear, int toMonth) const;
    const LedgerMonth* Find(int year, int month) const;
    bool operator==(const LedgerBook&) const = default;
};

std::string LedgerToText(const LedgerBook& book);
// Fills `out` from a ledger file's text; returns why it cannot be used ("" when it can).
std::string LedgerFromText(const std::string& text, LedgerBook& out);

class Ledger : public StaticScript<Ledger> {
public:
    SOLODEV_CLASS_NAME(Ledger)

    // Reads the ledger of this visit's slot (after the save was loaded); a new one starts in the current month. A
    // file the system refuses to read (no permission, an I/O error) is not damaged: the overview then starts in
    // the current month and the file is left as it is for the whole visit.
    void Start() override;
    // Writes the ledger beside the save (the save controller calls it after every save that was written), when
    // it changed since it was last written, and never over a file the system refused to read.
    void Write();

    void Record(const PlayerData& d, MoneyCategory category, double change);
    const LedgerBook& book() const { return book_; }
    // Grows with every change, so the overview knows when to redraw.
    int revision() const { return revision_; }
    std::filesystem::path File() const { return file_; }

private:
    LedgerBook book_;
    std::filesystem::path file_;
    bool started_ = false;
    bool toldWriteFailure_ = false;
    bool untouchable_ = false;  // the system refused to read the file: it is never written over
    int revision_ = 0;
    int writtenRevision_ = -1;  // the revision on disk
    void Read(const PlayerData& d);
};

// Records a change of the player's money that has just been made (`change` above zero for income), under its
// category, in the month of the record's calendar (a title category goes to the title made or sold now), and
// shows the new cash in the top bar.
void RecordMoney(const PlayerData& d, MoneyCategory category, double change);
