#pragma once

#include "app/public/PubCardPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/mystery/MysteryEndPanel.h"
#include "app/ui/mystery/MysteryEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The pub card game `MysteryPubUI` (`UI_MysteryPub`): during play a hand of eight cards to deal, turn one by
// one or all at once; after play the player's result, the top three and the rank-reward claim.
class MysteryPubUI : public GameUI {
  public:
    static constexpr const char* kLayout = "mystery_PubLayer.csb";
    static constexpr std::int64_t kHelp = 37;
    static constexpr double kTurnSeconds = 0.3;
    static constexpr int kSlots = 8;

    // The card face by the first reward's quality.
    static std::string faceImage(std::int64_t quality);

    void onShow(const UIArgs& args) override;

    bool blocked() const;
    bool inPlay() const { return inPlay_; }

  private:
    struct Widgets {
        WidgetRef<engine::Node> topBar;
        WidgetRef<engine::Node> start;
        WidgetRef<engine::Node> end;
        WidgetRef<engine::Node> keep;
        WidgetRef<engine::Node> itemPanel;
        WidgetRef<engine::ui::Text> score;
        WidgetRef<engine::ui::Text> rank;
        WidgetRef<engine::ui::Text> cd;
        std::array<WidgetRef<engine::ui::Text>, 3> crystals;
    };

    struct Card {
        WidgetRef<engine::ui::Widget> panel;
        WidgetRef<engine::ui::Widget> back;
        WidgetRef<engine::ui::Widget> face;
        WidgetRef<engine::ui::ImageView> faceImage;
        WidgetRef<engine::ui::ImageView> iconBg;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::ui::Text> costText;
        WidgetRef<engine::ui::ImageView> costIcon;
        WidgetRef<engine::Node> anim;
        engine::Vec2 home{};
    };
    struct CostButton {
        WidgetRef<engine::ui::Button> button;
        WidgetRef<engine::Node> cost;
        WidgetRef<engine::ui::Text> text;
        WidgetRef<engine::ui::ImageView> icon;
        engine::Vec2 home{};
    };

    void build() override;
    void openWind();
    void updateTime(int entry);
    void setTopInfo();
    void updateGoldInfo();
    void showBtn(bool again, bool deal, bool all);
    void initCardInfo();
    void setBackCard(Card& card);
    void setIconInfo(Card& card, const pkt::PubCard& data);
    void playTurnAni(engine::Node* from, engine::Node* to, double seconds, std::function<void()> done);
    void moveAction();
    void updateOpenCost();
    void updateFaCost();
    void starOpenCardBack();
    void openCard(int index);
    void addGuang(Card& card);
    void addOpenEffect(Card& card, const pkt::PubCard& data);
    void openClickBack(const pkt::SC_PubOpenCard& reply);
    void sendFaCard();
    void onClickCard(int pos);
    void onClickAllCard();
    void sendClickOne();
    void infoArrived();
    void setBlocked(bool on);

    // Filled in slot order when the window is built.
    std::vector<Card> cards_;
    std::optional<CostButton> deal_;
    std::optional<CostButton> again_;
    std::optional<CostButton> all_;
    std::optional<Widgets> widgets_;
    std::optional<MysteryEndPanel::View> endPanel_;
    bool inPlay_ = false;
    bool animating_ = false;
    // Open-all run.
    bool allRun_ = false;
    int requested_ = 0;
    int shownCount_ = 0;
    std::vector<pkt::OneReward> collected_;
    // One per turn sent, answered or not, until the info reply that follows it.
    std::deque<bool> turns_;
};
