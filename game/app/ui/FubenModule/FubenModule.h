#pragma once

// The chapter dungeons: the player's progress in them (the chapter pool), their notices and requests, the
// stage map, the chapter window frame and the sweep cells the trial and privileged-sweep windows share, and
// the open arguments of the box and auto-battle windows. This header is what the rest of the client may use
// of the dungeons.

#include "app/global/EVT.h"
#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/config/ConfigTypes.h"
#include "app/public/config/DungeonTables.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/Heartbeat.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/helper/OpenerEvents.h"

#include "engine/armature/Armature.h"
#include "engine/base/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::ui {
class ListView;
}

// `foeinvasion`: one row per foe.
struct FoeInvasionRow {
    static constexpr std::string_view kTable = "foeinvasion";
    std::int64_t DefineID = 0;
    std::int64_t defineid = 0;
    std::int64_t ChapterID = 0;
    std::string Name;
    std::int64_t Color = 0;
    std::string Dialog;
    std::int64_t ShowPartnerId = 0;
    std::int64_t Stamina = 0;
    std::int64_t Weight = 0;
    std::string battleBg;
    std::vector<std::int64_t> TeamID;
    std::vector<gamedata::DropViewEntry> DropView;
};
HG_CONFIG_ROW(FoeInvasionRow, DefineID, defineid, ChapterID, Name, Color, Dialog, ShowPartnerId, Stamina,
              Weight, battleBg, TeamID, DropView);

// Box kinds: `BT_Star` is the counter kind of star-progress boxes; copper, silver and gold name a chapter's
// star box by its place in the ascending `StarEncList`; `BT_Gate` is a checkpoint's own box.
namespace eBoxType {
inline constexpr std::int64_t BT_Star = 1;
inline constexpr std::int64_t BT_Copper = 1;
inline constexpr std::int64_t BT_Silver = 2;
inline constexpr std::int64_t BT_Gold = 3;
inline constexpr std::int64_t BT_Gate = 4;
}  // namespace eBoxType

// The player's progress in the chapter dungeons, per dungeon type, as the server's dungeon messages tell it.
// Written only by the dungeon message handlers (ChapterMsg) and the foe-invasion operations.
class ChapterDataPool : public HeartbeatTarget {
  public:
    // A star-progress box of a chapter; a claimed one keeps the rewards received.
    struct StarEnc {
        std::uint32_t StarLimit = 0;
        bool Received = false;
        std::vector<pkt::DupResultItems> List;
    };
    // `S2C_ChapterInfo` as stored; its star boxes ascending by `StarLimit`.
    struct ChapterInfo {
        std::uint32_t DefineID = 0;
        std::uint8_t Type = 0;
        bool Tale = false;
        std::uint32_t TotalPassCount = 0;
        std::uint32_t ReceivedStar = 0;
        std::uint32_t TotalStar = 0;
        std::vector<StarEnc> StarEncList;

        static ChapterInfo from(const pkt::S2C_ChapterInfo& msg);
    };
    // A checkpoint record; a claimed gate box keeps the rewards received in `BoxReward`.
    struct CheckpointInfo : pkt::S2C_GetCheckPointInfo {
        std::vector<pkt::DupResultItems> BoxReward;

        CheckpointInfo() = default;
        explicit CheckpointInfo(const pkt::S2C_GetCheckPointInfo& msg) : pkt::S2C_GetCheckPointInfo(msg) {}
    };
    // The last dungeon battle's outcome, a record of the result windows.
    using DupResult = FightEndDupResult;
    // A foe on an elite chapter with its config rows (null when the tables lack them).
    struct FoeInfo : pkt::DupFoeInfo {
        const gamedata::DupChapterRow* chapterInfo = nullptr;
        const FoeInvasionRow* pointInfo = nullptr;
    };
    // Red-point counters of one dungeon type.
    struct Counters {
        std::int64_t starBox = 0;
        std::int64_t gateBox = 0;
        std::int64_t time = 0;
        std::optional<bool> enemy;
    };

    static ChapterDataPool& get();

    // Lifecycle. `clear` keeps the dungeon activity and the foe list: each is replaced by its next push.
    void clear();
    // Everything, the activity and the foes too: a fresh run (tests).
    void reset();
    // What `clear` keeps for a reconnect, the activity and the foes: another account must not see them.
    void accountChanged();
    // The day-change refresh: the newest chapters' checkpoints are asked for again, then `FUBEN_RESET_CACH`.
    void resetCachedInfo();
    void registHearbeat();
    void unregistHearbeat();
    void heartbeat(double /*elapsed*/) override {}

