/*
 * Holds the referral record and reward stages, and turns the server's referral messages into
 * window and page updates. Requests leave through PromotionMsg; each answer handler changes the
 * shared PromotionData and announces the change by an event. Row 0 of the table is the reward for
 * binding, and the later rows are the stages. Stage n therefore uses row n but entry n - 1 of the
 * server's lists. Flags outside PromotionData remember whether a page was registered and the first
 * tip given, so they outlast a clearing of the data.
 */
#include "app/ui/activity/PromotionData.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityNovice.h"
#include "app/ui/activity/ActivityPromotion.h"
#include "app/ui/activity/ActivityWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <exception>

namespace {

std::unique_ptr<PromotionData>& promotionInstance() {
    static std::unique_ptr<PromotionData> data;
    return data;
}

std::optional<double>& promotionLastSent() {
    static std::optional<double> at;
    return at;
}

bool& promotionFirstRecordSeen() {
    static bool seen = false;
    return seen;
}

bool& promotionFirstTipDone() {
    static bool done = false;
    return done;
}

std::int64_t promotionNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// Turns the table into one row per stage. A table that cannot be read is logged and gives an empty
// list, which leaves no stage to collect.
std::vector<PromotionStageRow> promotionRows() {
    std::vector<PromotionStageRow> rows;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("tgenc");
    } catch (const std::exception& error) {
        engine::log::error("referral: the table tgenc cannot be read: {}", error.what());
    }
    if (table == nullptr) {
        return rows;
    }
    // Rows 0 to N by number: a gap would shift every later stage, so the rows stop at the first gap.
    for (std::int64_t key = 0;; ++key) {
        const gamedata::Json* row = table->row(key);
        if (row == nullptr || !row->is_object()) {
            break;
        }
        PromotionStageRow one{{}, promotionNumber(*row, "battlevar"), promotionNumber(*row, "maxtimes")};
        const auto list = row->find("enclist");
        if (list != row->end() && list->is_array()) {
            for (const gamedata::Json& entry : *list) {
                if (entry.is_object()) {
                    one.enclist.push_back(CommonAwardTips::make(
                        static_cast<int>(promotionNumber(entry, "enctype")),
                        static_cast<int>(promotionNumber(entry, "id")), promotionNumber(entry, "num")));
                }
            }
        }
        rows.push_back(std::move(one));
    }
    return rows;
}

void promotionTip(const char* text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

// A row beyond the table is logged and opens no window; the calling handler still goes on to
// update its data.
void promotionRewardPopup(std::size_t row) {
    const auto& rows = g_getPromotionData().rows();
    if (row >= rows.size()) {
        engine::log::error("referral: no tgenc row {} for the claimed reward", row);
        return;
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rows[row].enclist});
}

// Looking up a referrer and binding to one share the same last sending time, so either holds back
// the other for kGap. True means that the request went out, not that the server accepted it.
bool promotionSendId(const std::string& playerid, bool bind) {
    if (playerid.empty()) {
        return false;
    }
    const double now = engine::Clock::now();
    // The second condition lets a request through when the clock has been set back; otherwise it
    // would be refused until the clock caught up.
    if (promotionLastSent() && now - *promotionLastSent() < PromotionMsg::kGap &&
        now >= *promotionLastSent()) {
        return false;
    }
    // Stored on an actual sending only, so refused attempts do not lengthen the wait.
    promotionLastSent() = now;
    if (bind) {
        SendGamePacket(pkt::CS_TGBind{playerid}, awaits<pkt::SC_TGBind>);
    } else {
        SendGamePacket(pkt::CS_TGTryBind{playerid}, awaits<pkt::SC_TGTryBind>);
    }
    return true;
}

void RecvS2C_PromotionInfo(const pkt::SC_TGQueryEnc& msg) {
    g_getPromotionData().setData(msg);
    EventManager::sendEvent(EVT::REFRESH_PROMOTION_UI);
    // The first record alone decides which page is registered: below kPromotionReferrerLevel the
    // novice page, from that level on the promotion page. Levelling up later does not swap them
    // until the flag is cleared.
    if (!promotionFirstRecordSeen()) {
        if (PlayerData::get().getLevel() < kPromotionReferrerLevel) {
            regActivityNovice();
        } else {
            regActivityPromotion();
        }
        promotionFirstRecordSeen() = true;
    }
    PromotionMsg::checkShowRedPoint();
}

void RecvS2C_applyBinding(const pkt::SC_TGTryBind& msg) {
    // The message is constant, so the server's display name is put into a copy, which travels with
    // the event. An empty name ends the lookup with a tip.
    pkt::SC_TGTryBind named = msg;
    named.servername = GlobalFun::getServer(msg.servername).name;
    if (named.servername.empty()) {
        promotionTip("非法的推广员ID");
        return;
    }
    EventManager::sendEvent(evt::CHANGE_NOVICEBOX_UI_STATE{2, named});
}

void RecvS2C_BindingPromotion(const pkt::SC_TGBind&) {
    promotionTip("绑定成功");
    // Set before the event, so that a listener reading the record finds the new state.
    g_getPromotionData().setIsBinding(1);
    if (GameScene* scene = GameScene::current()) {
        scene->closeUI(eUI::UI_NoviceBox);
    }
    EventManager::sendEvent(EVT::CHANGE_NOVICE_UI_STATE);
}

