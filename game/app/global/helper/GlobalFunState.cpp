/*
 * Clears the cached time formats and restores the default server UTC offset.
 */
#include "app/global/helper/GlobalFunState.h"

#include "app/global/helper/TimeFormats.h"

namespace GlobalFun {

void resetHelperState() {
    resetTimeFormatCaches();
    setServerUtcOffset(kDefaultServerUtcOffset);
}

}  // namespace GlobalFun