    // Chapters.
    bool isInited(std::int64_t type) const;
    void initChaptersFromServer(const pkt::S2C_GetChapters& msg);
    void addNewChapter(const pkt::S2C_ChapterInfo& chapter);
    std::int64_t getChapterOpenNum(std::int64_t type) const;
    const std::vector<ChapterInfo>& getAllChapterInfo(std::int64_t type) const;
    // The record and its 1-based place in the type's list.
    std::optional<std::pair<const ChapterInfo*, int>> getChpaterInfo(std::int64_t type,
                                                                     std::int64_t chapterId) const;
    ChapterInfo* findChapter(std::int64_t type, std::int64_t chapterId);
    // Ordinal among the chapters that are not side stories; a side story has its story chapter's ordinal.
    std::optional<int> getChpaterIdx(std::int64_t type, std::int64_t chapterId) const;
    // For DT_General the n-th story chapter, and its side story when one follows it.
    const ChapterInfo* getChpaterInfoByIndex(std::int64_t type, int n,
                                             const ChapterInfo** taleOut = nullptr) const;
    static void sortStarEncList(std::vector<StarEnc>& list);
    const ChapterInfo* getNextChapter(const ChapterInfo& chapter) const;
    const ChapterInfo* getPreChapter(const ChapterInfo& chapter) const;
    const ChapterInfo* getFatherChapterInfo(const ChapterInfo& taleChapter) const;
    static const gamedata::DupChapterRow* getPreChapterCfgById(std::int64_t chapterId);
    const ChapterInfo* getPreChapterById(std::int64_t chapterId) const;
    // 0 when the type has no chapters or the newest chapter's checkpoints have not arrived.
    std::int64_t getLatestChapterId(std::int64_t type) const;
    std::int64_t getLatestCheckpointId(std::int64_t type) const;
    void updateStarEncInfo(std::int64_t type, std::int64_t chapterId, std::uint32_t starLimit,
                           const std::vector<pkt::DupResultItems>& rewards);

    // Checkpoints.
    bool isCheckPointsExsited(std::int64_t type, std::int64_t chapterId) const;
    void initCheckPointsFromServer(const pkt::S2C_GetCheckPoints& msg);
    const std::vector<CheckpointInfo>* getAllCheckPoints(std::int64_t type, std::int64_t chapterId) const;
    const CheckpointInfo* getCheckpointInfo(std::int64_t type, std::int64_t chapterId,
                                            std::int64_t checkpointId) const;
    const CheckpointInfo* getCheckpointInfo2(std::int64_t type, std::int64_t checkpointId) const;
    const CheckpointInfo* getCheckpointInfoByOrder(std::int64_t type, std::int64_t chapterId, int n) const;
    std::optional<int> getCheckpointOrder(std::int64_t type, std::int64_t chapterId,
                                          std::int64_t checkpointId) const;
    bool isLastCheckpoint(std::int64_t type, std::int64_t chapterId, std::int64_t checkpointId) const;
    void updateCheckpointInfo(const pkt::S2C_DupResult& result);
    void resetCheckpointBox(const pkt::S2C_GetCheckPointBox& msg);
    static std::int64_t getShenGeSuiPianNum(std::int64_t checkpointId);

    // Attempts and purchases.
    void cacheDupTime(const pkt::S2C_DupUpdateTime& msg);
    // The shared attempt record of DT_General or DT_Daliy; empty until it arrives.
    const std::optional<pkt::S2C_DupUpdateTime>& getDupTimeInfo(std::int64_t type) const;
    std::int64_t getDupAttackTimeMax(std::int64_t type, std::int64_t vipLevel = 0) const;
    static std::optional<std::int64_t> getDupBuyTimeMax(std::int64_t type, std::int64_t vipLevel = 0);
    static std::int64_t getDupNextBuyTimeNeedVip(std::int64_t type);
    static std::int64_t getCheckpointBugCost(std::int64_t type, std::int64_t usedBuyCount);
    std::int64_t calcDailyDupTimes() const;

    // Gains shown for a checkpoint at the player's level.
    static std::int64_t getDupGainExp(std::int64_t stamina = 5);
    static std::int64_t getDupGainSiliver(std::int64_t stamina = 5);

    // Result and activity.
    void saveDupResult(std::optional<DupResult> result) { dupResult_ = std::move(result); }
    const DupResult* getDupResult() const { return dupResult_ ? &*dupResult_ : nullptr; }
    void saveDupActivity(const pkt::S2C_DupActivity& msg) { activity_ = msg; }
    const pkt::S2C_DupActivity* getDupActivity() const { return activity_ ? &*activity_ : nullptr; }

    // Red points.
    bool checkNotify(bool dailyOnly = false);
    void notifyBoxInc(std::int64_t type, std::int64_t kind);
    void notifyBoxDec(std::int64_t type, std::int64_t kind);
    void notifyTime(std::int64_t type, std::int64_t n);
    const Counters* counters(std::int64_t type) const;

    // The dungeon auto-battle's switches; unset reads as off.
    bool getIsOpenTrust() const { return openTrust_.value_or(false); }
    void setOpenTrust(bool flag) { openTrust_ = flag; }
    bool getAutoUseStrength() const { return autoUseStrength_.value_or(false); }
    void setAutoUseStrength(bool flag) { autoUseStrength_ = flag; }

