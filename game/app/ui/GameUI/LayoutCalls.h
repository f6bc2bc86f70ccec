#pragma once

#include "engine/base/Node.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

// The helper library `GlobalFun`: loading a layout and binding a click, on the window base's floor since
// every window's binder goes through them (GlobalFunLayout.h holds the rest of the layout helpers).
namespace GlobalFun {

// Logs "load ui" and the path, loads the layout (".csb" names map to the JSON layouts) and returns its root;
// null (logged) when it cannot be read. `onNode` sees every node made.
engine::Node::Ptr loadUI(const std::string& path, const std::function<void(engine::Node&)>& onNode = {});
// Press zoom on; with `fn`, fn runs at each touch end on the button (the click sound plays then).
void BindClickEventWithCtrl(engine::ui::Widget* button, std::function<void()> fn);

}  // namespace GlobalFun
