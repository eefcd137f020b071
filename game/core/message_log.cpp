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

std::string MSGcontroller::Line::Text() const {
    return "\n" + stamp + content + (count > 1 ? "×" + std::to_string(count) : std::string());
}

const std::string& MSGcontroller::AddMsg(const std::string& content) {
    const std::string stamp = Stamp();
    const std::size_t before = CurrentText.size();
    CurrentText += '\n';
    CurrentText += stamp;
    CurrentText += content;
    entryLengths.push_back(CurrentText.size() - before);

    if (!lines.empty() && lines.back().content == content) {
        shown.erase(shown.size() - lines.back().Text().size());
        lines.back().stamp = stamp;
        lines.back().count += 1;
    } else {
        lines.push_back({stamp, content});
    }
    shown += lines.back().Text();
    if (lines.size() > kKeptLines) DropOldestLine();
    RefreshText();
    return CurrentText;
}

void MSGcontroller::DropOldestLine() {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < lines.front().count; ++i) {
        bytes += entryLengths.front();
        entryLengths.pop_front();
    }
    CurrentText.erase(0, bytes);
    shown.erase(0, lines.front().Text().size());
    lines.pop_front();
}

void MSGcontroller::RefreshText() {
    if (MsgText) MsgText->text = shown;
}

void LogMessage(const std::string& key, const std::vector<std::string>& args) {
    if (auto* log = MSGcontroller::Instance()) log->AddMsg(FormatMessage(LanguageController::GetLocalT(key), args));
}