    // Foe invasions of the elite chapters; the list object lives for the whole run, sorted by chapter.
    void saveEnemyInvasion(const std::vector<pkt::DupFoeInfo>& list);
    void notifyEnemy();
    void updateEnemyData(const pkt::S2C_ChallengeFoe& reply);
    const std::vector<FoeInfo>& getEnemyInvasion() const { return foes_; }
    // The first unbeaten foe on the chapter.
    const FoeInfo* getEnemyData(std::int64_t chapterId) const;
    const FoeInfo* getEnemyDataWithFoeID(std::int64_t foeId) const;
    bool isEnemyBack(std::int64_t foeId) const;
    bool isEnemyAllBack() const;

  private:
    struct TypeState {
        bool inited = false;
        std::int64_t openNum = 0;
        std::vector<ChapterInfo> chpaterInfos;
    };

    ChapterDataPool() { clear(); }
    TypeState* state(std::int64_t type);
    const TypeState* state(std::int64_t type) const;
    Counters* mutableCounters(std::int64_t type);
    CheckpointInfo* findCheckpoint(std::int64_t type, std::int64_t checkpointId);
    void countStarBoxes(std::int64_t type, const ChapterInfo& chapter);
    static std::int64_t unclaimedGateBoxes(const std::vector<CheckpointInfo>& list);
    void awaitFirstWinGuide(std::int64_t type, std::int64_t chapterId, std::int64_t checkpointId);

    std::map<std::int64_t, TypeState> types_;
    std::map<std::int64_t, std::map<std::int64_t, std::vector<CheckpointInfo>>> checkpoints_;
    std::optional<pkt::S2C_DupUpdateTime> generalTime_;
    std::optional<pkt::S2C_DupUpdateTime> dailyTime_;
    std::map<std::int64_t, Counters> counters_;
    std::optional<DupResult> dupResult_;
    std::optional<pkt::S2C_DupActivity> activity_;
    std::vector<FoeInfo> foes_;
    std::optional<bool> openTrust_;
    std::optional<bool> autoUseStrength_;
};

// The dungeons' notices: the chapter pool changed, or a dungeon reply is handed on to the chapter windows.

// The dungeon type whose chapter list arrived.
HG_EVT(FUBEN_INIT_CHAPTER_MAP, 30111);
HG_EVENT(FUBEN_INIT_CHAPTER_MAP, (std::int64_t, type));
// The chapter whose checkpoint list arrived.
HG_EVT(FUBEN_INIT_CHECKPOINT, 30112);
HG_EVENT(FUBEN_INIT_CHECKPOINT, (std::int64_t, type), (std::int64_t, chapterId));
HG_EVT(FUBEN_NEW_CHAPTER_OPEN, 30113);
HG_EVENT(FUBEN_NEW_CHAPTER_OPEN, (ChapterDataPool::ChapterInfo, chapter));
// The checkpoint passed for the first time.
HG_EVT(FUBEN_FIRST_PASS, 30110);
HG_EVENT(FUBEN_FIRST_PASS, (std::int64_t, type), (std::int64_t, checkpointId));
HG_EVT(FUBEN_UPDATE_CHECKPOINT_STAR, 30120);
HG_EVENT(FUBEN_UPDATE_CHECKPOINT_STAR, (ChapterDataPool::CheckpointInfo, checkpoint));
HG_EVT(FUBEN_UPDATE_CHAPTER_STAR, 30119);
HG_EVENT(FUBEN_UPDATE_CHAPTER_STAR, (ChapterDataPool::ChapterInfo, chapter));
// The checkpoint's box was taken.
HG_EVT(FUBEN_UPDATE_GAGE_BOX, 30123);
HG_EVENT(FUBEN_UPDATE_GAGE_BOX, (std::int64_t, type), (std::int64_t, checkpointId));
// The chapter's star box was taken.
HG_EVT(FUBEN_UPDATE_STAR_BOX, 30125);
HG_EVENT(FUBEN_UPDATE_STAR_BOX, (std::int64_t, chapterId));
// The dungeon type's red point.
HG_EVT(FUBEN_UPDATE_REDPOINT, 30124);
HG_EVENT(FUBEN_UPDATE_REDPOINT, (std::int64_t, type), (bool, lit));
// The dungeon type whose attack counts changed.
HG_EVT(FUBEN_UPDATE_ATTACK_TIME, 30118);
HG_EVENT(FUBEN_UPDATE_ATTACK_TIME, (std::int64_t, type));
HG_EVT(FUBEN_STAR_RANK, 30117);
HG_EVENT(FUBEN_STAR_RANK, (pkt::S2C_DupStarRank, reply));
HG_EVT(FUBEN_CLEANUP_RESULT, 30109);
HG_EVENT(FUBEN_CLEANUP_RESULT, (pkt::S2C_CleanUp, reply));
// The chapter whose invading foe was beaten.
HG_EVT(FUBEN_UPDATE_ENEMYINFO, 30121);
HG_EVENT(FUBEN_UPDATE_ENEMYINFO, (std::int64_t, chapterId));
// The `eStoryStage` the story closed at.
HG_EVENT(FUBEN_CHAPTER_STORY_CLOSE, (std::int64_t, stage));
HG_EVT(CLEANUPEX_FLAG, 30005);
HG_EVENT(CLEANUPEX_FLAG, (pkt::SC_UpClearnFlagInit, reply));
// The foe info panel expands (true) or collapses to its role icon (false).
HG_EVT(NOTICE_ENEMYINVASION_STATUS, 30319);
HG_EVENT(NOTICE_ENEMYINVASION_STATUS, (bool, expand));
// A fragment the sweep window tracks came with a result: (item id, count).
HG_NAMED_EVENT(suipianadd, "suipianadd", (std::int64_t, id), (std::int64_t, count));

