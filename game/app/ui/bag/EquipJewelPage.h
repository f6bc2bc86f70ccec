#pragma once

// Page 4 of the equipment development window: jewel temper. Tempering raises the holes one at a time up to
// level 5 (one temper, or up to five in one request); from then on advancing fills the advance bar, whose
// completion raises the jewel's stage. A reply whose `retcode` is not 0 changes nothing.

#include "app/public/InventoryPacket.h"
#include "app/ui/bag/EquipDevPage.h"
#include "app/ui/bag/EquipJewelRules.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EquipJewelPage : public EquipDevPage {
  public:
    static constexpr std::int64_t kHelpId = 30;
    static constexpr int kMasterCategory = 5;

    void build(EquipDevFrame& frame, WidgetBinder& binder) override;
    void redraw(const bag::EquipPtr& record) override;
    void stop() override;
    void updatePage(const bag::EquipPtr& record) override;
    std::optional<AttrTipsRollData> endAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    EquipDevAttrDiff calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    void panelMade(engine::Node& panel, WidgetBinder& binder) override;
    void drawPanel(engine::Node& panel, const bag::EquipPtr& record) override;

    void ClinitData();
    void updateDataCl(const bag::EquipPtr& record);
    void clBackEvent(const pkt::S2C_EquipJewelImprove& reply);
    void pressMain();
    void pressSecond();
    void autoCl();
    void stopAutoCl();

    // What tests read: the holes the last reply's animation raised, in the order it raised them, and the
    // shown hole levels.
    const std::vector<std::int64_t>& raisedHoles() const { return raised_; }
    std::vector<std::int64_t> shownLevels() const;
    EquipJewelRules::Mode mode() const { return mode_; }
    bool autoOn() const { return auto_; }
    bool animating() const { return clAni_; }

  private:
    struct HoleWidgets {
        WidgetRef<engine::ui::ImageView> bao;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::Node> frame;
        WidgetRef<engine::Node> select;
        WidgetRef<engine::ui::Text> label;
    };
    struct Hole : HoleWidgets {
        std::int64_t level = 0;
    };
    // The holes of one hole count.
    struct HoleGroup {
        WidgetRef<engine::Node> group;
        std::vector<HoleWidgets> holes;
    };
    // A pager panel's share of this page, bound when the frame made the panel.
    struct PanelHoles {
        std::weak_ptr<engine::Node> panel;
        WidgetRef<engine::Node> bao;
        std::array<HoleGroup, 3> groups;
    };
    struct AttrPanel {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> stage;
        WidgetRef<engine::ui::Text> row1;
        WidgetRef<engine::ui::Text> row2;
    };
    using Cost = equipdev::CostSlot;
    struct Widgets {
        WidgetRef<engine::ui::Text> nextGainTitle;
        WidgetRef<engine::ui::Text> nextGain;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> barText;
        WidgetRef<engine::Node> topTip;
        WidgetRef<engine::Node> costPanel;
        std::array<Cost, 2> costs;
        WidgetRef<engine::ui::Button> main;
        WidgetRef<engine::ui::Button> second;
        WidgetRef<engine::ui::Layout> effect;
        AttrPanel left;
        AttrPanel right;
        WidgetRef<engine::Node> topStage;
    };

    // The parts bound for a panel; null for a panel this page was not shown being made.
    const PanelHoles* holesOf(const engine::Node& panel) const;
    void drawHoles(const PanelHoles& panel, const bag::EquipRecord& record, bool marks);
    void drawAttrs(const AttrPanel& panel, const gamedata::AttrMap& attributes);
    void drawCosts();
    bool isCostEnough();
    void sendTimes(std::int64_t times);
    void temperNext(std::vector<std::int64_t> order, std::size_t at);
    void addExpAction(double gain, bool risen);
    void clSuccessEff();
    void setButtons(bool enabled);

    EquipDevFrame* frame_ = nullptr;
    std::optional<Widgets> w_;
    EquipJewelRules::Mode mode_ = EquipJewelRules::Mode::temper;
    bool auto_ = false;
    bool clAni_ = false;
    bool updateLevelAction_ = false;
    bool isClButton5_ = false;
    std::int64_t curLevelIndex_ = 1;
    double needed_ = 0;
    std::vector<gamedata::RewardEntry> costList_;
    bag::EquipPtr oldData_;
    std::vector<PanelHoles> panels_;
    // The holes of the current pager panel, and that panel.
    std::vector<Hole> holes_;
    std::weak_ptr<engine::Node> currentPanel_;
    std::vector<std::int64_t> raised_;
    std::uint64_t run_ = 0;
};
