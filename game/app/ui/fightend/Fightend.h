#pragma once

#include "app/global/HookBag.h"

// The battle result windows: the frame every result window follows and the cells it plays, the grading
// rules, and the few helpers the features' own result and rank windows share. This header is what the rest
// of the client may use of the result windows.

#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/DupPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/legionBossPacket.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/battle/Battle.h"

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The result cells: one per element of a result window's layout (banner, stars, gained amounts, continue
// hint, defeat jumps). A window plays its cells one after another; each cell calls its callback once when
// the next may start. Cells borrow their nodes from the window's layout, binding them once through the
// window's binder over the cell's node, and live in the window's cell list.
class FightEndCellUI {
  public:
    using Callback = std::function<void()>;

    virtual ~FightEndCellUI() = default;
    FightEndCellUI() = default;
    FightEndCellUI(const FightEndCellUI&) = delete;
    FightEndCellUI& operator=(const FightEndCellUI&) = delete;

    void init(Callback callback) { callback_ = std::move(callback); }
    // Runs the stored callback once; later calls only log.
    void nextAction();
    virtual void action() = 0;

  private:
    Callback callback_;
};

// The grade banner: the win or lose effect with the grade's two characters on its bones.
class FightEndResultUI : public FightEndCellUI {
  public:
    static constexpr const char* kWinEffect = "effect_battle_win";
    static constexpr const char* kLoseEffect = "effect_battle_lose";

    FightEndResultUI(Callback callback, WidgetBinder& cell, int grade);
    void action() override;
    engine::Armature* armature() const { return armature_.get(); }

  private:
    engine::Armature::Ptr armature_;
    bool loop_ = false;
    bool handedOn_ = false;
};

// The star row; the elite and plain variants differ only in the description texts.
class FightEndStarUI : public FightEndCellUI {
  public:
    FightEndStarUI(Callback callback, WidgetBinder& cell, int star);
    void action() override;

  protected:
    FightEndStarUI(Callback callback, WidgetBinder& cell, int star, std::optional<std::int64_t> firstText);

  private:
    void popNext(std::size_t index);

    struct Widgets {
        WidgetRef<engine::Node> panel;
        std::vector<WidgetRef<engine::Node>> lit;
    };
    std::optional<Widgets> widgets_;
};

class FightEndStarEliteUI : public FightEndStarUI {
  public:
    FightEndStarEliteUI(Callback callback, WidgetBinder& cell, int star);
};

// The star row without a description.
class FightEndStar2UI : public FightEndStarUI {
  public:
    FightEndStar2UI(Callback callback, WidgetBinder& cell, int star);
};

// Cells that show their panel and call on in the same step.
class FightEndInstantCellUI : public FightEndCellUI {
  public:
    void action() override;

  protected:
    struct Widgets {
        WidgetRef<engine::Node> panel;
    };
    std::optional<Widgets> widgets_;
};

// The title image; without an image the layout's own title stays.
class FightEndPassStaticUI : public FightEndInstantCellUI {
  public:
    FightEndPassStaticUI(Callback callback, WidgetBinder& cell, const std::string& image = "");
};

// One gained amount of a money kind. `kind` is a money code, or a label text that becomes the title. The
// crit colour is a quality colour (1 white to 8).
class FightEndGainMoneyUI : public FightEndInstantCellUI {
  public:
    struct Kind {
        std::optional<std::int64_t> code;
        std::optional<std::string> label;
    };
    FightEndGainMoneyUI(Callback callback, WidgetBinder& cell, Kind kind, const std::string& value,
                        std::optional<std::string> activity = std::nullopt,
                        std::optional<std::string> crit = std::nullopt, int critColour = 1);
};

// One gained amount of an item, titled with the item's name and icon; an item without a row shows its id.
class FightEndGainCommodityUI : public FightEndInstantCellUI {
  public:
    FightEndGainCommodityUI(Callback callback, WidgetBinder& cell, std::int64_t itemId,
                            const std::string& value, std::optional<std::string> activity = std::nullopt,
                            std::optional<std::string> crit = std::nullopt, int critColour = 1);
};

