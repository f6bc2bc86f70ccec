#pragma once

// The tower attack window `LegionBattleAtkHero` (`UI_LegionBattleAtkHero`): an enemy tower's defence left
// and its defenders, four a page; a tap on a live defender starts the fight (or, with no attacks left, the
// purchase of attacks). It stays open under the fight and is refreshed by the next lineup reply.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/legion/Legion.h"

#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>

class LegionBattleAtkHero : public GameUI {
  public:
    using Args = LegionEnemyTower;
    static constexpr const char* kLayout = "legion_LegionBattleAtkHero";
    static constexpr int kSlotsPerPage = 4;
    static constexpr double kFastRise = 50;

    // Text 151030-151033 by tower type 1-4; "" for another type.
    static std::string towerName(int towerType);
    // Seconds the bar takes from `start` to `target` (percent): 1 s for a rise of 50 points or more.
    static double barDuration(double start, double target);

    void init(const UIArgs& args) override;
    void heartbeat(double seconds) override;

    void tapSlot(int slot);
    void refresh(const LegionEnemyTower& tower);
    void turnPage(int delta);
    double barPercent() const { return widgets_->bar->getPercent(); }
    bool animating() const { return animating_; }
    int pageCount() const { return pageCount_; }
    // Whether the slot (from 1) takes touches.
    bool slotLive(int slot) const;

  private:
    struct Slot {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::ui::ImageView> bg;
        WidgetRef<engine::ui::ImageView> head;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> def;
        WidgetRef<engine::Node> destroyed;
    };

    struct Widgets {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::ui::Text> towerLine;
        WidgetRef<engine::ui::LoadingBar> bar;
        WidgetRef<engine::ui::Text> atkTime;
        WidgetRef<engine::Node> prev;
        WidgetRef<engine::Node> next;
        std::array<Slot, kSlotsPerPage> slots;
    };

    void build() override;
    std::int64_t fullDefence() const;
    void drawTower();
    void drawSlots();
    void drawArrows();
    void drawAtkTimes();
    void startBar();
    const LegionDefender* defenderAt(int slot) const;

    Args tower_;
    int towerType_ = 0;
    int page_ = 1;
    int pageCount_ = 1;
    std::optional<Widgets> widgets_;
    double barTarget_ = 0;
    double barSpeed_ = 0;
    bool animating_ = false;
};
