#include "support/WindowSubjects.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/ArenaPacket.h"
#include "app/public/DupPacket.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/MissionCDPacket.h"
#include "app/public/MonthEndDrawPacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/MysteryWellPacket.h"
#include "app/public/PubCardPacket.h"
#include "app/public/RecyclePacket.h"
#include "app/public/VelkarPacket.h"
#include "app/public/WorldBossPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RecycleEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/MonthEndDraw/MonthEndDrawDataPool.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/crossserver/CrossServerDataPoll.h"
#include "app/ui/dayTask/DayTaskData.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBoss.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/pub/PubDataPool.h"
#include "app/ui/mystery/well/MysteryWellDataPool.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"
#include "app/ui/recuperation/RecycleData.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/timeDiscount/TimeDiscountData.h"
#include "app/ui/train/TrainDataPool.h"
#include "app/ui/treasure/FaBaoData.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "launcher/Boot.h"
#include "support/ChapterReplies.h"

#include "engine/platform/Native.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The chapters of one kind as the server lists them, each chapter of that kind.
void listChapters(std::uint8_t type, std::vector<pkt::S2C_ChapterInfo> chapters) {
    pkt::S2C_GetChapters list;
    list.Type = type;
    for (pkt::S2C_ChapterInfo& chapter : chapters) {
        chapter.Type = type;
    }
    list.Container = std::move(chapters);
    ChapterDataPool::get().initChaptersFromServer(list);
}

pkt::S2C_ChapterInfo chapterOf(std::uint32_t id) {
    pkt::S2C_ChapterInfo chapter;
    chapter.DefineID = id;
    return chapter;
}

// The one hero of the bag, which the windows' samples name.
void holdHero(std::uint32_t kind, std::uint32_t level) {
    pkt::InventoryPartner hero;
    hero.uuid = "sample-hero";
    hero.defineid = kind;
    hero.level = level;
    InventoryData::get().onRecvPartnerList("updateall", {hero});
}

// The records of the last fight that the result windows of the other modes read from their features' pools.
void prepareModeRecords() {
    constexpr std::uint32_t kCoinItem = 40100;
    constexpr std::uint32_t kFragment = 46301;
    pkt::S2C_ArenaEnterBattle arena;
    arena.WinFlag = 2;
    arena.PreRank = 40;
    arena.PostRank = 25;
    arena.Reward = {pkt::ArenaRewardItem{RewardType::bind, 0, 3000},
                    pkt::ArenaRewardItem{RewardType::sw, 0, 20}};
    ArenaDataPool::get().saveBattleResult(arena);
    ArenaObject target;
    target.name = "对手";
    ArenaDataPool::get().saveTarObject(target);

    pkt::SC_KFArenaGetMain season;
    season.gradid = 1;
    season.arenapoint = 260;
    GenericArenaDataPool::get().setMainInfoData(season);

    pkt::SC_KFBattle points;
    points.jifen = 12;
    CrossServerDataPoll::get().saveBttleResult(points);

    pkt::S2C_SubmitArenaChallenge peak;
    peak.Sucess = true;
    peak.FixBounty = 300;
    peak.JJCScore = 15;
    PeakRoadDataPool::get().receiveAtkEvent(peak);
    PeakRoadDataPool::get().saveAtkName("对手");

    pkt::S2C_FabaoMulctPkResult snatch;
    snatch.getbind = 500;
    snatch.getexp = 40;
    snatch.success = kFragment;
    FaBaoData::get().data = snatch;

    pkt::S2C_VoidBattleFieldChallenge ruins;
    ruins.Award = {pkt::VoidBattleFieldAwardItem{RewardType::anqiygb, 0, 50},
                   pkt::VoidBattleFieldAwardItem{4, kCoinItem, 2}};
    pkt::VoidBattleFieldTarget ruinsTarget;
    ruinsTarget.Name = "守卫";
    ruinsTarget.Color = 3;
    pkt::S2C_VoidBattleFieldData ruinsState;
    ruinsState.Target = {ruinsTarget};
    AncientRuinsDataPool::get().setInfoData(ruinsState);
    ruins.TargetID = 1;
    AncientRuinsDataPool::get().receiveChallenge(ruins);

    pkt::SC_Sjzd_BattleEnd tower;
    tower.enclist = {pkt::FightEndEnc{0, MoneyType::wm, 30, 0}, pkt::FightEndEnc{0, MoneyType::bind, 900, 0}};
    Shen_JZDProtocol::get().BattleInfo = tower;
    Shen_JZDProtocol::get().levelSjzd = 2;

    pkt::SC_LegionBoss_Fight boss;
    boss.dechp = 123456.2;
    LegionBossStore::get().fightData = boss;

    GlMonsterFightResult demon;
    demon.hurthp = 88000;
    demon.getgx = 12;
    demon.getzg = 6;
    GlMonsterFightData().data = demon;

    g_getWorldBossActor().setFightEndData(pkt::SC_MBossQuestPkRet{0, 0, 70, 20});
    g_getWorldBossActor().setFightHurt(50000);

    pkt::SC_TeamBattleInfo team;
    team.mvps = {"甲"};
    team.baselwry = 100;
    team.alllwry = 130;
    team.round = {pkt::TeamPvpOneRound{2, 1, 1, 0, 0}};
    team.downinfo = {pkt::TeamMemberInfo{.playerId = PlayerData::get().getPalyerId()}};
    DragonDataPool::get().setBattleInfo(team, false);
    DragonDataPool::get().preCalcBattleDetails();
}

}  // namespace

