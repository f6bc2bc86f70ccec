#include "app/ui/shenjiang_shop/ShenYouMainUI.h"

namespace ShenYouMainUI {
bool checkMianRed() {
    return false;
}
}  // namespace ShenYouMainUI
