#pragma once

#include "app/global/EVT.h"
#include "app/global/HookBag.h"

// What a feature with a page in the activity window asks of the activity centre, which is built above it:
// the page registry, the list's tips, a common activity's jump and the page's layout. The activity centre
// fills these when its page registry loads; unset, each logs its name and gives the neutral answer.

#include "app/global/EventManager.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/ui/GameUI/WidgetBinder.h"

#include "engine/base/Node.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GameUI;

namespace engine::ui {
class Layout;
}

// Returns the page's one instance, building it on the first call after each `ACTIVITY_REMOVEPAGE`.
using ActivityPageCreate = std::function<engine::Node::Ptr()>;
// Receives every `ACTIVITY_SETUPDATE` id; a page acts only on its own kind.
using ActivityUpdateFunc = std::function<void(std::int64_t id)>;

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

namespace ActivityPagePorts {

struct Ports : hookbag::PortSet {
    // `g_regActivityPage` and `g_addOneActivityToList`.
    HG_PORT(regPage, void(ActivityType kind, ActivityPageCreate create, std::int64_t iconid, std::string name,
                          ActivityUpdateFunc update, bool fromserver));
    HG_PORT(addOneToList, void(ActivityType kind));
    // The list's tips (`activityCentre::updateTipInfo`, `updateTipList`).
    HG_PORT(updateTipInfo, void(std::int64_t id, bool on));
    HG_PORT(updateTipList, void(std::int64_t id));
    // What a common activity's jump button does for its record (`activityCentre::goEvent`).
    HG_PORT(goEvent, void(const pkt::ActivityOneItem* record));
    // `ActivityPages::host` and `ActivityPages::loadInto`.
    HG_PORT(host, GameUI&());
    HG_PORT(loadInto, WidgetBinder(engine::ui::Layout& page, const std::string& layout));

  private:
    void defaults() override;
};

Ports& ports();

}  // namespace ActivityPagePorts
