#pragma once

#include "app/ui/GameUI.h"

#include <string_view>
#include <typeinfo>

// For a window whose callers do not all pass its `Args` yet: the struct (or the defaults for a request
// without values) as readArgs gives it, and positional values through the window's own reader. Drop the
// reader once every caller passes the struct.
template <class Args, class Reader>
Args argsOrPositional(const UIArgs& args, std::string_view window, Reader positional) {
    if (args.empty() || (args.size() == 1 && args.has(0) && args.raw(0).type() == typeid(Args))) {
        return windowArgs<Args>(args, window);
    }
    return positional(args);
}
