#pragma once

// Whether a hook still holds its neutral default: every lambda has a type of its own, so a hook holds the
// default exactly when its target is of the default's type. For the "not installed" report of each hook bag.
#define HG_NEUTRAL_HOOK(names, current, fresh, field)                       \
    do {                                                                    \
        if ((current).field.target_type() == (fresh).field.target_type()) { \
            (names).push_back(#field);                                      \
        }                                                                   \
    } while (false)
