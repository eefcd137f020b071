// Saving and loading the record: <data folder>/Saves/<slot>/PlayerData.save, replaced atomically with one
// backup; a broken file is kept aside and the player is told what happened.
#pragma once

#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/routine.h"
#include "game/core/save_format.h"

class SavaController : public Singleton<SavaController> {
public:
    SOLODEV_CLASS_NAME(SavaController)

    static constexpr float kAutoSaveSeconds = 300;

    // Takes the slot this visit plays (the one chosen in the menu), claims it for this copy of the game
    // (SaveSlots::Claim) and starts the auto-save. A slot another running copy plays is a fatal start-up error: this
    // copy neither loads nor saves it. A slot that could not be locked (its folder cannot be made) is claimed again
    // before each save.
    void Init();
    // The visit ends: the slot is free for another copy.
    void OnDestroy() override;
    // The slot of this visit: every save, load, auto-save and give-up uses it.
    int VisitSlot() const { return slot; }
    // Reads slot `Order` into GlobalController's record, or saves the current record when the slot is empty. A save
    // the system refuses to read is a fatal start-up error: nothing is moved and nothing written over it.
    void Load(int Order);
    // Writes GlobalController's record to slot `Order`. A failed write leaves the old file as it was and tells
    // the player; the next save tries again. Nothing is written before Load has settled what the record is, nor
    // after a fatal start-up error: a half-started game never saves over the player's file. True when the file
    // was written.
    bool Save(int Order);
    // Saves this visit's slot.
    bool Save() { return Save(slot); }
    // One save after 300 s of scaled time, skipped while a development run is in progress.
    Routine AutoSave();
    // The player gave up this game: its save (and the backup) are removed.
    void DeleteSlot(int Order);
    // Tells the player about a save problem: a line in the message log and the notice on screen.
    void ShowNotice(const std::string& text);
    // The errors of saves that failed since the last call (the headless runner reports them and fails).
    static std::vector<std::string> TakeFailures();
    // Before the game scene is built: claims `slot` and reads its save on another thread meanwhile; the scene's
    // Load of that slot takes what was read (or waits for it), as it would have read it itself. Nothing happens when
    // the slot cannot be claimed: the start then says why.
    static void ReadAhead(int slot);

private:
    int slot = 0;                // the slot of this visit
    PlayerData* data = nullptr;  // the record last loaded or saved
    bool elsewhere = false;      // another running copy plays the slot: this one leaves it alone
    bool loaded = false;         // Load has settled the record of this visit
    SaveTextCache textCache;     // what the archive was last written as
};

// Saves this visit's slot unless a development run of `d` is in progress: the game is saved between steps of
// play, not while a title is half made. Nothing happens outside the game scene.
void SaveUnlessDeveloping(const PlayerData& d);
