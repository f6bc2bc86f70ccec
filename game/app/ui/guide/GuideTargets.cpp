/*
 * Keeps the table from window and target name to the getter that finds the widget a guide step
 * points at, and reads the loosely typed arguments such getters receive. Registrations fill the
 * table through `add`; `find` looks a getter up and runs it on an open window, and the argument
 * readers fall back to a default instead of failing.
 */
#include "app/ui/guide/Guide.h"

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <map>
#include <utility>

// A fractional argument is cut toward zero, so 2.9 gives 2 and -2.9 gives -2. A missing index or a
// value of another kind gives the fallback.
std::int64_t GuideTargetArgs::integer(std::size_t index, std::int64_t fallback) const {
    if (index >= values_.size()) {
        return fallback;
    }
    if (const auto* whole = std::get_if<std::int64_t>(&values_[index])) {
        return *whole;
    }
    if (const auto* number = std::get_if<double>(&values_[index])) {
        return static_cast<std::int64_t>(*number);
    }
    return fallback;
}

bool GuideTargetArgs::flag(std::size_t index, bool fallback) const {
    if (index >= values_.size()) {
        return fallback;
    }
    if (const auto* value = std::get_if<bool>(&values_[index])) {
        return *value;
    }
    return fallback;
}

std::string GuideTargetArgs::text(std::size_t index, std::string fallback) const {
    if (index >= values_.size()) {
        return fallback;
    }
    if (const auto* value = std::get_if<std::string>(&values_[index])) {
        return *value;
    }
    return fallback;
}

namespace GuideTargets {
namespace {

using Registry = std::map<WindowId, std::map<std::string, Getter, std::less<>>>;

// The table is built on the first call, so registrations that run during static initialization do
// not depend on the order of source files.
Registry& registry() {
    // kept across resets: registrations made when the program or a module loads
    static Registry getters;
    return getters;
}

}  // namespace

// A second registration of the same window and name replaces the first. The constant result lets
// the call initialize a variable.
bool add(WindowId window, std::string name, Getter getter) {
    registry()[window][std::move(name)] = std::move(getter);
    return true;
}

bool has(WindowId window, std::string_view name) {
    const auto byWindow = registry().find(window);
    return byWindow != registry().end() && byWindow->second.find(name) != byWindow->second.end();
}

// Unlike `find`, a miss is not logged and gives an empty getter, which the caller has to test
// before calling.
Getter getter(WindowId window, std::string_view name) {
    const auto byWindow = registry().find(window);
    if (byWindow == registry().end()) {
        return {};
    }
    const auto found = byWindow->second.find(name);
    return found != byWindow->second.end() ? found->second : Getter{};
}

engine::Node* find(WindowId window, std::string_view name, GameUI& target, const GuideTargetArgs& args) {
    const auto byWindow = registry().find(window);
    if (byWindow == registry().end()) {
        engine::log::error("guide: window {} offers no guide targets (asked for {})", toInt(window), name);
        return nullptr;
    }
    const auto getter = byWindow->second.find(name);
    if (getter == byWindow->second.end()) {
        engine::log::error("guide: window {} has no guide target {}", toInt(window), name);
        return nullptr;
    }
    // Starts as null, so a getter that stops before it returns leaves null as the result.
    engine::Node* found = nullptr;
    engine::guardedCall("guide target", [&] { found = getter->second(target, args); });
    return found;
}

std::vector<std::string> names(WindowId window) {
    std::vector<std::string> result;
    const auto byWindow = registry().find(window);
    if (byWindow != registry().end()) {
        for (const auto& [name, getter] : byWindow->second) {
            result.push_back(name);
        }
    }
    return result;
}

}  // namespace GuideTargets
