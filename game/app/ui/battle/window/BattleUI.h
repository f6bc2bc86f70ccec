#pragma once

// The battle window `UI_BATTLE`: the stage on which the driver plays a battle back. It holds the battlefield
// (background, the fighters on the battle layer, effects) and the interface over it (round counter, wave
// banner, drop counters, combo counter, total damage, the speed, skip and barrage buttons and the panels of
// special modes). It decides nothing about the battle: `BattleManager` tells it what to show through
// events, and it closes on BATTLE_OVER.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"

#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Actor;
class BattleModePanels;

class BattleUI : public GameUI {
  public:
    static constexpr const char* kLayout = "battleui.csb";
    static constexpr const char* kWideLayout = "battleui_w.csb";
    static constexpr const char* kShamLayout = "battle_sham_bg.csb";
    static constexpr int kShamTag = 123;
    static constexpr int kBattleMusic = 102;
    static constexpr std::int64_t kFirstBattleTalkGroup = 10000;
    // Image heights of the two kinds of map: one screen, and tall (scrolled between waves).
    static constexpr float kOneScreenMapHeight = 1140;
    static constexpr float kTallMapHeight = 1430;
    static constexpr float kDropCardSpeed = 1500;

    BattleUI();
    ~BattleUI() override;

    void init(const UIArgs& args) override;
    void build() override;
    void teardown() override;
    void heartbeat(double seconds) override;
    // Until a fighter of the first wave stands on the field: a picture before shows an empty field.
    bool isEntering() const override;

    void initBattleUI();
    void showBattleBg();
    void updateMapPostion();
    // False (logged) for a position outside 1-14; the node is then not added.
    bool addHero(const engine::Node::Ptr& node, int pos);
    void addEffect(const engine::Node::Ptr& node, std::optional<engine::Vec2> point = std::nullopt,
                   int hostType = eHostType::HT_EffectLayer);
    void maskHero(const std::set<int>& positions);
    void cancelMaskHero();
    void moveActorToLayer(engine::Node* actorRoot, engine::Node* layer);
    void updateRound(int round);
    void delayPerformFunc(double seconds, std::function<void()> fn);
    void showDropPanel();
    void showDropCard(engine::Vec2 point, const pkt::OneReward& reward);
    void directIncDropNum(const std::map<std::int64_t, std::int64_t>& counts);
    void moveToNextBattlePos();
    void showRound(std::function<void()> then);
    void showHeJi(int skillId, const std::vector<int>& partnerIds, std::function<void()> then);
    void clearAllEffect();
    void showLianji(int count);
    void showTotalHurt(double total);
    void shakeScreen();
    void showResult();

    // Speed, skip and barrage controls.
    bool canJump() const;
    struct VipJumpAnswer {
        bool allowed = false;
        std::optional<std::string> refusal;
    };
    // Nothing when the fight type has no VIP rule.
    std::optional<VipJumpAnswer> canVipJump() const;
    bool isVisBarrage() const;
    void isBarrage();
    void showBarrage(bool open);
    void sendChatBarrageSpeed();

    // Read-outs.
    engine::Node* getRoot() const { return root.get(); }
    double getTimeScale() const { return timeScale; }
    bool isJumpClicked() const { return hasClickedJump; }
    const std::optional<std::set<int>>& maskedPositions() const { return standoutHeroPosList; }
    int roundLimit() const;
    struct DropCounter {
        std::int64_t num = 0;
        std::string res;
        WidgetRef<engine::ui::ImageView> img;
        WidgetRef<engine::ui::Text> text;
    };
    const std::map<std::int64_t, DropCounter>& dropCounters() const { return dropTabel; }
    std::string backgroundName() const { return bgName_; }
    double getLeftTime() const { return leftTime; }