// One reward of any type with its name and icon.
class FightEndGainRewardUI : public FightEndInstantCellUI {
  public:
    FightEndGainRewardUI(Callback callback, WidgetBinder& cell, std::int64_t rewardType,
                         std::int64_t defineId, std::int64_t count);
};

// The reward of the tower's extreme challenge, titled with a full-width colon.
class FightendJXTZRewardUI : public FightEndInstantCellUI {
  public:
    FightendJXTZRewardUI(Callback callback, WidgetBinder& cell, std::int64_t rewardType,
                         std::int64_t defineId, std::int64_t count);
};

// The experience line with the player's level and progress.
class FightEndGainExpUI : public FightEndInstantCellUI {
  public:
    FightEndGainExpUI(Callback callback, WidgetBinder& cell, const std::string& exp);
};

// The blinking continue hint.
class FightEndClickContinuUI : public FightEndCellUI {
  public:
    FightEndClickContinuUI(Callback callback, WidgetBinder& cell);
    void action() override;

  private:
    struct Widgets {
        WidgetRef<engine::Node> image;
    };
    std::optional<Widgets> widgets_;
};

// The defeat jumps to the stores; the buttons work from the moment the cell shows.
class FightEndFailedJumpUI : public FightEndInstantCellUI {
  public:
    FightEndFailedJumpUI(Callback callback, WidgetBinder& cell, std::function<void()> jump = {});

    // Every defeat window that a jump closes.
    static const std::vector<int>& defeatWindows();
};

// An evaluation line: the cell's node is the label itself.
class FightEndPingJiaUI : public FightEndInstantCellUI {
  public:
    FightEndPingJiaUI(Callback callback, WidgetBinder& cell, const std::string& text);

  private:
    engine::ui::Text::Ptr spare_;
};

// The snatched fragment, or the note that none was taken (`fragmentId` 0).
class FightEndFragmentUI : public FightEndInstantCellUI {
  public:
    FightEndFragmentUI(Callback callback, WidgetBinder& cell, std::int64_t fragmentId);
};

// The arena line: the opponent and the rank before and after, the ranks only when the rank improved.
class FightEndArenaUI : public FightEndInstantCellUI {
  public:
    FightEndArenaUI(Callback callback, WidgetBinder& cell, const std::string& name, std::int64_t oldRank,
                    std::int64_t newRank);
};

// The peak road's opponent and bounty.
class FightEndPeakRoadInfoUI : public FightEndInstantCellUI {
  public:
    FightEndPeakRoadInfoUI(Callback callback, WidgetBinder& cell, const std::string& name,
                           const std::string& bounty);
};

// The sea-trial conditions met with their rewards, or the note that none was met, and the experience text.
class FightEndTrainInfoUI : public FightEndInstantCellUI {
  public:
    struct Reward {
        std::int64_t RewardType = 0;
        std::int64_t DefineID = 0;
        std::int64_t Min = 0;
    };
    static constexpr int kSlots = 3;
    FightEndTrainInfoUI(Callback callback, WidgetBinder& cell, const std::vector<std::string>& texts,
                        const std::vector<Reward>& rewards, const std::string& exp);
    // Centre of shown slot k (from 1) of n in an item panel of that size: the slots share its width evenly.
    static engine::Vec2 slotCentre(engine::Size panel, std::size_t k, std::size_t n);
};

// The MVPs of a team battle: one name, or two on two lines.
class FightEndDragonMvpUI : public FightEndInstantCellUI {
  public:
    FightEndDragonMvpUI(Callback callback, WidgetBinder& cell, const std::vector<std::string>& names);
};

// A team battle's points and honour with their bonus texts.
class FightEndDragonRewardUI : public FightEndInstantCellUI {
  public:
    struct Info {
        std::int64_t jifen = 0;
        std::int64_t rongyu = 0;
        std::string jifenAdd;
        std::string rongyuAdd;
    };
    FightEndDragonRewardUI(Callback callback, WidgetBinder& cell, const Info& info);
};

// The double-reward note of a team battle: shown from 12:00 to 14:00 and 18:00 to 22:00 server time, never
// for a replayed battle.
class FightEndDragonFanbeiUI : public FightEndInstantCellUI {
  public:
    FightEndDragonFanbeiUI(Callback callback, WidgetBinder& cell);
    void action() override;
    // Whether the note shows at that server time for a battle that is or is not a replay.
    static bool shown(std::int64_t serverTime, bool replay);
};

