#include "app/ui/common/transition/TransitionManager.h"

#include "app/global/AsynMsgCall.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/ShopPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/ChapterDataPool.h"
#include "app/ui/FubenModule/ChapterMsg.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MainModule/ShopType.h"
#include "app/ui/SeaShip/SeaShipMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/bag/ComposeWindows.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/common/transition/GetWayTables.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/enccenter/EncCenterData.h"
#include "app/ui/famousPerson/HallOfFameMsg.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/kuangdong/KuangDongDataPoll.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/roulette/RouletteDataPool.h"
#include "app/ui/shenHe/ShenHeMsg.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiangge/SoulWpForgingMsg.h"
#include "app/ui/shouzuruqing/MoShenMsg.h"
#include "app/ui/shouzuruqing/WorldBossActor.h"
#include "app/ui/velkaris/VelkarisDataPool.h"

#include "engine/base/Log.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <type_traits>
#include <utility>

namespace TransitionManager {

namespace {

using Entry = std::function<std::optional<bool>(const EventArgs& args)>;

struct TableEntry {
    std::string_view key;
    Entry run;
};

using JumpTable = std::map<std::int64_t, TableEntry>;

constexpr std::optional<bool> kNoResult = std::nullopt;

// --- What the entries do ---

template <TypedEvent E>
void send(const E& payload) {
    EventManager::sendEvent(payload);
}

// "open n": the function's own closed tip ends the jump.
bool gate(std::int64_t functionId) {
    return GlobalFun::funcIsOpen(functionId, true);
}

void showText(const std::string& text) {
    GlobalFun::showErroTips(text);
}

// An entry that opens a window with no arguments, after an optional open check.
Entry opens(eUI id, std::optional<std::int64_t> functionId = std::nullopt) {
    return [id, functionId](const EventArgs&) {
        if (!functionId || gate(*functionId)) {
            openWindow(id);
        }
        return kNoResult;
    };
}

Entry shop(ShopType type, std::optional<std::int64_t> functionId = std::nullopt) {
    return [type, functionId](const EventArgs&) {
        if (!functionId || gate(*functionId)) {
            SendOpenMarket(toInt(type));
        }
        return kNoResult;
    };
}

void openActivity(const EventArgs& args) {
    openWindow(eUI::UI_ActivityMain);
    if (args.has(0)) {
        send(evt::ACTIVITY_OPENACT{args.get<std::int64_t>(0)});
    }
}

Entry activity(ActivityType type) {
    return [type](const EventArgs&) {
        openActivity(EventArgs::of(toInt(type)));
        return kNoResult;
    };
}

// The main hero's development window on a tab, whatever hero the caller showed.
Entry growthTab(int tab) {
    return [tab](const EventArgs&) {
        const bag::HeroPtr hero = getMainPartner();
        if (!hero) {
            engine::log::error("growth jump to tab {} before the main hero is known", tab);
            return kNoResult;
        }
        openWindow(eUI::UI_ChengZhangMain);
        send(evt::OPEN_WJCZ_CHILD_UI{hero, tab, std::nullopt});
        return kNoResult;
    };
}

// An item store window with its two tab records, then its page event (page 1) when it has one.
template <class PageEvent = void>
Entry itemStore(eUI id, std::int64_t firstKind, std::int64_t secondKind) {
    return [=](const EventArgs&) {
        if (id == eUI::UI_INVENTORY) {
            openWindow(id, InventoryUI::Args{{{"tab1", firstKind}, {"tab2", secondKind}}});
        } else {
            openWindow(id, BagTab{"tab1", firstKind}, BagTab{"tab2", secondKind});
        }
        if constexpr (!std::is_void_v<PageEvent>) {
            send(PageEvent{1});
        }
        return kNoResult;
    };
}

// Function 23 opens the costume window on a page; closed, the costume tip names the open level.
Entry dressPage(int page) {
    return [page](const EventArgs&) {
        constexpr std::int64_t kDressFunction = 23;
        if (!GlobalFun::funcIsOpen(kDressFunction)) {
            GlobalFun::showTips(110243, {GlobalFun::getOpenLevel(kDressFunction)});
            return kNoResult;
        }
        openWindow(eUI::UI_DressMain);
        send(evt::DRESS_UPDATE_PAGE{page});
        return kNoResult;
    };
}

std::optional<bool> openPrivateShop(std::uint8_t shopType) {
    SendGamePacket(pkt::CS_OpenShop{shopType}, awaits<pkt::SC_OpenShop>);
    return true;
}

// The store on the item tab at the first entry that sells the item.
std::optional<bool> storeAt(const EventArgs& args) {
    if (!args.has(0)) {
        openWindow(eUI::UI_STORE);
        send(evt::SHOP_CHOISEPAGE{1});
        return kNoResult;
    }
    std::int64_t itemId = args.get<std::int64_t>(0);
    if (itemId == ITEM_ID_SZJH) {
        itemId = GlobalFun::kOutfitEssenceAlias;
    }
    const std::vector<StoreItem>& goods = ShopMgr::get().storedata.item;
    std::int64_t position = 1;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        if (goods[i].defineid == itemId) {
            position = static_cast<std::int64_t>(i) + 1;
            break;
        }
    }
    openWindow(eUI::UI_STORE);
    send(evt::SHOP_CHOISEPAGE{2, false, position});
    return kNoResult;
}

void openCheckpointWindow(std::int64_t dupType, const pkt::S2C_GetCheckPointInfo& record) {
    openWindow(
        dupType == gamedata::eDupType::DT_General ? eUI::UI_STORY_CHECKPOINTINFO : eUI::UI_CHECKPOINT_INFO,
        record);
}

// A dungeon checkpoint; the chapter list is asked for first when it is not loaded. A reply without the
// checkpoint leaves the waiting layer to its own time-out.
std::optional<bool> checkpointAt(const EventArgs& args) {
    if (!args.has(1)) {
        engine::log::error("checkpoint jump without a checkpoint id");
        return kNoResult;
    }
    const std::int64_t checkpointId = args.get<std::int64_t>(1);
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (row == nullptr) {
        engine::log::error("checkpoint jump to {}, which has no row", checkpointId);
        return kNoResult;
    }
    const std::int64_t type = row->Type;
    const std::int64_t chapter = row->EnterChapter;
    if (const auto* record = ChapterDataPool::get().getCheckpointInfo(type, chapter, checkpointId)) {
        openCheckpointWindow(type, *record);
        return kNoResult;
    }
    ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(type), static_cast<std::uint32_t>(chapter));
    openWindow(eUI::UI_WAITINGLAYER);
    AsynMsgCall::waitMsg(
        packetId(PktType::S2C_GetCheckPoints),
        [type, chapter, checkpointId] {
            const auto* record = ChapterDataPool::get().getCheckpointInfo(type, chapter, checkpointId);
            if (record == nullptr) {
                return;
            }
            if (GameScene* scene = GameScene::current()) {
                scene->hideUI(eUI::UI_WAITINGLAYER);
            }
            openCheckpointWindow(type, *record);
        },
        false);
    return kNoResult;
}

