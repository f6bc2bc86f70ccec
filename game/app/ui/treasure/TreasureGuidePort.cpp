// Fills the guide's hooks that this feature owns, once, as the program starts.

#include "app/ui/guide/Guide.h"
#include "app/ui/treasure/TreasureComposeUI.h"

namespace {

[[maybe_unused]] const bool kGuideHooksInstalled = [] {
    GuideServices::get().treasureCanCompose = [] { return TreasureComposeUI::treasureIsCanCompose(); };
    return true;
}();

}  // namespace
