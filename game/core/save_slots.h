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

// The file beside the save that keeps the money and fans of each year of the slot's career.
inline constexpr const char* kCareerFile = "Career.json";
// Removes the career's years of a slot (with their backup); false (with the reason logged) if they stay.
bool RemoveCareerYears(int slot);

// Removes the game of a slot: its save, the backup, any leftover temporary file, its sales history and its
// career's years. Files
// that were kept aside as damaged stay. False (with the reason logged) if something could not be removed.
bool Remove(int slot);

enum class State {
    Empty,   // no game yet
    Played,  // a game to continue
    Broken,  // a save stands there but neither it nor its backup can be read
};

// What a slot's card shows.
struct Summary {
    int slot = 0;
    State state = State::Empty;
    std::string name;  // the player's name
    int year = 0, month = 0, day = 0, hour = 0;
    double money = 0;
    int64_t fans = 0;
    int released = 0;         // titles put on sale: those archived and the one on sale now
    std::string savedAt;      // local time of the file read, "2025-03-14 18:30"
    bool fromBackup = false;  // played, but from the backup: the save itself is missing or damaged
    std::string damagedFile;  // the file that could not be read (Broken, or Played from the backup)
};

// Reads a slot's save (or its backup) as it stands: nothing on disk is moved or changed.
Summary ReadSummary(int slot);

}  // namespace SaveSlots
