#include "app/ui/GameUI/WindowId.h"

#include "app/ModuleRegistry.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Built on first use, so that it exists before the first registration of any unit runs.
std::vector<WindowName>& table() {
    // kept across resets: registrations made when the program or a module loads
    static std::vector<WindowName> ids;
    return ids;
}

// The lookups, built once the start's registrations are over; rebuilt if a later one came.
struct Lookups {
    std::unordered_map<int, std::string_view> names;
    std::unordered_map<std::string_view, WindowId> byName;
    std::size_t seen = 0;
};

const Lookups& lookups() {
    // kept across resets: built from the registrations, rebuilt when one more came
    static Lookups built;
    const std::span<const WindowName> ids = WindowIds::gathered();
    if (built.seen != ids.size()) {
        built.names.clear();
        built.byName.clear();
        for (const WindowName& id : ids) {
            built.names.emplace(toInt(id.id), id.name);
            built.byName.emplace(id.name, id.id);
        }
        built.seen = ids.size();
    }
    return built;
}

}  // namespace

namespace WindowIds {

Registration::Registration(WindowId id, std::string_view name) {
    std::vector<WindowName>& ids = table();
    const auto at = std::ranges::upper_bound(ids, name, {}, &WindowName::name);
    ids.insert(at, WindowName{id, name});
}

std::span<const WindowName> gathered() {
    return table();
}

bool checkWindowIds(std::span<const WindowName> ids) {
    std::unordered_set<int> seen;
    bool unique = true;
    for (const WindowName& id : ids) {
        if (!seen.insert(toInt(id.id)).second) {
            engine::log::info("repeatWindowId: {}", toInt(id.id));
            unique = false;
        }
    }
    return unique;
}

}  // namespace WindowIds

std::string_view eUIToString(int id) {
    const auto found = lookups().names.find(id);
    return found == lookups().names.end() ? std::string_view() : found->second;
}

std::string_view eUIToString(WindowId id) {
    return eUIToString(toInt(id));
}

std::optional<WindowId> eUIFromName(std::string_view name) {
    const auto found = lookups().byName.find(name);
    if (found == lookups().byName.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<WindowId> eUIFromInt(int id) {
    if (lookups().names.count(id) == 0) {
        return std::nullopt;
    }
    return static_cast<WindowId>(id);
}

// The window floor's module: every window id has joined the table by now, so a number given twice stops the
// start here.
HG_REGISTER_MODULE("app/ui/GameUI", [] {
    if (!WindowIds::checkWindowIds(WindowIds::gathered())) {
        throw engine::ScriptError("two window ids share a number");
    }
});
