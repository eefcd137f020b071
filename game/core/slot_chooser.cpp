#include "game/core/slot_chooser.h"

#include <string>

#include "engine/resources.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/core/menu.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"
#include "game/core/widget_helpers.h"

namespace {
using SaveSlots::State;

std::string SlotLabel(int slot) { return "存档 " + std::to_string(slot + 1); }

std::string PlayerName(const SaveSlots::Summary& s) { return s.name.empty() ? "无名开发者" : s.name; }

// "「小明」的" or, for a slot without a readable game, nothing.
std::string WhoseGame(const SaveSlots::Summary& s) {
    return s.state == State::Played ? "「" + PlayerName(s) + "」的" : "";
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
    Refresh();
    SetActive(panel, true);
}

void SlotChooser::Close() { SetActive(panel, false); }

void SlotChooser::Refresh() {
    for (int slot = 0; slot < SaveSlots::kCount; ++slot) {
        summaries[slot] = SaveSlots::ReadSummary(slot);
        ShowCard(slot);
    }
    lastLook = Time::unscaledTime;
}

void SlotChooser::Update() {
    if (!isOpen() || Time::unscaledTime - lastLook < 1) return;
    lastLook = Time::unscaledTime;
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
        c.tag->text = busy ? "在别处运行中" : played ? "进行中" : broken ? "已损坏" : unreadable ? "无法读取" : "空";
        c.tag->color = busy || damaged ? ui::palette::Shortfall
                       : played        ? ui::palette::Secondary
                                       : ui::palette::SoftInk;
    }
    if (c.title) {
        c.title->text = played       ? PlayerName(s)
                        : broken     ? "存档已损坏"
                        : unreadable ? "存档无法读取"
                        : busy       ? "正在别处游戏"
                                     : "空存档位";
        c.title->color = damaged ? ui::palette::Shortfall : played || busy ? ui::palette::Ink : ui::palette::SoftInk;
    }
    SetActive(c.figures, played);
    if (played) {
        SetText(c.date, "第" + std::to_string(s.year) + "年 " + std::to_string(s.month) + "月 " +
                            std::to_string(s.day) + "日 " + std::to_string(s.hour) + "时");
        SetText(c.money, CompactFigure(s.money));
        SetText(c.fans, CompactFigure(s.fans));
        SetText(c.released, "已发售作品 " + std::to_string(s.released) + " 部");
    }
    const std::string elsewhere = "这个存档正在另一个运行中的游戏里使用。请在那里继续，或选择其他存档。";
    SetText(c.about, broken ? "这个存档和它的备份都无法读取，这局游戏无法继续。损坏的文件保存在：\n" + s.damagedFile +
                                  "\n开始新游戏时它会被改名保留，不会被删除。"
                     : unreadable ? "系统拒绝读取这个存档（" + s.reason + "）。它没有损坏，不会被移动或覆盖。文件：\n" +
                                        s.damagedFile + "\n请检查它的读取权限，然后重新打开选择存档。"
                     : played ? ""
                     : busy   ? elsewhere
                              : "这里还没有游戏。开始一段新的独立游戏人生吧！");
    SetText(c.savedAt, played && !s.savedAt.empty() ? "上次保存：" + s.savedAt : "");
    SetText(c.warning, played && busy          ? elsewhere
                       : !s.fromBackup         ? ""
                       : s.damagedFile.empty() ? "存档文件缺失，将从上一次的备份继续。"
                                               : "存档文件已损坏，将从上一次的备份继续。损坏的文件：" + s.damagedFile);

    if (c.enter) {
        ui::LabelOf(c.enter)->text = played ? "继续游戏" : "新游戏";
        Show(c.enter, !busy && !unreadable);
    }
    Show(c.newGame, played && !busy);
    Show(c.remove, (played || damaged) && !busy);
    if (c.remove && c.newGame) {
        // Beside 新游戏 under a game; alone in the row under a damaged save.
        Rect r = c.newGame->gameObject()->rect;
        if (played) {
            r.x = r.x + r.w + ui::Gap;
        } else {
            r.w = r.w * 2 + ui::Gap;
        }
        Place(c.remove, r);
    }
}

// Claims a slot before it is played, reset or deleted; a slot another copy holds shows so on its card.
bool SlotChooser::ClaimOrTell(int slot, Text* where) {
    std::string why;
    if (SaveSlots::Claim(slot, &why) != SaveSlots::ClaimResult::InUseElsewhere) return true;  // what fails, says so
    Refresh();
    SetText(where, "这个存档正在另一个运行中的游戏里使用，无法进行此操作。");
    return false;
}

void SlotChooser::Enter(int slot) {
    if (!SaveSlots::IsSlot(slot) || !menu || !ClaimOrTell(slot, cards[slot].warning)) return;
    SaveSlots::Choose(slot);
    menu->qiehuanchangjing();
}

void SlotChooser::NewGame(int slot) {
    if (!SaveSlots::IsSlot(slot)) return;
    if (summaries[slot].state != State::Played) {
        Enter(slot);
        return;
    }
    pending = slot;
    SetText(resetMessage, SlotLabel(slot) + " 中" + WhoseGame(summaries[slot]) +
                              "游戏会被一个全新的存档替换：金钱、粉丝、作品和全部进度都会被清除，其他存档不受影响。"
                              "此操作无法撤销，确定要重新开始吗？");
    if (menu) menu->dakaicundangjiemian();
}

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
    const State state = summaries[slot].state;
    SetText(deleteMessage, "确定删除" + SlotLabel(slot) + " 吗？" +
                               (state == State::Broken       ? "损坏的存档文件会被删除"
                                : state == State::Unreadable ? "无法读取的存档文件会被删除"
                                                             : WhoseGame(summaries[slot]) + "全部进度都会被删除") +
                               "，这个存档位会变成空的。此操作无法撤销。");
    ShowDeleteDialog(true);
}

void SlotChooser::ConfirmDelete() {
    if (!SaveSlots::IsSlot(pending) || !ClaimOrTell(pending, deleteMessage)) return;
    const bool removed = SaveSlots::Remove(pending);
    SaveSlots::Release();
    if (!removed) {
        SetText(deleteMessage,
                "删除失败，有的文件无法删除。请检查文件夹的权限：\n" + SaveSlots::Folder(pending).string());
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
