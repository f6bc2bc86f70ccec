#pragma once

// The wing info window `BaseInfoWingMainUI` (`UI_BaseInfoWingMainUI`): a wing kind on two pages, its fragment
// with the owned count and the fragment's sources (1) and the wing with its animation, name, attributes and
// description (2). Opened with `Args` (wing defineid, page). Its frame is simpler than the other info
// windows': built once when added (showing it again redraws nothing), no opening or closing animation, no
// backdrop close, no page-turn sound.

#include "app/public/config/ItemTables.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class BaseInfoWingMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_WingMain.csb";
    static constexpr int kFragmentPage = 1;
    static constexpr int kWingPage = 2;
    static constexpr int kAttributePanels = 4;
    static constexpr float kEffectScale = 0.8f;

    struct Args {
        std::int64_t defineid = 0;
        int page = kFragmentPage;
    };

    void init(const UIArgs& args) override;

    std::int64_t wingId() const { return wingId_; }
    std::optional<std::int64_t> wingSpId() const { return wingSpId_; }
    int pageIndex() const { return pageIndex_; }
    const TransitionManager::GetWayList& gotoData() const { return gotoData_; }

  private:
    struct Attribute {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> key;
        WidgetRef<engine::ui::Text> value;
    };
    struct Widgets {
        WidgetRef<engine::ui::PageView> pages;
        // The highlight of each page's marker.
        std::array<WidgetRef<engine::Node>, kWingPage> markers;
        WidgetRef<engine::ui::ImageView> headBackground;
        WidgetRef<engine::ui::ImageView> headIcon;
        WidgetRef<engine::ui::ImageView> headFrame;
        WidgetRef<engine::ui::Text> fragmentName;
        WidgetRef<engine::ui::Text> fragmentDescribe;
        WidgetRef<engine::ui::Text> fragmentCount;
        WidgetRef<engine::Node> stage;
        WidgetRef<engine::ui::Text> wingName;
        WidgetRef<engine::ui::Text> wingDescribe;
        WidgetRef<engine::ui::ListView> sources;
        WidgetRef<engine::Node> emptyHint;
        std::array<Attribute, kAttributePanels> attributes;
    };

    void build() override;
    void initData();
    void initButton(WidgetBinder& binder);
    void updateUI();
    void refreshGowayList();
    // A source row cloned from the model and bound as it is made.
    engine::Node::Ptr refreshModel(const TransitionManager::GetWayItem& source);
    void turnTo(int page);
    void updateMarkers();

    std::int64_t wingId_ = 0;
    std::optional<std::int64_t> wingSpId_;
    baseinfo::WingText wingData_;
    gamedata::AttrMap wingAttributes_;
    std::string composeCount_;
    std::optional<gamedata::CommodityRow> wingSpData_;
    int pageIndex_ = kFragmentPage;
    TransitionManager::GetWayList gotoData_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr sourceModel_;
};

HG_WINDOW_ARGS(UI_BaseInfoWingMainUI, BaseInfoWingMainUI::Args);
