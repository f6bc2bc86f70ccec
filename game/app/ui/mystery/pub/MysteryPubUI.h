#pragma once

#include "app/public/CommonPacketRuins.h"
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
        engine::ui::Widget* panel = nullptr;
        engine::ui::Widget* back = nullptr;
        engine::ui::Widget* face = nullptr;
        engine::ui::ImageView* faceImage = nullptr;
        engine::ui::ImageView* iconBg = nullptr;
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* frame = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* count = nullptr;
        engine::Node* cost = nullptr;
        engine::ui::Text* costText = nullptr;
        engine::Node* anim = nullptr;
        engine::Vec2 home{};
    };
    struct CostButton {
        engine::ui::Button* button = nullptr;
        engine::Node* cost = nullptr;
        engine::ui::Text* text = nullptr;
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

    std::array<Card, kSlots> cards_{};
    CostButton deal_;
    CostButton again_;
    CostButton all_;
    std::optional<Widgets> widgets_;
    MysteryEndPanel::View endPanel_;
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
