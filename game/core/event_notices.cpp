#include "game/core/event_notices.h"

#include <algorithm>

#include "engine/layout.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "game/core/controller_call.h"
#include "game/core/keyboard.h"
#include "game/core/language.h"
#include "game/core/message_log.h"
#include "game/core/text_format.h"
#include "game/core/ui_kit.h"

namespace {
constexpr double kFadeIn = 0.2, kFadeOut = 0.5;
constexpr float kBackingAlpha = 0.94f;
}  // namespace

void EventNotices::Show(EventNotice notice) {
    entries_.push_back({std::move(notice)});
    if (gameObject()) gameObject()->SetActive(true);
    // The oldest that wait make way; the ones on screen stay until their time is up.
    while (entries_.size() > kShownAtOnce + kWaitingAtMost)
        entries_.erase(entries_.begin() + static_cast<long>(inSlots_));
}

std::vector<std::string> EventNotices::Texts() const {
    std::vector<std::string> out;
    for (const Entry& e : entries_) out.push_back(e.notice.text);
    return out;
}

void EventNotices::Fill(const Slot& slot, const Entry& entry, Rect rect) {
    slot.root->rect = rect;
    slot.root->SetActive(true);
    const double t = entry.shownFor;
    const float alpha = static_cast<float>(std::clamp(std::min(t / kFadeIn, (kSeconds - t) / kFadeOut), 0.0, 1.0));
    if (slot.backing) slot.backing->color.a = alpha * kBackingAlpha;
    if (slot.text) {
        if (slot.text->text != entry.notice.text) slot.text->text = entry.notice.text;
        slot.text->color.a = alpha;
    }
    if (slot.picture) {
        Sprite* sprite = Resources::LoadSprite(entry.notice.picture);
        if (slot.picture->sprite != sprite) slot.picture->sprite = sprite;
        slot.picture->color.a = alpha;
    }
    ui::SetTooltip(slot.root, entry.notice.open ? Tr("Core_NoticeOpenTip") : Tr("Core_NoticeDismissTip"));
}

void EventNotices::Update() {
    // Those whose time is up leave; the ones above move down a place.
    for (std::size_t i = std::min(inSlots_, entries_.size()); i-- > 0;)
        if (entries_[i].shownFor >= kSeconds) entries_.erase(entries_.begin() + static_cast<long>(i));
    inSlots_ = 0;
    // Where the stack may go: above the bottom bar, or, while a dialog is open, down to the screen's end; a
    // place that an open dialog covers stays empty, and so do those above it.
    std::vector<Rect> dialogs;
    if (!entries_.empty())
        for (const Dialog* d : Dialog::All())
            if (d->isOpen()) dialogs.push_back(WorldRect(d->gameObject()));
    const float bottom = dialogs.empty() ? kAboveBottomBar : kAboveScreenEnd;
    for (; inSlots_ < slots.size() && inSlots_ < entries_.size(); ++inSlots_) {
        const float place = static_cast<float>(inSlots_);
        const Rect rect{1280 - 16 - kWidth, bottom - (place + 1) * kHeight - place * kGap, kWidth, kHeight};
        const bool covered = std::any_of(dialogs.begin(), dialogs.end(), [&rect](const Rect& r) {
            const Rect both = Intersect(r, rect);
            return both.w > 0 && both.h > 0;
        });
        if (covered) break;
        Fill(slots[inSlots_], entries_[inSlots_], rect);
        entries_[inSlots_].shownFor += Time::unscaledDeltaTime;
    }
    for (std::size_t i = inSlots_; i < slots.size(); ++i)
        if (slots[i].root) slots[i].root->SetActive(false);
    if (entries_.empty()) gameObject()->SetActive(false);  // nothing more to show: no frames until the next
}

void EventNotices::ClickSlot(std::size_t slot) {
    if (slot >= inSlots_ || slot >= entries_.size()) return;
    std::function<void()> open = std::move(entries_[slot].notice.open);
    entries_.erase(entries_.begin() + static_cast<long>(slot));
    --inSlots_;
    if (slot < slots.size() && slots[slot].root) slots[slot].root->SetActive(false);
    // Over a dialog the click only puts the notice away: a panel opened from there would come over a dialog
    // that waits for the player's answer.
    if (open && !Dialog::AnyOpen()) open();
}

void EventNoticeSlot::Click() {
    With<EventNotices>([&](auto& notices) { notices.ClickSlot(index); });
}

std::function<void()> PressOf(Button* button) {
    if (!button) return {};
    return [button] {
        if (IsInteractable(button->gameObject())) button->Click();
    };
}

void ShowEventNotice(const std::string& picture, const std::string& text, std::function<void()> open) {
    With<EventNotices>([&](auto& notices) { notices.Show({picture, text, std::move(open)}); });
}

std::string AnnounceEvent(const std::string& picture, const std::string& key, const std::vector<std::string>& args,
                          std::function<void()> open) {
    const std::string text = FormatMessage(LanguageController::GetLocalT(key), args);
    With<MSGcontroller>([&](auto& log) { log.AddMsg(text, LogKind::Important); });
    ShowEventNotice(picture, text, std::move(open));
    return text;
}
