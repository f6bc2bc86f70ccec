#include "app/ui/activityNotice/ActivityNoticeData.h"

#include "engine/base/Log.h"

namespace ActivityNoticeData {
void checkIsCanShowUI() {
    engine::log::debug("activity notice board: not built yet, nothing is due");
}
}  // namespace ActivityNoticeData
