#pragma once

// The wing info window `BaseInfoWingMainUI` (`UI_BaseInfoWingMainUI`): a wing kind on two pages, its fragment
// with the owned count and the fragment's sources (1) and the wing with its animation, name, attributes and
// description (2). Opened with (wing defineid, page). Its frame is simpler than the other info windows':
// built once when added (showing it again redraws nothing), no opening or closing animation, no backdrop
// close, no page-turn sound.

#include "app/public/config/ItemTables.h"
#include "app/ui/GameUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class BaseInfoWingMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "BaseInfo_WingMain.csb";
    static constexpr int kFragmentPage = 1;
    static constexpr int kWingPage = 2;
    static constexpr int kAttributePanels = 4;
    static constexpr float kEffectScale = 0.8f;

    // (wing defineid, page = 1)
    void init(const UIArgs& args) override;
    void build() override;

    std::int64_t wingId() const { return wingId_; }
    std::optional<std::int64_t> wingSpId() const { return wingSpId_; }
    int pageIndex() const { return pageIndex_; }
    const TransitionManager::GetWayList& gotoData() const { return gotoData_; }

  private:
    void initData();
    void initButton();
    void updateUI();
    void refreshGowayList();
    engine::Node::Ptr refreshModel(const TransitionManager::GetWayItem& source);
    void turnTo(int page);
    void updateMarkers();
    engine::Node* node(const std::string& name) const;
    template <class T>
    T* nodeAs(const std::string& name) const {
        return dynamic_cast<T*>(node(name));
    }

    std::int64_t wingId_ = 0;
    std::optional<std::int64_t> wingSpId_;
    baseinfo::WingText wingData_;
    gamedata::AttrMap wingAttributes_;
    std::string composeCount_;
    std::optional<gamedata::CommodityRow> wingSpData_;
    int pageIndex_ = kFragmentPage;
    TransitionManager::GetWayList gotoData_;
    // Every node of the layout by name (the first of a name).
    std::map<std::string, engine::Node*, std::less<>> nodes_;
    engine::Node::Ptr sourceModel_;
};