// The season arena line: the player's grade with its points bar and, after a win, the beaten opponent.
class FightEndGenericArenaUI : public FightEndInstantCellUI {
  public:
    FightEndGenericArenaUI(Callback callback, WidgetBinder& cell, const std::string& enemyName,
                           std::int64_t gradeId, std::int64_t points);
};

// The note of a daily group's extra reward (`ExtraRewardDes` of its `dup_daliy` group).
class FightEndPinjiaUI : public FightEndInstantCellUI {
  public:
    FightEndPinjiaUI(Callback callback, WidgetBinder& cell, std::int64_t dailyId);
};

// A daily dungeon's reward split into base, extra and total: the group's extra reward on the icon, the counts
// from the stored dungeon result's two entries (the total, then the extra).
class FightEndDupVipRewardUI : public FightEndInstantCellUI {
  public:
    FightEndDupVipRewardUI(Callback callback, WidgetBinder& cell, std::int64_t dailyId);
};

// The team battles left today.
class FightEndDragonLeftUI : public FightEndInstantCellUI {
  public:
    FightEndDragonLeftUI(Callback callback, WidgetBinder& cell, std::int64_t count);
};

namespace FightEndCells {
// Quality colours run from 1 (white) to 8; a colour outside is taken as the nearest end.
std::size_t qualityIndex(std::int64_t quality);
engine::Color4B qualityColour(std::int64_t quality);
// Six upper-case hexadecimal digits, as rich text takes a colour.
std::string convertRGB2Hex(engine::Color4B colour);
// A reward's look on an item slot: the quality background, the icon with its fragment mark, the quality
// border and the count text; returns the reward's name, icon and colour.
struct RewardSlot {
    WidgetRef<engine::ui::ImageView> background;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> border;
    WidgetRef<engine::ui::Text> count;
};
GlobalFun::ShowInfo showReward(const RewardSlot& slot, std::int64_t rewardType, std::int64_t defineId,
                               const std::string& countText);
// The same look without a count.
GlobalFun::ShowInfo showRewardIcon(engine::ui::ImageView& background, engine::ui::ImageView& icon,
                                   engine::ui::ImageView& border, std::int64_t rewardType,
                                   std::int64_t defineId);

// The grade's two banner images, left and right; empty when the grade is unknown.
struct BannerImages {
    std::string left;
    std::string right;
};
std::optional<BannerImages> bannerImages(int grade);
// Title and icon of a money code; nothing when the code is not in the table. An empty icon: none.
struct MoneyShow {
    std::string title;
    std::string icon;
};
std::optional<MoneyShow> moneyShow(std::int64_t code);
// From now a tap on `panel` closes `window` and stops the battle; `armed` makes a second call do nothing.
void armCloseTap(GameUI& window, engine::ui::Widget& panel, bool& armed);
}  // namespace FightEndCells

// The frame every result window follows: load the layout, build the cells in playing order, play them one
// after another, and arm the background tap only when the last cell has started. The tap closes the window
// and stops the battle unless the window hands over to a follow-up window.
class FightEndBaseUI : public GameUI {
  public:
    void playResultAnim();
    void runNextAnim();
    void registCloseEvent();
    bool isArmed() const { return armed_; }
    // Its rows come in one after another; a picture of it waits until they all have.
    bool isEntering() const override { return !armed_; }
    // The grade the banner shows, by the window's rule.
    virtual int getFightResult() const = 0;

  protected:
    virtual std::string layoutFile() const = 0;
    virtual std::string panelBgName() const { return "Panel_Bg"; }
    // The panel whose direct children are the cell nodes; empty: the cells are found by name anywhere.
    virtual std::string cellPanel() const { return {}; }
    // Creates the cells in playing order (addCell).
    virtual void initView() = 0;
    // The armed background tap.
    virtual void onCloseTap();
    // Whether the add step starts the cells; a window that starts them from onShow says no.
    virtual bool playOnAdd() const { return true; }
    void build() override;
    void teardown() override;

