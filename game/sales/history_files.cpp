/*
 * Holds one title's history in memory as the current one and writes it out whole after each
 * launch, step and end of sale. Start has to run first, since it finds the save slot's folder;
 * with no folder nothing is read or written, but recording in memory goes on. The recording
 * methods take the title's number from the player record, change the current history, raise the
 * revision and then write. Panels get their data through Of, which prefers the current history and
 * otherwise reads a title's file and remembers the outcome.
 */
#include "game/sales/history_files.h"

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/controller_call.h"
#include "game/core/current_record.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/player_data.h"
#include "game/core/save_controller.h"
#include "game/core/save_file.h"
#include "game/core/save_slots.h"
#include "game/core/text_format.h"

namespace {
void Tell(const std::string& key, const std::vector<std::string>& args) {
    With<MSGcontroller>([&](auto& log) { log.AddMsg(FormatMessage(LanguageController::GetLocalT(key), args)); });
}
}  // namespace

std::filesystem::path SalesHistory::FileOf(int saveNum) const { return folder_ / (std::to_string(saveNum) + ".json"); }

// Leftover temporary files are cleared even when no title is on sale; only the reading below
// depends on one.
void SalesHistory::Start() {
    With<SavaController>([&](auto& save) { folder_ = SaveSlots::SalesHistoryFolder(save.VisitSlot()); });
    if (!folder_.empty()) file_io::RemoveAbandonedTempFiles(folder_);
    const PlayerData* d = CurrentRecord();
    if (!d || !d->ShiFouZhengZaiFaShou || folder_.empty()) return;
    const int onSale = OnSaleNumber(*d);
    current_ = Read(onSale);
    // No usable file: an empty history takes its place, so later steps have somewhere to go.
    if (!current_) {
        current_ = TitleSales{};
        current_->saveNum = onSale;
    } else if (current_->KeepUpTo(HourStamp(*d))) {
        Debug::Log("Sales history of title " + std::to_string(onSale) + " trimmed to the save");
        Write(*current_);
    }
    ++revision_;
}

std::optional<TitleSales> SalesHistory::Read(int saveNum) {
    TitleSales sales;
    const TextReader read = [&sales, saveNum](const std::string& text) {
        std::string why = TitleSalesFromText(text, sales);
        // The number inside must match the file's name: a 3.json that holds title 5 is rejected
        // with this reason, just like text that does not parse.
        if (why.empty() && sales.saveNum != saveNum) why = "it is the history of another title";
        return why;
    };
    const std::filesystem::path file = FileOf(saveNum);
    const GuardedRead outcome = ReadGuardedFile(file, read, {"sales history", "its charts start empty"});
    switch (outcome.status) {
        case LoadStatus::Loaded: return sales;
        // A missing file is an ordinary case, so neither the log nor the player hears of it.
        case LoadStatus::NoFile: return std::nullopt;
        case LoadStatus::LoadedFromBackup:
            Debug::LogWarning(outcome.message);
            if (!outcome.brokenMovedTo.empty()) Tell("MSG_SalesHistoryBrokenBackup", {outcome.brokenMovedTo});
            return sales;
        case LoadStatus::BrokenStartedNew:
            Debug::LogWarning(outcome.message);
            Tell("MSG_SalesHistoryBroken", {outcome.brokenMovedTo.empty() ? file.string() : outcome.brokenMovedTo});
            return std::nullopt;
        case LoadStatus::Unreadable:
            // Not damaged: it stays as it is, and this visit writes nothing over it.
            Debug::LogError(outcome.message);
            untouchable_.insert(saveNum);
            Tell("MSG_SalesHistoryUnreadable", {outcome.unreadable, outcome.reason});
            return std::nullopt;
    }
    return std::nullopt;
}

void SalesHistory::Write(const TitleSales& sales) {
    // A game that did not start properly leaves the files on disk as they are, as it leaves the save.
    if (folder_.empty() || !Application::fatalError().empty() || untouchable_.count(sales.saveNum)) return;
    const SaveWriteResult result = WriteSaveFileAtomic(FileOf(sales.saveNum), TitleSalesToText(sales));
    if (result.ok) return;
    // The history stays in memory; the next step writes it whole again.
    Debug::LogError("Sales history not written: " + result.error);
    // The player is told of a failed write once per run of this object, while the debug log gets
    // every failure. A later success does not clear the flag.
    if (!toldWriteFailure_) Tell("MSG_SalesHistoryNotWritten", {result.error});
    toldWriteFailure_ = true;
}

// Gives the current history if it has this number, else replaces it with an empty one. The
// reference points into current_, so it must not be kept beyond the next replacement.
TitleSales& SalesHistory::CurrentFor(int saveNum) {
    if (!current_ || current_->saveNum != saveNum) {
        current_ = TitleSales{};
        current_->saveNum = saveNum;
    }
    return *current_;
}

void SalesHistory::RecordLaunch(const LaunchFacts& facts, const SalesStepRecord& firstDay) {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    current_.reset();  // a launch starts the title's history afresh, whatever a lost game left in its file
    TitleSales& sales = CurrentFor(OnSaleNumber(*d));
    sales.launch = facts;
    sales.steps.push_back(firstDay);
    ++revision_;
    Write(sales);
}

void SalesHistory::RecordStep(const SalesStepRecord& step) {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    TitleSales& sales = CurrentFor(OnSaleNumber(*d));
    sales.steps.push_back(step);
    ++revision_;
    Write(sales);
}

// Must run while OnSaleNumber still yields the ended title's number; otherwise CurrentFor would
// start an empty history and put the totals there.
void SalesHistory::RecordEnd(double platformCharge, double totalCopies, double totalRevenue, double totalFans) {
    const PlayerData* d = CurrentRecord();
    if (!d) return;
    TitleSales& sales = CurrentFor(OnSaleNumber(*d));
    sales.ended = true;
    sales.platformCharge = platformCharge;
    sales.totalCopies = totalCopies;
    sales.totalRevenue = totalRevenue;
    sales.totalFans = totalFans;
    // A copy, because the next launch replaces current_. Of can then still answer for this title
    // without reading its file.
    archived_[sales.saveNum] = sales;
    ++revision_;
    Write(sales);
}

// A failed read is remembered as nullopt too, so a panel that asks again causes no second read and
// no repeated message.
const TitleSales* SalesHistory::Of(int saveNum) {
    if (current_ && current_->saveNum == saveNum) return &*current_;
    auto it = archived_.find(saveNum);
    if (it == archived_.end()) it = archived_.emplace(saveNum, folder_.empty() ? std::nullopt : Read(saveNum)).first;
    return it->second ? &*it->second : nullptr;
}
