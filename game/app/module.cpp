/*
 * Holds the ordered module lists for the time after the core start and loads the short login list.
 * GameScriptConfig() only hands out the long list of schemas, item model, scene, windows and
 * features, so its caller does the loading. GameModule::init() goes through reloadScript() to
 * require the login-phase modules. Once every list has been loaded, reportUnloadedModules()
 * compares the registry with what was loaded and names the paths left over.
 */
#include "app/module.h"

#include "app/ModuleRegistry.h"
#include "engine/base/Log.h"

// The position in the list is the load order: message schemas, config parsing, item model, main
// scene, monster data, main-screen windows, then features. A new module belongs after those it
// relies on while loading, so sorting or regrouping the entries can break a load.
const std::vector<std::string>& GameScriptConfig() {
    // The lambda runs once, at the first call. Later calls return a reference to the same const
    // vector, so callers may keep references to it.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> modules{
            // Message schemas; the seventh entry is the bag manager, listed again with the item model.
            "app/public/ArenaPacket",
            "app/public/CommonPacket",
            "app/public/ShopPacket",
            "app/public/InventoryPacket",
            "app/public/PlayerPacket",
            "app/public/DupPacket",
            "app/public/bagsystem/BagMgr",
            "app/public/FormationPacket",
            "app/public/MissionCDPacket",
            "app/public/WanFaPackets",
            "app/public/FriendPacket",
            "app/public/FactionPacket",
            "app/public/HallOfFamePacket",
            "app/public/MammonPacket",
            "app/public/CopperBirdPavilionPacket",
            "app/public/HandBookPacket",
            "app/public/TitlePacket",
            "app/public/KFPacket",
            "app/public/TimeLimitPreferentialPacket",
            "app/public/SubmitArenaPacket",
            "app/public/TeamPacket",
            "app/public/CrossFunctionPacket",
            "app/public/AQPacket",
            "app/public/SeaShipPackets",
            "app/public/MiningPackets",
            "app/public/ShenHePacket",
            "app/public/legionBossPacket",
            "app/public/KFArenaPacket",
            // Config parse extension.
            "app/public/GameDataParseEx",
            // Item model.
            "app/public/bagsystem/itemloader",
            "app/public/bagsystem/item",
            "app/public/bagsystem/partner_item",
            "app/public/bagsystem/equip_item",
            "app/public/bagsystem/fabao_item",
            "app/public/bagsystem/Bag",
            "app/public/bagsystem/BagMgr",
            "app/public/bagsystem/FormationRumtime",
            // Main scene.
            "app/scene/MainScene",
        };
        // Adds app/data/MonsterDefine1 to app/data/MonsterDefine8. The upper bound is fixed, so a
        // ninth part would need it raised to be listed.
        for (int part = 1; part <= 8; ++part) {
            modules.push_back("app/data/MonsterDefine" + std::to_string(part));
        }
        // Kept apart from the initial list because these entries must follow the monster data that
        // the loop has just appended.
        const char* const mainScreen[] = {
            "app/ui/MainModule/RedPoint",
            "app/ui/MainModule/Init",
            "app/ui/bag/Init",
            "app/ui/knight/Init",
            "app/ui/treasure/Init",
            "app/ui/battle/BattleUI",
            "app/ui/battle/BattleBeforeAnim",
            "app/ui/MainModule/StartBarUI",
            "app/ui/shenjiang_shop/Init",
            "app/ui/wujiangchengzhang/Init",
            "app/ui/wujiangchengzhang/chooseheroui",
            "app/ui/wujiangchengzhang/chengzhangmainUI",
            "app/ui/wujiangchengzhang/PeiYangSelectUI",
            "app/ui/wujiangchengzhang/WJTuPoOkUI",
            "app/ui/wujiangchengzhang/WJTianMingOkUI",
            "app/ui/wujiangchengzhang/WJHunLingUI",
            "app/ui/wujiangchengzhang/WJHunLingOkUI",
            "app/ui/wujiangchengzhang/WJHunLingAllUI",
            "app/ui/chat/ChatUI",
            "app/ui/chat/ChatSlotUI",
        };
        // Appending at the end keeps the array's order. Each literal becomes a std::string in the
        // vector, so nothing refers to the local array after the lambda returns.
        modules.insert(modules.end(), std::begin(mainScreen), std::end(mainScreen));
        // The feature modules, appended as their areas are built, each after the modules whose registrations
        // it uses while it loads. A registered module missing here is reported when loading ends.
        const char* const features[] = {
            "app/ui/common/SystemSetUp",
            "app/ui/common/BarrageData",
            "app/ui/FubenModule/ChapterMsg",
            "app/ui/FubenModule/CleanupExMsg",
            "app/ui/arena/ArenaMsg",
            "app/ui/shopscore/Init",
            "app/ui/friend/FriendMsg",
            "app/ui/legion/LegionMsg",
            "app/ui/legion/LegionBattleMsg",
            "app/ui/dress/DressMsg",
            "app/ui/boxEquipment/service/BoxEquip_Service",
            "app/ui/hunbing/HunBingMsg",
            "app/ui/shenjiangge/SoulWpForgingMsg",
            "app/ui/activity/ActivityWineMsg",
            "app/ui/activity/ActivityInit",
            "app/ui/tequan/TeQuanMsg",
            "app/ui/xinfaSystem/XinfaMsg",
            "app/ui/wujiangchengzhang/WJjingShengMsg",
            "app/ui/guide/Init",
            "app/ui/common/transition/TransitionManager",
            "app/ui/common/dropinfo/Init",
            "app/ui/knight/AttrTips",
            "app/ui/handbook/Init",
            "app/ui/arena/CheckLineupMsg",
            "app/ui/wanfa/wanfamsg",
            "app/ui/wanfa/Init",
            "app/ui/shenjinzhidi/Init",
            "app/ui/Shen_JZDnew/Shen_JZDMsg",
            "app/ui/strategy/Init",
            "app/ui/battle/BattleMsg",
            "app/ui/recuperation/Init",
            "app/ui/genericArena/Init",
            "app/ui/peakroad/PeakRoadInit",
            "app/ui/PeakArena/Init",
            "app/ui/designation/DesignationMsg",
            "app/ui/chat/ChatMsg",
            "app/ui/onlineCheck/OnLineCheckData",
            "app/ui/famousPerson/HallOfFameMsg",
            "app/ui/chat/BarrageMsg",
            "app/ui/mail/MailMsg",
            "app/ui/enccenter/EncCenterMsg",
            "app/ui/GroupDup/GroupDupMsg",
            "app/ui/ancientRuins/AncientRuinsMsg",
            "app/ui/train/TrainInit",
            "app/ui/wing/WingMsg",
            "app/ui/shenHe/ShenHeMsg",
            "app/ui/XingMing/XMData",
            "app/ui/mirror/MirrorManager",
            "app/ui/crossserver/CrossServerMsg",
            "app/ui/dragonlegend/DragonMsg",
            "app/ui/sevenDay/SevenDayMsg",
            "app/ui/dayTask/DayTaskMsg",
            "app/ui/roulette/RouletteDataPool",
            "app/ui/festivalActivity/FestivalActivityDataPool",
            "app/ui/day7target/Day7TargetDataPool",
            "app/ui/oneDiamondIndiana/IndianaDataPool",
            "app/ui/firstRecharge/FirstRechargeMsg",
            "app/ui/newshouchong/NewShouChongMsg",
            "app/ui/timeDiscount/TimeDiscountMsg",
            "app/ui/timeGift/TimeGiftInit",
            "app/ui/FirstTitle/FirstTitleMsg",
            "app/ui/cumulativeCharge/CumulativeChargeMsg",
            "app/ui/ConsumeRank/ConsumeRankUI",
            "app/ui/levelPackage/LevelPackageInit",
            "app/ui/vip/Init",
            "app/ui/mystery/MysteryInit",
            "app/ui/redPackets/RedPacketsInit",
            "app/ui/chargeGroup/ChargeGroupMsg",
            "app/ui/daijinquan/DaiJinQuanMsg",
            "app/ui/jindixiulian/JinDiMsg",
            "app/ui/shouzuruqing/Init",
            "app/ui/velkaris/VelkarisInit",
            "app/ui/kuangdong/KuangDongMsg",
            "app/ui/midas/MidasMsg",
            "app/ui/midas/MidasMain",
            "app/ui/NightMarket/NightFairMsg",
            "app/ui/horse/HorseMsg",
            "app/ui/wubao/GlazeBallMsg",
            "app/ui/MonthEndDraw/MonthEndDrawMsg",
            "app/ui/answer/AnswerMsg",
            "app/ui/userReg/UserRegMsg",
            "app/ui/SeaShip/SeaShipMsg",
            "app/ui/LuckyDrawActivity/LuckyDrawActivityMsg",
            "app/ui/luckyHappy/LuckyHappyMsg",
            "app/ui/energyTower/DrawLineMsg",
            "app/ui/groupon/GrouponMsg",
            "app/ui/world/WorldMainMsg",
        };
        // The features go in last as a group, so the schemas, the item model and the main-screen
        // windows are ahead of them in the load order.
        modules.insert(modules.end(), std::begin(features), std::end(features));
        // This entry follows the whole feature array, which makes it the last path of the list.
        modules.push_back("app/ui/shareCharge/shareChargeMsg");
        return modules;
    }();
    return list;
}

