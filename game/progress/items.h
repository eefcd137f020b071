// The item catalogue (definition assets in Resources/Item) and the inventory list. The inventory itself is the
// record's map Inventory; AdditemToInventory (inventory.h) is the one way items come in.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"

enum class ItemType { 食品 = 0, 日用 = 1, 家电 = 2, 医药 = 3 };
std::string NameOf(ItemType type);  // as the definitions write it
// The kind as the inventory shows it, in the current language.
std::string KindText(ItemType type);
std::optional<ItemType> ItemTypeNamed(const std::string& name);

// One item definition: {"Index": key, "DescribeIndex": key, "Icon": sprite path, "Money": yuan, "Type": kind}.
struct Item {
    std::string Index;          // key in the inventory and language key of the name
    std::string DescribeIndex;  // language key of the description
    Sprite* Icon = nullptr;
    int Money = 0;
    ItemType Type = ItemType::食品;
};

class ItemController : public Singleton<ItemController> {
public:
    SOLODEV_CLASS_NAME(ItemController)
    ItemController() = default;
    ItemController(const ItemController&) = delete;  // one per scene, never part of a template

    std::map<ItemType, std::vector<const Item*>> ItemTypeLib;  // by kind, in load order
    std::map<std::string, const Item*> ItemIndexLib;
    GameObject* SlotTransform = nullptr;  // parent of the list's cells
    GameObject* ItemSlot = nullptr;       // one cell: "Icon", "Name", "Amount" (and "KindTag/Kind", "Describe")
    std::vector<GameObject*> SlotList;    // the cells now shown
    GameObject* EmptyHint = nullptr;      // shown while nothing is held (optional)

    // Builds the catalogue from Resources/Item. A key defined twice stops start-up.
    void Init();
    // The definition with that key, or nullptr.
    const Item* GetItemFromIndex(const std::string& index) const;
    // Rebuilds the list: one cell per held item, in the order first added.
    void RefreshUI();

private:
    std::vector<std::unique_ptr<Item>> catalogue;  // owns what the two maps point at
};
