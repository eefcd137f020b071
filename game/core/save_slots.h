// The three save slots: where each one lives, which one this visit to the game plays, and what the menu's
// chooser shows of each without loading the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace SaveSlots {

inline constexpr int kCount = 3;

inline bool IsSlot(int slot) { return slot >= 0 && slot < kCount; }

// The folder of a slot, "<data folder>/Saves/<slot>": the save and every file that belongs to its game live here.
std::filesystem::path Folder(int slot);
// The save of a slot, "<data folder>/Saves/<slot>/PlayerData.save".
std::filesystem::path File(int slot);

// The slot the next visit to the game plays: the first (0) until the menu or the runner chooses another.
int Current();
// Chooses the slot of the next visit; a number that is not a slot is ignored.
void Choose(int slot);

// The folder beside the save that holds the sales history of each title of the slot's game.
inline constexpr const char* kSalesHistoryFolder = "SalesHistory";
std::filesystem::path SalesHistoryFolder(int slot);
// Removes the sales history of a slot's game (a new game there has sold nothing). False (with the reason
// logged) if it could not be removed.
bool RemoveSalesHistory(int slot);

// The ledger of the slot's game (the finances overview), beside the save.
std::filesystem::path LedgerFile(int slot);

// The file beside the save that keeps the money and fans of each year of the slot's career.
inline constexpr const char* kCareerFile = "Career.json";
// Removes the career's years of a slot (with their backup); false (with the reason logged) if they stay.
bool RemoveCareerYears(int slot);

// Removes the game of a slot: its save, the backup, any leftover temporary file, its sales history, its ledger
// and its career's years. Files that were kept aside as damaged stay. False (with the reason logged) if something
// could not be removed.
bool Remove(int slot);

// One game per slot: a running game holds an advisory lock on this file in its slot's folder
// (file_io::FileLock), which the system releases however the game ends.
inline constexpr const char* kLockFile = "running.lock";
// Claims `slot` for this process: its game may be played, reset or deleted here. A process claims one slot at a
// time (a claim of another slot gives up the first); claiming the slot it holds again changes nothing. Where the
// lock cannot be taken for another reason (the folder cannot be made), `why` says so: the slot's files cannot be
// written there either, and the game's own saving tells the player.
enum class ClaimResult { Held, InUseElsewhere, Failed };
ClaimResult Claim(int slot, std::string* why);
// Gives up this process's claim.
void Release();
// Whether another running copy of the game holds `slot` now.
bool InUseElsewhere(int slot);

enum class State {
    Empty,       // no game yet
    Played,      // a game to continue
    Broken,      // a save stands there but neither it nor its backup can be read
    Unreadable,  // the system refuses to read the save (no permission, an I/O error): it is not damaged
};

// What a slot's card shows.
struct Summary {
    int slot = 0;
    State state = State::Empty;
    std::string name;  // the player's name
    int year = 0, month = 0, day = 0, hour = 0;
    double money = 0;
    int64_t fans = 0;
    int released = 0;             // titles put on sale: those archived and the one on sale now
    std::string savedAt;          // local time of the file read, "2025-03-14 18:30"
    bool fromBackup = false;      // played, but from the backup: the save itself is missing or damaged
    std::string damagedFile;      // the file that could not be read (Broken, Unreadable, or Played from the backup)
    std::string reason;           // Unreadable: the system's message
    bool inUseElsewhere = false;  // another running copy of the game plays it
};

// Reads a slot's save (or its backup) as it stands: nothing on disk is moved or changed.
Summary ReadSummary(int slot);

}  // namespace SaveSlots
