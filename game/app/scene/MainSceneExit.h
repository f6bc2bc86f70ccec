#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameScene;

// Leaving the main scene clears the logged-in player's state, in one fixed order. Every feature pool joins
// at its step here, when its module loads, instead of being listed in the scene; a step may hold several
// resets, run in the order they joined. A reset that throws is reported to the crash handler and the later
// resets still run, so one broken pool cannot carry another account's state over.
namespace MainSceneExit {

enum class Step : int {
    Log = 1,               // "MainScene:onExit"
    ReConnectFlag,         // `reConnect` of LoginMgr (built in)
    Timers,                // TimerMgr::Stop (built in)
    ReplyWaits,            // AsynMsgCall::clear (built in)
    DemonInvasionTables,   // GlMonsterUpData, GlGxGet, GlMonsterFightData
    TrainingLands,         // clearData of JinDiData
    GuildState,            // g_clearLegionActor
    ActivityPages,         // removeFromServerActivity, then g_cleanActMgr
    PlayerState,           // a fresh PlayerData
    Inventory,             // initData of InventoryData
    ChapterPool,           // clear of ChapterDataPool
    BattlePool,            // clear of BattleDataPool, clearAllCach of BattleHelper
    FriendPool,            // clear of FriendDataPool
    ShopPool,              // clear of ShopMgr
    TreasureData,          // FaBaoData
    RedPoints,             // unAllRegistRegPont
    LineupStore,           // clearFormationTable
    AttrTipsWidgets,       // removeUiWidget of AttrTips
    PromotionData,         // g_clearPromotionData
    WorldBoss,             // g_clearWorldBossActor
    HeroAtlas,             // g_clearNewHandBookData
    CrossServerPool,       // clear of CrossServerDataPoll
    MainSceneFlag,         // isMainScene of the scene (built in)
    PendingCalls,          // PreCallBack, PreCallBackData, OpenCallback (built in)
    VouchersAndNewPlayer,  // GDaiJInQuanData, isNewPlayer
};

// Joins (or, for an owner already at that step, replaces) a reset.
void join(Step step, std::string owner, std::function<void()> reset);
void leave(Step step, std::string_view owner);
// Runs every step in order; `scene` is the main scene being left.
void run(GameScene& scene);
// "<step number> <owner>" for every joined reset, in the order run() calls them.
std::vector<std::string> plan();

// State kept across the main scene's exit for a reconnect must not reach another account: such pools join
// here, and the login road calls accountChanged() when another account logs in, switches or logs out.
void keepForReconnect(std::string owner, std::function<void()> reset);
void accountChanged();

// Back to the built-in steps only.
void reset();

}  // namespace MainSceneExit
