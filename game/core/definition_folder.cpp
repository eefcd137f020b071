/*
 * Words the messages about definition files and reads single members out of their JSON. The three
 * readers share one contract: a missing member and one of the wrong type both give nothing,
 * without throwing, so a parser can turn down the file on either.
 */
#include "game/core/definition_folder.h"

#include <cmath>

#include "engine/log.h"
#include "engine/platform.h"

namespace definitions {

std::string FileName(const std::string& folder, const TextAsset& asset) {
    return "Resources/" + folder + "/" + asset.name;
}

void WarnLeftOut(const std::string& file, const std::string& what, const std::string& shape) {
    Debug::LogWarning(file + " is not a valid " + what + " definition " + shape + "; left out");
}

// Load compares each new definition with those already kept, so firstFile is the earlier one in
// file-name order.
void ReportDuplicate(const std::string& file, const std::string& what, const std::string& key,
                     const std::string& firstFile) {
    Application::ReportFatal(file + " defines the " + what + " key \"" + key + "\" that " + firstFile +
                             " already defines; every " + what + " needs its own key.");
}

std::optional<std::string> Text(const nlohmann::json& object, const char* member) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<int> WholeNumber(const nlohmann::json& object, const char* member) {
    auto it = object.find(member);
    // A value written as 3.0 is a float to the JSON library and gives nothing here.
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<long long>();
    // Checked while still 64 bits wide, because the cast below would alter a larger value:
    // 3000000000 gives nothing.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> Number(const nlohmann::json& object, const char* member) {
    auto it = object.find(member);
    // Integers pass too, so 3 reads as 3.0.
    if (it == object.end() || !it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace definitions
