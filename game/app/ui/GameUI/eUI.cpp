/*
 * Translates window ids to names and back through two hash maps, each built from kEUINames on its
 * first use and kept for the run. The int forms accept unlisted values: a miss gives an empty view
 * or nullopt, not an error.
 */
#include "app/ui/GameUI/eUI.h"

#include <string>
#include <unordered_map>

namespace {

const std::unordered_map<int, std::string_view>& namesById() {
    static const auto table = [] {
        std::unordered_map<int, std::string_view> byId;
        for (const eUIName& member : kEUINames) {
            // emplace keeps the first entry when two members share an id, so a later alias does
            // not replace the printed name.
            byId.emplace(toInt(member.id), member.name);
        }
        return byId;
    }();
    return table;
}

const std::unordered_map<std::string_view, eUI>& idsByName() {
    static const auto table = [] {
        std::unordered_map<std::string_view, eUI> byName;
        for (const eUIName& member : kEUINames) {
            byName.emplace(member.name, member.id);
        }
        return byName;
    }();
    return table;
}

}  // namespace

std::string_view eUIToString(int id) {
    const auto found = namesById().find(id);
    return found == namesById().end() ? std::string_view() : found->second;
}

std::string_view eUIToString(eUI id) {
    return eUIToString(toInt(id));
}

std::optional<eUI> eUIFromName(std::string_view name) {
    const auto found = idsByName().find(name);
    if (found == idsByName().end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<eUI> eUIFromInt(int id) {
    if (namesById().count(id) == 0) {
        return std::nullopt;
    }
    // The cast is reached only for a listed id, so an unnamed number does not become an eUI.
    return static_cast<eUI>(id);
}
