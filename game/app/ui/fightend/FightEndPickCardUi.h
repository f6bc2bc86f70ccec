#pragma once

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <vector>

// Three face-down cards after a ranked-arena or treasure-snatch win (`Args`: the card reward the server
// granted). The card the player turns shows the granted reward; the other two then show rewards drawn from
// the card-reward pools, what else could have come. The background tap, armed after the reveal, stops the
// battle.
class FightEndPickCardUi : public GameUI {
  public:
    static constexpr const char* kLayout = "fightend_FightEndPickCardLayer.csb";
    static constexpr int kCards = 3;
    // A pool entry without a count shows one drawn from this range.
    static constexpr int kDrawnCountMin = 500;
    static constexpr int kDrawnCountMax = 1000;

    struct Args {
        std::int64_t rewardType = 0;
        std::int64_t defineid = 0;
        std::int64_t count = 0;
    };
    struct Reward {
        std::int64_t rewardType = 0;
        std::int64_t defineid = 0;
        std::int64_t count = 0;
    };
    enum class Stage { Waiting, Turning, Revealed };

    void init(const UIArgs& args) override;

    // The tap on the back of card `index` (1-3); only the first one counts.
    void ClickCard(int index);
    void ShowResult();
    Stage stage() const { return stage_; }

    // A decoy: a pool row drawn uniformly among those with entries, then one of the entries `item1` to
    // `item10` that row has. An entry without a count gets a drawn one, written into the pool so that it
    // shows the same count for the rest of the run. Nothing when no pool has an entry.
    static std::optional<Reward> drawDecoy();

  private:
    struct Widgets {
        WidgetRef<engine::ui::Widget> bgPanel;
        WidgetRef<engine::Node> tip;
        WidgetRef<engine::Node> tips;
        WidgetRef<engine::ui::Text> tipsLabel;
        WidgetRef<engine::Node> tapToGoOn;
    };
    struct Card {
        WidgetRef<engine::ui::ImageView> back;
        WidgetRef<engine::ui::ImageView> face;
        WidgetRef<engine::ui::Text> name;
        FightEndCells::RewardSlot slot;
    };

    void build() override;
    void showFace(Card& card, const Reward& reward);
    void revealOthers(int picked);
    void registCloseEvent();

    Reward granted_;
    GlobalFun::ShowInfo info_;
    std::vector<Card> cards_;
    std::optional<Widgets> widgets_;
    Stage stage_ = Stage::Waiting;
    bool armed_ = false;
};

HG_WINDOW_ARGS(UI_PickCard, FightEndPickCardUi::Args);
