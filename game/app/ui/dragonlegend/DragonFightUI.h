/*
 * Holds the state from which a battle is staged one duel at a time: a round index, a streak, and
 * for each of the two sides a row of heads, one stand and one card. The widget groups live in
 * optionals that start empty, so they must be filled before a method looks into them. The steps
 * share this state through members, and some take a callback to run when they are done. The public
 * accessors are const and leave the state as it is.
 */
#pragma once

#include "app/public/TeamPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include "engine/armature/Armature.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

// Which fighting places need a new fighter.
namespace eEmptyPos {
// The values combine as bits: EP_Friend | EP_Enemy is 1 | 2 = 3, which is EP_Both. A new constant
// has to keep to that, and 0, the start value of emptyPos_, contains neither side.
inline constexpr int EP_Friend = 1;
inline constexpr int EP_Enemy = 2;
inline constexpr int EP_Both = 3;
}  // namespace eEmptyPos

// The team battle's playback `DragonFightUI` (`UI_DRAGON_FIGHT`): the record that `DragonDataPool` holds,
// staged as a chain of duels. Every pause is an action on a node of this window and every animation step
// goes on from its completion, so closing the window drops whatever is pending. A live battle tells the
// server once at its end; a replay never, and may be skipped.
class DragonFightUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Dragon_Battle.csb";
    static constexpr std::int64_t kHelpEntry = 23;

    struct Args {
        // False by default, so default-built Args mean a live battle and a replay has to be asked
        // for.
        bool isReplay = false;
    };
    enum class HeadStatus { None, Defeated, Retired };

    void init(const UIArgs& args) override;

    // Stage state, read by the tests.
    std::size_t round() const { return round_; }
    int streak() const { return continuKill_; }
    bool isReplay() const { return args_.isReplay; }
    bool detailShown() const { return detailShown_; }
    HeadStatus headStatus(int side, int pos) const;
    float hpPercent(int side) const;
    // The change numbers that are rising now, as their text.
    std::vector<std::string> risingNumbers() const;
    const std::string& killTitle() const;

  private:
    struct Widgets {
        WidgetRef<engine::Node> battleArea;
        WidgetRef<engine::Node> centre;
        WidgetRef<engine::Node> pvpPanel;
        WidgetRef<engine::Node> mask;
        WidgetRef<engine::ui::Widget> kill;
        WidgetRef<engine::ui::Text> killTitle;
        std::array<WidgetRef<engine::ui::Text>, 3> killLine1;
        WidgetRef<engine::Node> killLine2Panel;
        std::array<WidgetRef<engine::ui::Text>, 2> killLine2;
    };

    struct Head {
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::Text> number;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> level;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::ImageView> vip;
        WidgetRef<engine::Node> select;
        WidgetRef<engine::ui::ImageView> flag;
        WidgetRef<engine::Node> mask;
        // Part of the head itself, so building Sides anew also puts every head back to None.
        HeadStatus status = HeadStatus::None;
    };
    struct Stand {
        WidgetRef<engine::ui::Widget> root;
        // Kept by value, so it still holds the old place after root has been moved.
        engine::Vec2 home;
        WidgetRef<engine::Node> info;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::ui::ImageView> vipBg;
        WidgetRef<engine::ui::Text> vip;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::LoadingBar> hp;
        WidgetRef<engine::Node> placeholder;
        engine::Armature::Ptr figure;
        int pos = 0;
    };
    struct Card {
        WidgetRef<engine::ui::Widget> root;
        WidgetRef<engine::ui::Widget> hero;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> power;
        WidgetRef<engine::Node> first;
    };
    // Both sides' heads, stands and cards.
    struct Sides {
        // Five heads a side, so an index is valid from 0 to 4.
        std::array<Head, 5> ownHeads;
        std::array<Head, 5> enemyHeads;
        Stand own;
        Stand enemy;
        Card ownCard;
        Card enemyCard;
    };

    void build() override;
    void initMemberList();
    void initMemberHead(Head& head, const pkt::TeamMemberInfo& member);
    void changeMemberHeadStatus(int side, int pos, HeadStatus state);
    void selectHead(int side, int pos);
    void unSelectHead(int side, int pos);
    void setupArrow(engine::ui::Widget* arrow, engine::Node* panel, float collapseTurn);
    void toggleArrow(engine::ui::Widget* arrow, engine::Node* panel, float collapseTurn);
    void startFight();
    bool readyOneRound();
    void initFightHero(int side, int pos);
    void heroEnterBattleMap();
    void setFighterInfoVisible(bool shown);
    void initPvpPanel();
    void showPvpInfo();
    void playFightAnim();
    void playDecHpAnim();
    // done comes by reference, so a step that finishes after this call returns must hold its own
    // copy. goDie takes its callback by value and owns it from the start.
    void createBubbleWord(Stand& stand, std::int64_t change, const std::function<void()>& done);
    void performDieProcess();
    void goDie(Stand& stand, std::function<void()> then);
    void showKillInfo();
    void beginNextRound();
    void showDetail();
    void skipFight();
    const pkt::TeamPvpOneRound* currentRound() const;
    // Side 1 is the own stand and every other number the enemy's: standOf(2) gives the enemy, and
    // so would standOf(0). It reads through sides_ without a check, so sides_ must be filled
    // first.
    Stand& standOf(int side) { return side == 1 ? sides_->own : sides_->enemy; }
    // Returns a reference, so a change made by the caller lands in the stored number itself.
    std::int64_t& leftHpOf(int side, int pos);
    const pkt::TeamMemberInfo* fighterOf(int side) const;

    Args args_;
    bool playStop_ = false;
    std::size_t round_ = 0;
    int emptyPos_ = 0;
    int continuKill_ = 0;
    int win_ = 0;
    bool detailShown_ = false;
    int pendingWords_ = 0;
    std::optional<Sides> sides_;
    engine::Vec2 killHome_;
    std::optional<Widgets> widgets_;
    engine::Armature::Ptr fightEffect_;
    engine::Armature::Ptr pvpEffect_;
};

HG_WINDOW_ARGS(UI_DRAGON_FIGHT, DragonFightUI::Args);
