/*
 * Keeps a row of tab buttons in step with one chosen page and passes each new choice to the host.
 * Creation reads the host's enabled list first and then hooks up the clicks, with no tab selected
 * yet. A click on an enabled, unselected tab and a call to setShowPage both end in btnListEvent,
 * which stores the index, redraws the tabs and then calls the host. Drawing and clicks read the
 * stored list, so a change on the host's side shows only after updateStatus.
 */
#include "app/ui/common/CheckPageUI.h"

#include "app/ui/extends/UIExtends.h"
#include "engine/base/Crash.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <utility>

namespace {

void show(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

}  // namespace

std::shared_ptr<CheckPageUI> CheckPageUI::create(CheckPageHost* hostUI, std::vector<CheckPageBtn> btnList) {
    if (hostUI == nullptr) {
        throw engine::ScriptError("来源ui不能为nil");
    }
    // A missing picture is only logged, and the group is still built. Widgets that aren't a
    // Button, or have no normal picture, pass unchecked.
    for (std::size_t index = 0; index < btnList.size(); ++index) {
        // The selected tab shows its button's disabled-state picture; without one it is drawn as a greyed,
        // disabled tab while the others stand bright.
        const auto* button = dynamic_cast<const engine::ui::Button*>(btnList[index].btn.get());
        if (button != nullptr && !button->getNormalFile().empty() && button->getDisabledFile().empty()) {
            engine::log::error(
                "tab {} ('{}') has no selected look: its button gives no disabled-state picture", index + 1,
                button->getName());
        }
    }
    std::shared_ptr<CheckPageUI> group(new CheckPageUI(hostUI, std::move(btnList)));
    // These calls can't move into the constructor: updateEvent needs weak_from_this, which is
    // empty until a shared_ptr owns the group. The host must already be able to answer
    // onStatusEvent here.
    group->updateStatus();
    group->updateEvent();
    return group;
}

CheckPageUI::CheckPageUI(CheckPageHost* hostUI, std::vector<CheckPageBtn> btnList)
    : hostUI_(hostUI), btnList_(std::move(btnList)), count_(static_cast<int>(btnList_.size())) {}

void CheckPageUI::setShowPage(std::optional<int> index) {
    if (index) {
        btnListEvent(*index);
    }
}

engine::ui::Widget* CheckPageUI::getBtn(int index) const {
    if (index > count_ || index < 1) {
        throw engine::ScriptError("超出总页数上限");
    }
    return btnList_[static_cast<std::size_t>(index - 1)].btn.get();
}

void CheckPageUI::updateStatus() {
    status_ = hostUI_->onStatusEvent().value_or(std::vector<bool>{});
    for (int index = 1; index <= count_; ++index) {
        const std::size_t position = static_cast<std::size_t>(index - 1);
        const bool enabled = isEnabled(index);
        if (engine::ui::Widget* button = btnList_[position].btn.get()) {
            button->setBright(enabled);
            // With a locked-tap handler set, a disabled tab must still take touches, or its click
            // would never reach that handler.
            button->setTouchEnabled(enabled || lockedTap_ != nullptr);
            button->setGrayed(!enabled);
        }
        if (pageIndex_ && *pageIndex_ == index) {
            // Must follow setBright above, which would otherwise leave the selected tab looking
            // unselected.
            refreshStatus(index);
        }
    }
}

void CheckPageUI::setLockedTap(std::function<void(int)> tell) {
    lockedTap_ = std::move(tell);
    updateStatus();
}

void CheckPageUI::updateEvent() {
    // The handlers hold the group weakly, so the buttons don't keep it alive and a click after its
    // end does nothing.
    std::weak_ptr<CheckPageUI> weak = weak_from_this();
    for (int index = 1; index <= count_; ++index) {
        engine::ui::Widget* button = btnList_[static_cast<std::size_t>(index - 1)].btn.get();
        if (button == nullptr) {
            continue;
        }
        UIExtends::onClicked(button, [weak, index](engine::ui::Widget*) {
            const auto self = weak.lock();
            if (!self) {
                return;
            }
            if (!self->isEnabled(index)) {
                if (self->lockedTap_) {
                    self->lockedTap_(index);
                }
            } else if (self->pageIndex_ != index) {
                self->btnListEvent(index);
            }
        });
    }
}

void CheckPageUI::btnListEvent(int index) {
    pageIndex_ = index;
    refreshStatus(index);
    // The host may drop its last reference to the group while switching pages; this one keeps it
    // alive until the call returns.
    const auto keepAlive = shared_from_this();
    hostUI_->onFuncEvent(index);
}

void CheckPageUI::refreshStatus(int index) {
    for (int tab = 1; tab <= count_; ++tab) {
        const CheckPageBtn& entry = btnList_[static_cast<std::size_t>(tab - 1)];
        const bool enabled = entry.btn != nullptr && isEnabled(tab);
        if (enabled && tab == index) {
            // Not bright selects the disabled-state picture, while touches stay on.
            entry.btn->setBright(false);
            entry.btn->setGrayed(false);
            show(entry.check.get(), true);
            show(entry.uncheck.get(), false);
            show(entry.redPoint.get(), false);
        } else if (enabled) {
            entry.btn->setBright(true);
            show(entry.check.get(), false);
            show(entry.uncheck.get(), true);
            show(entry.redPoint.get(), hostUI_->onRedPoineEvent(tab).value_or(false));
        } else {
            show(entry.check.get(), false);
            show(entry.uncheck.get(), false);
        }
        show(entry.disable.get(), !enabled);
    }
}

// With three tabs and the list {true, false}, tab 2 reads position 1 and is disabled; tab 3 is
// past the end and enabled.
bool CheckPageUI::isEnabled(int index) const {
    const std::size_t position = static_cast<std::size_t>(index - 1);
    return position >= status_.size() || status_[position];
}
