/*
 * Sends the training lands' requests and turns the server's replies into pool state, events and
 * windows. A reply handler gets just the packet, so a request that needs context leaves it in the
 * `JinDiData` pool before sending: the viewed owner, the skill window's mark, the land being
 * helped. The handlers read those marks back, store the new data first and then raise events or
 * open windows, since what they open reads the pool. `onModuleLoad` registers the handlers and
 * gives other modules their entry points into the lands.
 */
#include "app/ui/jindixiulian/JinDiMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/JinDiPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JinDiFriendUI.h"
#include "app/ui/jindixiulian/JinDiRewardUI.h"
#include "app/ui/jindixiulian/JinDiXunLuoStateUI.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"
#include "app/ui/wanfa/Wanfa.h"

#include <utility>

namespace JinDiData {

namespace {

// The player whose lands the owner-based requests address; with no viewed owner set it falls back
// to the player's own id.
std::string landOwner() {
    const std::string& owner = getOnwerUID();
    return owner.empty() ? PlayerData::get().getPalyerId() : owner;
}

}  // namespace

// The viewed owner is set before sending because `onOpenJdxl` asks the pool whether these are a
// friend's lands. `friendName` counts just for a friend; otherwise the player's own name is
// stored.
void seeJinDiByUID(const std::string& uid, bool asFriend, const std::string& friendName) {
    setIsFriend(asFriend);
    setOnwerUID(uid);
    setOwnerName(asFriend ? friendName : PlayerData::get().getName());
    SendGamePacket(pkt::CS_OpenJdxl{uid}, awaits<pkt::SC_OpenJdxl>);
}

void openLandByIdx(int landId) {
    SendGamePacket(pkt::CS_OpenJdxlLand{landOwner(), static_cast<std::uint32_t>(landId)},
                   awaits<pkt::SC_OpenJdxlLand>);
}

// Status 1 makes `onOpenJdxlLand` answer the skill window and return early, so it has to be set
// before the request goes out.
void openLandByIdx_forSkill(int landId) {
    setRecvStatus(1);
    openLandByIdx(landId);
}

// Answered with a land detail like `openLandByIdx`, so `onOpenJdxlLand` also handles the start of
// a training. No owner is sent, unlike there.
void startXiuLian(int landId, std::uint8_t style, std::uint8_t timeType, const std::string& heroUuid) {
    SendGamePacket(pkt::CS_JinDiXiuLian{static_cast<std::uint8_t>(landId), style, timeType, heroUuid},
                   awaits<pkt::SC_OpenJdxlLand>);
}

void getPatrolReward() {
    SendGamePacket(pkt::CS_GetJinDiEnc{static_cast<std::uint8_t>(getOpenedLandID())},
                   awaits<pkt::SC_OpenJdxlLand>);
}

// The battle's display and type are set ahead of the request, so they are in place by the time the
// server answers.
void GainLandByID(int landId) {
    BattleData::setBattleUiCfg(
        BattleUiCfg{.showDrop = true, .showJump = false, .Star = std::nullopt, .currlevel = std::nullopt});
    BattleData::setBattleType(eFightType::FT_JDXL);
    SendGamePacket(pkt::CS_GainJinDi{static_cast<std::uint8_t>(landId)}, awaits<pkt::SC_GainJinDi>);
}

// With no help left today nothing is sent and the remembered land stays as it was.
void AssistLand(int landId) {
    if (getCanHelpTimes() <= 0) {
        showTip("今日可镇压次数已用完");
        return;
    }
    // `onZhenYaBaoDao` reads this id back to know which land to calm.
    setZhenYaId(landId);
    SendGamePacket(pkt::CS_ZhenYaBaoDao{landOwner(), static_cast<std::uint8_t>(landId)},
                   awaits<pkt::SC_ZhenYaBaoDao>);
}

void openFriendList() {
    SendGamePacket(pkt::CS_OpenFriendList{}, awaits<pkt::SC_OpenFriendList>);
}

// Comes before `getAllReward`: its reply stores the reward list that `onGetAllEnc` later shows.
void showAllReward() {
    SendGamePacket(pkt::CS_JdxlShowAllEnc{}, awaits<pkt::SC_JdxlShowAllEnc>);
}

void getAllReward() {
    SendGamePacket(pkt::CS_JdxlGetAllEnc{}, awaits<pkt::SC_JdxlGetAllEnc>);
}

void saveRecord(std::vector<pkt::LandRecord> records) {
    // Kept before the list is moved into the packet; after the move `records` no longer holds the
    // plans. `onSaveRecord` finishes the save with `setRecord`.
    keepRecordList(records);
    SendGamePacket(pkt::CS_JdxlSaveReocrd{std::move(records)}, awaits<pkt::SC_JdxlSaveReocrd>);
}

void startOneKey(const std::vector<pkt::LandRecord>& records) {
    SendGamePacket(pkt::CS_JdxlYiJiXiuLian{records}, awaits<pkt::SC_JdxlYiJiXiuLian>);
}

// Checks just the day's remaining count; the count itself goes down in `onJdsdTime`, once the
// server has agreed.
void jianTimeLand(int landId) {
    if (getTotalSuduanTime() <= 0) {
        showTip("今日额外奖励次数已用完");
        return;
    }
    SendGamePacket(pkt::CS_JdsdTime{landOwner(), static_cast<std::uint32_t>(landId)},
                   awaits<pkt::SC_JdsdTime>);
}

void JdxlSkillUpgrade(int landId) {
    SendGamePacket(pkt::CS_JdxlSkillUpgrade{static_cast<std::uint8_t>(landId)},
                   awaits<pkt::SC_JdxlSkillUpgrade>);
}

}  // namespace JinDiData