// Sweep kinds carried in `CleanUpType` of `C2S_CleanUp`. Sweep results echo 1 or 2 for a checkpoint sweep
// and 3 for an attack on an invading demon.
namespace CleanUpType {
inline constexpr std::uint32_t Dup = 1;
inline constexpr std::uint32_t MonsterUprising = 3;
}  // namespace CleanUpType

// Return code of a sweep that asks for the same sweep again, a second later.
inline constexpr std::uint32_t kCleanUpRetryCode = 10;
inline constexpr double kCleanUpRetryDelay = 1.0;

// The dungeon messages: one request function per message, one handler per reply, all registered when the
// module loads. What the replies tell goes into ChapterDataPool.
namespace ChapterMsg {

void reqGetChapters(std::uint8_t dupType);
// Sent without a wait; whoever needs the answer waits for it itself.
void reqGetCheckPoints(std::uint8_t dupType, std::uint32_t chapterId);
// Its answer is retired; nothing asks for it.
void reqGetCheckPointInfo(std::uint8_t dupType, std::uint32_t checkpointId);
void reqGetChpater(std::uint8_t dupType, std::uint32_t chapterId);
// Sets the battle context (checkpoint, fight type = dungeon type, display settings) and asks for the
// battle; false, with the stamina purchase window open and nothing sent, when stamina is below the cost.
bool reqEnterDup(std::uint8_t dupType, std::uint32_t checkpointId, std::int64_t staminaCost);
// One sweep of a checkpoint; false, with the bag-full window open and nothing sent, when a bag that the
// drops would fill is full.
bool repDupCleanUp(std::uint8_t dupType, std::uint32_t checkpointId);
// One attack on the invading demon of that owner.
bool repDupCleanUp(const std::string& demonOwnerId);
void upClearnFlagInit();
void UpClearnAutoSela(std::uint8_t isCheck, std::uint8_t isAutoSela);
void repDupStarEnc(std::uint8_t dupType, std::uint32_t chapterId, std::uint32_t starLimit);
void reqDupStarRank(std::uint8_t dupType);
void reqBuyCheckpointTimes(std::uint8_t dupType, std::uint32_t checkpointId);
void reqGetCheckpointBox(std::uint8_t dupType, std::uint32_t checkpointId);
// Clears the saved dungeon result first: the result window must not show the previous battle's.
void SendC2S_ChallengeFoe(std::uint32_t foeId);
void SendC2S_GetFoeInvasionData();

void onModuleLoad();

}  // namespace ChapterMsg

// The result cells the extended sweep's progress window and the privileged sweep's run window share: the
// reward grid of a checkpoint cell, the demon-fight card and the coins a sold hero brings.
namespace CleanupExCells {

inline constexpr std::size_t kIconsPerRow = 5;

// A cell template taken out of the layout: cells are copies of it.
engine::Node::Ptr takeOut(engine::Node* node);

// "value", or "value+extra" when a privilege or an activity adds to it.
std::string withExtra(std::int64_t value, std::int64_t extra);

// The stamina items held, as the window's counter shows them.
std::string staminaItemsHeld();

// Shows a new cell at the end of the list and scrolls to it.
void append(engine::ui::ListView& list, const engine::Node::Ptr& cell);

// The soul coins a sold hero brings: its experience value at its kind's base level; 0 (logged) for a hero
// without a partnerbase row.
std::int64_t heroSellValue(std::int64_t heroId);

// The rewards in rows of five from the top, each a copy of `iconTemplate`; every row beyond the first grows
// the cell, its "Image_2" and its "Panel_item" by a row and moves "Image_2" and "Panel_base" up by it.
// `sell` marks the heroes as sold.
void drawRewards(GameUI& window, engine::Node& cell, WidgetBinder& binder, const engine::Node& iconTemplate,
                 const std::vector<pkt::CleanUpRewardItem>& rewards, bool sell, const std::string& layout);

// The name of the demon a fight was against, by its owner id; "兽族入侵" when no demon of that owner is held.
std::string demonName(const std::vector<std::string>& param);

// Fills a demon card (a copy of "Panel_model2") from one fight.
void fillDemonCard(WidgetBinder& binder, const pkt::S2C_CleanUp& reply);

}  // namespace CleanupExCells

