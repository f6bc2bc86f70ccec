#pragma once

// The bounty arena's main window `PeakRoadMainUI` (`UI_PeakRoadMain`, no arguments): the player's bounty,
// rank and attack counts, today's time left, four opponent cards to attack, and the doors to the ranking,
// the achievement rewards, the battle order, the bounty window, a new set of opponents and the attack-count
// purchase. Opened by the pool's entry only with base info held; closed by the player or when the contest's
// time runs out.

#include "app/ui/GameUI/GameUI.h"

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class PeakRoadMainUI : public GameUI {
  public:
    static constexpr const char* kLayout = "peakroad_MainLayer.csb";
    static constexpr std::size_t kCards = 4;
    static constexpr std::int64_t kHelpRow = 13;
    static constexpr int kTopBarStyle = 1;
    // The attack recovery line shows below this many attack counts.
    static constexpr std::uint32_t kRecoveryShownBelow = 10;

    void onShow(const UIArgs& args) override;

    // The redraws, each on its pool event.
    void updateTime();
    void updateItemInfo();
    void atkWin();
    void updateBaseInfo();
    void updateNum();
    void updateAtkTime();
    void updateRedPoint();

    // 15 % of the mobile bounty, rounded down.
    static std::uint32_t lostScore(std::uint32_t mobileBounty) { return mobileBounty * 15 / 100; }
    // The card attacked last from this window, from 1; 0 before any.
    std::size_t attackedCard() const { return attacked_; }

  private:
    struct Card {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::Node> heroPanel;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::Text> bounty;
        WidgetRef<engine::Node> winMark;
        WidgetRef<engine::Node> wingPanel;
        // Made on the card's first drawing, so null before it.
        MadeWidget<engine::ui::ImageView> hero = nullptr;
        engine::Armature::Ptr wing;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> lostScore;
        WidgetRef<engine::ui::Text> num;
        WidgetRef<engine::ui::Text> countdown;
        WidgetRef<engine::Node> richPanel;
        WidgetRef<engine::Node> rewardRed;
        WidgetRef<engine::Node> topBar;
    };

    void build() override;
    Card bindCard(WidgetBinder& binder, std::size_t index);
    // Runs the action unless the contest's time is over (text 8080).
    void gated(void (PeakRoadMainUI::*action)());
    void openRank();
    void openBuzhen();
    void openBounty();
    void changeOpponents();
    void buyAttacks();
    void attack(std::size_t index);

    std::optional<Widgets> widgets_;
    std::vector<Card> cards_;
    std::size_t attacked_ = 0;
    engine::ui::RichText::Ptr recoveryLine_;
};