    // A binder over the cell node of that name anywhere in the layout, for the cell to bind its parts.
    WidgetBinder cellBinder(const std::string& name);
    // The binder over the whole layout, from the build step on.
    WidgetBinder& layoutBinder() { return *binder_; }
    template <class Cell, class... Args>
    Cell& addCell(const std::string& nodeName, Args&&... args) {
        WidgetBinder binder = cellBinder(nodeName);
        auto cell = std::make_unique<Cell>(cellCallback(), binder, std::forward<Args>(args)...);
        Cell& ref = *cell;
        uiAnimTable.push_back(std::move(cell));
        return ref;
    }
    // Closes this window and stops the battle.
    void closeAndStop();
    // Opens the drop-reward window with the list and closes; with no entries, closes and stops the battle.
    void closeWithDrops(const std::vector<pkt::OneReward>& drops);
    // Opens the pick-card window with the first card reward and closes; with none, closes and stops the
    // battle.
    template <class CardReward>
    void closeWithCard(const std::vector<CardReward>& cards) {
        if (cards.empty()) {
            closeAndStop();
            return;
        }
        openPickCard(cards.front().rewardtype, cards.front().rewardid, cards.front().count);
    }
    // Closes, stops the battle, then hands the end back to the feature with its event.
    void closeStopAndSend(const EventId& event);

    engine::Node::Ptr root;
    std::vector<std::unique_ptr<FightEndCellUI>> uiAnimTable;
    std::size_t animIndex = 0;

  private:
    struct Widgets {
        // The tap that closes the window, once armed.
        WidgetRef<engine::ui::Widget> panelBg;
    };

    void openPickCard(std::int64_t rewardType, std::int64_t rewardId, std::int64_t count);
    FightEndCellUI::Callback cellCallback();
    std::optional<Widgets> widgets_;
    bool armed_ = false;
    // Over the layout, from the build step on.
    std::optional<WidgetBinder> binder_;
};

// Amount texts of the win windows: the base and, with an extra above 0, "+" and text 111998 of the extra.
namespace FightEndTexts {
std::string coins(std::uint32_t coins, std::uint32_t extra);
// Text 110402 at the level cap, whatever the extra.
std::string exp(std::uint32_t exp, std::uint32_t extra);
}  // namespace FightEndTexts

// The rules by which result windows pick a grade (`eFightResult`) from a battle's end results.

namespace FightEndGrade {

// Grades below FR_Shibai play the win banner.
inline bool isWinGrade(int grade) {
    return grade < eFightResult::FR_Shibai;
}

// 0, 1, or 2 and more own dead.
int winByOwnLosses(const pkt::FightEndRet& own);
// Stars 3, 2, 1; any other count is not a valid won elite fight and is logged.
int winByStars(int star);
// The arena's win flag: 2 a win, 1 a narrow win, anything else a perfect win.
int winByFlag(int flag);
// One enemy left is narrow; exactly one own dead without a wipe-out is a plain defeat; else crushing.
int loss(const pkt::FightEndRet& own, const pkt::FightEndRet& enemy);

}  // namespace FightEndGrade

namespace FightEndCells {
// The crit text and colour of a tower bonus outcome; no bonus is the empty text in white.
struct Crit {
    std::string text;
    int colour = 1;
};
Crit critOf(std::uint8_t baoji);
}  // namespace FightEndCells

// `trainrewardexplain`: the texts of a sea-trial checkpoint's three star conditions, keyed by checkpoint.
struct TrainRewardExplainRow {
    static constexpr std::string_view kTable = "trainrewardexplain";
    std::int64_t defineid = 0;
    std::string expain1;
    std::string expain2;
    std::string expain3;
};
HG_CONFIG_ROW(TrainRewardExplainRow, defineid, expain1, expain2, expain3);

// UI_LegionBattleFightEnd: whether the attack was won.
struct LegionFightEndArgs {
    bool win = false;
};

