#pragma once

// Page 5 of the equipment development window: forging. Red pieces with five stars are forged level by level
// to the top level, where the server turns them gold and the promotion window opens. The forge button is
// disabled while a request waits; the waiting layer's time-out releases it when no answer comes.

#include "app/ui/bag/EquipDevPage.h"
#include "app/ui/bag/EquipForgeRules.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EquipForgePage : public EquipDevPage {
  public:
    static constexpr std::size_t kOrbs = 5;
    static constexpr std::size_t kLines = 4;
    static constexpr std::size_t kBalls = 5;

    void build(EquipDevFrame& frame, WidgetBinder& binder) override;
    void redraw(const bag::EquipPtr& record) override;
    void waitEnded() override;
    void updatePage(const bag::EquipPtr& record) override;
    void beganAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    std::optional<AttrTipsRollData> endAni(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    engine::FiniteTimeActionPtr getAction(const std::string& lineTag) override;
    EquipDevAttrDiff calSubAttr(const bag::EquipPtr& before, const bag::EquipPtr& after) override;
    void panelMade(engine::Node& panel, WidgetBinder& binder) override;
    void drawPanel(engine::Node& panel, const bag::EquipPtr& record) override;
    void pictureTapped(const bag::EquipPtr& record) override;

    void updateDJ();
    bool isEnoughDJ();
    void pressForge();
    void djSuccessEvent();

    // What tests read.
    bool forgeEnabled() const;
    bool waiting() const { return waiting_; }
    const std::vector<EquipForgeRules::CostEntry>& costs() const { return costs_; }

  private:
    struct Rows {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> label;
        std::array<WidgetRef<engine::ui::Text>, 2> rows;
    };
    struct Cost : equipdev::CostSlot {
        WidgetRef<engine::Node> fragmentMark;
    };
    struct Ball {
        WidgetRef<engine::ui::ImageView> ball;
        WidgetRef<engine::Node> lit;
    };
    // A pager panel's element ring, bound when the frame made the panel.
    struct PanelRing {
        std::weak_ptr<engine::Node> panel;
        WidgetRef<engine::Node> ring;
        std::array<Ball, kBalls> balls;
    };
    struct Widgets {
        Rows current;
        Rows next;
        WidgetRef<engine::Node> topLabel;
        WidgetRef<engine::Node> topDesc;
        WidgetRef<engine::Node> costPanel;
        std::array<Cost, 2> costs;
        WidgetRef<engine::Node> bottom;
        WidgetRef<engine::ui::Button> forge;
        std::array<WidgetRef<engine::Node>, kOrbs> orbLit;
        std::array<WidgetRef<engine::ui::ImageView>, kOrbs> orbs;
        std::array<WidgetRef<engine::Node>, kLines> lines;
        WidgetRef<engine::ui::Layout> effect;
    };

    void drawRows(const Rows& rows, std::int64_t defineid, std::int64_t level);
    void drawCosts();
    void setForgeEnabled(bool enabled);
    void promote();

    EquipDevFrame* frame_ = nullptr;
    std::optional<Widgets> w_;
    std::vector<EquipForgeRules::CostEntry> costs_;
    std::vector<PanelRing> panels_;
    bool waiting_ = false;
};
