// Keeps the sales history of the titles: the history of the title on sale in memory and in its file, which each
// sales step replaces (atomically, keeping a backup, as the save is written), and the histories of archived
// titles read from their files when a panel asks for them. A file that is missing or cannot be read costs only
// that title's charts: the game goes on, a broken file is kept aside and the log says so; one that the system refuses
// to read (no permission) is left as it is and not written over.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/registry.h"
#include "game/sales/sales_history.h"

class SalesHistory : public StaticScript<SalesHistory> {
public:
    SOLODEV_CLASS_NAME(SalesHistory)

    // Reads the history of the title on sale and trims it to the save: steps the save does not know of were
    // lost with the game that ran them, and the clock runs them again.
    void Start() override;

    // What the sales model did, as it did it.
    void RecordLaunch(const LaunchFacts& facts, const SalesStepRecord& firstDay);
    void RecordStep(const SalesStepRecord& step);
    void RecordEnd(double platformCharge, double totalCopies, double totalRevenue, double totalFans);

    // The history of the title with this archive number (the title on sale has the number after the last
    // archived one), nullptr when none is known. An archived title's file is read once.
    const TitleSales* Of(int saveNum);
    // The title on sale, or the one whose sale just ended (until the next launch).
    const TitleSales* Current() const { return current_ ? &*current_ : nullptr; }
    // Grows with every change, so panels know when to redraw their charts.
    int revision() const { return revision_; }

    std::filesystem::path FileOf(int saveNum) const;

private:
    std::filesystem::path folder_;
    std::optional<TitleSales> current_;
    std::map<int, std::optional<TitleSales>> archived_;  // read on demand; nullopt: no usable file
    std::set<int> untouchable_;                          // histories the system refused to read: never written over
    int revision_ = 0;
    bool toldWriteFailure_ = false;

    std::optional<TitleSales> Read(int saveNum);
    void Write(const TitleSales& sales);
    TitleSales& CurrentFor(int saveNum);
};
