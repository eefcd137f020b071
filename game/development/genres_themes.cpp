/*
 * Turns the genre and theme definition files into buttons on the set-up page and carries a click
 * on one into the player record and the page's labels. Each catalogue is read, checked and sorted
 * by priority, then one button is made per entry and the first is switched on. An entry's position
 * in the sorted list ties everything together: the buttons carry it, the record stores it for the
 * genre, and GenreAt looks up the genre's picture by it. The start of a development later takes
 * the chosen names from ShownName.
 */
#include "game/development/genres_themes.h"
#include "game/core/controller_call.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "game/core/current_record.h"
#include "game/core/definition_folder.h"
#include "game/core/enum_names.h"
#include "game/core/language.h"
#include "game/core/player_data.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/development/development_run.h"
#include "game/development/genre_table.h"
#include "game/development/type_matching.h"

namespace {
// These spellings are matched against "Type" in the definition files and are also what a title
// keeps in the record. Changing one cuts it off from the files and saves that use the old
// spelling.
constexpr EnumNames<MainTypeName, 5> kMainTypeNames{{{MainTypeName::角色扮演, "角色扮演"},
                                                     {MainTypeName::动作技巧, "动作技巧"},
                                                     {MainTypeName::射击冒险, "射击冒险"},
                                                     {MainTypeName::休闲, "休闲"},
                                                     {MainTypeName::竞速, "竞速"}}};
// A new theme needs an enumerator, an entry here and a higher count in the template argument.
constexpr EnumNames<SecondTypeName, 11> kSecondTypeNames{{{SecondTypeName::剑仙传奇, "剑仙传奇"},
                                                          {SecondTypeName::丧尸世界, "丧尸世界"},
                                                          {SecondTypeName::炸弹人, "炸弹人"},
                                                          {SecondTypeName::CSSGO, "CSSGO"},
                                                          {SecondTypeName::极速小车, "极速小车"},
                                                          {SecondTypeName::赛博朋克, "赛博朋克"},
                                                          {SecondTypeName::吸血鬼, "吸血鬼"},
                                                          {SecondTypeName::海盗, "海盗"},
                                                          {SecondTypeName::网球, "网球"},
                                                          {SecondTypeName::滑雪, "滑雪"},
                                                          {SecondTypeName::烹饪, "烹饪"}}};

// One definition asset: {"Index": key, "Priority": whole number, "Type": enumerator name, "<level>": number}.
template <class Def>
std::optional<Def> ParseDefinition(const nlohmann::json& json, const char* levelField) {
    // All three fields are required. The level is optional: {"Index": "Item_Speed_Index",
    // "Priority": 4, "Type": "竞速"} is accepted and keeps level 0.
    const auto index = definitions::Text(json, "Index");
    const auto priority = definitions::WholeNumber(json, "Priority");
    const auto typeName = definitions::Text(json, "Type");
    if (!index || !priority || !typeName) return std::nullopt;
    Def def;
    def.Index = *index;
    def.Priority = *priority;
    std::optional<decltype(def.Type)> type;
    // The branch has to be chosen at compile time, because the two definitions have different enum
    // types and differently named level fields; an ordinary if would not compile for either.
    if constexpr (std::is_same_v<Def, MainType>)
        type = MainTypeNamed(*typeName);
    else
        type = SecondTypeNamed(*typeName);
    // A type name missing from the table rejects the whole definition, so no entry goes on with
    // the default type.
    if (!type) return std::nullopt;
    def.Type = *type;
    if (const auto level = definitions::WholeNumber(json, levelField)) {
        if constexpr (std::is_same_v<Def, MainType>)
            def.MainTypesLevel = *level;
        else
            def.SecondTypesLevel = *level;
    }
    return def;
}

// Reads every definition of a folder, sorted by priority. An empty folder or a key defined twice stops start-up
// (nothing is returned).
template <class Def>
std::optional<std::vector<Def>> LoadCatalogue(const std::string& folder, const char* what, const char* levelField) {
    auto list = definitions::Load<Def>(
        folder, what, "{\"Index\": text, \"Priority\": whole number, \"Type\": name}",
        [&](const nlohmann::json& json, const std::string&) { return ParseDefinition<Def>(json, levelField); },
        [](const Def& def) { return def.Index; });
    // Nothing is returned when loading failed, which keeps that case apart from the empty folder
    // reported below.
    if (!list) return std::nullopt;
    if (list->empty()) {
        Application::ReportFatal("Resources/" + folder + " holds no " + what +
                                 " definition; the game needs at least one to start.");
        return std::nullopt;
    }
    // Give each definition a priority of its own: std::sort promises no order among equal ones,
    // and the position decided here is the genre index the record stores.
    std::sort(list->begin(), list->end(), [](const Def& a, const Def& b) { return a.Priority < b.Priority; });
    return list;
}

// A copy of the button template at position i of a grid that fills the root's width, named with its position.
GameObject* PlaceButton(const GameObject& buttonTemplate, GameObject* root, size_t i) {
    GameObject* b = Instantiate(buttonTemplate, root);
    b->name += "_" + std::to_string(i);  // scripts and tests name one button: MainTypeButton_1
    const float w = buttonTemplate.rect.w, h = buttonTemplate.rect.h;
    // The last column needs no gap after it, so one gap is added to the width before dividing.
    // With a root 620 wide, buttons 200 wide and a gap of 10, 630 / 210 gives 3 columns, and
    // button 4 lands in column 1 of row 1. At least one column is kept, as the count is a divisor
    // below.
    const size_t columns = std::max<size_t>(1, static_cast<size_t>((root->rect.w + ui::Gap) / (w + ui::Gap)));
    b->rect.x = static_cast<float>(i % columns) * (w + ui::Gap);
    b->rect.y = static_cast<float>(i / columns) * (h + ui::Gap);
    return b;
}

// The label of a generated button: its first text widget and the text of child/NameText.
void SetLabels(GameObject* button, const char* child, const std::string& label) {
    if (auto* t = button->GetComponentInChildren<Text>()) t->text = label;
    if (GameObject* name = button->Find(std::string(child) + "/NameText"))
        if (auto* t = name->GetComponent<Text>()) t->text = label;
}

// The first button starts chosen. While a title is under way its genre, theme and allocation stay in the
// record as they are, so the first button is only marked, not clicked.
void SwitchOnFirst(const std::vector<GameObject*>& buttons) {
    if (buttons.empty()) return;
    auto* toggle = buttons.front()->GetComponentInChildren<Toggle>();
    if (!toggle) return;
    const PlayerData* d = CurrentRecord();
    // Without a record there is no title to protect, so the toggle notifies as usual; the click
    // handlers return by themselves when they find no record.
    if (d && HasTitleUnderWay(*d))
        toggle->SetIsOnWithoutNotify(true);
    else
        toggle->SetIsOn(true);
}
}  // namespace

