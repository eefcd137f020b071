#include "save_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/utf8.h"

namespace {

using Json = nlohmann::ordered_json;
using Warnings = std::vector<std::string>;

template <class T>
constexpr bool kIsMap = false;
template <class V>
constexpr bool kIsMap<std::optional<OrderedMap<V>>> = true;

// ---- Writing ----

void AppendIndent(std::string& out, int level) { out.append(static_cast<std::size_t>(level) * 2, ' '); }

void AppendString(std::string& out, const std::string& text) {
    // nlohmann escapes quotes, backslashes and control characters and leaves UTF-8 as it is;
    // a broken byte sequence (a strange typed name) is replaced rather than failing the save.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The shortest digits that read back to the same double or float, laid out as nlohmann's own dump
// does: plain notation for 1e-4 <= |x| < 1e15 with ".0" on whole numbers (100000.0), otherwise an
// exponent (1e+300, 1e-07).
template <class F>
void AppendNumber(std::string& out, F value) {
    // JSON has no infinity or NaN; null keeps the file readable (the field then loads its default).
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const char* exponentText = scientific.data() + scientific.find('e') + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    if (exponent < -4 || exponent > 14) {
        out += scientific;
        return;
    }
    end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
    const std::string_view fixed(buffer, static_cast<std::size_t>(end - buffer));
    out += fixed;
    if (fixed.find('.') == std::string_view::npos) out += ".0";
}

// Field names are plain identifiers and go out as they are; map keys are player data and are escaped.
void AppendKey(std::string& out, const char* fieldName) {
    out += '"';
    out += fieldName;
    out += '"';
}
void AppendKey(std::string& out, const std::string& mapKey) { AppendString(out, mapKey); }

template <class T>
void AppendValue(std::string& out, const T& value, int level);

// Writes {"key": value, ...} for the members that `forEach(member)` offers, as nlohmann's indented
// dump lays them out: one member per line, an empty object as {}.
template <class ForEach>
void AppendObject(std::string& out, int level, ForEach&& forEach) {
    out += '{';
    bool first = true;
    forEach([&](const auto& key, const auto& value) {
        out += first ? "\n" : ",\n";
        first = false;
        AppendIndent(out, level + 1);
        AppendKey(out, key);
        out += ": ";
        AppendValue(out, value, level + 1);
    });
    if (!first) {
        out += '\n';
        AppendIndent(out, level);
    }
    out += '}';
}

template <class T>
void AppendValue(std::string& out, const T& value, int level) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_same_v<T, NullableString>) {
        if (value)
            AppendString(out, *value);
        else
            out += "null";
    } else if constexpr (kIsMap<T>) {
        if (!value) {
            out += "null";
            return;
        }
        AppendObject(out, level, [&](auto&& member) {
            for (const auto& [key, entry] : *value) member(key, entry);
        });
    } else if constexpr (std::is_same_v<T, PlayerData::InfoList>) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += i == 0 ? "\n" : ",\n";
            AppendIndent(out, level + 1);
            AppendValue(out, value[i], level + 1);
        }
        if (!value.empty()) {
            out += '\n';
            AppendIndent(out, level);
        }
        out += ']';
    } else {
        static_assert(std::is_same_v<T, PlayerData::Info>);
        AppendObject(out, level, [&](auto&& member) {
            value.ForEachField([&](const char* name, const auto& field) { member(name, field); });
        });
    }
}

// ---- Reading ----

// A warning quotes at most this many characters of a value or a key: a hand-edited save may hold values
// nested thousands of levels deep or megabytes long, and the warning must stay short (and never recurse that
// deep).
constexpr std::size_t kPreviewChars = 40;
// A file with more bad values than this is summed up after the first ones.
constexpr std::size_t kMaxWarnings = 100;