// The tall stage map the checkpoint and trial chapter windows scroll. The map leans back 3 degrees over a
// 960-point view, so what stands higher is drawn smaller: the map is rescaled as it scrolls and each figure
// counters the lean where it stands.
namespace stagemap {

inline constexpr const char* kTargetEffect = "effect_battle_target";

double tiltFactor(double y);

// Moves the map's background panel into the scroll view; answers its unscaled size.
engine::Size mount(engine::ui::ScrollView& scroll, engine::ui::Widget& panel);

// The children `prefix`1, `prefix`2, … up to the first gap: the maps number their spots and scenery so.
std::vector<WidgetRef<engine::Node>> numbered(WidgetBinder& parent, const std::string& prefix);

// Looping scenery shows and plays only while the UI effects setting is on.
void playScenery(const std::vector<WidgetRef<engine::Node>>& scenery);

// Counters the lean at `anchor`, keeping its mirroring `scaleX`.
void counterTilt(engine::ui::ScrollView& scroll, engine::Node& anchor, float scaleX);

// Scrolls so that `anchor` stands `offset` points below the top of the view; the caller rescales after.
void jumpTo(engine::ui::ScrollView& scroll, const engine::Node& anchor, float offset);
// `jumpTo`, then `rescale` twice: the second pass settles the size change of the first.
void jumpAndRescale(engine::ui::ScrollView& scroll, const engine::Node& anchor, float offset,
                    const std::function<void()>& rescale);
// The map's scroll view scrolls without inertia and calls `rescale` at every step.
void followScroll(engine::ui::ScrollView& scroll, std::function<void()> rescale);
// Takes the figure template out of the layout; the figures are its clones.
engine::Node::Ptr takeTemplate(engine::Node& instance);

// Rescales the map for the lean at content height `y`, the view staying where it was.
void rescale(engine::ui::ScrollView& scroll, engine::Node& panel, engine::Size base, float y);

// A touch that ends within `slop` of where it began is a tap; the map still scrolls under a drag that
// starts on the widget.
void onTap(engine::ui::Widget& widget, double slop, std::function<void()> tapped);

// The effect over the current target figure.
class TargetMarker {
  public:
    void show(engine::Node& figure, int place);
    void remove();
    void release() { effect_.reset(); }
    // The figure it stands on (from 1), or 0.
    int place() const { return place_; }

