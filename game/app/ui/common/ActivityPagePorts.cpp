#include "app/ui/common/ActivityPagePorts.h"

#include "app/global/HookDefaults.h"
#include "app/scene/HookReport.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/ui/Layout.h"

namespace ActivityPagePorts {
namespace {

// Says which port nobody filled; the start-up check names it as well.
void unset(const char* name) {
    engine::log::error("activity page port {} is not filled", name);
}

GameUI& detachedHost() {
    static const std::shared_ptr<GameUI> window = std::make_shared<GameUI>();
    return *window;
}

Ports defaults() {
    Ports ports;
    ports.regPage = [](ActivityType, ActivityPageCreate, std::int64_t, std::string, ActivityUpdateFunc,
                       bool) { unset("regPage"); };
    ports.addOneToList = [](ActivityType) { unset("addOneToList"); };
    ports.updateTipInfo = [](std::int64_t, bool) { unset("updateTipInfo"); };
    ports.updateTipList = [](std::int64_t) { unset("updateTipList"); };
    ports.goEvent = [](const pkt::ActivityOneItem*) { unset("goEvent"); };
    ports.host = []() -> GameUI& {
        unset("host");
        return detachedHost();
    };
    ports.loadInto = [](engine::ui::Layout& page, const std::string& layout) {
        unset("loadInto");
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
    const Ports fresh = defaults();
    const Ports& current = ports();
    std::vector<std::string> names;
    HG_NEUTRAL_HOOK(names, current, fresh, regPage);
    HG_NEUTRAL_HOOK(names, current, fresh, addOneToList);
    HG_NEUTRAL_HOOK(names, current, fresh, updateTipInfo);
    HG_NEUTRAL_HOOK(names, current, fresh, updateTipList);
    HG_NEUTRAL_HOOK(names, current, fresh, goEvent);
    HG_NEUTRAL_HOOK(names, current, fresh, host);
    HG_NEUTRAL_HOOK(names, current, fresh, loadInto);
    return names;
}

}  // namespace ActivityPagePorts

[[maybe_unused]] static const bool kActivityPagePortsReported =
    HookReport::addHookBag("ActivityPagePorts", &ActivityPagePorts::neutralPorts);

HG_REGISTER_STATE("ActivityPagePorts", [] { ActivityPagePorts::ports() = ActivityPagePorts::defaults(); });
