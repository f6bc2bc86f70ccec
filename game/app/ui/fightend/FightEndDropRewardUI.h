#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// What a dungeon fight dropped, on up to three cards (heroes, items, equipment), the icons flying out of
// their card one after another. Opened (`Args`: the drops) by a dungeon win window's closing tap; its own tap
// stops the battle.
class FightEndDropRewardUI : public GameUI {
  public:
    static constexpr const char* kLayout = "fightend_drop_reward.csb";
    static constexpr const char* kCardEffect = "uieffect/effect_battle_card/effect_battle_card.ExportJson";

    struct Args {
        std::vector<pkt::OneReward> drops{};
    };

    void init(const UIArgs& args) override;

    // The drops by card: heroes one icon each, then every other kind, then equipment; empty cards left out.
    static std::vector<std::vector<pkt::OneReward>> groupDrops(const std::vector<pkt::OneReward>& drops);
    // Where each icon lands in "Panel_content", slot by slot: five to a row, each slot from a new row.
    static std::vector<std::vector<engine::Vec2>> iconPlaces(const std::vector<std::size_t>& iconsPerSlot);
    // Seconds from the start of the animation until the tap is armed.
    static double armDelay(std::size_t slots, std::size_t icons);

    bool isArmed() const { return armed_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> title;
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> model;
        WidgetRef<engine::ui::Widget> panelBg;
    };
    struct Card {
        WidgetRef<engine::Node> node;
        WidgetRef<engine::ui::ImageView> picture;
    };

    void build() override;
    void teardown() override;
    void setInfo();
    engine::Node::Ptr setItemInfo(const pkt::OneReward& entry);
    void showAnim(std::size_t slots);
    void registCloseEvent();

    std::vector<std::vector<pkt::OneReward>> dropList_;
    std::vector<Card> cardList_;
    std::vector<std::vector<engine::Node::Ptr>> itemList_;
    engine::Node::Ptr root_;
    std::optional<Widgets> widgets_;
    std::unique_ptr<FightEndClickContinuUI> hint_;
    bool armed_ = false;
};

HG_WINDOW_ARGS(UI_DROP_REWARD, FightEndDropRewardUI::Args);
