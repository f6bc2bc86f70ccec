/*
 * Reports no red point to its callers, whatever the game state.
 */
#include "app/global/helper/standins/ShenYouMainUI.h"

namespace ShenYouMainUI {
bool checkMianRed() {
    return false;
}
}  // namespace ShenYouMainUI