// The record nests three levels deep (the archive's entries); anything nested deeper than this is cut off while
// parsing: containers at this depth are kept empty. Ordered objects copy their members when they grow, and a
// value nested tens of thousands of levels deep would be copied, and so overflow the stack, recursively.
constexpr int kMaxDepth = 64;

Json ParseBounded(std::string_view text, bool allowExceptions) {
    const Json::parser_callback_t cutDeepValues = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        return !opens || depth < kMaxDepth;
    };
    return Json::parse(text, cutDeepValues, allowExceptions);
}

std::string QuotedPreview(const std::string& text) {
    return Json(utf8::Shorten(text, kPreviewChars)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends the start of `j` as JSON text until `out` holds `limit` bytes or more. Every level of nesting adds at least
// one byte, so the recursion is never deeper than the limit.
void AppendPreview(std::string& out, const Json& j, std::size_t limit) {
    if (out.size() >= limit) return;
    if (j.is_string()) {
        out += QuotedPreview(j.get_ref<const std::string&>());
    } else if (j.is_object() || j.is_array()) {
        out += j.is_object() ? '{' : '[';
        for (auto it = j.begin(); it != j.end() && out.size() < limit; ++it) {
            if (it != j.begin()) out += ", ";
            if (j.is_object()) out += QuotedPreview(it.key()) + ": ";
            AppendPreview(out, *it, limit);
        }
        out += j.is_object() ? '}' : ']';
    } else {
        out += j.dump();
    }
}

std::string Describe(const Json& j) {
    std::string preview;
    AppendPreview(preview, j, kPreviewChars);
    return std::string(j.type_name()) + " " + utf8::Shorten(preview, kPreviewChars);
}

// Where a map entry is, with its key shortened.
std::string MapEntry(const std::string& where, const std::string& key) {
    return where + "[" + QuotedPreview(key) + "]";
}

void Warn(Warnings& warnings, std::string text) {
    if (warnings.size() <= kMaxWarnings) warnings.push_back(std::move(text));
}

// Adds a warning about a value of the wrong type and returns false.
bool Reject(Warnings& warnings, const std::string& where, const char* expected, const Json& found) {
    Warn(warnings, where + ": expected " + expected + ", found " + Describe(found) + ", not used");
    return false;
}

template <class Int>
bool FitsInteger(const Json& j, Int& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return false;
        out = static_cast<Int>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(v);
        return true;
    }
    return false;
}

template <class T>
bool ReadValue(const Json& j, T& out, const std::string& where, Warnings& warnings);

// Reads the members of `j` that name fields of `record`; unknown members are ignored.
template <class Record>
void ReadMembers(const Json& j, Record& record, const std::string& prefix, Warnings& warnings) {
    record.ForEachField([&](const char* name, auto& field) {
        const auto member = j.find(name);
        if (member != j.end()) ReadValue(*member, field, prefix + name, warnings);
    });
}

// Sets `out` from `j` when `j` has the right type; otherwise leaves it and adds a warning.
template <class T>
bool ReadValue(const Json& j, T& out, const std::string& where, Warnings& warnings) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Reject(warnings, where, "true or false", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!FitsInteger(j, out))
            return Reject(warnings, where, sizeof(T) == 4 ? "a 32-bit integer" : "a 64-bit integer", j);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) return Reject(warnings, where, "a number", j);
        out = j.get<double>();
    } else if constexpr (std::is_same_v<T, float>) {
        // Doubles up to half a step above the largest float still round to it.
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        constexpr double kRoundsToFloatMax = kFloatMax + 0x1p103;
        const double number = j.is_number() ? j.get<double>() : 0.0;
        if (!j.is_number() || std::abs(number) >= kRoundsToFloatMax)
            return Reject(warnings, where, "a number within float range", j);
        out = static_cast<float>(std::clamp(number, -kFloatMax, kFloatMax));
    } else if constexpr (std::is_same_v<T, NullableString>) {
        if (j.is_null())
            out.reset();
        else if (j.is_string())
            out = j.get<std::string>();
        else
            return Reject(warnings, where, "a string or null", j);
    } else if constexpr (kIsMap<T>) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_object()) return Reject(warnings, where, "an object or null", j);
        out.emplace();
        for (const auto& [key, entry] : j.items()) {
            typename T::value_type::value_type::second_type value{};
            if (ReadValue(entry, value, MapEntry(where, key), warnings)) (*out)[key] = value;
        }
    } else if constexpr (std::is_same_v<T, PlayerData::InfoList>) {
        if (!j.is_array()) return Reject(warnings, where, "an array", j);
        out.reserve(out.size() + j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string entryWhere = where + "[" + std::to_string(i) + "]";
            if (!j[i].is_object()) {
                Warn(warnings, entryWhere + ": expected an object, found " + Describe(j[i]) + "; skipped");
                continue;
            }
            ReadMembers(j[i], out.emplace_back(), entryWhere + ".", warnings);
        }
    } else {
        static_assert(sizeof(T) == 0, "no save-file reader for this field type");
    }
    return true;
}

