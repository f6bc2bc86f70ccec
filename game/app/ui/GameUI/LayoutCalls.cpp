/*
 * Passes layout loads on to the engine's loader and narrows a widget's touch events down to one
 * click callback.
 */
#include "app/ui/GameUI/LayoutCalls.h"

#include "app/ui/extends/UIExtends.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"

#include <utility>

namespace GlobalFun {

engine::Node::Ptr loadUI(const std::string& path, const std::function<void(engine::Node&)>& onNode) {
    engine::log::info("load ui{}", path);
    return engine::ui::LayoutLoader::load(path, onNode);
}

void BindClickEventWithCtrl(engine::ui::Widget* button, std::function<void()> fn) {
    if (button == nullptr) {
        return;
    }
    if (auto* pressable = dynamic_cast<engine::ui::Button*>(button)) {
        pressable->setPressedActionEnabled(true);
    }
    // An empty fn leaves the press zoom on but binds no touch handler, since calling an empty
    // std::function at the touch end would throw.
    if (!fn) {
        return;
    }
    UIExtends::onTouch(button, [fn = std::move(fn)](const UIExtends::TouchEvent& event) {
        if (event.name == "ended") {
            fn();
        }
    });
}

}  // namespace GlobalFun
