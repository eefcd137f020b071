// The time-stamped message log of the main screen. Each entry reads "\n[HH:mm:ss]text". The panel shows a run
// of identical messages once, with the latest stamp and a count ("存档完成。×3"); only its latest lines are
// kept, so a long session at the fastest speed costs as much per message as its first minute: an entry changes
// the ends of the texts, never copies them whole.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"

class MSGcontroller : public Singleton<MSGcontroller> {
public:
    SOLODEV_CLASS_NAME(MSGcontroller)

    static constexpr std::size_t kKeptLines = 200;

    Text* MsgText = nullptr;  // where the log is shown; may be absent

    // Appends one stamped entry, shows the log and returns its whole (kept) text (valid until the next entry).
    std::string_view AddMsg(const std::string& content);
    // Shows the kept log in MsgText again.
    void RefreshText();
    // Every kept entry, stamped, oldest first (the panel shows runs of one message once).
    std::string_view LogText() const { return std::string_view(entries).substr(entriesFrom); }

private:
    // One line of the panel: a run of identical entries.
    struct Line {
        std::string stamp, content;
        std::size_t count = 1;
        void AppendTo(std::string& out) const;
        std::size_t Length() const;
    };
    void DropOldestLine();

    std::string entries;                   // the kept entries from `entriesFrom` on, oldest first
    std::size_t entriesFrom = 0;           // what lies before was dropped (cut off now and then, not every time)
    std::deque<std::size_t> entryLengths;  // length of each kept entry
    std::deque<Line> lines;                // the kept entries as the panel shows them
    std::size_t shownLength = 0;           // length of the panel's text, made of `lines`
};

// Adds the text of a language key to the log, its {0}, {1}, ... filled with `args` (nothing without a log).
void LogMessage(const std::string& key, const std::vector<std::string>& args = {});
