// Genre and theme catalogues (definition assets in Resources/TypeMatching and Resources/SecondType), the
// choice buttons generated from them on the set-up page, and what a click on one records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"

struct PlayerData;

// The names of genres and themes are these enumerators' identifiers: a title keeps them in the record and the
// archive as they are, in Chinese, and they are shown through LanguageController::KnownName.
enum class MainTypeName { 角色扮演 = 0, 动作技巧 = 1, 射击冒险 = 2, 休闲 = 3, 竞速 = 4 };
enum class SecondTypeName {
    剑仙传奇 = 0,
    丧尸世界 = 1,
    炸弹人 = 2,
    CSSGO = 3,
    极速小车 = 4,
    赛博朋克 = 5,
    吸血鬼 = 6,
    海盗 = 7,
    网球 = 8,
    滑雪 = 9,
    烹饪 = 10
};
std::string NameOf(MainTypeName type);
std::string NameOf(SecondTypeName type);
std::optional<MainTypeName> MainTypeNamed(const std::string& name);
std::optional<SecondTypeName> SecondTypeNamed(const std::string& name);

// One genre definition.
struct MainType {
    std::string Index;  // genre key: language key of the label and mastery key
    int Priority = 0;   // sort key, ascending; the position in the sorted list is the genre index
    MainTypeName Type = MainTypeName::角色扮演;
    int MainTypesLevel = 0;
};

// Every genre definition of Resources/TypeMatching, sorted by Priority. Empty when the folder holds none or
// defines a key twice (start-up then stops with a message).
std::vector<MainType> LoadMainTypeDefinitions();

// One theme definition.
struct SecondType {
    std::string Index;  // language key of the label
    int Priority = 0;
    SecondTypeName Type = SecondTypeName::剑仙传奇;
    int SecondTypesLevel = 0;
};

class MainTypeController : public Singleton<MainTypeController> {
public:
    SOLODEV_CLASS_NAME(MainTypeController)

    PlayerData* data = nullptr;
    int Order = 0;
    GameObject* MainTypeButtonTemplate = nullptr;  // one genre button (a scene template)
    GameObject* ButtonRoot = nullptr;
    std::vector<MainType> MainTypeButtonList;
    Text* MainTypeName = nullptr;          // chosen genre's name, in the current language
    std::string ShownName;                 // the genre MainTypeName shows, as a title keeps it; empty with it
    Text* MainTypeLevel = nullptr;         // chosen genre's rating value
    Text* RememberedAllocation = nullptr;  // what the genre shown was last made with, and how much of it matched
    std::vector<GameObject*> MainTypeButton_;

    void LoadAllMainTypeButton();
    void GenerateAllMainTypeButton();
    void MainTypeOption(int order);
    void MainTypeShow(int order);
};

class SecondTypeController : public Singleton<SecondTypeController> {
public:
    SOLODEV_CLASS_NAME(SecondTypeController)

    PlayerData* data = nullptr;
    int Order = 0;
    GameObject* SecondTypeButtonTemplate = nullptr;
    GameObject* ButtonRoot = nullptr;
    std::vector<SecondType> SecondTypeButtonList;
    Text* SecondTypeName = nullptr;  // in the current language
    std::string ShownName;           // the theme SecondTypeName shows, as a title keeps it
    std::vector<GameObject*> SecondTypeButton_;

    void LoadAllSecondTypeButton();
    void GenerateAllSecondTypeButton();
    void SecondTypeOption(int order);
    void SecondTypeShow(int order);
};

// On each genre button. The registered one is the first button generated.
class MainTypeButton : public StaticScript<MainTypeButton> {
public:
    SOLODEV_CLASS_NAME(MainTypeButton)

    PlayerData* data = nullptr;
    int Order = 0;
    std::string Level;  // genre key
    // The set-up page's four allocation values; every genre button shares them.
    Text* meishu_Text_num = nullptr;
    Text* juqing_Text_num = nullptr;
    Text* yinyue_Text_num = nullptr;
    Text* jiqiao_Text_num = nullptr;

    void Click();
    // The set-up page opens: shows the genre the record holds (highlight, name, rating).
    void Click_First();
    // Matching display (type_matching.cpp): loads the genre's remembered allocation and shows its matches.
    void dapeifen();
    void juesebanyan_dapei_jiajian();
    void Sheji_dapei_jiajian();
    void dongzuo_dapei_jiajian();
    void xiuxian_dapei_jiajian();
    void jingsu_dapei_jiajian();

private:
    void Recolour(int genre);
};

// On each theme button.
class SecondTypeButton : public Script<SecondTypeButton> {
public:
    SOLODEV_CLASS_NAME(SecondTypeButton)
    int OrderB = 0;
    void ClickB();
};