  private:
    // The wave banner's parts.
    struct Round {
        WidgetRef<engine::Node> content;
        WidgetRef<engine::Node> background;
        WidgetRef<engine::ui::ImageView> wave;
        WidgetRef<engine::ui::ImageView> waves;
    };
    // Declared in binding order, so that the initialisers look the nodes up, and log misses, in that order.
    struct Widgets {
        WidgetRef<engine::Node> bgPanel;
        WidgetRef<engine::Node> uiLayer;
        WidgetRef<engine::ui::ImageView> bgImg;
        WidgetRef<engine::Node> shamBg;
        // The hosts of the fighters and effects (`layerOf`): the layout's, or made when it lacks one.
        WidgetRef<engine::Node> mapLayer;
        WidgetRef<engine::Node> battleLayer;
        WidgetRef<engine::Node> maskLayer;
        WidgetRef<engine::Node> effectLayer;
        WidgetRef<engine::Node> bottomLayer;
        WidgetRef<engine::Node> topLayer;

        WidgetRef<engine::ui::Button> fightBtn;
        WidgetRef<engine::ui::Text> textLeftTime;
        WidgetRef<engine::ui::Button> backBtn;
        WidgetRef<engine::Node> panelRound;
        WidgetRef<engine::ui::Text> textRound;
        WidgetRef<engine::ui::Button> Brragebtn;
        WidgetRef<engine::Node> panelRound2;
        Round round;
        WidgetRef<engine::Node> panelDrop;
        // The drop counters as bound; the table shows them once the drop panel does.
        std::map<std::int64_t, DropCounter> drops;
        WidgetRef<engine::Node> panelLianji;
        WidgetRef<engine::ui::Text> labelLianji;
        WidgetRef<engine::Node> panelHurt;
        WidgetRef<engine::ui::Text> labelHurt;
        WidgetRef<engine::Node> imageHurt;
        WidgetRef<engine::Node> panelDropExtral;
        WidgetRef<engine::Node> panelPvp;
        WidgetRef<engine::Node> panelWinCondition;
        WidgetRef<engine::Node> panelGongxun;
    };

    void bindWidgets(WidgetBinder& binder);
    void readPositions();
    void setupSpeed();
    void setupJumpButton();
    void setupBarrageButton();
    void onSpeedPressed();
    void onJumpPressed();
    void doJump();
    void readyAction(bool firstWaveBuilt);
    void nextWave();
    void hopFriends();
    std::optional<engine::Vec2> tallMapTarget(int wavesLeft) const;
    engine::Node* layerOf(int hostType) const;
    void unregistCountdown();

    // Event answers.
    void onMapAppear(const EventArgs& args);
    void onAddHero(const evt::ADD_HERO_TO_BATTLE& hero);
    void onAddEffect(const evt::ADD_EFFECT_TO_BATTLE& effect);
    void onDelayPerform(const evt::BATTLE_DELAY_PERFORM& delay);
    void onUpdateRound(const evt::BATTLE_UPDATE_ROUND& update);
    void onMapMove(const EventArgs& args);
    void onMaskHero(const evt::BATTLE_MASK_HERO& mask);
    void onShowHero(const EventArgs& args);
    void onHeJi(const evt::BATTLE_HEJI_BAOMU& curtain);
    void onLianji(const evt::BATTLE_LIANJI_TIME& combo);
    void onTotalHurt(const evt::BATTLE_TOTAL_HURT& hurt);
    void onShake(const EventArgs& args);
    void onClearEffect(const EventArgs& args);
    void onDropCard(const evt::SHOW_DROP_CARD& drop);
    void onDirectDrop(const evt::DRIECT_INC_DROP& drop);
    void onShowResult(const EventArgs& args);
    void onBattleOver(const evt::BATTLE_OVER& over);
    void onBarrageSwitch(const evt::BATTLE_BARRAGE& change);

    engine::Node::Ptr root;
    std::optional<Widgets> widgets_;
    // The layers the layout lacks, made under the root.
    std::vector<engine::Node::Ptr> madeLayers_;
    std::map<std::int64_t, DropCounter> dropTabel;
    // Over the layout, from the build step on (the mode panels bind through it as well).
    std::optional<WidgetBinder> binder_;
    double timeScale = 1.5;
    int speedPosition_ = 1;
    std::int64_t speedLevel_ = 1;
    bool hasClickedJump = false;
    std::optional<std::set<int>> standoutHeroPosList;
    double leftTime = 0;
    bool countdownRunning_ = false;
    std::string bgName_ = "2_1";
    engine::Vec2 panelHurtHome_;
    std::unique_ptr<BattleModePanels> modePanels_;
};
