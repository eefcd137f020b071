// Reading a folder of definition assets (Resources/<folder>, one JSON object per file, in file-name order).
// A file that does not read as a definition is left out with a warning; a key that two files define stops
// start-up with a message naming both files, since the catalogue cannot hold both.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bounded_json.h"
#include "engine/resources.h"

namespace definitions {

// "Resources/<folder>/<name>", as the messages name a file.
std::string FileName(const std::string& folder, const TextAsset& asset);
// Logs that `file` is no `what` definition of the given shape and is left out.
void WarnLeftOut(const std::string& file, const std::string& what, const std::string& shape);
// Stops start-up: `file` defines the key `key` that `firstFile` already defines.
void ReportDuplicate(const std::string& file, const std::string& what, const std::string& key,
                     const std::string& firstFile);

// A member of the given JSON type, or nothing.
std::optional<std::string> Text(const nlohmann::json& object, const char* member);
std::optional<int> WholeNumber(const nlohmann::json& object, const char* member);
// A finite number of any size (1e20 as well as 3).
std::optional<double> Number(const nlohmann::json& object, const char* member);

// Every definition of the folder in file-name order. `parse(json, file)` gives std::optional<Def> (nothing:
// not a definition, left out); `keyOf(def)` its key. Nothing is returned after a key defined twice.
template <class Def, class Parse, class KeyOf>
std::optional<std::vector<Def>> Load(const std::string& folder, const std::string& what, const std::string& shape,
                                     Parse&& parse, KeyOf&& keyOf) {
    std::vector<Def> list;
    std::vector<std::string> files;
    for (const TextAsset& asset : Resources::LoadAllText(folder)) {
        const std::string file = FileName(folder, asset);
        const auto json = bounded_json::Parse<nlohmann::json>(asset.text);
        std::optional<Def> def;
        if (json.is_object()) def = parse(json, file);
        if (!def) {
            WarnLeftOut(file, what, shape);
            continue;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (keyOf(list[i]) == keyOf(*def)) {
                ReportDuplicate(file, what, keyOf(*def), files[i]);
                return std::nullopt;
            }
        }
        list.push_back(std::move(*def));
        files.push_back(file);
    }
    return list;
}

}  // namespace definitions
