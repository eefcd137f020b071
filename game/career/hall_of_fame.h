// The hall of fame: every career of every slot that reached its end, best score first, in a small file of its
// own in the data folder (written as the save is, so a crash never loses it), and its list in the title menu.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/career/career.h"

// "<data folder>/HallOfFame.json".
std::filesystem::path HallOfFameFile();
// The careers kept, best score first (none when the file is missing; a damaged file is kept aside).
std::vector<CareerSummary> ReadHallOfFame();
// Adds a career; false (with the reason logged) when the file could not be written.
bool AddToHallOfFame(const CareerSummary& career);

// The title menu's list of the hall of fame.
class HallOfFameList : public StaticScript<HallOfFameList> {
public:
    SOLODEV_CLASS_NAME(HallOfFameList)

    GameObject* panel = nullptr;        // the list's dialog (backdrop and panel)
    GameObject* root = nullptr;         // parent of the rows
    GameObject* rowTemplate = nullptr;  // "Rank", "Name", "Score", "Figures", "Best" texts
    GameObject* emptyHint = nullptr;
    std::vector<GameObject*> rows;

    void Open();
    void Close();
};
