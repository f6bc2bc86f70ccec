/*
 * Declares a window that owns the pavilion's two pages and the tab strip switching between them.
 * It is both the GameUI that builds and tears down the layout and the CheckPageHost the strip asks
 * for page status and red points and tells of a page change.
 */
#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/shenjiangge/Shenjiangge.h"

#include <memory>
#include <optional>
#include <vector>

class ShenJiangGeMainUI;
class hunBingBagUI;

// `UI_SHENJIANGGEMANAGEUI`: the forging pavilion, tab 1 the forging page (function 111), tab 2 the
// soul-weapon bag (function 112).
class SJGManageUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "shenjiangge_Main";
    static constexpr std::int64_t kForgingFunction = 111;
    static constexpr std::int64_t kBagFunction = 112;

    using Args = shenjiangge::ManageArgs;

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    std::optional<std::vector<bool>> onStatusEvent() override;
    std::optional<bool> onRedPoineEvent(int index) override;
    void onFuncEvent(int index) override;

    int page() const { return page_; }
    // Both page getters lend a raw pointer while the window keeps ownership, and each gives null
    // while its page does not exist.
    ShenJiangGeMainUI* forging() const { return forging_.get(); }
    hunBingBagUI* bag() const { return bag_.get(); }
    void pressReturn();

  private:
    void build() override;
    void teardown() override;

    // Counts from 1, like ManageArgs::page, not from 0.
    int page_ = 1;
    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> topBar;
    };
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::shared_ptr<ShenJiangGeMainUI> forging_;
    std::shared_ptr<hunBingBagUI> bag_;
};