namespace windowsubjects {

// Registered windows that the every-window test and the window-opening benchmark do not open, and why. A
// window registered later must either have a row in the window registry (data/ui.json, or the rows a module
// adds) and open cleanly with its default arguments (or the sample arguments its source file declares with
// HG_WINDOW_SAMPLE), or be named here.
constexpr std::string_view kTestWindow = "one of the window tests' own probe windows";
constexpr Omitted kOmitted[] = {
    {"ProbeWindowUI", kTestWindow},
    {"ProbeUI", kTestWindow},
    {"OtherProbeUI", kTestWindow},
    {"BinderProbeUI", kTestWindow},
    {"CellTableProbeUI", kTestWindow},
    {"SettingKeFuUI", "registered for the customer-service page, which has no window id yet"},
    {"LoginUI", "fetches the server list when it is made; the login tests open it against the local server"},
    {"ItemsComposeMain", "the sample recipes name items that the sample commodity table leaves out"},
    {"ItemsCompose", "the sample recipes name items that the sample commodity table leaves out"},
    {"SjzdTipsMssageUI", "the tower's tips message: no flow opens it, so it has no window id"},
};

std::span<const Omitted> omittedWindows() {
    return kOmitted;
}

const Omitted* omitted(std::string_view className) {
    const auto found = std::find_if(std::begin(kOmitted), std::end(kOmitted),
                                    [&](const Omitted& entry) { return entry.className == className; });
    return found == std::end(kOmitted) ? nullptr : found;
}

void prepareFor(std::string_view className) {
    // No announcement host answers here: the window shows its built-in page.
    if (className == "LoginGonggaoUI") {
        LoginSettings::get().announcementHost.clear();
    }
    // The academy pass's windows draw a running season at level 5 with tasks and a shop list.
    if (className.starts_with("Velkaris")) {
        const auto now = static_cast<std::uint32_t>(GlobalFun::getServerTime());
        VelkarisDataPool& pass = VelkarisDataPool::get();
        pass.setMainBaseData(
            pkt::SC_VelkarMain{0, now - 86400, now + 3 * 86400, now + 86400, 1, 520, 1, 5, {2}, {2}});
        pkt::SC_VelkarTask tasks;
        tasks.daytask = {{1, 1, 1}, {2, 1, 0}};
        tasks.weektask = {{11, 20, 2}};
        tasks.montask = {{21, 3, 0}};
        pass.setTaskBaseData(tasks);
        pass.recvShopData(pkt::SC_VelkarShop{{{0, 1}, {1, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, 2, 0});
    }
    constexpr std::uint32_t kCheckpoint = 101;
    constexpr std::uint32_t kSeaTrial = 70101;
    constexpr std::uint32_t kFoe = 1001;
    if (className.starts_with("FightEnd")) {
        ChapterDataPool::DupResult result;
        result.Type = 1;
        result.DefineID = kCheckpoint;
        result.WinFlag = !className.ends_with("FailedUI");
        result.Star = 3;
        pkt::DupResultItems reward;
        reward.RewardType = 4;
        reward.DefineID = 40002;
        reward.Count = 1;
        result.Items = {reward};
        if (className == "FightEndTrainWinUI") {
            result.Type = 7;
            result.DefineID = kSeaTrial;
            result.PassedStar = {1, 0, 1};
        }
        // The foe-invasion win names the foe of the result from the foe list.
        if (className == "FightEndEnemyWinUI") {
            pkt::DupFoeInfo foe;
            foe.FoeID = kFoe;
            foe.ChapterID = 12001;
            ChapterDataPool::get().saveEnemyInvasion({foe});
            result.isFoe = true;
            result.FoeID = kFoe;
        }
        ChapterDataPool::get().saveDupResult(result);
        prepareModeRecords();
    }
    // The team battle's playback stages the record the pool holds: one round of one fighter a side.
    if (className == "DragonFightUI") {
        pkt::SC_TeamBattleInfo record;
        pkt::TeamMemberInfo fighter;
        fighter.pos = 1;
        fighter.maxhp = 100;
        fighter.model = 10011;
        record.upinfo = {fighter};
        fighter.playerId = PlayerData::get().getPalyerId();
        record.downinfo = {fighter};
        record.round = {pkt::TeamPvpOneRound{2, 1, 1, 0, 50}};
        DragonDataPool::get().setBattleInfo(record, false);
        DragonDataPool::get().preCalcBattleDetails();
    }
    // The treasure development window shows a treasure the inventory holds.
    if (className == "TreasureDevelopeUI" || className == "TreasureInfoUI") {
        pkt::InventoryFabao treasure{};
        treasure.uuid = "sample-treasure";
        treasure.defineid = 15001;
        treasure.level = 1;
        InventoryData::get().onRecvFabaoList("updateall", {treasure});
    }
    // The snatch achievements: one claimed, one on its way, one to claim (the compose window's button and its
    // red point show).
    if (className == "TreasureAchieveUI" || className == "TreasureComposeUI") {
        pkt::MissionCDGroupData achievements{daytask::dbchengjiu, {}};
        achievements.List = {
            {5101, 4101, daytask::got, {3}}, {5201, 4201, daytask::go, {4}}, {5001, 4001, daytask::get, {1}}};
        DayTaskData::get().parseMissionCDInfo(pkt::S2C_GetMissionCDData{30, 0, {achievements}});
    }
    // The wing development windows show a wing the inventory holds.
    if (className == "WingDevelopeUI" || className == "WingAutoRefine" || className == "WingInfoUI") {
        pkt::InventoryWing wing{};
        wing.uuid = "sample-wing";
        wing.defineid = 80001;
        wing.exdata = {{0, 0}};
        wing.gem = std::vector<std::uint32_t>(7, 0);
        InventoryData::get().onRecvWingList("updateall", {wing});
    }
    // The hero growth windows show a hero the inventory holds.
    if (className == "WJJingShengTinfuUI" || className == "WJFengShenUI" || className == "WJFengShenOkUI" ||
        className == "WJFengShenJiHuo" || className == "WJFengShenYuLan" || className == "WJHunLingUI" ||
        className == "WJJingShengMianUI" || className == "ChengZhangMainUI") {
        holdHero(21001, 100);
    }
    // The growth frame's tabs open from level 50 on (its last ones later).
    if (className == "ChengZhangMainUI") {
        PlayerData::get().level = 60;
    }
    // A red weapon at 5 stars, forging level 7 and jewel stage 1, and a gold one forged to the top.
    if (className.starts_with("EquipmentSX") || className.starts_with("EquipmentDJ") ||
        className == "EquipmentJewelTian") {
        pkt::InventoryEquipment starred;
        starred.defineid = 10001;
        starred.uuid = "sample-starred";
        starred.level = 10;
        starred.jllevel = 2;
        starred.exdata = {{5, 0, 0, 100}};
        starred.djlevel = 7;
        starred.jewel = {1, 0, 4, 2};
        pkt::InventoryEquipment gold = starred;
        gold.defineid = 10101;
        gold.uuid = "sample-gold";
        gold.djlevel = 25;
        InventoryData::get().onRecvEquipmentList("updateall", {starred, gold});
    }
    // The match ten-draw plays out the ten results of the reply that opens it.
    if (className == "MatchTenUI") {
        MatchDataPool::get().setInfoData(pkt::SC_HSDB_OpenDlg{});
        MatchDataPool::get().setCurType(1);
        pkt::SC_HSDB_Random reply;
        reply.retlist = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2};
        MatchDataPool::get().receiveRandomEvent(reply);
    }
    // The recycling windows show the bag's spare heroes.
    if (className == "RecoverChooseUI" || className == "FJAwardUI" || className == "CSAwardUI") {
        holdHero(21101, 10);
    }
    // The preview comes after a choice is confirmed and opens its window over the chooser.
    if (className == "FJAwardUI" || className == "CSAwardUI") {
        RecycleData::parse(
            className == "CSAwardUI" ? RecycleType::WuJiangChongSheng : RecycleType::WuJiangFenJie,
            {pkt::RecycleItem{4, 40007, 3}}, {"sample-hero"});
    }
    // The stamina dialog sells from the store list the server sent.
    if (className == "ShopPurchasePowerUI") {
        ShopMgr::get().storedata.item = {StoreItem{7, 40003, 50, RewardType::commodity, 10, 0}};
    }
    // The chapter story numbers its chapter among the chapters the server listed; the box window shows a
    // star box of it; the chapter books and the checkpoint map show the listed chapters.
    if (className == "DupStory" || className == "BoxUI" || className == "CheckpointUI" ||
        className.ends_with("ChapterUI") || className == "ChapterCartonUI") {
        pkt::S2C_ChapterInfo chapter = chapterOf(11001);
        chapter.ReceivedStar = 4;
        chapter.StarEncList = {{3, false}, {6, false}, {9, false}};
        listChapters(1, {chapter});
        testsupport::receiveChapters(2, {12001});
    }
    // The sea trials' windows read the trial chapters and tables taken on entering the main city.
    if (className.starts_with("Train")) {
        TrainDataPool::get().initCfg();
    }
    // The story windows read the story chapters and a chapter's checkpoints; the daily dungeon its chapter.
    if (className.starts_with("Story")) {
        pkt::S2C_ChapterInfo first = chapterOf(11001);
        first.TotalPassCount = 3;
        first.TotalStar = 9;
        listChapters(1, {first});
        pkt::S2C_ChapterInfo chapter = chapterOf(14001);
        chapter.TotalStar = 6;
        pkt::S2C_ChapterInfo tale = chapterOf(14002);
        tale.Tale = true;
        tale.TotalStar = 3;
        listChapters(4, {chapter, tale});
        testsupport::receiveCheckpoints(4, 14001, {{14310, 0}, {14311, 0}});
    }
    if (className == "VipChapterUI") {
        testsupport::receiveChapters(3, {13001});
        testsupport::receiveCheckpoints(3, 13001, {{301, 0}, {302, 0}, {311, 0}});
    }
    // The hero and equipment info windows show what the bag holds.
    if (className == "KnightInfoUI" || className == "EquipmentInfo" || className == "EquipmentDevelopUI" ||
        className == "EquipmentYJJLUI") {
        holdHero(21001, 10);
        pkt::InventoryEquipment weapon;
        weapon.uuid = "sample-weapon";
        weapon.defineid = 10001;
        weapon.level = 5;
        InventoryData::get().onRecvEquipmentList("updateall", {weapon});
    }
    // The hidden-weapon windows show a stored weapon at a breakthrough level.
    if (className.starts_with("BoxEquip_") || className == "BaseInfoAnqiMainUI") {
        BoxEquip_boxData::getInstance().refleshSet({pkt::AQItem{"sample-box", 70001, 11, 1}});
        // The blessing window shows the weapon protecting position 1.
        BoxEquip_boxData::getInstance().setFormationData(className == "BoxEquip_Bless"
                                                             ? std::vector<std::string>{"sample-box"}
                                                             : std::vector<std::string>{});
        // The weapon rows show its icon, which the lookup finds only as a file.
        const std::filesystem::path icon =
            std::filesystem::path(Boot::updateRoot()) / "res/icon/anqiitem/70001.png";
        std::filesystem::create_directories(icon.parent_path());
        std::ofstream(icon, std::ios::binary) << "png";
        Boot::AddSearchPath();
    }
    // The soul-tool windows show a tool of the bag.
    if (className.starts_with("HQ")) {
        InventoryData::get().onRecvSoultoolList("updateall",
                                                {pkt::InventorySoulTool{90001, "sample-tool", 3, 10, {}},
                                                 pkt::InventorySoulTool{90002, "sample-food", 0, 0, {}}});
    }
    if (className.starts_with("HunBing")) {
        pkt::InventorySoulWp weapon{};
        weapon.defineid = 14001;
        weapon.uuid = "sample-soulwp";
        weapon.qhlevel = 1;
        weapon.washs = {{2, "atk", 100, false}, {4, "def", 50, true}};
        InventoryData::get().onRecvSoulwpList("updateall", {weapon});
    }
    // The foe windows list and show the foes the server pushed.
    if (className.starts_with("EnemyInvasion")) {
        ChapterDataPool::get().saveEnemyInvasion({{1001, 12001, 0}, {1002, 12001, 1}});
    }  // The master challenge's win shows the stage that was fought.
    if (className == "FinghtEndShenHeWin") {
        ShenHeDataPool::get().setCurChallegeID(3);
    }
    // The discount window opens only over a state.
    if (className == "TimeDiscountUI") {
        pkt::S2C_GetTimeLimitPreferentialData discount;
        discount.ShopData.Goods = {{false, 1, {{4, 40002, 20}}, {{RewardType::unbind, 0, 100}}, 50, 0}};
        discount.RebateData.Rebates = {{300, false}};
        TimeDiscountData::get().setInfoData(discount);
    }
    // The own well opens only over its info; the pub shows a dealt hand in play.
    if (className == "MysteryWellUI") {
        pkt::SC_YHZJ_OpenDlg well;
        well.endtime = 600;
        well.encendtime = 1200;
        well.CrystalList = {{1, 2, 100, 1, 0}, {2, 1, 0, 1, 0}, {3, 0, 0, 1, 0}};
        MysteryWellDataPool::get().setInfoData(well);
    }
    if (className == "MysteryPubUI") {
        pkt::SC_GetPubInfo pub;
        pub.EndDate = 600;
        pub.EncendTime = 1200;
        pub.DealCount = 1;
        pub.OpenCount = 1;
        pub.CardsInfo = {{1, {{4, 40002, 3}}}, {2, {{4, 40004, 100}}}};
        PubDataPool::get().setInfoData(pub);
    }
    // The month-end draw opens over a pushed state: its grid, boxes and costs.
    if (className == "MonthEndDrawUI") {
        pkt::SC_XYCJ_OpenDlg state;
        state.endtime = static_cast<std::uint32_t>(GlobalFun::getServerTime() + 86400);
        state.randomenclist = {{1, {4, 40063, 6}, 2}, {2, {4, 40368, 1}, 0}};
        state.timesenclist = {{1, 10, {{4, 40063, 50}}, 0}};
        state.costitem = {{4, 48001, 1}, {4, 48001, 9}};
        MonthEndDrawDataPool::get().updateInfo(state);
    }
    // The guild boss's window closes on a day without the boss; here it is a boss day.
    if (className == "LegionBossMainUI") {
        LegionBossStore::get().state = legionBossStateEnum::CanFight;
    }
    // The opening film closes itself when its film ends, which without a player is at once: here it plays on
    // until the player skips it.
    if (className == "OpeningVideo") {
        engine::Native::get().setVideoAutoFinish(false);
    }
}

}  // namespace windowsubjects
