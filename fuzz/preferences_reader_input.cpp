/*
 * Loads arbitrary bytes as preferences, then checks that their written text is a JSON object of
 * declared members of the right kind, and that it loads and is written again identically.
 */
#include "preferences_reader_input.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/preferences.h"

std::string CheckPreferencesReaderInput(const uint8_t* data, size_t size) {
    // The result is ignored because refusing the input is allowed; the checks apply to whatever
    // the preferences hold afterwards.
    Preferences::LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = Preferences::Text();
    // Without exceptions, a failed parse gives a discarded value, which is_object() rejects too.
    const auto kept = nlohmann::json::parse(written, nullptr, false);
    if (!kept.is_object()) return "the preferences are written as no JSON object";
    for (const auto& [key, value] : kept.items()) {
        bool declared = false;
        for (const PreferenceMember& m : kPreferenceMembers)
            declared = declared || (key == m.key &&
                                    (m.kind == PreferenceKind::Bool ? value.is_boolean() : value.is_number_integer()));
        if (!declared) return "a member that is not declared (or not of its kind) is kept: " + key;
    }
    if (!Preferences::LoadText(written)) return "the written preferences do not read";
    if (Preferences::Text() != written) return "the written preferences do not read back the same";
    return "";
}
