#include "game/core/message_log.h"

#include <cstdio>
#include <cstring>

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

std::size_t MSGcontroller::Line::Length() const {
    return 1 + stamp.size() + content.size() + (count > 1 ? std::strlen("×") + std::to_string(count).size() : 0);
}

void MSGcontroller::Line::AppendTo(std::string& out) const {
    out += '\n';
    out += stamp;
    out += content;
    if (count > 1) {
        out += "×";
        out += std::to_string(count);
    }
}

std::string_view MSGcontroller::AddMsg(const std::string& content) {
    const std::string stamp = Stamp();
    const std::size_t before = entries.size();
    entries += '\n';
    entries += stamp;
    entries += content;
    entryLengths.push_back(entries.size() - before);

    // The panel's text changes at its ends only, unless something else wrote it.
    std::string* panel = MsgText && MsgText->text.size() == shownLength ? &MsgText->text : nullptr;
    if (!lines.empty() && lines.back().content == content) {
        shownLength -= lines.back().Length();
        if (panel) panel->resize(shownLength);
        lines.back().stamp = stamp;
        lines.back().count += 1;
    } else {
        lines.push_back({stamp, content});
    }
    shownLength += lines.back().Length();
    if (panel) lines.back().AppendTo(*panel);
    if (lines.size() > kKeptLines) DropOldestLine();
    if (!panel) RefreshText();
    return LogText();
}

void MSGcontroller::DropOldestLine() {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < lines.front().count; ++i) {
        bytes += entryLengths.front();
        entryLengths.pop_front();
    }
    entriesFrom += bytes;
    if (entriesFrom > 4 * (entries.size() - entriesFrom)) {  // now and then, so the cut costs little per entry
        entries.erase(0, entriesFrom);
        entriesFrom = 0;
    }
    const std::size_t length = lines.front().Length();
    if (MsgText && MsgText->text.size() == shownLength) MsgText->text.erase(0, length);
    shownLength -= length;
    lines.pop_front();
}

void MSGcontroller::RefreshText() {
    if (!MsgText) return;
    MsgText->text.clear();
    for (const Line& line : lines) line.AppendTo(MsgText->text);
}

void LogMessage(const std::string& key, const std::vector<std::string>& args) {
    if (auto* log = MSGcontroller::Instance()) log->AddMsg(FormatMessage(LanguageController::GetLocalT(key), args));
}
