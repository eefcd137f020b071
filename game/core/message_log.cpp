/*
 * Adds each stamped message to one kept text and folds it into the panel's lines, once for the
 * full view and, unless it is routine, once for the view without routine lines. Each view tracks
 * the byte length its text should have, and while the shown panel matches that length only its
 * ends are edited. Otherwise, or when the view is switched, the panel's text is built again from
 * the lines.
 */
#include "game/core/message_log.h"

#include <cstdio>

#include "engine/platform.h"
#include "engine/preferences.h"
#include "game/core/controller_call.h"
#include "game/core/language.h"
#include "game/core/text_format.h"

namespace {
constexpr const char* kHideRoutineKey = "log.hideRoutine";

std::string Stamp() {
    const LocalTime now = LocalClock::Now();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "[%02d:%02d:%02d]", now.hour, now.minute, now.second);
    return buffer;
}
}  // namespace

// Must count exactly the bytes AppendTo writes, the 1 being its newline, because the panel's text
// is cut by this number.
std::size_t MSGcontroller::Line::Length() const {
    return 1 + stamp.size() + content.size() +
           (count > 1 ? Tr("Core_LogRepeat").size() + std::to_string(count).size() : 0);
}

void MSGcontroller::Line::AppendTo(std::string& out) const {
    out += '\n';
    out += stamp;
    out += content;
    if (count > 1) {
        out += Tr("Core_LogRepeat");  // before the count of a message repeated
        out += std::to_string(count);
    }
}

std::string* MSGcontroller::TextOf(View& view) {
    // The panel's text changes at its ends only, unless something else wrote it.
    return &view == &Shown() && MsgText && MsgText->text.size() == view.length ? &MsgText->text : nullptr;
}

std::string_view MSGcontroller::AddMsg(const std::string& content, LogKind kind) {
    const std::string stamp = Stamp();
    // The mark becomes part of the content, so an important message does not fold into an ordinary
    // one with the same words.
    const std::string shown = kind == LogKind::Important ? kImportantMark + content : content;
    const std::size_t before = entries.size();
    entries += '\n';
    entries += stamp;
    entries += shown;
    Add(all_, stamp, shown, entries.size() - before);
    if (kind != LogKind::Routine) Add(events_, stamp, shown, 0);
    return LogText();
}

void MSGcontroller::Add(View& view, const std::string& stamp, const std::string& content, std::size_t entryBytes) {
    std::string* text = TextOf(view);
    // Compares with this view's own last line: "Hi", a routine line, "Hi" gives three lines in the
    // full view but one with count 2 in the other.
    if (!view.lines.empty() && view.lines.back().content == content) {
        // The old line's length comes off before its count changes, since the count is part of
        // that length.
        view.length -= view.lines.back().Length();
        if (text) text->resize(view.length);
        view.lines.back().stamp = stamp;
        view.lines.back().count += 1;
        // A run keeps the bytes of all its entries: "Hi" three times is 3 * (1 + 10 + 2) = 39.
        if (&view == &all_) view.entryBytes.back() += entryBytes;
    } else {
        view.lines.push_back({stamp, content});
        if (&view == &all_) view.entryBytes.push_back(entryBytes);
    }
    view.length += view.lines.back().Length();
    if (text) view.lines.back().AppendTo(*text);
    if (view.lines.size() > kKeptLines) DropOldestLine(view);
    if (!text && &view == &Shown()) RefreshText();
}

void MSGcontroller::DropOldestLine(View& view) {
    if (&view == &all_) {
        entriesFrom += view.entryBytes.front();
        view.entryBytes.pop_front();
        // With 1000 bytes still kept, the cut waits until more than 4000 dropped bytes lie before
        // them.
        if (entriesFrom > 4 * (entries.size() - entriesFrom)) {  // now and then, so the cut costs little per entry
            entries.erase(0, entriesFrom);
            entriesFrom = 0;
        }
    }
    // Measure and cut the text before view.length changes, or TextOf would no longer recognise the
    // panel's text.
    const std::size_t length = view.lines.front().Length();
    if (std::string* text = TextOf(view)) text->erase(0, length);
    view.length -= length;
    view.lines.pop_front();
}

void MSGcontroller::RefreshText() {
    if (!MsgText) return;
    View& view = Shown();
    MsgText->text.clear();
    for (const Line& line : view.lines) line.AppendTo(MsgText->text);
    view.length = MsgText->text.size();
}

void MSGcontroller::HideRoutineLines(bool hide) {
    if (hide != routineHidden_) {
        routineHidden_ = hide;
        RefreshText();
    }
    if (hideRoutine && hideRoutine->isOn() != hide) hideRoutine->SetIsOnWithoutNotify(hide);
    if (Preferences::GetBool(kHideRoutineKey, false) != hide) {
        Preferences::SetBool(kHideRoutineKey, hide);
        Preferences::Save();
    }
}

void MSGcontroller::Start() { HideRoutineLines(Preferences::GetBool(kHideRoutineKey, false)); }

void LogMessage(const std::string& key, const std::vector<std::string>& args, LogKind kind) {
    With<MSGcontroller>([&](auto& log) { log.AddMsg(FormatMessage(LanguageController::GetLocalT(key), args), kind); });
}
