// The time-stamped message log of the main screen. Each entry reads "\n[HH:mm:ss]text"; only the latest
// entries are kept, so a long session at the fastest speed costs as much per message as its first minute.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/widgets.h"

class MSGcontroller : public Singleton<MSGcontroller> {
public:
    SOLODEV_CLASS_NAME(MSGcontroller)

    static constexpr std::size_t kKeptEntries = 200;

    Text* MsgText = nullptr;  // where the log is shown; may be absent

    // Appends one stamped entry, shows the log and returns its whole (kept) text.
    const std::string& AddMsg(const std::string& content);
    // Shows the kept text in MsgText again.
    void RefreshText();

private:
    std::string CurrentText;               // the kept entries, oldest first
    std::deque<std::size_t> entryLengths;  // length of each kept entry inside CurrentText
};

// Adds the text of a language key to the log, its {0}, {1}, ... filled with `args` (nothing without a log).
void LogMessage(const std::string& key, const std::vector<std::string>& args = {});
