#include "app/ui/common/ActivityPagePorts.h"

#include "app/global/HookBag.h"
#include "app/scene/HookReport.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/StateReset.h"
#include "engine/ui/Layout.h"

namespace ActivityPagePorts {
namespace {

GameUI& detachedHost() {
    static const std::shared_ptr<GameUI> window = std::make_shared<GameUI>();
    return *window;
}

constexpr hookbag::Label kLabel{"activity page port", "filled"};
constexpr auto kFields =
    HG_HOOK_FIELDS(Ports, regPage, addOneToList, updateTipInfo, updateTipList, goEvent, host, loadInto);

Ports defaults() {
    Ports ports = kFields.unset(kLabel);
    ports.host = []() -> GameUI& {
        kLabel.say("host");
        return detachedHost();
    };
    ports.loadInto = [](engine::ui::Layout& page, const std::string& layout) {
        kLabel.say("loadInto");
        return WidgetBinder(detachedHost(), page, layout, false);
    };
    return ports;
}

}  // namespace

Ports& ports() {
    static Ports ports = defaults();
    return ports;
}

std::vector<std::string> neutralPorts() {
    return kFields.neutral(ports(), defaults());
}

}  // namespace ActivityPagePorts

HG_HOOK_BAG_REPORT("ActivityPagePorts", ActivityPagePorts::neutralPorts);

HG_REGISTER_STATE("ActivityPagePorts", [] { ActivityPagePorts::ports() = ActivityPagePorts::defaults(); });
