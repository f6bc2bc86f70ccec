#include "app/ui/shouzuruqing/MoShenInfoDialog.h"

#include "app/global/helper/TimeFormats.h"

namespace MoShenInfoDialog {

std::optional<int> isSpecialTime() {
    const int hour = GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
    if (hour == 12 || hour == 13) {
        return 1;
    }
    if (hour == 18 || hour == 19) {
        return 2;
    }
    return std::nullopt;
}

}  // namespace MoShenInfoDialog