namespace JinDiMsg {

namespace pool = JinDiData;

// Stores the lands before anything else, because the event's receivers and the map work from the
// pool.
void onOpenJdxl(const pkt::SC_OpenJdxl& reply) {
    pool::setCurJinData(reply);
    // The flag was raised by `onOneKeyStart`. It is lowered before the event goes out, so one
    // start gives one result event.
    if (pool::getOneKeyResult()) {
        pool::setOneKeyResult(false);
        EventManager::sendEvent(EVT::JIN_DI_ONE_KEY_RESULT);
    }
    // A reply with `openui` 0 just refreshes the data. For a friend's lands the friend list is
    // told to close before the map opens.
    if (reply.openui > 0) {
        if (pool::getIsFriend()) {
            EventManager::sendEvent(EVT::JINDI_CLOSE_FRIENDLIST);
        }
        pool::openJinDiUI();
    }
}

// The common answer to opening, starting and collecting a land; pool flags and `lefttime` decide
// what the player sees next.
void onOpenJdxlLand(const pkt::SC_OpenJdxlLand& reply) {
    const int landId = reply.landid;
    pool::setOpenLandID(landId);
    pool::setOpenLandData(reply);
    pool::setLanIsBaodong(landId, reply.bd);
    pool::setLandXiuLianLefTime(landId, reply.lefttime);
    if (pool::getRecvStatus() == 1) {
        // Asked by the skill window: nothing else opens and the plans stay.
        pool::setRecvStatus(0);
        EventManager::sendEvent(evt::JIN_DI_SKILL_GET_DATA{landId});
        return;
    }
    pool::setTotalTime(reply.totaltime);
    EventManager::sendEvent(evt::JINDI_SKILL_RED_POINT{pool::jdSkillIsLight()});
    // There is no return here: after the rewards are shown, `lefttime` still chooses the window
    // below.
    if (pool::getIsCollecting()) {
        pool::closeXiuLianSataeUI();
        pool::showRewardLayer(pool::getCollectingRwdData());
        EventManager::sendEvent(EVT::JDXL_SHOW_SHOUHUO_BUTTON);
    }
    // -1 means no training on the land, so the set-up window opens. Any other value, 0 for a
    // finished training included, belongs to the state window.
    if (reply.lefttime == -1) {
        openWindow(eUI::UI_JinDiXunLuoUI);
    } else {
        if (!GlobalFun::isUiVisible(eUI::UI_XunLuoStateUI)) {
            if (pool::isStarting()) {
                // The set-up window plays the departure, then opens the state window itself.
                pool::setIsStarting(false);
                EventManager::sendEvent(EVT::START_XIU_LIAN_ANIMATION);
            } else {
                openWindow(eUI::UI_XunLuoStateUI);
            }
        } else if (GameScene* scene = GameScene::current()) {
            // Shown already: redrawn from the new detail, without its entry.
            if (const auto shown = scene->getUI(eUI::UI_XunLuoStateUI)) {
                shown->onShow(UIArgs::of(JinDiXunLuoStateUI::Args{.refresh = true}));
            }
        }
        // The old record with this guid goes first, so that a detail received twice does not leave
        // two records of one training.
        pool::clearSameRecord(reply.guid);
        pool::addNewRecord(landId, reply.guid, reply.timetype);
    }
    WanFaRedPontProcess();
}

// `unbind` above 0 means this player calmed the land, which uses up one help; otherwise another
// friend was first. The event goes out in both cases.
void onZhenYaBaoDao(const pkt::SC_ZhenYaBaoDao& reply) {
    if (reply.unbind > 0) {
        pool::setLanIsBaodong(pool::getZhenYaId(), 0);
        pool::updateHelpTimes();
    } else {
        pool::showTip("已被其他好友镇压");
    }
    EventManager::sendEvent(evt::JINDI_ZHENYA_OK{reply});
}

// Conquering a land opens the next one: a reply for land 2 marks 2 as gained and 3 as open.
void onGainJinDi(const pkt::SC_GainJinDi& reply) {
    pool::setLandGainByID(reply.landid);
    pool::setLandOpenByID(reply.landid + 1);
    EventManager::sendEvent(evt::JIN_DI_MAIN_UPDATE{});
}

void onOpenFriendList(const pkt::SC_OpenFriendList& reply) {
    if (reply.friendlandlist.empty()) {
        openWindow(eUI::UI_AddFirendTips);
    } else {
        openWindow(eUI::UI_FriendJinDlistUI, FriendJinDlistUI::Args{reply.friendlandlist});
    }
}

void onXiuLianPartnerList(const pkt::SC_XiuLianPartnerList& reply) {
    pool::setXiuLianPartnerList(reply.partnerlist);
}

// `setAllRewardData` both stores the list for `onGetAllEnc` and returns what the window shows.
void onShowAllEnc(const pkt::SC_JdxlShowAllEnc& reply) {
    openWindow(eUI::UI_XunLuoRewardUI,
               JinDiXunLuoRewardUI::Args{.rewards = pool::setAllRewardData(reply.enclist),
                                         .mode = JinDiXunLuoRewardUI::CollectType::all});
}

void onGetAllEnc(const pkt::SC_JdxlGetAllEnc& reply) {
    pool::showRewardLayer(pool::getAllRewardData());
    for (const std::uint8_t landId : reply.landlist) {
        // Land ids count from 1 and the list from 0, so land 3 is read at index 2; the range test
        // comes first to keep `at` from throwing. Just lands at 0, finished, go to -1, idle; a
        // land still running keeps its time.
        if (landId >= 1 && landId <= pool::getLandCnt() &&
            pool::curJinDiData()->at(landId - 1U).lefttime == 0) {
            pool::setLandXiuLianLefTime(landId, -1);
        }
    }
    EventManager::sendEvent(EVT::JDXL_SHOW_SHOUHUO_BUTTON);
}

void onSaveRecord(const pkt::SC_JdxlSaveReocrd& /*reply*/) {
    pool::setRecord();
    pool::showTip("方案保存成功");
}

void onOneKeyStart(const pkt::SC_JdxlYiJiXiuLian& /*reply*/) {
    // Raised before the lands are requested again, because it is the reply to that request which
    // reports the result.
    pool::setOneKeyResult(true);
    pool::seeJinDiByUID(PlayerData::get().getPalyerId(), false);
}

// An error code leaves the pool untouched. On success the land's detail is requested again, the
// day's count drops by one and the land's own extra is set to 0.
void onJdsdTime(const pkt::SC_JdsdTime& reply) {
    if (reply.errorcode != 0) {
        return;
    }
    const int landId = static_cast<int>(reply.landid);
    pool::openLandByIdx(landId);
    pool::setTotalSuduanTime(pool::getTotalSuduanTime() - 1);
    pool::setLandSuoTimes(landId, 0);
}

void onSkillUpgrade(const pkt::SC_JdxlSkillUpgrade& reply) {
    EventManager::sendEvent(evt::JIN_DI_SKILL_UPLV_UPDATE{reply});
}

// The hooks capture nothing and ask the pool at the moment they are called, so they can be set
// before any land data has arrived.
void onModuleLoad() {
    CoreHooks::helper().openLand = [](int landIndex) { JinDiData::openLandByIdx(landIndex); };
    wanfa::ports().openOwnLands = [] { JinDiData::seeJinDiByUID(PlayerData::get().guid, false); };
    wanfa::ports().landsRedPoint = [] { return JinDiData::checkShowRedPoint(); };
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(onOpenJdxl);
    RegistScriptPacket(onOpenJdxlLand);
    RegistScriptPacket(onZhenYaBaoDao);
    RegistScriptPacket(onGainJinDi);
    RegistScriptPacket(onOpenFriendList);
    RegistScriptPacket(onXiuLianPartnerList);
    RegistScriptPacket(onShowAllEnc);
    RegistScriptPacket(onGetAllEnc);
    RegistScriptPacket(onSaveRecord);
    RegistScriptPacket(onOneKeyStart);
    RegistScriptPacket(onJdsdTime);
    RegistScriptPacket(onSkillUpgrade);
    BagServices::get().inTraining = [](const std::string& uuid) { return pool::checkXiuLianPartner(uuid); };
    CoreHooks::get().getAllLandLeftTime = []() -> std::optional<std::vector<std::int64_t>> {
        return pool::getAllLandLeftTime();
    };
    MainSceneExit::join(MainSceneExit::Step::TrainingLands, "JinDiData", [] { pool::clearData(); });
    // The viewed player, help count, training heroes and selections outlive the exit, not the account.
    MainSceneExit::keepForReconnect("JinDiData", [] { pool::reset(); });
}

}  // namespace JinDiMsg

HG_REGISTER_MODULE("app/ui/jindixiulian/JinDiMsg", JinDiMsg::onModuleLoad);