std::string NameOf(MainTypeName type) { return NameIn(kMainTypeNames, type); }
std::string NameOf(SecondTypeName type) { return NameIn(kSecondTypeNames, type); }
std::optional<MainTypeName> MainTypeNamed(const std::string& name) { return ValueNamed(kMainTypeNames, name); }
std::optional<SecondTypeName> SecondTypeNamed(const std::string& name) { return ValueNamed(kSecondTypeNames, name); }

std::vector<MainType> LoadMainTypeDefinitions() {
    // Reads the folder afresh and leaves the controller's own list and buttons alone.
    return LoadCatalogue<MainType>("TypeMatching", "genre", "MainTypesLevel").value_or(std::vector<MainType>{});
}

void MainTypeController::LoadAllMainTypeButton() {
    data = CurrentRecord();
    auto list = LoadCatalogue<MainType>("TypeMatching", "genre", "MainTypesLevel");
    if (!list) return;
    // Appends to the list, and the buttons are then made for the whole list, so this is meant to
    // run once per controller; a second call would place every genre again.
    MainTypeButtonList.insert(MainTypeButtonList.end(), list->begin(), list->end());
    GenerateAllMainTypeButton();
}

void MainTypeController::GenerateAllMainTypeButton() {
    if (!MainTypeButtonTemplate || !ButtonRoot) return;
    for (size_t i = 0; i < MainTypeButtonList.size(); ++i) {
        GameObject* b = PlaceButton(*MainTypeButtonTemplate, ButtonRoot, i);
        if (auto* mb = b->GetComponent<MainTypeButton>()) {
            // The button carries both ways of naming its genre: the position for the lists and the
            // record, the key for the rating calls in Click.
            mb->Order = static_cast<int>(i);
            mb->Level = MainTypeButtonList[i].Index;
        }
        SetLabels(b, "CosPlayB", LanguageController::GetLocalT(MainTypeButtonList[i].Index));
        // Pictures are matched by position, not by key, so the priorities must sort the genres
        // into the order of kGenres. A sixth definition would get a button and label but no
        // picture.
        if (const GenreFacts* genre = GenreAt(static_cast<int>(i)))
            if (GameObject* picture = b->FindChild("Picture")) {
                // A template child called Picture must have an Image, as it is used unchecked.
                auto* image = picture->GetComponent<Image>();
                image->sprite = Resources::LoadSprite(genre->picture);
                // White shows the picture in its own colours; if it did not load, the template's
                // colour stays.
                if (image->sprite) image->color = Colors::White;
            }
        MainTypeButton_.push_back(b);
    }
    // Runs after the loop because switching the first button on can lead to a click, which needs
    // the finished list.
    SwitchOnFirst(MainTypeButton_);
}

void MainTypeController::MainTypeOption(int order) {
    // The caller must make sure that a record exists, as Click does; it is used unchecked here.
    data = CurrentRecord();
    Order = order;
    data->Dangqianxuanzhongdezhuyaoleixing = order;
    // A position outside the table still becomes the chosen genre but leaves the former picture
    // paths in place.
    if (const GenreFacts* genre = GenreAt(order)) {
        data->DangqianxuanzhongMainType_Image = genre->picture;
        data->LINSHI_icon = genre->picture;
    }
    Debug::Log("主要类型是：" + std::to_string(order));
    Debug::Log("主要类型图片是：" + data->DangqianxuanzhongMainType_Image.value_or(""));
}