std::string levelTip(std::int64_t functionId, std::string_view text) {
    return std::to_string(GlobalFun::getOpenLevel(functionId)) + std::string(text);
}

JumpTable buildTable() {
    using namespace ItemShowType;
    JumpTable table;
    const auto add = [&table](std::int64_t index, std::string_view key, Entry run) {
        table.emplace(index, TableEntry{key, std::move(run)});
    };

    add(1, "zxfb", opens(eUI::UI_CHAPTER));
    add(2, "jyfb", opens(eUI::UI_ELITE_CHAPTER, 27));
    add(3, "mjfb", opens(eUI::UI_STORY_CHAPTER, 17));
    add(4, "rcfb", opens(eUI::UI_VIP_CHAPTER));
    add(5, "hero", itemStore<evt::HEROSTORE_UPDATE_PAGE>(eUI::UI_HEROSTORESTORE, partner, partnersp));
    add(6, "equipment",
        itemStore<evt::EQUIPSTORE_UPDATE_PAGE>(eUI::UI_EQUIPMENTSTORE, equipment, equipmentsp));
    add(7, "treasure", itemStore(eUI::UI_TREASURESTORE, fabao, fabao));
    add(8, "store", storeAt);
    add(9, "friend", opens(eUI::UI_Friend));
    add(10, "arena", opens(eUI::UI_ArenaUI, 8));
    add(11, "moshen", [](const EventArgs&) {
        if (gate(21)) {
            CSMonsterUpRequestList();
        }
        return kNoResult;
    });
    add(12, "jindi", [](const EventArgs&) {
        if (gate(20)) {
            JinDiData::seeJinDiByUID(PlayerData::get().guid, false);
        }
        return kNoResult;
    });
    add(13, "treasureCompose", [](const EventArgs&) {
        if (gate(10)) {
            openWindow(eUI::UI_TREASURECOMPOSE, true);
        }
        return kNoResult;
    });
    add(14, "sjzd", [](const EventArgs&) {
        if (gate(14)) {
            Msg_getAllInfo();
        }
        return kNoResult;
    });
    add(15, "vip", opens(eUI::UI_VIPUI));
    add(16, "knight", opens(eUI::UI_Knight));
    add(17, "shenjiangStore", [](const EventArgs&) { return openPrivateShop(PrivateShopType::Normal); });
    add(18, "juexingStore", [](const EventArgs&) -> std::optional<bool> {
        constexpr std::int64_t kAwakeningShopFunction = 26;
        if (!GlobalFun::funcIsOpen(kAwakeningShopFunction)) {
            GlobalFun::showTips(110198, {GlobalFun::getOpenLevel(kAwakeningShopFunction)});
            return false;
        }
        return openPrivateShop(PrivateShopType::JueXing);
    });
    add(19, "panjunStore", shop(Enum_Shop::moshen));
    add(20, "juntuanStore", [](const EventArgs&) {
        if (g_getLegionActor().isHaveLegion()) {
            SendOpenMarket(toInt(Enum_Shop::juntuan));
        }
        return kNoResult;
    });
    add(21, "shengwangStore", shop(Enum_Shop::shengwang));
    add(22, "shenzhuangStore", shop(Enum_Shop::chuangguan));
    add(23, "recuperation", [](const EventArgs&) {
        openWindow(eUI::UI_RecoverMain);
        send(evt::HUISHOU_UPDATE_MAINPAGE{1});
        return kNoResult;
    });
    add(24, "juexingBag", itemStore<evt::INVENTORYUI_UPDATE_PAGE>(eUI::UI_INVENTORY, nomalcom, jxcom));
    add(25, "shenge", opens(eUI::UI_XingMingUI, 9));
    add(26, "designation", [](const EventArgs& args) {
        if (!gate(44)) {
            return kNoResult;
        }
        openWindow(eUI::UI_Designation, args.getOr<std::int64_t>(0, 1));
        if (args.has(1)) {
            send(evt::UPDATE_DESIGNATION_CELL{args.get<std::int64_t>(1)});
        } else {
            send(evt::UPDATE_DESIGNATION_CELL{});
        }
        return kNoResult;
    });
    add(27, "kuafuzhan", opens(eUI::UI_CROSS_SERVER_ENTRY, 43));
    add(28, "kuafuShop", shop(Enum_Shop::zhengba, 43));
    add(29, "activity", [](const EventArgs& args) {
        openActivity(args);
        return kNoResult;
    });
    add(30, "tuiguangShop", shop(Enum_Shop::tuiguang));
    add(32, "dressQH", dressPage(2));
    add(33, "equipmentGrow", [](const EventArgs& args) {
        openWindow(eUI::UI_EquipmentDevelopUI, args.getOr<std::string>(0, ""));
        send(evt::EQUIPMENTDEV_UPDATE_PAGE{args.getOr<std::int64_t>(1, 1)});
        return kNoResult;
    });
    add(34, "treasureGrow", [](const EventArgs& args) {
        openWindow(eUI::UI_TREASUREDEVELOPE, args.getOr<std::string>(0, ""));
        send(evt::TREASUREDEV_UPDATE_PAGE{args.getOr<std::int64_t>(1, 1)});
        return kNoResult;
    });
    add(35, "timeDiscoun", opens(eUI::UI_TimeDiscountUI));
    add(36, "sj", growthTab(1));
    add(37, "py", growthTab(3));
    add(38, "tm", growthTab(4));
    add(39, "tp", growthTab(2));
    add(40, "jx", growthTab(5));
    add(41, "legion", [](const EventArgs&) {
        g_getLegionActor().openLegionUI();
        return kNoResult;
    });
    add(45, "dress", [](const EventArgs&) {
        constexpr std::int64_t kDressFunction = 23;
        if (PlayerData::get().getLevel() < GlobalFun::getOpenLevel(kDressFunction)) {
            showText(levelTip(kDressFunction, "级开放战魄传承，请努力提升等级再来吧！"));
            return kNoResult;
        }
        openWindow(eUI::UI_DressMain);
        send(evt::DRESS_UPDATE_PAGE{1});
        return kNoResult;
    });
    add(46, "shenmodian", [](const EventArgs&) {
        if (gate(34)) {
            SendC2S_GetHallOfFameData();
        }
        return kNoResult;
    });
    add(47, "shenyu", opens(eUI::UI_ShenYu, 25));
    add(48, "mirror", opens(eUI::UI_MIRROR_FROM, 50));
    add(49, "longwang", shop(Enum_Shop::longwang));
    add(50, "fb", checkpointAt);
    add(51, "main", opens(eUI::UI_Main));
    add(52, "djs", [](const EventArgs&) {
        MidasDataPool::openMidasShortcut(true);
        return kNoResult;
    });
    add(53, "sy", opens(eUI::UI_ShenYouMainUI, 74));
    add(54, "ygyj", opens(eUI::UI_AncientRuinsMainUI, 77));
    add(55, "ygyjshop", shop(Enum_Shop::anqi, 77));
    add(56, "sclb", opens(eUI::UI_FirstRechargeMainUI));
    add(71, "enterLegion", [](const EventArgs&) {
        if (!g_getLegionActor().isHaveLegion()) {
            GlobalFun::showTips(151068);
        } else if (gate(99)) {
            g_getLegionActor().openLegionUI();
        }
        return kNoResult;
    });
    add(72, "entersmkd", [](const EventArgs&) {
        if (!gate(100)) {
            return kNoResult;
        }
        if (!KuangDongDataPoll::get().getIsOpen()) {
            showText("未开启");
        } else {
            openWindow(eUI::UI_KuangDongMainUI);
        }
        return kNoResult;
    });
    add(73, "jingShengStore", shop(Enum_Shop::promotion, 101));
    add(74, "itemCompse", [](const EventArgs&) {
        openWindow(eUI::UI_ITEMS_COMPOSEMAIN, ItemsComposeMain::Args{.page = 2});
        return kNoResult;
    });
    add(75, "wing", opens(eUI::UI_WingStoreUI, 102));
    add(76, "DayTask", [](const EventArgs&) {
        openWindow(eUI::UI_DayTask);
        send(evt::DAYTASK_UPDATE_PAGE{1});
        return kNoResult;
    });
    add(77, "enterPeakarenaMain", opens(eUI::UI_PEAKARENA_MAINUI));
    add(78, "shenheChallenge", [](const EventArgs&) {
        if (gate(105)) {
            sendShenHeChallengeMain();
            openWindow(eUI::UI_SHENHE_CHALLENGEUI);
        }
        return kNoResult;
    });
    add(79, "shenheAltar", opens(eUI::UI_SHENHE_ALTAR_UI, 105));
    add(80, "shenheShop", [](const EventArgs&) {
        if (gate(105)) {
            sendMasterShopOpenMain();
            openWindow(eUI::UI_SHENHE_SHOPUI);
        }
        return kNoResult;
    });
    add(81, "douhunShop", shop(Enum_Shop::douhun, 105));
    add(82, "openShenheBag", opens(eUI::UI_SHENHE_BAGUI, 105));
    add(83, "openChargeUI", opens(eUI::UI_CHARGE));
    add(84, "firstTitle", opens(eUI::UI_FirstTitleMainUI));
    add(85, "sevenDay", [](const EventArgs&) {
        openWindow(eUI::UI_SevenDayUI, true);
        return kNoResult;
    });
    add(86, "kaiFuJJ", activity(ActivityType::KaiFuJJ));
    add(88, "signTypeHigh", [](const EventArgs&) {
        RouletteDataPool::openEvent();
        return kNoResult;
    });
    add(90, "mammon", activity(ActivityType::Mammon));
    add(91, "advancedSign", activity(ActivityType::AdvancedSign));
    add(92, "teQuanTouZi", activity(ActivityType::TeQuanTouZi));
    add(93, "promotionBox", activity(ActivityType::Promotion));
    add(94, "velkaris", [](const EventArgs&) {
        VelkarisDataPool::get().clickMainUIBtn();
        return kNoResult;
    });
    add(95, "velkarisshop", [](const EventArgs&) {
        openWindow(eUI::UI_VELKARIS_SHOPUI);
        sendCS_VelkarShop();
        return kNoResult;
    });
    add(96, "jianglizhongxin", [](const EventArgs&) {
        if (EncCenterData::isShowIcon()) {
            SendCS_EncCenterList();
        } else {
            showText("没有可领取的奖励");
        }
        return kNoResult;
    });
    add(97, "sjboss", [](const EventArgs&) {
        WorldBossActor& boss = g_getWorldBossActor();
        if (boss.funIsOpen()) {
            boss.openUI();
        } else {
            showText(levelTip(42, "级开放世界BOSS，请努力提升等级再来吧！"));
        }
        return kNoResult;
    });
    add(98, "anqi", opens(eUI::BoxEquip_MainLayerUI));
    add(99, "dressTP", dressPage(5));
    add(100, "shenjiejiyi", opens(eUI::UI_STORY_CHAPTER, 17));
    add(101, "gongzhanshenjie", opens(eUI::UI_GROUPDUP_MAINUI, 106));
    add(102, "chat", [](const EventArgs&) {
        constexpr std::int64_t kChatFunction = 41;
        const PlayerData& player = PlayerData::get();
        const std::int64_t openLevel = GlobalFun::getOpenLevel(kChatFunction);
        if (player.getLevel() < openLevel && player.gmcommand.value_or(0) != 1) {
            showText(GlobalFun::getConsStr(110401, openLevel));
            return kNoResult;
        }
        sendChatIsOpen();
        return kNoResult;
    });
    add(103, "soulWpStore", shop(Enum_Shop::hunbing));
    add(104, "shenjiangge", [](const EventArgs&) {
        if (gate(111)) {
            openWindow(eUI::UI_SHENJIANGGEMANAGEUI, 1);
            SendOpenSoulWpForging();
        }
        return kNoResult;
    });
    add(105, "liheShop", shop(Enum_Shop::lhShop));
    add(130, "dhc", opens(eUI::UI_ArenaUI));
    add(356, "yyhl", [](const EventArgs&) {
        SendMsg_GetBoxQueryInfo();
        openWindow(eUI::UI_SeaShipUI);
        return kNoResult;
    });
    add(1450, "hssl", opens(eUI::UI_Train_Map));
    add(4100, "lwcs", opens(eUI::UI_DRAGON_ENTRY, 62));
    add(6000, "changeSex", opens(eUI::UI_ChangeRoleSexUI));
    return table;
}