// Calls fn(field) for the field called `name`; false when there is none.
template <class Record, class Fn>
bool WithField(Record& data, std::string_view name, Fn&& fn) {
    bool found = false;
    data.ForEachField([&](const char* fieldName, auto& field) {
        if (!found && name == fieldName) {
            found = true;
            fn(field);
        }
    });
    return found;
}

}  // namespace

std::string WriteSaveText(const PlayerData& data) {
    std::string out;
    out.reserve(8192 + data.mInfoList.size() * 320);
    AppendObject(out, 0, [&](auto&& member) {
        data.ForEachField([&](const char* name, const auto& field) { member(name, field); });
    });
    out += '\n';
    return out;
}

ReadReport ReadSaveText(std::string_view text, PlayerData& out) {
    ReadReport report;
    Json j;
    try {
        j = ParseBounded(text, true);
    } catch (const Json::exception& e) {
        // Syntax errors, numbers beyond a double, broken UTF-8: whatever the library refuses makes the file broken.
        report.error = std::string("not valid JSON: ") + e.what();
        return report;
    }
    if (!j.is_object()) {
        report.error = std::string("the file holds a JSON ") + j.type_name() + ", not an object";
        return report;
    }
    ReadMembers(j, out, "", report.warnings);
    if (report.warnings.size() > kMaxWarnings)
        report.warnings.back() = "... and more values that could not be used (only the first ones are listed)";
    report.ok = true;
    return report;
}

std::string FieldValueText(const PlayerData& data, std::string_view field, bool* found) {
    std::string text;
    const bool exists = WithField(data, field, [&](const auto& value) { AppendValue(text, value, 0); });
    if (found) *found = exists;
    return text;
}

bool SetFieldFromText(PlayerData& data, std::string_view field, std::string_view valueText, std::string* error) {
    std::string problem;
    const bool exists = WithField(data, field, [&](auto& value) {
        using T = std::decay_t<decltype(value)>;
        const Json j = ParseBounded(valueText, false);
        if constexpr (std::is_same_v<T, NullableString>) {
            if (!j.is_string() && !j.is_null()) {
                value = std::string(valueText);  // a bare word
                return;
            }
        }
        if (j.is_discarded()) {
            problem = std::string(field) + ": \"" + utf8::Shorten(valueText, kPreviewChars) + "\" is not a valid value";
            return;
        }
        T parsed{};
        Warnings warnings;
        if (ReadValue(j, parsed, std::string(field), warnings) && warnings.empty()) {
            value = std::move(parsed);
        } else {
            problem = warnings.front();
        }
    });
    if (!exists) problem = "no field called \"" + std::string(field) + "\"";
    if (error) *error = problem;
    return problem.empty();
}

std::vector<std::string> FieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        PlayerData().ForEachField([&](const char* name, const auto&) { list.emplace_back(name); });
        return list;
    }();
    return names;
}