void MainTypeController::MainTypeShow(int order) {
    if (order < 0 || order >= static_cast<int>(MainTypeButtonList.size())) return;
    data = CurrentRecord();
    const MainType& def = MainTypeButtonList[order];
    // The key goes to the record before MainTypeLevelNow is read for the rating label below.
    data->MainTypePingFenQuZhi(def.Index);
    // ShownName keeps the Chinese name for the record, while the label gets its translation.
    // Reading the name back from the label would store whatever language is in use.
    ShownName = NameOf(def.Type);
    if (MainTypeName) MainTypeName->text = LanguageController::KnownName(ShownName);
    if (MainTypeLevel) MainTypeLevel->text = ShortestNumber(data->MainTypeLevelNow);
    if (RememberedAllocation) RememberedAllocation->text = RememberedAllocationText(*data, order);
}

void SecondTypeController::LoadAllSecondTypeButton() {
    data = CurrentRecord();
    auto list = LoadCatalogue<SecondType>("SecondType", "theme", "SecondTypesLevel");
    if (!list) return;
    // Appends as the genre list does, so this too should run once per controller.
    SecondTypeButtonList.insert(SecondTypeButtonList.end(), list->begin(), list->end());
    GenerateAllSecondTypeButton();
}

void SecondTypeController::GenerateAllSecondTypeButton() {
    if (!SecondTypeButtonTemplate || !ButtonRoot) return;
    for (size_t i = 0; i < SecondTypeButtonList.size(); ++i) {
        GameObject* b = PlaceButton(*SecondTypeButtonTemplate, ButtonRoot, i);
        // A theme button needs only its position; the key for its label is read from the list
        // here.
        if (auto* sb = b->GetComponent<SecondTypeButton>()) sb->OrderB = static_cast<int>(i);
        SetLabels(b, "SecondB", LanguageController::GetLocalT(SecondTypeButtonList[i].Index));
        SecondTypeButton_.push_back(b);
    }
    SwitchOnFirst(SecondTypeButton_);
}

void SecondTypeController::SecondTypeOption(int order) {
    // Leaves the record alone; ClickB passes the position on through SecondTypeC.
    Order = order;
    Debug::Log("次要类型是：" + std::to_string(order));
}

void SecondTypeController::SecondTypeShow(int order) {
    if (order < 0 || order >= static_cast<int>(SecondTypeButtonList.size())) return;
    // The name waits here until UIProgressBar::SecondTypeShows copies it to the record at the
    // start of a development.
    ShownName = NameOf(SecondTypeButtonList[order].Type);
    if (SecondTypeName) SecondTypeName->text = LanguageController::KnownName(ShownName);
}

void MainTypeButton::Click() {
    data = CurrentRecord();
    if (!data) return;
    With<MainTypeController>([this](MainTypeController& controller) {
        // The choice and its picture are stored first and the rating calls follow. MainTypeShow
        // comes last, so its labels show the record as the earlier steps left it.
        controller.MainTypeOption(Order);
        data->MainTypeC(Order);
        data->MainTypePingFenQuZhi(Level);
        data->AMainTypeShowMaiFenShu(Level);
        controller.MainTypeShow(Order);
    });
}

// The set-up page opens: the genre the record holds is the one highlighted, named and rated on the page, so the
// page shows what the development will use.
void MainTypeButton::Click_First() {
    data = CurrentRecord();
    if (!data) return;
    With<MainTypeController>([this](MainTypeController& controller) {
        const auto& buttons = controller.MainTypeButton_;
        if (buttons.empty()) return;
        int order = data->Dangqianxuanzhongdezhuyaoleixing;
        // A stored position with no button falls back to the first: with five buttons, 7 becomes
        // 0, while 2 highlights the third.
        if (order < 0 || order >= static_cast<int>(buttons.size())) order = 0;
        // The toggles are set silently so that none of them sets off a click of its own. The
        // single Click below then updates record and page once, for the chosen genre.
        for (size_t i = 0; i < buttons.size(); ++i)
            if (auto* toggle = buttons[i]->GetComponentInChildren<Toggle>())
                toggle->SetIsOnWithoutNotify(static_cast<int>(i) == order);
        if (auto* chosen = buttons[static_cast<size_t>(order)]->GetComponent<MainTypeButton>()) chosen->Click();
    });
}

void SecondTypeButton::ClickB() {
    PlayerData* data = CurrentRecord();
    if (!data) return;
    With<SecondTypeController>([&](auto& controller) {
        // Follows the order of the genre click: controller, record, then the label.
        controller.SecondTypeOption(OrderB);
        data->SecondTypeC(OrderB);
        controller.SecondTypeShow(OrderB);
    });
}
