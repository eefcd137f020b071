// The genre tab of the study window: the genre catalogue, the list of genre cells rebuilt from the mastery map,
// the cell a click selects, and a second, simpler genre list used by the study help card.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/development/genres_themes.h"

struct PlayerData;
class StudySelection;

class StudyMainTypeController : public Singleton<StudyMainTypeController> {
public:
    SOLODEV_CLASS_NAME(StudyMainTypeController)
    StudyMainTypeController();  // reads the picture paths from the settings

    PlayerData* data = nullptr;
    Text* PlayerMoney = nullptr;
    std::map<MainTypeName, std::vector<MainType>> MainTypeLib;
    std::map<std::string, MainType> MainTypeIndexLib;
    GameObject* SlotTransform = nullptr;    // parent of the genre cells
    GameObject* MainTypeSlot = nullptr;     // template of a genre cell
    std::vector<GameObject*> MainTypeList;  // the cells shown, in map order
    std::string path_juesebanyan, path_sheji, path_dongzuo, path_jingsu, path_xiuxian;
    StudySelection* selection = nullptr;  // the detail card of the selected genre

    void Init();
    void RefreshUI();
    void ReshUi();
    void Toggle_shuaxin();
    void Toggle_shuaxin_num(int num);
    // The definition stored under the key, or nullptr.
    const MainType* GetMainTypeIndex(const std::string& index) const;
    // The selected genre (MainTypeLevelName) on the genre bar, its number and the detail card.
    void ShowSelectedGenre();
};

// On each genre cell.
class StudyInformationButton : public StaticScript<StudyInformationButton> {
public:
    SOLODEV_CLASS_NAME(StudyInformationButton)

    PlayerData* data = nullptr;
    int Num = 0;                // the genre's Priority
    std::string MainTypeNames;  // the genre key

    void Click();
    void Click_Toggle() {}  // the cell's toggle selects through OnToggle
    // The cell's toggle changed: switching it on selects the genre.
    void OnToggle(bool on);
};

class StudyInformation : public Singleton<StudyInformation> {
public:
    SOLODEV_CLASS_NAME(StudyInformation)

    PlayerData* data = nullptr;
    GameObject* Root = nullptr;       // parent of the cells
    GameObject* StudyCell = nullptr;  // template of a cell
    std::vector<MainType> StudyButtonList;

    // Loads the genre definitions (sorted by Priority) and builds the list anew.
    void LoadAllStudyButton();
    void StudyGo();

private:
    std::vector<GameObject*> cells_;
};
