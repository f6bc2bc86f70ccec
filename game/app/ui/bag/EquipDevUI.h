#pragma once

// The equipment development window `EquipmentDevelopUI` (`UI_EquipmentDevelopUI`, opened with the item's uuid
// and then `EQUIPMENTDEV_UPDATE_PAGE`): one piece of a lineup slot developed in five pages. The frame keeps
// the item, walks the battle heroes' equipment through the top view, the item pager and the arrows, enables
// the tabs by their rules, and drives the five attribute-gain animators for the pages (EquipDevPage.h).

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/EquipDevData.h"
#include "app/ui/bag/EquipDevPage.h"
#include "app/ui/common/CheckPageUI.h"
#include "app/ui/common/SSPageView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

class EquipmentDevelopUI : public GameUI, public CheckPageHost, public EquipDevFrame {
  public:
    static constexpr const char* kLayout = "equipment_EquipmentDevelopeLayer.csb";
    static constexpr std::array<const char*, equipdev::kPages> kTags{"qh", "jl", "sx", "cl", "dj"};

    // The jump table opens the window with the uuid alone; both forms are read.
    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The tab group's questions.
    void onFuncEvent(int index) override;
    std::optional<std::vector<bool>> onStatusEvent() override;

    // EquipDevFrame.
    GameUI& window() override { return *this; }
    engine::Node& layoutRoot() override { return *widgets_->root; }
    const std::string& uuid() const override { return uuid_; }
    const bag::EquipPtr& record() const override { return data_; }
    void updateData() override;
    void updateAttr() override;
    void updateCurEquipIconAttr() override;
    std::optional<int> partnerPos() const override { return partnerPos_; }
    bool isWorn() const override { return partnerPos_.has_value(); }
    int curPageIdx() const override { return curPageIdx_; }
    AttrTipsUI_new* animator(const std::string& tag) override;
    void setClickBlocker(bool blocking) override;
    void redrawPanels() override;

    // Sets the page and has the tab group show it (`EQUIPMENTDEV_UPDATE_PAGE`).
    void updateShowPageIdx(int page);
    // Makes uuid the window's item; with animate, a neighbouring slot of the same wearer scrolls the pager.
    void showPageViewItem(const std::string& uuid, bool animate = false);
    // The pager's "TURNING" after a scroll ended.
    void onPageTurned();
    void pressHeroArrow(bool later);
    void pressPanelArrow(bool later);
    void pressSlot(int slot);

    // Guide hooks.
    engine::ui::Button* getBtn() const;
    engine::ui::Button* getBackBtn() const { return widgets_->back; }

    // What tests read.
    const equipdev::PagerEntries& pageViewData() const { return pageViewData_; }
    SSPageView* pager() const { return pager_.get(); }
    CheckPageUI* tabs() const { return tabs_.get(); }
    EquipDevPage* page(int index) const;
    bool heroArrowShown(bool later) const;
    bool panelArrowShown(bool later) const;
    bool topViewShown() const;
    bool blockerTouchable() const;

  private:
    // A copy of the item panel template for the pager.
    engine::ui::Widget::Ptr makePanel();
    struct SlotIcon {
        WidgetRef<engine::ui::Layout> panel;
        WidgetRef<engine::ui::ImageView> back;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::ImageView> levelBadge;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::ImageView> temperBadge;
        WidgetRef<engine::ui::Text> temper;
        WidgetRef<engine::ui::Layout> stars;
        WidgetRef<engine::Node> select;
    };
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::ui::Layout> topView;
        WidgetRef<engine::ui::ImageView> heroBack;
        WidgetRef<engine::ui::ImageView> heroIcon;
        WidgetRef<engine::ui::ImageView> heroFrame;
        std::array<SlotIcon, equipdev::kSlots> slots;
        WidgetRef<engine::ui::Button> heroLeft;
        WidgetRef<engine::ui::Button> heroRight;
        WidgetRef<engine::ui::Button> panelLeft;
        WidgetRef<engine::ui::Button> panelRight;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Layout> pagerBox;
        WidgetRef<engine::ui::Layout> panelTemplate;
        WidgetRef<engine::ui::Button> refineSkill;
        WidgetRef<engine::ui::Layout> tips;
        WidgetRef<engine::ui::Button> back;
        WidgetRef<engine::ui::Layout> blocker;
        // By page: the panels only that page shows.
        std::array<std::vector<WidgetRef<engine::Node>>, equipdev::kPages> pagePanels{};
        WidgetRef<engine::Node> root;
        WidgetRef<engine::ui::Button> guideButton;
    };

    void build() override;
    void teardown() override;
    void buildAnimators();
    void displayPage(int page);
    void refreshDisplayInfo();
    void updatePos();
    void updateTopView();
    void drawSlot(SlotIcon& icon, const bag::EquipPtr& piece, bool selected);
    void updatePageViewData();
    void fillPanels();
    void updateArrows();
    void stopAllAnimators();
    void stopPages();
    equipdev::PieceFilter filter() const;
    EquipDevPage* pageOfTag(const std::string& tag) const;

    std::string uuid_;
    bag::EquipPtr data_;
    std::optional<int> partnerPos_;
    std::optional<int> equipmentPos_;
    int curPageIdx_ = 1;
    equipdev::PagerEntries pageViewData_;
    std::optional<Widgets> widgets_;
    std::shared_ptr<SSPageView> pager_;
    std::vector<engine::ui::Widget::Ptr> panels_;
    std::shared_ptr<CheckPageUI> tabs_;
    std::shared_ptr<AttrTipsUIDelegate> delegate_;
    std::map<std::string, AttrTipsUI_new::Ptr> animators_;
    std::map<int, std::unique_ptr<EquipDevPage>> pages_;
};
