/*
 * Draws the save slot cards from a stored summary of each slot and carries out what their buttons
 * ask. Refresh reads the summaries and ShowCard turns each one into texts, colours and visible
 * buttons. Enter, ConfirmNewGame and ConfirmDelete claim the slot before they touch it, because
 * another running copy may have taken it since the last read. Starting over an existing game and
 * deleting go through a question first: the slot is kept in `pending`, and the confirmation acts
 * on that slot.
 */
#include "game/core/slot_chooser.h"

#include <string>

#include "engine/resources.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/language.h"
#include "game/core/menu.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

namespace {
using SaveSlots::State;

// Slots count from 0 in the code and from 1 on screen: slot 0 is shown as "1".
std::string SlotNumber(int slot) { return std::to_string(slot + 1); }

std::string PlayerName(const SaveSlots::Summary& s) { return s.name.empty() ? Tr("Core_SlotNoName") : s.name; }

std::string Tag(const SaveSlots::Summary& s) {
    // Being in use outranks the state in the tag only. A played slot held by another copy is
    // tagged as in use, while Title still gives the player's name.
    if (s.inUseElsewhere) return Tr("Core_SlotTagElsewhere");
    switch (s.state) {
        case State::Played: return Tr("Core_SlotTagPlayed");
        case State::Broken: return Tr("Core_SlotTagBroken");
        case State::Unreadable: return Tr("Core_SlotTagUnreadable");
        case State::Empty: break;
    }
    return Tr("Core_SlotTagEmpty");
}

std::string Title(const SaveSlots::Summary& s) {
    switch (s.state) {
        case State::Played: return PlayerName(s);
        case State::Broken: return Tr("Core_SlotTitleBroken");
        case State::Unreadable: return Tr("Core_SlotTitleUnreadable");
        case State::Empty: break;
    }
    return s.inUseElsewhere ? Tr("Core_SlotTitleElsewhere") : Tr("Core_SlotTitleEmpty");
}

std::string About(const SaveSlots::Summary& s) {
    switch (s.state) {
        case State::Played: return "";
        case State::Broken: return Tr("Core_SlotAboutBroken", {s.damagedFile});
        case State::Unreadable: return Tr("Core_SlotAboutUnreadable", {s.reason, s.damagedFile});
        case State::Empty: break;
    }
    return s.inUseElsewhere ? Tr("Core_SlotElsewhere") : Tr("Core_SlotAboutEmpty");
}

std::string Warning(const SaveSlots::Summary& s) {
    // About returns nothing for a played slot, so the in-use message has to appear here; for an
    // empty slot About shows it instead. It also comes before the backup notice, as the card has
    // one warning text.
    if (s.state == State::Played && s.inUseElsewhere) return Tr("Core_SlotElsewhere");
    if (!s.fromBackup) return "";
    // Without the name of a damaged file the message says that the save was missing, not broken.
    return s.damagedFile.empty() ? Tr("Core_SlotFromBackupMissing") : Tr("Core_SlotFromBackupBroken", {s.damagedFile});
}

// What deleting the slot's files takes away, named as the confirmation says it.
std::string DeleteMessage(int slot, const SaveSlots::Summary& s) {
    switch (s.state) {
        case State::Broken: return Tr("Core_SlotDeleteBroken", {SlotNumber(slot)});
        case State::Unreadable: return Tr("Core_SlotDeleteUnreadable", {SlotNumber(slot)});
        case State::Played: return Tr("Core_SlotDeletePlayed", {SlotNumber(slot), PlayerName(s)});
        case State::Empty: break;
    }
    return Tr("Core_SlotDeleteEmpty", {SlotNumber(slot)});
}

void Show(Button* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

// Moves a button made by ui::MakeButton, its label with it.
void Place(Button* button, Rect r) {
    button->gameObject()->rect = r;
    if (Text* label = ui::LabelOf(button)) label->gameObject()->rect = {0, 0, r.w, r.h};
}
}  // namespace

void SlotChooser::Open() {
    // Reads first and shows afterwards, so the cards never appear with what an earlier visit
    // found.
    Refresh();
    SetActive(panel, true);
}

void SlotChooser::Close() { SetActive(panel, false); }

void SlotChooser::Refresh() {
    for (int slot = 0; slot < SaveSlots::kCount; ++slot) {
        summaries[slot] = SaveSlots::ReadSummary(slot);
        ShowCard(slot);
    }
    // A full read counts as a look, so Update waits a whole second after it.
    lastLook = Time::unscaledTime;
}

void SlotChooser::Update() {
    if (!isOpen() || Time::unscaledTime - lastLook < 1) return;
    lastLook = Time::unscaledTime;
    // Only the in-use flag is polled; other changes to a save show at the next Refresh. The first
    // difference ends the loop, because Refresh reads all the slots anyway.
    for (int slot = 0; slot < SaveSlots::kCount; ++slot)
        if (SaveSlots::InUseElsewhere(slot) != summaries[slot].inUseElsewhere) return Refresh();
}

void SlotChooser::ShowCard(int slot) {
    const SaveSlots::Summary& s = summaries[slot];
    Card& c = cards[slot];
    const bool played = s.state == State::Played, broken = s.state == State::Broken;
    const bool unreadable = s.state == State::Unreadable, busy = s.inUseElsewhere;
    const bool damaged = broken || unreadable;
    if (c.picture)
        c.picture->sprite = Resources::LoadSprite(played ? "Slots/played" : damaged ? "Slots/broken" : "Slots/empty");
    if (c.tag) {
        c.tag->text = Tag(s);
        c.tag->color = busy || damaged ? ui::palette::Shortfall
                       : played        ? ui::palette::Secondary
                                       : ui::palette::SoftInk;
    }
    if (c.title) {
        c.title->text = Title(s);
        c.title->color = damaged ? ui::palette::Shortfall : played || busy ? ui::palette::Ink : ui::palette::SoftInk;
    }
    // The figures are filled in only for a played slot. Elsewhere their texts may still hold an
    // earlier game's values, so the whole group is hidden.
    SetActive(c.figures, played);
    if (played) {
        SetText(c.date, Tr("Core_SlotDate", {std::to_string(s.year), std::to_string(s.month), std::to_string(s.day),
                                             std::to_string(s.hour)}));
        SetText(c.money, CompactFigure(s.money));
        SetText(c.fans, CompactFigure(s.fans));
        SetText(c.released, Tr("Core_SlotReleased", {std::to_string(s.released)}));
    }
    SetText(c.about, About(s));
    SetText(c.savedAt, played && !s.savedAt.empty() ? Tr("Core_SlotSavedAt", {s.savedAt}) : "");
    SetText(c.warning, Warning(s));

    if (c.enter) {
        ui::LabelOf(c.enter)->text = played ? Tr("Core_SlotContinue") : Tr("Core_SlotNewGame");
        // While no other copy holds the slot, a played one offers enter, new game and delete; an
        // empty one only enter; a broken one enter and delete; an unreadable one only delete. A
        // slot in use elsewhere offers none of them.
        Show(c.enter, !busy && !unreadable);
    }
    Show(c.newGame, played && !busy);
    Show(c.remove, (played || damaged) && !busy);
    if (c.remove && c.newGame) {
        // Beside the new game button under a game; alone in the row under a damaged save.
        Rect r = c.newGame->gameObject()->rect;
        if (played) {
            r.x = r.x + r.w + ui::Gap;
        } else {
            // Two halves and the gap between them make the full row: with a card's inner width of
            // 310, each half is (310 - ui::Gap) / 2, and this comes to 310 again.
            r.w = r.w * 2 + ui::Gap;
        }
        Place(c.remove, r);
    }
}

// Claims a slot before it is played, reset or deleted; a slot another copy holds shows so on its card.
bool SlotChooser::ClaimOrTell(int slot, Text* where) {
    std::string why;
    if (SaveSlots::Claim(slot, &why) != SaveSlots::ClaimResult::InUseElsewhere) return true;  // what fails, says so
    // Refresh rewrites the warning on every card, and `where` may be one of those, so the refusal
    // has to be written after it.
    Refresh();
    SetText(where, Tr("Core_SlotBusyRefused"));
    return false;
}

void SlotChooser::Enter(int slot) {
    // The order of the tests matters: the index is checked before it is used on `cards`, and the
    // claim comes last because it takes hold of the slot.
    if (!SaveSlots::IsSlot(slot) || !menu || !ClaimOrTell(slot, cards[slot].warning)) return;
    // The choice has to be made before the scene changes, as the game saves to the chosen slot.
    // The claim is not given back here, so the slot stays held during play.
    SaveSlots::Choose(slot);
    menu->qiehuanchangjing();
}

void SlotChooser::NewGame(int slot) {
    if (!SaveSlots::IsSlot(slot)) return;
    // With no game to lose there is nothing to ask, so this goes straight to Enter.
    if (summaries[slot].state != State::Played) {
        Enter(slot);
        return;
    }
    pending = slot;
    SetText(resetMessage, Tr("Core_SlotResetMessage", {SlotNumber(slot), PlayerName(summaries[slot])}));
    if (menu) menu->dakaicundangjiemian();
}

// After a successful reset the claim is kept and Enter takes it again before changing the scene.
// After a failed one it is released, so that another copy can use the slot while this one stays in
// the menu.
void SlotChooser::ConfirmNewGame() {
    if (!SaveSlots::IsSlot(pending) || !menu || !ClaimOrTell(pending, menu->cundangTishi)) return;
    // A reset that cannot be written keeps the panel open with the reason, and the old game.
    if (menu->shanchucundang(pending))
        Enter(pending);
    else
        SaveSlots::Release();
}

void SlotChooser::AskDelete(int slot) {
    if (!SaveSlots::IsSlot(slot)) return;
    pending = slot;
    SetText(deleteMessage, DeleteMessage(slot, summaries[slot]));
    ShowDeleteDialog(true);
}

void SlotChooser::ConfirmDelete() {
    if (!SaveSlots::IsSlot(pending) || !ClaimOrTell(pending, deleteMessage)) return;
    // The result is stored so that the claim can be released in either case before the outcome is
    // shown.
    const bool removed = SaveSlots::Remove(pending);
    SaveSlots::Release();
    if (!removed) {
        // The dialog stays open with the slot's folder in its message, and the cards are read
        // again because some of the files may be gone.
        SetText(deleteMessage, Tr("Core_SlotDeleteFailed", {SaveSlots::Folder(pending).string()}));
        Refresh();
        return;
    }
    ShowDeleteDialog(false);
    Refresh();
}

void SlotChooser::CancelDelete() { ShowDeleteDialog(false); }

void SlotChooser::ShowDeleteDialog(bool on) {
    SetActive(deletePanel, on);
    SetActive(deleteBackdrop, on);
}