void RecvS2C_getBindingReward(const pkt::SC_GetBindEnc&) {
    promotionRewardPopup(0);
    g_getPromotionData().setIsGetPromotionEnc(1);
    EventManager::sendEvent(EVT::CHANGE_NOVICE_UI_STATE);
}

void RecvS2C_getPromotionReward(const pkt::SC_TGGetEnc& msg) {
    promotionRewardPopup(msg.encid);
    // The counts have to change before the red point is worked out, or the stage just claimed
    // could still light it.
    g_getPromotionData().addCollectTimes(msg.encid);
    PromotionMsg::checkShowRedPoint();
    EventManager::sendEvent(EVT::REFRESH_PROMOTION_UI);
}

}  // namespace

PromotionData::PromotionData() : rows_(promotionRows()) {}

// Lets the setters work before the server's record has come, by creating a default one.
pkt::SC_TGQueryEnc& PromotionData::ensure() {
    if (!record_) {
        record_.emplace();
    }
    return *record_;
}

void PromotionData::setIsBinding(std::uint8_t value) {
    ensure().bind = value;
}

void PromotionData::setIsGetPromotionEnc(std::uint8_t value) {
    ensure().btgenc = value;
}

void PromotionData::setChargeIntegrate(const std::string& value) {
    ensure().charge = value;
}

// Stage 1 is entry 0. A stage outside the list counts as never collected.
std::int32_t PromotionData::getCollectTimes(int stage) const {
    if (!record_ || stage < 1 || static_cast<std::size_t>(stage) > record_->getalready.size()) {
        return 0;
    }
    return record_->getalready[static_cast<std::size_t>(stage - 1)];
}

// A stage can be collected while a claim is open and its maximum is not reached. For stage 2 with
// times[1] at 1, getalready[1] at 2 and a maxtimes of 3 in row 2 it is true; one claim later the
// values are 0 and 3, and it is false.
bool PromotionData::getIsCanCollect(int stage) const {
    if (!record_ || stage < 1 || stage > stageCount() ||
        static_cast<std::size_t>(stage) > record_->times.size()) {
        return false;
    }
    return record_->times[static_cast<std::size_t>(stage - 1)] > 0 &&
           getCollectTimes(stage) < rows_[static_cast<std::size_t>(stage)].maxtimes;
}

// Books a confirmed claim locally by moving one from open to collected. Each list is checked by
// its own length, as they need not be equally long.
void PromotionData::addCollectTimes(int stage) {
    if (!record_ || stage < 1) {
        return;
    }
    const auto at = static_cast<std::size_t>(stage - 1);
    if (at < record_->getalready.size()) {
        ++record_->getalready[at];
    }
    if (at < record_->times.size()) {
        --record_->times[at];
    }
}

// Created on first use, which also reads the table. After g_clearPromotionData the next call
// builds a new object, so a reference must not be kept across a clearing.
PromotionData& g_getPromotionData() {
    if (!promotionInstance()) {
        promotionInstance() = std::make_unique<PromotionData>();
    }
    return *promotionInstance();
}

void g_clearPromotionData() {
    promotionInstance().reset();
}

namespace PromotionMsg {

void getPromotionInfo() {
    SendGamePacket(pkt::CS_TGQueryEnc{}, awaits<pkt::SC_TGQueryEnc>);
}

bool applyBinding(const std::string& playerid) {
    return promotionSendId(playerid, false);
}

bool bindingPromotion(const std::string& playerid) {
    return promotionSendId(playerid, true);
}

void getBindingReward() {
    SendGamePacket(pkt::CS_GetBindEnc{}, awaits<pkt::SC_GetBindEnc>);
}

void getPromotionReward(int stage) {
    SendGamePacket(pkt::CS_TGGetEnc{static_cast<std::uint8_t>(stage)}, awaits<pkt::SC_TGGetEnc>);
}

void resetGap() {
    promotionLastSent().reset();
}

// Stops at the first stage that can be collected, since one is enough for the tip.
bool checkShowRedPoint() {
    const PromotionData& data = g_getPromotionData();
    bool tip = false;
    for (int stage = 1; stage <= data.stageCount() && !tip; ++stage) {
        tip = data.getIsCanCollect(stage);
    }
    ActivityPages::applyTip(promotionFirstTipDone(), ActivityType::Promotion, tip);
    return tip;
}

}  // namespace PromotionMsg

namespace {

void loadPromotionData() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvS2C_PromotionInfo);
    RegistScriptPacket(RecvS2C_applyBinding);
    RegistScriptPacket(RecvS2C_BindingPromotion);
    RegistScriptPacket(RecvS2C_getBindingReward);
    RegistScriptPacket(RecvS2C_getPromotionReward);
    // Once the pages are removed, the next record must register one again, so both flags are
    // cleared while the data stays.
    static const EventHandler removePage([](const EventArgs&) {
        promotionFirstRecordSeen() = false;
        promotionFirstTipDone() = false;
    });
    EventManager::registEvent(EVT::ACTIVITY_REMOVEPAGE, removePage);
    MainSceneExit::join(MainSceneExit::Step::PromotionData, "PromotionData", [] { g_clearPromotionData(); });
}

}  // namespace

// Goes further than the step at main scene exit, which drops the data alone: the sending gap and
// both flags start afresh too.
HG_REGISTER_POOL("PromotionData", [] {
    g_clearPromotionData();
    PromotionMsg::resetGap();
    promotionFirstRecordSeen() = false;
    promotionFirstTipDone() = false;
});
HG_REGISTER_MODULE("app/ui/activity/PromotionMsg", loadPromotionData);
