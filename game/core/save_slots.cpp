/*
 * Maps a slot number to its files and keeps two pieces of state for the whole process: the chosen
 * slot and the lock on a claimed one. Choosing a slot does not lock it; that takes a separate
 * Claim, which lasts until Release or a claim of another slot. The removal functions check no lock
 * themselves, so the caller claims the slot first. ReadSummary needs no claim.
 */
#include "game/core/save_slots.h"

#include <sys/stat.h>

#include <ctime>

#include <cstring>

#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "game/core/save_file.h"

namespace fs = std::filesystem;

namespace SaveSlots {

namespace {
int& Chosen() {
    static int slot = 0;
    return slot;
}

struct Claimed {
    file_io::FileLock lock;
    fs::path file;  // the lock file held
};
// A function-local static outlives each call, which keeps the lock held between Claim and Release.
Claimed& Held() {
    static Claimed claimed;
    return claimed;
}

fs::path LockFile(int slot) { return Folder(slot) / kLockFile; }

// The local time the file was last written, "" if it cannot be told.
std::string WrittenAt(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "";
    std::tm local{};
    localtime_r(&st.st_mtime, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &local);
    return buffer;
}
}  // namespace

fs::path Folder(int slot) { return fs::path(Application::persistentDataPath()) / "Saves" / std::to_string(slot); }

fs::path File(int slot) { return Folder(slot) / "PlayerData.save"; }

int Current() { return Chosen(); }

void Choose(int slot) {
    if (IsSlot(slot)) Chosen() = slot;
}

fs::path SalesHistoryFolder(int slot) { return Folder(slot) / kSalesHistoryFolder; }

bool RemoveSalesHistory(int slot) {
    std::error_code ec;
    // A folder that does not exist sets no error, so a slot without any history counts as removed.
    fs::remove_all(SalesHistoryFolder(slot), ec);
    if (!ec) return true;
    Debug::LogError("Could not remove the sales history " + SalesHistoryFolder(slot).string() + ": " + ec.message());
    return false;
}

fs::path LedgerFile(int slot) { return Folder(slot) / "Ledger.json"; }

bool RemoveCareerYears(int slot) {
    const fs::path file = Folder(slot) / kCareerFile;
    if (RemoveSaveAndBackup(file)) return true;
    Debug::LogError("Could not remove the career's years " + file.string());
    return false;
}

bool Remove(int slot) {
    const fs::path file = File(slot);
    // A failure here does not stop the ledger and the save from being tried; it still makes the
    // final result false.
    const bool history = RemoveSalesHistory(slot) && RemoveCareerYears(slot);
    const bool ledger = RemoveSaveAndBackup(LedgerFile(slot));
    if (!ledger) Debug::LogError("Could not remove every file of the ledger " + LedgerFile(slot).string());
    if (RemoveSaveAndBackup(file)) return history && ledger;
    Debug::LogError("Could not remove every file of the save " + file.string());
    return false;
}

ClaimResult Claim(int slot, std::string* why) {
    Claimed& held = Held();
    const fs::path file = LockFile(slot);
    // The path alone proves nothing, since held.file keeps its old value after Release.
    if (held.lock.held() && held.file == file) return ClaimResult::Held;
    // The earlier claim goes before the new one is tried, so a failed claim leaves the process
    // holding no slot.
    held.lock.Release();
    std::error_code ec;
    // The error code is not looked at: without the folder the lock file cannot be made, and
    // TryLock fails next.
    fs::create_directories(Folder(slot), ec);
    if (held.lock.TryLock(file)) {
        held.file = file;
        return ClaimResult::Held;
    }
    // Copied at once, because building the strings below may overwrite errno.
    const int error = errno;
    const std::string name =
        "Save slot " + std::to_string(slot) + " (slot " + std::to_string(slot + 1) + " on the menu)";
    if (error == EWOULDBLOCK) {
        *why = name + " is in use by another copy of the game that is running; close it there or choose another slot";
        return ClaimResult::InUseElsewhere;
    }
    *why = name + " cannot be locked (" + file.string() + ": " + std::strerror(error) + ")";
    return ClaimResult::Failed;
}

void Release() { Held().lock.Release(); }

bool InUseElsewhere(int slot) {
    const Claimed& held = Held();
    const fs::path file = LockFile(slot);
    // This process's own claim is ruled out first, so a slot played here is not reported as in use
    // elsewhere.
    return !(held.lock.held() && held.file == file) && file_io::IsLocked(file);
}

Summary ReadSummary(int slot) {
    Summary s;
    s.slot = slot;
    s.inUseElsewhere = InUseElsewhere(slot);
    const SavePeek peek = PeekSaveFile(File(slot));
    s.damagedFile = peek.damaged.string();
    // The cases that return leave the game's fields at their defaults, and NoFile also keeps the
    // default state Empty. The two that break go on to fill the card.
    switch (peek.status) {
        case LoadStatus::NoFile: return s;
        case LoadStatus::BrokenStartedNew:
            Debug::LogWarning("Save slot " + std::to_string(slot) + ": " + s.damagedFile + " " + peek.error);
            s.state = State::Broken;
            return s;
        case LoadStatus::Unreadable:
            Debug::LogError("Save slot " + std::to_string(slot) + ": " + s.damagedFile +
                            " cannot be read: " + peek.error);
            s.state = State::Unreadable;
            s.reason = peek.error;
            return s;
        case LoadStatus::LoadedFromBackup: s.fromBackup = true; break;
        case LoadStatus::Loaded: break;
    }
    const auto& d = peek.data;
    s.state = State::Played;
    s.name = d.Name.value_or("");
    s.year = d.DateTime_Nian;
    s.month = d.DateTime_yue;
    s.day = d.DateTime;
    s.hour = d.DateTime_Ri;
    s.money = d.Money;
    s.fans = d.Fans_Num;
    // With 12 archived titles and one on sale now this gives 13.
    s.released = static_cast<int>(d.mInfoList.size()) + (d.ShiFouZhengZaiFaShou ? 1 : 0);
    // Taken from the file that was read, so a summary from the backup shows the backup's time.
    s.savedAt = WrittenAt(peek.readFrom);
    return s;
}

}  // namespace SaveSlots