// Built once, on first use, and kept for the run.
const JumpTable& jumpTable() {
    static const JumpTable table = buildTable();
    return table;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A whole number, or text that reads as one ("17", " 17 ", "17.0"); nothing otherwise.
std::optional<std::int64_t> indexNumber(const JumpIndex& index) {
    if (const auto* number = std::get_if<std::int64_t>(&index)) {
        return *number;
    }
    const std::string_view text = trimmed(std::get<std::string>(index));
    const char* const end = text.data() + text.size();
    std::int64_t whole = 0;
    if (auto [stop, error] = std::from_chars(text.data(), end, whole); error == std::errc() && stop == end) {
        return whole;
    }
    double real = 0;
    if (auto [stop, error] = std::from_chars(text.data(), end, real);
        error == std::errc() && stop == end && std::isfinite(real) && std::floor(real) == real &&
        std::fabs(real) < 1e15) {
        return static_cast<std::int64_t>(real);
    }
    return std::nullopt;
}

// The values of a source entry as jump arguments; entries are short (get-way id, one value, chapter,
// checkpoint), so a longer one is cut and reported.
constexpr std::size_t kMaxJumpArgs = 8;

template <std::size_t N>
EventArgs argsOfSize(std::span<const std::int64_t> values) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return EventArgs::of(values[I]...);
    }
    (std::make_index_sequence<N>{});
}

