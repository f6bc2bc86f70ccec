#pragma once

#include "app/global/HookBag.h"

// What a port set's own source needs to make its one instance. Kept apart from HookBag.h, which every header
// that declares a set includes, so that a change here rebuilds only the sets' sources.
namespace hookbag {

// Ports whose neutral answer is what the caller expects before the owner loads: no error line.
template <class... Hooks>
void quiet(Hooks&... hooks) {
    (unset(hooks, kQuiet, ""), ...);
}

// The one instance of a set, labelled and at its defaults.
template <class Set>
Set& madeOnce(const Label& label) {
    // kept across resets: the port sets' machinery: each set is made once and reset by its registration
    static Set& set = [&label]() -> Set& {
        static Set made;
        PortSet::building() = nullptr;
        made.setLabel(label);
        made.reset();
        return made;
    }();
    return set;
}

}  // namespace hookbag

// In the set's source, in its namespace: `Set& accessor()`, the one instance, with the label given as
// `what[, verb]` (none: the unset ports answer silently).
#define HG_PORT_SET(Set, accessor, ...)                                 \
    Set& accessor() {                                                   \
        return ::hookbag::madeOnce<Set>(::hookbag::Label{__VA_ARGS__}); \
    }                                                                   \
    static_assert(true, "HG_PORT_SET ends with a semicolon")
