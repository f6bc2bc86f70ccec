#include "app/ui/common/ActivityPagePorts.h"

#include "app/scene/PortSetRegistration.h"
#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/Layout.h"

namespace ActivityPagePorts {
namespace {

GameUI& detachedHost() {
    static const std::shared_ptr<GameUI> window = std::make_shared<GameUI>();
    return *window;
}

constexpr hookbag::Label kLabel{"activity page port", "filled"};

}  // namespace

// A page asks for its host and layout before the activity window is there: a detached stand-in answers.
void Ports::defaults() {
    host = []() -> GameUI& {
        kLabel.say("host");
        return detachedHost();
    };
    loadInto = [](engine::ui::Layout& page, const std::string& layout) {
        kLabel.say("loadInto");
        return WidgetBinder(detachedHost(), page, layout, false);
    };
}

HG_FEATURE_PORT_SET(Ports, ports, "ActivityPagePorts", kLabel.what, kLabel.verb);

}  // namespace ActivityPagePorts
