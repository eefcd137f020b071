// The menu's save slots: entering the game opens three cards, each an empty slot or the game in it, to continue,
// to start anew (after a confirmation when a game is there) or to delete (after a confirmation). The slot chosen
// is the one the whole visit to the game saves to.
#pragma once

#include <array>

#include "engine/registry.h"
#include "engine/widgets.h"
#include "game/core/save_slots.h"

class Fangchenmi;

class SlotChooser : public StaticScript<SlotChooser> {
public:
    SOLODEV_CLASS_NAME(SlotChooser)

    // The widgets of one slot's card.
    struct Card {
        Image* picture = nullptr;
        Text* tag = nullptr;    // empty, playing, damaged, unreadable or in use elsewhere
        Text* title = nullptr;  // the player's name, or what the slot holds
        GameObject* figures = nullptr;
        Text* date = nullptr;
        Text* money = nullptr;
        Text* fans = nullptr;
        Text* released = nullptr;
        Text* about = nullptr;    // an empty or a broken slot explained
        Text* savedAt = nullptr;  // when the game was last saved
        Text* warning = nullptr;  // a game that comes from its backup
        Button* enter = nullptr;  // "Continue", or "New Game" where no game can be continued
        Button* newGame = nullptr;
        Button* remove = nullptr;
    };

    GameObject* panel = nullptr;  // the chooser (backdrop and panel)
    std::array<Card, SaveSlots::kCount> cards{};
    Fangchenmi* menu = nullptr;    // resets a slot and loads the game
    Text* resetMessage = nullptr;  // the reset panel's warning, naming the slot
    GameObject* deletePanel = nullptr;
    GameObject* deleteBackdrop = nullptr;
    Text* deleteMessage = nullptr;

    bool isOpen() const { return panel && panel->activeSelf(); }
    // Reads every slot and shows the chooser.
    void Open();
    void Close();
    // Reads the slots again and redraws the cards.
    void Refresh();
    // While the chooser is open, a slot that another copy of the game starts or stops playing shows so within a
    // second.
    void Update() override;
    const SaveSlots::Summary& SummaryOf(int slot) const { return summaries[slot]; }

    // Plays a slot: the game in it, or a new one where it holds none (or none that can be read: the load keeps
    // the damaged file aside and starts anew). A slot that another running copy of the game plays is not entered,
    // reset or deleted: its card says so, and the other slots stay open.
    void Enter(int slot);
    // Starting anew over a game asks first (the reset panel); elsewhere it is the same as Enter.
    void NewGame(int slot);
    // The reset panel's confirmation: the slot gets a new player's record and the game starts in it.
    void ConfirmNewGame();
    void AskDelete(int slot);
    void ConfirmDelete();
    void CancelDelete();

private:
    std::array<SaveSlots::Summary, SaveSlots::kCount> summaries{};
    int pending = -1;     // the slot a confirmation is about
    double lastLook = 0;  // when the slots' locks were last looked at

    void ShowCard(int slot);
    void ShowDeleteDialog(bool on);
    bool ClaimOrTell(int slot, Text* where);
};
