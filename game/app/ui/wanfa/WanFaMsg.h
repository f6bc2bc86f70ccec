#pragma once

#include "app/ui/wanfa/Wanfa.h"

#include <cstdint>

// The message module `wanfamsg`: the one handler of every ranking reply (`SC_GetSortData`, routed by its
// sort type to the feature that asked) and the star tower's messages, whose content it keeps in the star
// tower record (Wanfa.h) and announces to the star tower windows by events.
namespace WanFaMsg {

inline constexpr const char* kModule = "app/ui/wanfa/wanfamsg";

// Registers the handlers; a later registration of the same reply ids would replace them.
void onModuleLoad();

}  // namespace WanFaMsg
