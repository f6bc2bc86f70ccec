#include "app/ui/common/CommonModules.h"

#include "app/ModuleRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/common/BarrageData.h"
#include "app/ui/common/NoticeLayer.h"
#include "app/ui/common/SystemSetUp.h"
#include "app/ui/common/SystemSettings.h"

#include <tuple>

namespace CommonModules {

void install() {
    // The windows register themselves from their own files; naming a function of each file keeps the
    // linker from leaving those files out of the static library's users.
    [[maybe_unused]] static const auto linked =
        std::make_tuple(&NoticeLayer::noticeMarkup, &SettingKeFuUI::textId, &BarrageData::get);
    GlobalFun::initServerTimeZone();
    for (const char* path : {"app/ui/CheckPageUI", "app/ui/CCScrollMenu", "app/ui/UIPageViewEx",
                             "app/ui/UITableViewEx", "app/ui/SSPageView"}) {
        ModuleRegistry::add(path, nullptr);
    }
    ModuleRegistry::add("app/ui/common/SystemSetUp", [] {
        SystemSettings::build();
        InitSystemSet();
    });
    ModuleRegistry::add("app/ui/common/BarrageData", [] {
        BarrageData::get().init();
        registBarrageMsg();
    });
}

}  // namespace CommonModules
