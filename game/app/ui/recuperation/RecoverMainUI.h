#pragma once

// The recycling window `RecoverMainUI` (`UI_RecoverMain`, no arguments): a frame of thirteen tabs over the
// per-kind windows. Every opener sends `HUISHOU_UPDATE_MAINPAGE` with the tab to show after opening it. The
// frame keeps itself above the tab's window and empties every per-kind window's choice on a tab change.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"

#include <array>
#include <memory>
#include <optional>

class RecoverMainUI : public GameUI, public CheckPageHost {
  public:
    static constexpr const char* kLayout = "recycle_rootMainLayer.csb";
    static constexpr int kTabCount = 13;
    static constexpr int kTopBarStyle = 4;
    // The window of each tab, in tab order.
    static constexpr std::array<WindowId, kTabCount> kTabWindows{eUI::UI_WJRecover,
                                                                 eUI::UI_ZBRecover,
                                                                 eUI::UI_AQRecover,
                                                                 eUI::UI_WINGRecover,
                                                                 eUI::UI_MAGICSTONE_RECOVERUI,
                                                                 eUI::UI_WJReborn,
                                                                 eUI::UI_BWReborn,
                                                                 eUI::UI_ZBReborn,
                                                                 eUI::UI_AQReborn,
                                                                 eUI::UI_WINGReborn,
                                                                 eUI::UI_HBReborn,
                                                                 eUI::UI_Recover,
                                                                 eUI::UI_HQRecoverUI};

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    void updatePageByIndex(const evt::HUISHOU_UPDATE_MAINPAGE& page);
    void onFuncEvent(int index) override;
    std::optional<bool> onRedPoineEvent(int index) override;

    std::optional<int> pageIndex() const { return pageIndex_; }

  private:
    void build() override;
    void teardown() override;

    struct Widgets {
        WidgetRef<engine::Node> topBar;
    };
    std::optional<Widgets> widgets_;
    std::shared_ptr<CheckPageUI> checkBtn_;
    std::optional<int> pageIndex_;
};
