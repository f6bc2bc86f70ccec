#pragma once

// The panels and opening intros that some fight types add to the battle window: the tower's win condition,
// the demon's merit, the guild dungeon's contribution, the arena duel card, the addition intros of the
// demon, world-boss and guild-boss battles, and the heroes' entrance of a scripted story battle. All are
// chosen by the fight type of the battle data pool.
//
// The battle window owns one of these from its build step on: it calls `initPanels` at the end of
// `initBattleUI` and `startWithIntro` from its ready action. Event handlers are registered through the
// window, so they go with it; every timed step is an action on the window's layout root, so it runs at the
// battle speed and is dropped when the window closes.

#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/battle/Battle.h"

#include "engine/actions/Actions.h"
#include "engine/base/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class GameUI;
class Actor;

// "%d%%" of the hit points left, rounded down: (total - lost) / total * 100.
std::string hpLeftText(double totalHp, double lost);
// The guild contribution of an attack: the base plus up to 20 as the damage approaches one member's share of
// all enemy hit points.
double guildContribution(double base, double damage, double enemyTotalHp, double memberCap);

// The label action of the addition intros: fade in while rising 40 (1 s), hold 1.5 s, fade out while rising
// another 40 (1 s). A fresh action on each call.
engine::FiniteTimeActionPtr additionLabelAction();

class BattleModePanels {
  public:
    // Binds the mode panels of "uiLayer" in the battle window's layout, once, through the window's binder.
    BattleModePanels(GameUI& window, WidgetBinder& layout);

    // The tail of `initBattleUI`: win condition, merit, contribution and arena card, in this order; each
    // returns at once for other fight types.
    void initPanels();
    void showWinCondition();
    void showGongxun();
    void showGongXian();
    void initPvpPanel();

    // Step 2 of the ready action: the intro of the fight type (arena card, demon, world-boss or guild-boss
    // addition, scripted opening), then `BattleManager::startFight`; any other battle starts at once, and
    // so does a scripted story battle whose first wave is not built (`firstWaveBuilt` false), whose first
    // step then brings the wave in.
    void startWithIntro(bool firstWaveBuilt);

    // The intros; each ends by calling `then`.
    void showPvpInfo(std::function<void()> then);
    void showAddtion(std::function<void()> then);
    void showWorldBossAddtion(std::function<void()> then);
    void showLegionBossAddtion(std::function<void()> then);
    // The scripted opening of a `BattlePlay` battle; ends in `BattleManager::startFight`.
    void beginSpecialFlow();
    // The player's fighter at `pos` jumps onto its point, then `then(pos)`.
    void heroEntrance(int pos, std::function<void(int)> then);

    // The sum of every enemy's maximum hit points, taken once for the contribution panel.
    std::optional<double> enemyTotalHp;

  private:
    struct WinCondition {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> subtitle;
        WidgetRef<engine::ui::Text> value;
    };
    struct Merit {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> damage;
        WidgetRef<engine::ui::Text> merit;
    };
    struct Contribution {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::Node> unused;
        WidgetRef<engine::ui::Text> damageTitle;
        WidgetRef<engine::ui::Text> damageValue;
        WidgetRef<engine::ui::Text> gainTitle;
        WidgetRef<engine::ui::Text> gainValue;
    };
    struct DuelCard {
        WidgetRef<engine::Node> card;
        WidgetRef<engine::Node> firstMark;
        WidgetRef<engine::ui::Widget> head;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
    };
    struct Duel {
        WidgetRef<engine::Node> panel;
        DuelCard friendCard;
        DuelCard enemyCard;
    };
    struct Widgets {
        WinCondition winCondition;
        Merit merit;
        Contribution contribution;
        Duel duel;
    };
    static Widgets bindWidgets(GameUI& window, WidgetBinder& layout);

    // A callback that does nothing once these panels are gone (a talk may end after the window closed).
    std::function<void()> guard(std::function<void()> fn) const;
    // Delayed call on the layout root: dropped with the window.
    void after(double seconds, std::function<void()> fn);
    // A text image on the effect layer at the screen's centre that fades in, holds and fades out, then
    // goes; `then` after it has gone.
    void textCycle(const std::string& image, std::function<void()> then);
    // Speed 1, the talk, the saved speed, then `then`; without a talk `then` at once.
    void playTalk(std::optional<std::int64_t> talk, std::function<void()> then);
    void othersEnter();

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    GameUI& window_;
    WidgetRef<engine::Node> root_;
    Widgets widgets_;
    // Running counters of the win-condition panel.
    int deaths_ = 0;
    double friendTotalHp_ = 0;
    // Scripted opening: positions still walking in, and the talk of the first that had one.
    bool tutorial_ = false;
    int entering_ = 0;
    std::optional<std::int64_t> closingTalk_;
};
