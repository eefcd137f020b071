// The time-stamped message log of the main screen. Each entry reads "\n[HH:mm:ss]text". The panel shows a run
// of identical messages once, with the latest stamp and a count ("Game saved. ×3"); only its latest lines are
// kept, so a long session at the fastest speed costs as much per message as its first minute: an entry changes
// the ends of the texts, never copies them whole.
//
// Lines are of three kinds: routine (the hour of the clock, the saves), which one toggle of the panel hides;
// ordinary ones; and the important events, which carry a mark ("★ ") so that they stand out. With the routine
// lines hidden the panel keeps its own window of the latest other lines, so at the fastest speed the events
// stay in view far longer than among the hours.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"

enum class LogKind { Routine, Normal, Important };

class MSGcontroller : public Singleton<MSGcontroller> {
public:
    SOLODEV_CLASS_NAME(MSGcontroller)

    static constexpr std::size_t kKeptLines = 200;  // of each of the two views
    static constexpr const char* kImportantMark = "★ ";

    Text* MsgText = nullptr;        // where the log is shown; may be absent
    Toggle* hideRoutine = nullptr;  // the panel's toggle, on while the routine lines are hidden

    // Appends one stamped entry, shows the log and returns its whole (kept) text (valid until the next entry).
    std::string_view AddMsg(const std::string& content, LogKind kind = LogKind::Normal);
    // Shows the kept log in MsgText again.
    void RefreshText();
    // Every kept entry, stamped, oldest first (the panel shows runs of one message once).
    std::string_view LogText() const { return std::string_view(entries).substr(entriesFrom); }

    // The panel's toggle: hides or shows the routine lines; the choice is kept in the preferences.
    void HideRoutineLines(bool hide);
    bool routineHidden() const { return routineHidden_; }
    void Start() override;  // the choice kept from an earlier visit

private:
    // One line of the panel: a run of identical entries.
    struct Line {
        std::string stamp, content;
        std::size_t count = 1;
        void AppendTo(std::string& out) const;
        std::size_t Length() const;
    };
    // The lines of one way of showing the log; the panel's text is made of those of the view it shows (the other
    // view's text is made when the toggle shows it).
    struct View {
        std::deque<Line> lines;
        std::deque<std::size_t> entryBytes;  // of `entries`, per line (the full view only)
        std::size_t length = 0;              // of the text made of `lines`
    };
    View& Shown() { return routineHidden_ ? events_ : all_; }
    void Add(View& view, const std::string& stamp, const std::string& content, std::size_t entryBytes);
    void DropOldestLine(View& view);
    // The panel's text while it shows the view and nothing else wrote it, else nullptr.
    std::string* TextOf(View& view);

    std::string entries;          // the kept entries from `entriesFrom` on, oldest first
    std::size_t entriesFrom = 0;  // what lies before was dropped (cut off now and then, not every time)
    View all_, events_;           // every line; every line but the routine ones
    bool routineHidden_ = false;
};

// Adds the text of a language key to the log, its {0}, {1}, ... filled with `args` (nothing without a log).
void LogMessage(const std::string& key, const std::vector<std::string>& args = {}, LogKind kind = LogKind::Normal);
