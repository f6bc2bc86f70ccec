#pragma once

// What every activity page module shares: loading its layout inside the activity window, and keeping its
// one instance until the window's pages are dropped (`ACTIVITY_REMOVEPAGE`).

#include "app/global/EventManager.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/ui/Layout.h"

#include <memory>
#include <string>

class GameUI;

namespace ActivityPages {

// The activity window while it is open, else a hidden host of the pages' own: a page binds its layout
// through it, so what the layout lacks is recorded on the window that shows the page.
GameUI& host();

// A page's tip: the first computation since its flags were cleared (`firstDone` false) lists the tip only
// when it is on and sets the flag; every later one sets the tip either way.
void applyTip(bool& firstDone, ActivityType kind, bool on);

// Loads the layout (a file under the ui folder, "activity_..."), sized to the visible display and laid
// out, as the only child of `page`, and returns a binder over it.
WidgetBinder loadInto(engine::ui::Layout& page, const std::string& layout);

}  // namespace ActivityPages

// One page instance per opening of the activity window. `Page` is a layout class with a `build()` that
// loads and fills it. The slot forgets its instance (and calls `reset` when given) on ACTIVITY_REMOVEPAGE.
template <class Page>
class ActivityPageSlot {
  public:
    explicit ActivityPageSlot(std::function<void()> reset = {}) : onRemove_(std::move(reset)) {}

    // Subscribes the slot to ACTIVITY_REMOVEPAGE; once per run (a set, so a second call adds nothing).
    void listen() { EventManager::registEvent(EVT::ACTIVITY_REMOVEPAGE, removeHandler_); }

    std::shared_ptr<Page> create() {
        if (!instance_) {
            instance_ = std::make_shared<Page>();
            instance_->build();
        }
        return instance_;
    }
    const std::shared_ptr<Page>& instance() const { return instance_; }
    void drop() {
        instance_.reset();
        if (onRemove_) {
            onRemove_();
        }
    }

  private:
    std::shared_ptr<Page> instance_;
    std::function<void()> onRemove_;
    EventHandler removeHandler_{[this](const EventArgs&) { drop(); }};
};
