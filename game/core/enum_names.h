// Enumerations whose display names are their enumerators' identifiers: a table of (value, name) pairs and the
// two lookups through it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

template <class E, std::size_t N>
using EnumNames = std::array<std::pair<E, const char*>, N>;

// The name of the value, or "" for a value outside the table.
template <class E, std::size_t N>
std::string NameIn(const EnumNames<E, N>& table, E value) {
    for (auto& [e, name] : table)
        if (e == value) return name;
    return {};
}

template <class E, std::size_t N>
std::optional<E> ValueNamed(const EnumNames<E, N>& table, const std::string& name) {
    for (auto& [e, n] : table)
        if (name == n) return e;
    return std::nullopt;
}
