#include "game/core/slot_chooser.h"

#include <string>

#include "engine/resources.h"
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
}

void SlotChooser::ShowCard(int slot) {
    const SaveSlots::Summary& s = summaries[slot];
    Card& c = cards[slot];
    const bool played = s.state == State::Played, broken = s.state == State::Broken;
    if (c.picture)
        c.picture->sprite = Resources::LoadSprite(played ? "Slots/played" : broken ? "Slots/broken" : "Slots/empty");
    if (c.tag) {
        c.tag->text = played ? "进行中" : broken ? "已损坏" : "空";
        c.tag->color = broken ? ui::palette::Shortfall : played ? ui::palette::Secondary : ui::palette::SoftInk;
    }
    if (c.title) {
        c.title->text = played ? PlayerName(s) : broken ? "存档已损坏" : "空存档位";
        c.title->color = broken ? ui::palette::Shortfall : played ? ui::palette::Ink : ui::palette::SoftInk;
    }
    SetActive(c.figures, played);
    if (played) {
        SetText(c.date, "第" + std::to_string(s.year) + "年 " + std::to_string(s.month) + "月 " +
                            std::to_string(s.day) + "日 " + std::to_string(s.hour) + "时");
        SetText(c.money, CompactFigure(s.money));
        SetText(c.fans, CompactFigure(s.fans));
        SetText(c.released, "已发售作品 " + std::to_string(s.released) + " 部");
    }
    SetText(c.about, broken ? "这个存档和它的备份都无法读取，这局游戏无法继续。损坏的文件保存在：\n" + s.damagedFile +
                                  "\n开始新游戏时它会被改名保留，不会被删除。"
                     : played ? ""
                              : "这里还没有游戏。开始一段新的独立游戏人生吧！");
    SetText(c.savedAt, played && !s.savedAt.empty() ? "上次保存：" + s.savedAt : "");
    SetText(c.warning, !s.fromBackup           ? ""
                       : s.damagedFile.empty() ? "存档文件缺失，将从上一次的备份继续。"
                                               : "存档文件已损坏，将从上一次的备份继续。损坏的文件：" + s.damagedFile);

    if (c.enter) ui::LabelOf(c.enter)->text = played ? "继续游戏" : "新游戏";
    Show(c.newGame, played);
    Show(c.remove, played || broken);
    if (c.remove && c.newGame) {
        // Beside 新游戏 under a game; alone in the row under a broken save.
        Rect r = c.newGame->gameObject()->rect;
        if (played) {
            r.x = r.x + r.w + ui::Gap;
        } else {
            r.w = r.w * 2 + ui::Gap;
        }
        Place(c.remove, r);
    }
}

void SlotChooser::Enter(int slot) {
    if (!SaveSlots::IsSlot(slot) || !menu) return;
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
    if (!SaveSlots::IsSlot(pending) || !menu) return;
    // A reset that cannot be written keeps the panel open with the reason, and the old game.
    if (menu->shanchucundang(pending)) Enter(pending);
}

void SlotChooser::AskDelete(int slot) {
    if (!SaveSlots::IsSlot(slot)) return;
    pending = slot;
    const bool broken = summaries[slot].state == State::Broken;
    SetText(deleteMessage, "确定删除" + SlotLabel(slot) + " 吗？" +
                               (broken ? "损坏的存档文件会被删除" : WhoseGame(summaries[slot]) + "全部进度都会被删除") +
                               "，这个存档位会变成空的。此操作无法撤销。");
    ShowDeleteDialog(true);
}

void SlotChooser::ConfirmDelete() {
    if (!SaveSlots::IsSlot(pending)) return;
    if (!SaveSlots::Remove(pending)) {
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
