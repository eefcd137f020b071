/*
 * Turns item definitions into a catalogue and draws the current record's inventory from it. Init
 * parses each definition, keeps it in an owning list and enters its address in two lookup maps, by
 * key and by kind. RefreshUI later walks the record's inventory, looks each key up in the
 * catalogue and fills one copy of the cell template per entry. The catalogue has to be built
 * first, or held items show without kind, picture or description.
 */
#include "game/progress/items.h"
#include "game/core/current_record.h"

#include <utility>

#include "engine/resources.h"
#include "game/core/definition_folder.h"
#include "game/core/enum_names.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

namespace {
constexpr EnumNames<ItemType, 4> kItemTypeNames{
    {{ItemType::食品, "食品"}, {ItemType::日用, "日用"}, {ItemType::家电, "家电"}, {ItemType::医药, "医药"}}};

// Index and a known Type are required: without them the result is nullopt. The other fields have
// fallbacks: an empty description key, no picture and a Money of 0.
std::optional<Item> ParseItem(const nlohmann::json& json) {
    const auto index = definitions::Text(json, "Index");
    const auto typeName = definitions::Text(json, "Type");
    if (!index || index->empty() || !typeName) return std::nullopt;
    const auto type = ItemTypeNamed(*typeName);
    if (!type) return std::nullopt;
    Item item;
    item.Index = *index;
    item.DescribeIndex = definitions::Text(json, "DescribeIndex").value_or("");
    if (const auto icon = definitions::Text(json, "Icon")) item.Icon = Resources::LoadSprite(*icon);
    item.Money = definitions::WholeNumber(json, "Money").value_or(0);
    item.Type = *type;
    return item;
}

}  // namespace

std::string NameOf(ItemType type) { return NameIn(kItemTypeNames, type); }

std::string KindText(ItemType type) {
    switch (type) {
        case ItemType::食品: return Tr("Progress_KindFood");
        case ItemType::日用: return Tr("Progress_KindDaily");
        case ItemType::家电: return Tr("Progress_KindAppliance");
        case ItemType::医药: return Tr("Progress_KindMedicine");
    }
    // Reached only by a value outside the four kinds, which then shows whatever name the table
    // gives.
    return NameOf(type);
}

std::optional<ItemType> ItemTypeNamed(const std::string& name) { return ValueNamed(kItemTypeNames, name); }

void ItemController::Init() {
    auto list = definitions::Load<Item>(
        "Item", "item", "{\"Index\": text, \"Type\": 食品|日用|家电|医药, \"Icon\": picture path}",
        [](const nlohmann::json& json, const std::string&) { return ParseItem(json); },
        [](const Item& item) { return item.Index; });
    // A failed load leaves the catalogue and both maps as they were.
    if (!list) return;
    for (Item& item : *list) {
        // Each Item has its own heap allocation, so the addresses stored in the maps stay valid
        // when the vector grows.
        const Item* def = catalogue.emplace_back(std::make_unique<Item>(std::move(item))).get();
        ItemIndexLib[def->Index] = def;
        ItemTypeLib[def->Type].push_back(def);
    }
}

const Item* ItemController::GetItemFromIndex(const std::string& index) const {
    auto it = ItemIndexLib.find(index);
    return it == ItemIndexLib.end() ? nullptr : it->second;
}

void ItemController::RefreshUI() {
    if (!SlotTransform || !ItemSlot) return;
    // The list is rebuilt from nothing, so the old cells go before their pointers are cleared.
    for (GameObject* cell : SlotList) Destroy(cell);
    SlotList.clear();
    // The record is fetched at each refresh rather than kept, so the list follows whichever record
    // is current.
    const PlayerData* data = CurrentRecord();
    if (data && data->Inventory) {
        for (const auto& [key, count] : *data->Inventory) {
            GameObject* cell = Instantiate(*ItemSlot, SlotTransform);
            // A key from a foreign save that names no item still shows, by its key and without a picture.
            const Item* item = GetItemFromIndex(key);
            SetChildText(cell, "Name", LanguageController::GetLocalT(key));
            if (GameObject* icon = cell->FindChild("Icon"))
                if (auto* image = icon->GetComponent<Image>(); image && item && item->Icon) {
                    image->sprite = item->Icon;
                    image->color = Colors::White;
                }
            SetChildText(cell, "Amount", LanguageController::GetLocalT("Unit_Item") + " : " + std::to_string(count));
            SetChildText(cell, "KindTag/Kind", item ? KindText(item->Type) : "");
            // An unknown key has no kind, so the whole tag is hidden instead of showing an empty
            // plate.
            SetActive(cell->FindChild("KindTag"), item != nullptr);
            SetChildText(cell, "Describe", item ? LanguageController::GetLocalT(item->DescribeIndex) : "");
            cell->name = "ItemSlot_" + key;
            SlotList.push_back(cell);
        }
    }
    // No record, no map and an empty map all end here with no cells, so all three show the hint.
    SetActive(EmptyHint, SlotList.empty());
    ui::ArrangeCells(SlotTransform);
}
