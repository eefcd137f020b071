// Short notices of the events that matter (a "toast"): a picture and one line at the lower right of the screen
// for a few seconds, several at once, the rest waiting their turn. A click opens the panel that tells more (when
// no dialog is open; over a dialog it only puts the notice away). A notice never lies over an open dialog: while
// one covers its place it waits, and its seconds count only while it is shown.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"

struct EventNotice {
    std::string picture;         // resource path of its icon
    std::string text;            // one line
    std::function<void()> open;  // opens the panel that tells more; empty: a click puts the notice away
};

class EventNotices : public StaticScript<EventNotices> {
public:
    SOLODEV_CLASS_NAME(EventNotices)

    static constexpr std::size_t kShownAtOnce = 3;
    static constexpr std::size_t kWaitingAtMost = 12;  // beyond those shown; older ones make way (the log keeps all)
    static constexpr double kSeconds = 5;
    static constexpr float kWidth = 540, kHeight = 48, kGap = 6;
    static constexpr float kAboveBottomBar = 604;  // the lowest notice ends here while no dialog is open
    static constexpr float kAboveScreenEnd = 714;  // and here while one is (the bottom bar is dimmed then)

    // One place of the stack, the lowest first; made by the scene.
    struct Slot {
        GameObject* root = nullptr;
        Image* backing = nullptr;
        Image* picture = nullptr;
        Text* text = nullptr;
    };
    std::vector<Slot> slots;

    void Show(EventNotice notice);
    // The texts of the notices shown or waiting, oldest first.
    std::vector<std::string> Texts() const;
    // The notice in a place of the stack was clicked.
    void ClickSlot(std::size_t slot);

    void Update() override;

private:
    struct Entry {
        EventNotice notice;
        double shownFor = 0;  // seconds on screen so far
    };
    std::deque<Entry> entries_;
    std::size_t inSlots_ = 0;  // the first entries are in the slots, one each
    void Fill(const Slot& slot, const Entry& entry, Rect rect);
};

// A place of the stack: its click goes to EventNotices.
class EventNoticeSlot : public Script<EventNoticeSlot> {
public:
    SOLODEV_CLASS_NAME(EventNoticeSlot)
    std::size_t index = 0;
    void Click();
};

// Announces an event that matters: the text of a language key (its {0}, {1}, ... filled with `args`) as a marked
// line of the message log and as a notice. Returns the text.
std::string AnnounceEvent(const std::string& picture, const std::string& key, const std::vector<std::string>& args,
                          std::function<void()> open = {});
// A notice only, for an event whose line the log has already.
void ShowEventNotice(const std::string& picture, const std::string& text, std::function<void()> open = {});
// What a notice does when clicked: the same as a click on `button` (nothing once it cannot be clicked).
std::function<void()> PressOf(Button* button);
