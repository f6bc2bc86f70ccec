#include "app/ui/treasure/TreasureComposeUI.h"

namespace TreasureComposeUI {
namespace {

bool& lastShownComposable() {
    static bool composable = false;
    return composable;
}

}  // namespace

bool treasureIsCanCompose() {
    return lastShownComposable();
}

void setTreasureIsCanCompose(bool canCompose) {
    lastShownComposable() = canCompose;
}

}  // namespace TreasureComposeUI