EventArgs argsOf(std::span<const std::int64_t> values) {
    static constexpr auto builders = []<std::size_t... N>(std::index_sequence<N...>) {
        return std::array{&argsOfSize<N>...};
    }
    (std::make_index_sequence<kMaxJumpArgs + 1>{});
    if (values.size() > kMaxJumpArgs) {
        engine::log::error("get-way jump with {} arguments; only {} are passed on", values.size(),
                           kMaxJumpArgs);
        values = values.first(kMaxJumpArgs);
    }
    return builders[values.size()](values);
}

}  // namespace

std::optional<bool> jump_(const JumpIndex& index, const EventArgs& args) {
    const std::optional<std::int64_t> number = indexNumber(index);
    if (!number) {
        engine::log::error("feature jump with an index that is not a number: \"{}\"",
                           std::get<std::string>(index));
        return std::nullopt;
    }
    const auto found = jumpTable().find(*number);
    if (found == jumpTable().end()) {
        engine::log::error("feature jump {} has no entry", *number);
        return std::nullopt;
    }
    return found->second.run(args);
}

std::optional<bool> jumpToUI(std::int64_t getWayId, const EventArgs& further) {
    const auto* row = gamedata::loader().row<gamedata::GetWayRow>(getWayId);
    if (row == nullptr) {
        engine::log::error("get-way jump {} has no row", getWayId);
        return std::nullopt;
    }
    return jump_(row->uiid, further);
}

std::optional<bool> jumpToUI(const std::vector<std::int64_t>& args) {
    if (args.empty()) {
        engine::log::error("get-way jump without a get-way id");
        return std::nullopt;
    }
    return jumpToUI(args.front(), argsOf(std::span(args).subspan(1)));
}

std::vector<std::int64_t> jumpIndexes() {
    std::vector<std::int64_t> indexes;
    for (const auto& [index, entry] : jumpTable()) {
        indexes.push_back(index);
    }
    return indexes;
}

std::optional<std::string_view> jumpKey(std::int64_t index) {
    const auto found = jumpTable().find(index);
    if (found == jumpTable().end()) {
        return std::nullopt;
    }
    return found->second.key;
}

}  // namespace TransitionManager
