#pragma once

#include "app/global/PortSetMaker.h"
#include "app/scene/HookReport.h"

#include "engine/base/StateReset.h"

#define HG_PORT_SET_ID_INNER(count) kPortSetReported##count
#define HG_PORT_SET_ID(count) HG_PORT_SET_ID_INNER(count)
// Names the set's unset ports in the start-up check.
#define HG_PORT_SET_REPORT(name, accessor)                                                        \
    namespace {                                                                                   \
    [[maybe_unused]] const bool HG_PORT_SET_ID(__COUNTER__) = ::HookReport::addHookBag(name, [] { \
        return accessor().neutral();                                                              \
    });                                                                                           \
    }                                                                                             \
    static_assert(true, "HG_PORT_SET_REPORT ends with a semicolon")

// A port set whose owners fill it once, as the program starts, in its source and namespace: the one instance
// `Set& accessor()` labelled `what[, verb]` and named `report` in the start-up check. It is never reset: a
// reset would leave it empty for good.
#define HG_STARTUP_PORT_SET(Set, accessor, report, ...) \
    HG_PORT_SET(Set, accessor, __VA_ARGS__);            \
    HG_PORT_SET_REPORT(report, accessor)

// A feature's port set in its source, in its namespace: as above, and back at its defaults when the account's
// state is reset (its owner fills it again as it loads).
#define HG_FEATURE_PORT_SET(Set, accessor, report, ...)      \
    HG_STARTUP_PORT_SET(Set, accessor, report, __VA_ARGS__); \
    HG_REGISTER_STATE(report, [] { accessor().reset(); })