  private:
    engine::Armature::Ptr effect_;
    int place_ = 0;
};

// A gate box button set on a box spot, with its glow while the reward waits.
struct GateBox {
    engine::ui::Button::Ptr button;
    engine::Node::Ptr glow;
};

// Shows the gate box for its stage: shut, glowing once the stage is passed, empty once taken (with the
// opening effect when it was glowing). `boxInGlow` draws the open box inside the glow.
void paintGateBox(GateBox& gate, const ChapterDataPool::CheckpointInfo& record, bool boxInGlow);

// How a window sets a chapter's stages on its map.
struct StageHooks {
    // Sets the figure of stage `place` (from 1) on its anchor; `target`: the stage to play next.
    std::function<void(const ChapterDataPool::CheckpointInfo& record, int place, engine::Node& anchor,
                       bool target)>
        figure;
    // Binds a gate box button, made for the stage's box.
    std::function<void(engine::ui::Button& button, std::int64_t checkpointId)> gate;
    // The map has no anchor for stage `place`, or no box spot `box`.
    std::function<void(int place)> noAnchor;
    std::function<void(std::size_t box)> noBox;
};
struct LaidStages {
    // One past the passed stages, from 1.
    int target = 1;
    // Whether the target has a figure.
    bool found = false;
    // False where the map ran out of anchors or box spots first.
    bool complete = false;
};

// Sets the stages in order, each figure on its anchor and, for a stage with a box, a gate box on the next
// box spot; stops where the map runs out.
LaidStages layStages(const std::vector<ChapterDataPool::CheckpointInfo>& records,
                     const std::vector<WidgetRef<engine::Node>>& anchors,
                     const std::vector<WidgetRef<engine::Node>>& boxSpots, std::vector<GateBox>& gates,
                     bool boxInGlow, const StageHooks& hooks);

// The gate box of `checkpointId` and its stage record, when that stage has one.
struct GateOf {
    std::size_t index = 0;
    const ChapterDataPool::CheckpointInfo* record = nullptr;
};
std::optional<GateOf> gateOf(const std::vector<ChapterDataPool::CheckpointInfo>& records,
                             std::int64_t checkpointId);
// Repaints the gate box of stage `checkpointId` of the chapter, when that stage has one on the map.
void repaintGate(std::int64_t dupType, std::int64_t chapterId, std::vector<GateBox>& gates,
                 std::int64_t checkpointId, bool boxInGlow);

// A stage's figure as both chapter windows draw it: a clone of the window's figure template on its anchor.
struct FigureParts {
    WidgetRef<engine::ui::Widget> root;
    WidgetRef<engine::Node> anchor;
    int place = 0;
    WidgetRef<engine::Node> plate;
    WidgetRef<engine::ui::Text> name;
    std::array<WidgetRef<engine::Node>, 3> stars;
    WidgetRef<engine::Node> animPanel;
};

inline constexpr engine::Color3B kLitStar{255, 255, 255};
inline constexpr engine::Color3B kUnlitStar{128, 128, 128};

// Sets `made` alone on `anchor` as the figure of stage `place` and binds its parts with `binder`, made over
// it.
FigureParts placeFigure(engine::Node& anchor, const engine::Node::Ptr& made, WidgetBinder& binder, int place);

// Shows the figure of its stage: the name in the stage's colour, `stars` of three lit, and the stage's hero
// breathing under the plate, facing `facing` (-1 on a mirrored anchor). Answers the model, which replaces
// the last. `who` names the window in the log.
engine::ui::ImageView& dressFigure(FigureParts& figure, const gamedata::DupCheckPointRow& row, int stars,
                                   float facing, int breathTag, std::string_view who);

// What the two chapter windows do differently on the steps they share.
struct ChapterLook {
    // Names the window in the log.
    std::string_view who;
    // A gate box draws its open box inside the glow.
    bool boxInGlow = false;
    // The map's background panel is looked for in the file's ScrollView, not anywhere in it.
    bool panelInScroll = false;
    // Pulled past its top, the map keeps the lean of the top.
    bool flatPastTop = false;
};

// The chapter's stage map as loaded: the background panel in the scroll view, its scenery and effect
// holders, the figures' holder, and in it the figures' anchors and the gate boxes' spots, numbered from 1.
struct ChapterMap {
    WidgetRef<engine::ui::Widget> panel;
    WidgetRef<engine::Node> scenery;
    WidgetRef<engine::Node> effects;
    WidgetRef<engine::Node> figures;
    std::vector<WidgetRef<engine::Node>> anchors{};
    std::vector<WidgetRef<engine::Node>> boxes{};
};

// Loads the stage map `mapRes` names and moves its background panel into `scroll`; null (logged) when the
// name is unusable or the file has no panel.
engine::ui::Widget* mountMap(engine::ui::ScrollView& scroll, const std::string& mapRes,
                             const ChapterLook& look, std::int64_t chapterId);
// Binds the holders of a mounted map and plays its scenery.
ChapterMap bindMap(GameUI& window, engine::ui::Widget& panel, const std::string& mapRes);

// The stage's row; null (logged) when the table has none.
const gamedata::DupCheckPointRow* stageRow(std::int64_t checkpointId, std::string_view who);

// A gate box opens the box window on the stage's box; `then` runs after.
void bindGate(GameUI& window, engine::ui::Button& button, std::int64_t dupType, std::int64_t chapterId,
              std::int64_t checkpointId, std::function<void()> then);

// How far left of its place a new target starts its jump in.
inline constexpr float kEntryDistance = 640;

// The new target's figure jumps in from `from`, its plate hidden until it lands; `then` follows the landing
// in the same sequence.
void jumpIn(engine::Node& root, engine::Node& plate, engine::Vec2 from,
            std::vector<std::shared_ptr<engine::FiniteTimeAction>> then = {});

// Takes the figures and gate boxes of the last chapter off the map.
template <class Figure>
void clearStages(std::vector<Figure>& figures, std::vector<GateBox>& gates) {
    for (const Figure& figure : figures) {
        figure.root->removeFromParent();
    }
    figures.clear();
    for (const GateBox& gate : gates) {
        gate.button->removeFromParent();
    }
    gates.clear();
}

// The figure or record at `place` (from 1), or null.
template <class T>
T* at(std::vector<T>& list, int place) {
    return place >= 1 && static_cast<std::size_t>(place) <= list.size()
               ? &list[static_cast<std::size_t>(place - 1)]
               : nullptr;
}
template <class T>
const T* at(const std::vector<T>& list, int place) {
    return at(const_cast<std::vector<T>&>(list), place);
}

// The figure at `place` while it shows, or null.
template <class Figure>
const Figure* shownAt(const std::vector<Figure>& figures, int place) {
    const Figure* figure = at(figures, place);
    return figure != nullptr && figure->root->isVisible() ? figure : nullptr;
}

}  // namespace stagemap

