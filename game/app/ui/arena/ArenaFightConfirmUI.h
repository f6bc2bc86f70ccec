#pragma once

#include "app/public/bagsystem/InventoryEvents.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

// The sweep's confirm window `ArenaFightConfirmUI` (`UI_FightConfirmUI`, with the opponent's entry): the
// number of fights (1 to 99, 2 energy each) and whether energy items are used up on the way; the choice of
// the box is remembered under "ArenaFightAutoEat" ("1" or "0"; empty counts as 1).
class ArenaFightConfirmUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_FightConfirmLayer.csb";
    static constexpr const char* kAutoKey = "ArenaFightAutoEat";
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 99;

    struct Args {
        ArenaObject object{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // The count moved by `delta` into 1 to 99, with its cost drawn red when the energy is short of it.
    void checkInfo(int delta);
    void confirm();

    int count() const { return count_; }
    int cost() const { return count_ * ArenaDataPool::kFightCost; }
    bool isAuto() const;
    engine::ui::Text* costLabel() const { return widgets_->cost; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::CheckBox> autoBox;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> cost;
    };

    void build() override;
    void onItemChanged(const evt::USE_ITEM_CHANGED& changed);

    ArenaObject object_;
    std::optional<Widgets> widgets_;
    int count_ = kMinCount;
};

// The consecutive fights `ArenaConFightUI` (`UI_ArenaConFightUI`): runs the asked sweeps one after another
// and lists each outcome with its rewards. It ends when all are fought, when the energy runs out without
// auto-use, when the player closes it, or at the first fight the server refuses (with a tip).
class ArenaConFightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "arena_ContinuousFightLayer.csb";
    static constexpr double kNextFightDelay = 1;
    static constexpr double kFinishDelay = 0.5;

    void init(const UIArgs& args) override;

    void setFightInfo(const evt::ARENA_SETFIGHTINFO& info);
    void startFight();
    void showFightReward(const evt::ARENA_RESULTFIGHT& result);

    int index() const { return index_; }
    bool stopped() const { return stopped_; }
    bool waitsForItem() const { return useItem_; }
    engine::ui::ListView* list() const { return widgets_->list; }
    engine::ui::Button* finishButton() const { return widgets_->finish; }

  private:
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::ui::Widget> model;
        WidgetRef<engine::ui::Button> finish;
    };

    void build() override;
    void endFight();
    // The row of a fight the server took, at the list's end.
    void addRow(const pkt::S2C_ArenaEnterBattle& reply);
    void onItemChanged(const evt::USE_ITEM_CHANGED& changed);

    std::optional<Widgets> widgets_;
    int index_ = 1;
    ArenaObject object_;
    int maxNum_ = 0;
    bool isAuto_ = false;
    bool useItem_ = false;
    bool stopped_ = false;
};

HG_WINDOW_ARGS(UI_FightConfirmUI, ArenaFightConfirmUI::Args);
