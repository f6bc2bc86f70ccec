#pragma once

// The tab-button group of windows with several pages. The window lays out its tabs and hands them over with
// itself as host; the group owns the tabs' looks (selected, unselected, disabled, red point) and tells the
// host which tab was chosen. The host keeps the pages. Tabs are counted from 1.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the group asks its host. A host answers only what it overrides: no answer to onStatusEvent enables
// every tab, no answer to onRedPoineEvent hides the red point.
class CheckPageHost {
  public:
    virtual ~CheckPageHost() = default;
    virtual void onFuncEvent(int /*index*/) {}
    virtual std::optional<bool> onRedPoineEvent(int /*index*/) { return std::nullopt; }
    // By tab: false disables the tab; true or a missing entry enables it.
    virtual std::optional<std::vector<bool>> onStatusEvent() { return std::nullopt; }
};

// A tab's widgets as the window hands them in.
struct CheckPageBtn {
    MadeWidget<engine::ui::Widget> btn = nullptr;
    MadeWidget<engine::Node> check = nullptr;     // shown while selected
    MadeWidget<engine::Node> uncheck = nullptr;   // shown while enabled and not selected
    MadeWidget<engine::Node> redPoint = nullptr;  // optional
    MadeWidget<engine::Node> disable = nullptr;   // optional, shown while disabled
};

class CheckPageUI : public std::enable_shared_from_this<CheckPageUI> {
  public:
    // A missing host is a ScriptError ("来源ui不能为nil"). The buttons belong to the host's layout.
    static std::shared_ptr<CheckPageUI> create(CheckPageHost* hostUI, std::vector<CheckPageBtn> btnList);

    // Selects the tab as a click would, also when it is selected already; nothing without an index.
    void setShowPage(std::optional<int> index);
    // Asks the host again which tabs are enabled and redraws them.
    void updateStatus();
    // A tap on a disabled tab goes to `tell`, so that the host can say what the tab waits for (a silent tap
    // told the player nothing); without it a disabled tab takes no touches.
    void setLockedTap(std::function<void(int)> tell);
    // An index above the count is a ScriptError ("超出总页数上限").
    engine::ui::Widget* getBtn(int index) const;

    std::optional<int> getPageIndex() const { return pageIndex_; }
    int getCount() const { return count_; }

  private:
    CheckPageUI(CheckPageHost* hostUI, std::vector<CheckPageBtn> btnList);

    void updateEvent();
    void btnListEvent(int index);
    void refreshStatus(int index);
    bool isEnabled(int index) const;

    CheckPageHost* hostUI_;
    std::vector<CheckPageBtn> btnList_;
    int count_ = 0;
    std::optional<int> pageIndex_;
    std::vector<bool> status_;
    std::function<void(int)> lockedTap_;
};
