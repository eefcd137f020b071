#include "game/core/message_log.h"

#include <cstdio>

#include "engine/platform.h"
#include "game/core/language.h"
#include "game/core/text_format.h"

namespace {
std::string Stamp() {
    const LocalTime now = LocalClock::Now();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "[%02d:%02d:%02d]", now.hour, now.minute, now.second);
    return buffer;
}
}  // namespace

const std::string& MSGcontroller::AddMsg(const std::string& content) {
    const std::size_t before = CurrentText.size();
    CurrentText += '\n';
    CurrentText += Stamp();
    CurrentText += content;
    entryLengths.push_back(CurrentText.size() - before);
    if (entryLengths.size() > kKeptEntries) {
        CurrentText.erase(0, entryLengths.front());
        entryLengths.pop_front();
    }
    RefreshText();
    return CurrentText;
}

void MSGcontroller::RefreshText() {
    if (MsgText) MsgText->text = CurrentText;
}

void LogMessage(const std::string& key, const std::vector<std::string>& args) {
    if (auto* log = MSGcontroller::Instance()) log->AddMsg(FormatMessage(LanguageController::GetLocalT(key), args));
}
