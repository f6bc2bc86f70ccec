#include "app/ui/GameUI/WidgetBinder.h"

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/LayoutCalls.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

#include <utility>

WidgetBinder::WidgetBinder(GameUI& window, engine::Node& root, std::string layout, bool loaded)
    : window_(&window), root_(&root), layout_(std::move(layout)), loaded_(loaded) {}

engine::Node* WidgetBinder::lookup(std::string_view name) const {
    // The root itself is tried first for a lone step: "//Panel_a" can match it, while
    // "//Panel_a/Text_b" has a later slash and goes to the search.
    if (name.starts_with("//") && name.find('/', 2) == std::string_view::npos &&
        root_->getName() == name.substr(2)) {
        return root_;
    }
    return engine::ui::findByName(root_, name);
}

void WidgetBinder::recordMiss(std::string_view name, const engine::Node* found, engine::Node::Ptr standIn) {
    std::string line = window_->className() + ": " + layout_ + " has no " + std::string(name) + " (" +
                       standIn->typeName() + ")";
    if (found != nullptr) {
        line += "; it has a " + found->typeName() + " of that name";
    }
    engine::log::error("{}", line);
    standIn->setVisible(false);
    window_->keepStandIn(std::move(line), std::move(standIn));
}

void WidgetBinder::bindClick(engine::ui::Widget& widget, std::function<void()> fn) {
    GlobalFun::BindClickEventWithCtrl(&widget, std::move(fn));
}