// The open arguments of the box window `UI_BOX`.
struct BoxArgs {
    std::int64_t dupType = 0;
    std::int64_t chapterId = 0;
    // `eBoxType`: 1 to 3 a star-progress box, `BT_Gate` the checkpoint's own box.
    std::int64_t boxType = 0;
    // Gate boxes only.
    std::int64_t checkpointId = 0;
};

// The frame both chapter windows (the checkpoint map and the trial chapter) follow: the stages of
// (`dupType`, `chapterId`) as figures on the chapter's stage map, their gate boxes and the current target.
// The window makes and dresses the figures; the frame loads the map, lays the stages on it once the chapter
// pool holds them (asking for them first), scrolls and rescales the map and repaints the gate boxes.
template <class Figure>
class ChapterMapUI : public GameUI {
  public:
    static constexpr const char* kTargetEffect = stagemap::kTargetEffect;
    // How far a touch on a figure may move and still be a tap.
    static constexpr double kTapSlop = 25;
    static constexpr int kMusic = 103;
    static constexpr int kTopBarStyle = 6;

    virtual std::int64_t dupType() const = 0;
    virtual std::int64_t chapterId() const = 0;

    int currentTarget() const { return currentTarget_; }
    std::size_t figureCount() const { return figures_.size(); }
    bool isFigureShown(int place) const { return stagemap::shownAt(figures_, place) != nullptr; }
    // The figure the target marker stands on (from 1), or 0.
    int markerPlace() const { return marker_.place(); }
    // Gate box `n` (from 1), or null.
    engine::ui::Button* gateButton(int n) const {
        const stagemap::GateBox* gate = stagemap::at(gates_, n);
        return gate != nullptr ? gate->button.get() : nullptr;
    }

  protected:
    static constexpr float kJumpOffset = 480;

    explicit ChapterMapUI(stagemap::ChapterLook look) : look_(look) {}

    // The figure of stage `place` on `anchor`, `made` from the template.
    virtual Figure makeFigure(engine::Node& anchor, const engine::Node::Ptr& made, int place) = 0;
    // Dresses the figure of `record`'s stage from its `row`; `target`: whether it is the stage to play next,
    // none when that did not change.
    virtual void dressStage(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                            const gamedata::DupCheckPointRow& row, std::optional<bool> target) = 0;
    virtual void logMissingAnchor(int place) const = 0;
    virtual void logMissingBox(std::size_t box) const = 0;
    // A gate box opened the box window.
    virtual void onGateOpened() {}
    // The stages asked for arrived and are laid.
    virtual void onStagesArrived() {}
    // The stage passed was the chapter's last.
    virtual void onChapterCleared() {}