// These three paths are loaded by reloadScript() and do not appear in GameScriptConfig(), so the
// login phase can start without the long list.
const std::vector<std::string>& loginPhaseModules() {
    static const std::vector<std::string> modules{"app/scene/LoginScene", "app/ui/MsgBoxMgr/Init",
                                                  "app/ui/LoginModule/Init"};
    return modules;
}

// Goes through the registry's require() in list order, so the login scene comes first, the message
// box second and the login windows last. The paths must be registered before this is called.
void reloadScript() {
    for (const std::string& path : loginPhaseModules()) {
        ModuleRegistry::require(path);
    }
}

// Call this only after all module lists have been loaded; earlier, modules still waiting for their
// turn would be reported too. The check runs from the registry to the lists, so a listed path that
// was not registered does not show up here. An empty result means that each registered module is
// loaded.
std::vector<std::string> reportUnloadedModules() {
    std::vector<std::string> unloaded;
    for (std::string& path : ModuleRegistry::paths()) {
        if (!ModuleRegistry::isLoaded(path)) {
            // Logging has to come before the move below, which may leave `path` empty.
            engine::log::error("module {} is registered but no module list loads it", path);
            // Loaded paths are skipped, so only the reported ones are moved into the result, in
            // the order the registry gives them.
            unloaded.push_back(std::move(path));
        }
    }
    return unloaded;
}

namespace GameModule {
// Covers the login phase only: the modules of GameScriptConfig() are not loaded by this call.
void init() {
    reloadScript();
}
}  // namespace GameModule
