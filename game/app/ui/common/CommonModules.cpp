// The modules of the common widgets as the runtime core loads them, registered from here so that the core
// includes nothing of the floors above it: "app/ui/CheckPageUI", "app/ui/CCScrollMenu",
// "app/ui/UIPageViewEx", "app/ui/UITableViewEx", "app/ui/SSPageView" (code only), "app/ui/common/SystemSetUp"
// (builds the settings for the channel and applies the stored states) and "app/ui/common/BarrageData" (the
// barrage's lanes and its message handler).

#include "app/ModuleRegistry.h"
#include "app/ui/common/BarrageData.h"
#include "app/ui/common/NoticeLayer.h"
#include "app/ui/common/SystemSetUp.h"
#include "app/ui/common/SystemSettings.h"

#include <tuple>

namespace {

// The windows register themselves from their own files; naming a function of each file keeps the linker
// from leaving those files out.
[[maybe_unused]] const auto kLinked =
    std::make_tuple(&NoticeLayer::noticeMarkup, &SettingKeFuUI::textId, &BarrageData::get);

}  // namespace

HG_REGISTER_MODULE("app/ui/CheckPageUI", nullptr);
HG_REGISTER_MODULE("app/ui/CCScrollMenu", nullptr);
HG_REGISTER_MODULE("app/ui/UIPageViewEx", nullptr);
HG_REGISTER_MODULE("app/ui/UITableViewEx", nullptr);
HG_REGISTER_MODULE("app/ui/SSPageView", nullptr);
HG_REGISTER_MODULE("app/ui/common/SystemSetUp", [] {
    SystemSettings::build();
    InitSystemSet();
});
HG_REGISTER_MODULE("app/ui/common/BarrageData", [] {
    BarrageData::get().init();
    registBarrageMsg();
});