    // From the build step: the map scrolls in `scroll`, the figures are clones of `instance`.
    void bindStages(engine::ui::ScrollView& scroll, engine::Node& instance) {
        stageWidgets_ = Widgets{.scroll = scroll};
        stagemap::followScroll(scroll, [this] { updateMapScale(); });
        figureTemplate_ = stagemap::takeTemplate(instance);
    }
    void registerStageEvents() {
        registMember<&ChapterMapUI::onGateBox>();
        registMember<&ChapterMapUI::onFullJump>();
        registEvent(EVT::FUBEN_RESET_CACH, [this](const EventArgs&) { requestStages(); });
        // The next target comes at the next show, when the window is seen again.
        registEvent(EVT::FUBEN_NEW_CHECKPOINT_OPEN, [this](const EventArgs&) {
            newTarget_ = true;
            if (figureAt(currentTarget_ + 1) == nullptr) {
                BattleData::setFristPassChapter(true);
                onChapterCleared();
            }
        });
    }
    // Loads the map and lays the stages, or asks for them.
    void showStages() {
        loadMap();
        if (ChapterDataPool::get().isCheckPointsExsited(dupType(), chapterId())) {
            refreshEnemyInfo();
        } else {
            registMember<&ChapterMapUI::onCheckpointList>();
            requestStages();
        }
    }
    void requestStages() {
        ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(dupType()),
                                      static_cast<std::uint32_t>(chapterId()));
    }
    void loadMap() {
        if (map_) {
            // The figures and gate boxes stand on the old map and go with it.
            marker_.remove();
            figures_.clear();
            gates_.clear();
            map_->panel->removeFromParent();
            map_.reset();
        }
        mapRes_ = chapterRow_ != nullptr ? chapterRow_->stagemap : std::string();
        engine::ui::Widget* panel = stagemap::mountMap(*stageWidgets_->scroll, mapRes_, look_, chapterId());
        if (panel == nullptr) {
            return;
        }
        baseSize_ = panel->getContentSize();
        map_ = stagemap::bindMap(*this, *panel, mapRes_);
    }
    void refreshEnemyInfo() {
        if (!map_ || figureTemplate_ == nullptr) {
            return;
        }
        stagemap::clearStages(figures_, gates_);
        marker_.remove();
        const std::vector<ChapterDataPool::CheckpointInfo>* records =
            ChapterDataPool::get().getAllCheckPoints(dupType(), chapterId());
        if (records == nullptr) {
            return;
        }
        figures_.reserve(records->size());
        const stagemap::LaidStages laid = stagemap::layStages(
            *records, map_->anchors, map_->boxes, gates_, look_.boxInGlow,
            {.figure =
                 [this](const ChapterDataPool::CheckpointInfo& record, int place, engine::Node& anchor,
                        bool target) {
                     Figure& figure =
                         figures_.emplace_back(makeFigure(anchor, figureTemplate_->clone(), place));
                     if (record.Star > 0 || target) {
                         updateEnemyInfo(figure, record, target);
                     } else {
                         figure.root->setVisible(false);
                     }
                 },
             .gate =
                 [this](engine::ui::Button& button, std::int64_t checkpointId) {
                     stagemap::bindGate(*this, button, dupType(), chapterId(), checkpointId,
                                        [this] { onGateOpened(); });
                 },
             .noAnchor = [this](int place) { logMissingAnchor(place); },
             .noBox = [this](std::size_t box) { logMissingBox(box); }});
        currentTarget_ = laid.target;
        if (laid.complete) {
            jumpToEnemy(laid.found ? laid.target : laid.target - 1);
        }
    }
    // A stage without a row (logged) is left as it was.
    void updateEnemyInfo(Figure& figure, const ChapterDataPool::CheckpointInfo& record,
                         std::optional<bool> target) {
        if (const gamedata::DupCheckPointRow* row = stagemap::stageRow(record.DefineID, look_.who)) {
            dressStage(figure, record, *row, target);
        }
    }
    void refreshGateBox(std::int64_t checkpointId) {
        stagemap::repaintGate(dupType(), chapterId(), gates_, checkpointId, look_.boxInGlow);
    }
    void jumpToEnemy(int place) {
        if (const Figure* figure = figureAt(place)) {
            stagemap::jumpAndRescale(*stageWidgets_->scroll, *figure->anchor, kJumpOffset,
                                     [this] { updateMapScale(); });
        }
    }
    void updateMapScale() {
        if (!map_) {
            return;
        }
        engine::ui::ScrollView& scroll = stageWidgets_->scroll;
        const float y = scroll.getInnerContainerPosition().y;
        stagemap::rescale(scroll, map_->panel, baseSize_, look_.flatPastTop ? std::min(0.0F, y) : y);
    }
    Figure* figureAt(int place) { return stagemap::at(figures_, place); }
    const ChapterDataPool::CheckpointInfo* recordAt(int place) const {
        return ChapterDataPool::get().getCheckpointInfoByOrder(dupType(), chapterId(), place);
    }
    // From the teardown step.
    void releaseStages() {
        marker_.remove();
        marker_.release();
        figureTemplate_.reset();
    }

    // The map's scroll view, from the build step on.
    struct Widgets {
        WidgetRef<engine::ui::ScrollView> scroll;
    };

    const gamedata::DupChapterRow* chapterRow_ = nullptr;
    std::optional<Widgets> stageWidgets_;
    std::string mapRes_;
    engine::Size baseSize_;
    std::optional<stagemap::ChapterMap> map_;
    engine::Node::Ptr figureTemplate_;
    std::vector<Figure> figures_;
    std::vector<stagemap::GateBox> gates_;
    int currentTarget_ = 0;
    // A stage was passed while the window was covered.
    bool newTarget_ = false;
    stagemap::TargetMarker marker_;

  private:
    void onGateBox(const evt::FUBEN_UPDATE_GAGE_BOX& changed) {
        if (changed.type == dupType()) {
            refreshGateBox(changed.checkpointId);
        }
    }
    void onCheckpointList(const evt::FUBEN_INIT_CHECKPOINT& arrived) {
        if (arrived.type == dupType() && arrived.chapterId == chapterId()) {
            refreshEnemyInfo();
            onStagesArrived();
        }
    }
    void onFullJump(const evt::INVENTORY_FULL_JUMP& jump) {
        if (jump.way == 1) {
            close();
        }
    }

    stagemap::ChapterLook look_;
};

namespace eTrustState {
inline constexpr std::int64_t eStartTrust = 1;
inline constexpr std::int64_t eTrusting = 2;
inline constexpr std::int64_t eEndTrust = 3;
}  // namespace eTrustState

// The open arguments of the dungeon auto-battle window `UI_FubenTrustUI`.
struct FubenTrustArgs {
    std::int64_t state = eTrustState::eStartTrust;
};

// What others ask of the extended sweep.
namespace CleanupEx {
// Ends a running extended sweep.
void finishCleanup();
// The demon invasion may be announced: no automatic sweep is attacking it.
bool isCueMoShen();
}  // namespace CleanupEx

HG_WINDOW_ARGS(UI_BOX, BoxArgs);
HG_WINDOW_ARGS(UI_FubenTrustUI, FubenTrustArgs);