// The result dispatch's entries: from a fight type to its result windows. The features above the result
// windows register the entries of the fights they start from their own folders when the program starts (a
// static registrar), so the dispatch names none of them.
namespace FightEndDispatch {

// What a fight type's row does when its result data is missing.
enum class OnMissing { Stop, Box };

struct Row {
    std::int64_t fightType = 0;
    WindowId win{};
    WindowId lose{};
    // The result data the window reads is present; none: no guard.
    std::function<bool()> guard{};
    OnMissing onMissing = OnMissing::Box;
    bool guardOnWinOnly = false;
    // The outcome, when it is not the battle reply's win flag.
    std::function<bool()> outcome{};
    // With the outcome, right before the result window opens.
    std::function<void(bool win)> beforeOpen{};
    // With the outcome, right after the result window opened over the battle window.
    std::function<void(GameUI& battleWindow, bool win)> afterOpen{};
};

// Adds the row of a fight type; a type that has a row already keeps it, and the call says false.
bool addRow(Row row);

}  // namespace FightEndDispatch

// The old tower's floor battle, which shares its fight type with the layered tower.
struct OldTowerFloor {
    // The rewards of its floor result, once that came.
    std::optional<std::vector<pkt::FightEndEnc>> win;
    // The floor the player stands on (1 without a tower record).
    std::uint32_t currentFloor = 1;
};

// The last dungeon battle's outcome as the dungeon result windows read it: a `S2C_DupResult`, a
// `S2C_ChallengeFoe` (`isFoe`, `FoeID`), or a record of another feature holding only `Items`.
struct FightEndDupResult {
    std::uint8_t Type = 0;
    std::uint32_t DefineID = 0;
    bool WinFlag = false;
    std::uint8_t Star = 0;
    std::uint32_t Exp = 0;
    std::uint32_t Coins = 0;
    std::uint32_t ExtraExp = 0;
    std::uint32_t ExtraCoins = 0;
    std::vector<pkt::DupResultItems> Items;
    std::vector<std::uint32_t> PassedStar;
    bool isFoe = false;
    std::uint32_t FoeID = 0;

    static FightEndDupResult from(const pkt::S2C_DupResult& msg);
    static FightEndDupResult from(const pkt::S2C_ChallengeFoe& msg);
};

// A demon-invasion attack's outcome as its result window shows it.
struct DemonFightResult {
    double hurthp = 0;
    std::uint32_t getgx = 0;
    std::uint32_t getzg = 0;
};

// What the result windows ask of the features above them. Each hook starts as a logged neutral answer and is
// set by its owner when the program starts (a static registrar in the owner's folder).
namespace FightEndServices {

struct Hooks : hookbag::PortSet {
    // The guild: the boss fight's reply, a finished dungeon attack is held, a guild war fight is held.
    HG_PORT(legionBossFight, const std::optional<pkt::SC_LegionBoss_Fight>&());
    HG_PORT(hasGuildDungeonAttack, bool());
    HG_PORT(hasGuildWarFight, bool());
    // The tower: the title of a floor's win condition.
    HG_PORT(towerWinTitle, std::string(std::uint32_t floor));
    // The activities: the arena's double prestige is on.
    HG_PORT(arenaDoublePrestige, bool());
    // The mode hub: the old tower's floor battle under way (none when no floor battle is), and the rewards
    // of the tower's extreme challenge that the dungeon pool holds (none without a held result).
    HG_PORT(oldTowerFloor, std::optional<OldTowerFloor>());
    HG_PORT(extremeChallengeRewards, std::optional<std::vector<pkt::DupResultItems>>());
    // The cross-server contest: the points match's last fight.
    HG_PORT(pointsMatchFight, const std::optional<pkt::SC_KFBattle>&());
    // The dungeons: the held dungeon result (none without one), the stars of a checkpoint's record (none
    // without a record), and a foe of the foe list as its win line names it (none when it is not listed).
    struct Foe {
        std::string name;
        std::int64_t colour = 0;
    };
    HG_PORT(dupResult, std::optional<FightEndDupResult>());
    HG_PORT(checkpointStars, std::optional<int>(std::int64_t type, std::int64_t checkpointId));
    HG_PORT(listedFoe, std::optional<Foe>(std::int64_t foeId));
    // The demon invasion: the last successful attack's reply (none before the first).
    HG_PORT(demonFight, std::optional<DemonFightResult>());
};

Hooks& get();

}  // namespace FightEndServices
