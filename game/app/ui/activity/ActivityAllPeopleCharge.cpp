/*
 * Keeps the last server state of the all-server recharge event and draws its reward tiers as a
 * list. A state reply is stored first, then drives the page's registration, its tip and the open
 * page, so the handlers work with or without a page on screen. A claim reply marks the tier
 * locally and redraws instead of asking for the state again. An error code in the stored state is
 * the shared stop sign: tip updates, recharge requests and list drawing test it before they go on.
 * Loading the module hooks up the replies, the new-day request and the request made on entering
 * the main scene.
 */
#include "app/ui/activity/ActivityAllPeopleCharge.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/AllChargeWelfarePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextFormat.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/WelfareItems.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>

namespace {

// Built on the first call, so the load function, the packet handlers and the state reset share one
// slot whichever runs first.
ActivityPageSlot<ActivityAllPeopleCharge>& allChargeSlot() {
    static ActivityPageSlot<ActivityAllPeopleCharge> pages([] { AllPeopleChargeData::get().reset(); });
    return pages;
}

// The error-text functions return "" for a code without a message, and this test turns that into
// no window at all.
void allChargeTip(const std::string& text) {
    if (!text.empty()) {
        openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
    }
}

// Catches the loader's exception here, so a missing table gives null and setModelInfo leaves the
// tier rows blank instead of the error escaping from a packet handler.
const gamedata::ConfigTable* allChargeTable() {
    try {
        return gamedata::GameDataLoader::get().getTable("universalrecharge");
    } catch (const std::exception& error) {
        engine::log::error("all-server recharge: the table universalrecharge cannot be read: {}",
                           error.what());
        return nullptr;
    }
}

// A missing or non-numeric field reads as 0: without "all" the note stays hidden, and without
// "condition" the progress shows a target of 0.
std::int64_t allChargeNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// Registers the page on the first good state and from then on only refreshes its tip. It does
// nothing for an absent or failed state, so the state must be stored before the call.
void allChargeTipUpdate() {
    AllPeopleChargeData& data = AllPeopleChargeData::get();
    if (!data.state || data.state->errorcode != 0) {
        return;
    }
    const auto& tiers = data.state->chargeinfo;
    // One claimable tier is enough for the tip; with two claimable and one just claimed it stays
    // on, and it goes off after the second.
    const bool claimable = std::any_of(tiers.begin(), tiers.end(), [](const pkt::AllChargeWelfare& tier) {
        return tier.state == AllPeopleChargeRules::kCan;
    });
    const std::int64_t id = toInt(ActivityType::AllPeopleCharge);
    if (data.registered) {
        ActivityDataPool::get().updateTipInfo(id, claimable);
        return;
    }
    // A page on the server's event data: review mode lists none.
    if (Config::get().IOSTISHEN) {
        // The flag registered is still false here, so each later good state comes back to this
        // test.
        return;
    }
    data.registered = true;
    g_regActivityPage(
        ActivityType::AllPeopleCharge, [] { return allChargeSlot().create(); }, id, "全民充值",
        [](std::int64_t shown) {
            // The callback is given the id of a page; it asks for a fresh state only if that is
            // this one and the page has been built.
            if (shown == toInt(ActivityType::AllPeopleCharge) && allChargeSlot().instance()) {
                send_CS_AllChargeWelfareMain(true);
            }
        });
    g_addOneActivityToList(ActivityType::AllPeopleCharge);
    if (claimable) {
        ActivityDataPool::get().updateTipList(id);
    }
}

// Code 4 keeps the stored state and just asks again while a page is open. Any other error replaces
// the state and takes the activity off the list, and code 0 replaces it and updates tip and page.
void Recv_SC_AllChargeWelfareMain(const pkt::SC_AllChargeWelfareMain& msg) {
    AllPeopleChargeData& data = AllPeopleChargeData::get();
    ActivityAllPeopleCharge* page = ActivityAllPeopleChargePage::instance();
    if (msg.errorcode == 4) {
        if (page != nullptr) {
            send_CS_AllChargeWelfareMain(false);
        }
    } else if (msg.errorcode != 0) {
        // The failed message is stored too, so refreshTable shows the ended text and chargeSuccess
        // stops sending requests.
        data.state = msg;
        if (page != nullptr) {
            page->refreshTable(false);
            if (!data.quiet) {
                allChargeTip(AllPeopleChargeRules::stateErrorText(msg.errorcode));
            }
        }
        ActivityDataPool::get().delActivityToList(toInt(ActivityType::AllPeopleCharge));
    } else {
        // Stored before the next two calls because both read the state from the module, not from
        // the message.
        data.state = msg;
        allChargeTipUpdate();
        if (page != nullptr) {
            page->refreshTable(false);
        }
    }
    // Each reply uses up the flag, so the silence after a new-day request covers one reply only.
    data.quiet = false;
}

void Recv_SC_AllChargeReward(const pkt::SC_AllChargeReward& msg) {
    if (msg.errorcode != 0) {
        allChargeTip(AllPeopleChargeRules::claimErrorText(msg.errorcode));
        return;
    }
    AllPeopleChargeData& data = AllPeopleChargeData::get();
    if (data.state) {
        // Id and money must both match, the same pair the claim request sent. Marking the tier as
        // claimed moves it to the end of the list at the redraw below.
        for (pkt::AllChargeWelfare& tier : data.state->chargeinfo) {
            if (tier.id == msg.id && tier.money == msg.money) {
                tier.state = AllPeopleChargeRules::kGet;
            }
        }
    }
    if (ActivityAllPeopleCharge* page = ActivityAllPeopleChargePage::instance()) {
        // The offset is kept so the list does not jump away from where the player pressed the
        // button.
        page->refreshTable(true);
    }
    std::vector<RewardEntry> rewards;
    for (const pkt::OneReward& one : msg.reward) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(one.RewardType),
                                                static_cast<int>(one.defineid), one.count));
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    // Runs after the tier was marked, otherwise the tier just claimed would still count as
    // claimable.
    allChargeTipUpdate();
}

}  // namespace

namespace AllPeopleChargeRules {

// Takes a copy, so the stored message keeps the server's order. The rank turns state 1 into 0,
// state 0 into 1 and the rest into 2: ids 1 to 4 with states 2, 0, 1, 1 come out as 3, 4, 2, 1.
std::vector<pkt::AllChargeWelfare> sorted(std::vector<pkt::AllChargeWelfare> tiers) {
    const auto rank = [](std::uint32_t state) {
        return state == AllPeopleChargeRules::kCan ? 0 : state == AllPeopleChargeRules::kNone ? 1 : 2;
    };
    std::sort(tiers.begin(), tiers.end(),
              [&](const pkt::AllChargeWelfare& a, const pkt::AllChargeWelfare& b) {
                  // std::sort does not keep equal elements in order, so the id decides between
                  // tiers of one rank and redraws do not shuffle them.
                  return rank(a.state) != rank(b.state) ? rank(a.state) < rank(b.state) : a.id < b.id;
              });
    return tiers;
}

std::string stateErrorText(std::uint8_t errorcode) {
    switch (errorcode) {
        case 1:
            return "全民充值活动未开启";
        case 2:
            return "跨服未连接";
        case 3:
            return "跨服无数据";
        default:
            return "";
    }
}

std::string claimErrorText(std::uint8_t errorcode) {
    switch (errorcode) {
        case 1:
            return "奖励领取失败，全民充值活动未开启";
        case 2:
            return "奖励领取失败";
        case 3:
            return "充值额度不足，奖励领取失败";
        default:
            return "";
    }
}

std::string endText(std::uint32_t endtime) {
    // Widened to 64 bits before the addition, so the largest 32-bit time does not wrap to 0. An
    // end at 23:59:59 on 31 December reads as hour 0 of 1 January of the next year.
    const GlobalFun::TimeData date = GlobalFun::getTimeData(static_cast<std::int64_t>(endtime) + 1);
    return std::to_string(date.Year) + "年" + std::to_string(date.Month) + "月" + std::to_string(date.Day) +
           "日" + std::to_string(date.Hour) + "时";
}

}  // namespace AllPeopleChargeRules

AllPeopleChargeData& AllPeopleChargeData::get() {
    static AllPeopleChargeData data;
    return data;
}

namespace ActivityAllPeopleChargePage {
// Null while no page exists, which callers must test; the pointer is borrowed from the slot and is
// not to be kept.
ActivityAllPeopleCharge* instance() {
    return allChargeSlot().instance().get();
}
}  // namespace ActivityAllPeopleChargePage

// The event handler captures this, so it has to go even when the page is destroyed without cleanup
// having run.
ActivityAllPeopleCharge::~ActivityAllPeopleCharge() {
    stopListening();
}

void ActivityAllPeopleCharge::stopListening() {
    EventManager::removeObjectAllFunc(EVT::CHARGE_SUCCESS, this);
}

void ActivityAllPeopleCharge::cleanup() {
    stopListening();
    engine::ui::Layout::cleanup();
}

// Must run before refreshTable or setChargeText, which use the bound widgets and the two templates
// without testing them.
void ActivityAllPeopleCharge::build() {
    EventManager::registEvent(EVT::CHARGE_SUCCESS,
                              EventHandler([this](const EventArgs&) { chargeSuccess(); }), this);
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .endTime = binder.ref<engine::ui::Text>("//Text_endTime"),
        .money = binder.ref<engine::ui::Text>("//Text_money"),
    };
    engine::Node* cell = binder.need<engine::Node>("//Panel_cell");
    cell->setVisible(false);
    // The clone is the template for later rows and the original leaves the page. It was hidden
    // before cloning, so a copy stays invisible until refreshTable shows it.
    cell_ = cell->clone();
    cell->removeFromParent();
    engine::Node* item = binder.need<engine::Node>("//Panel_item");
    item->setVisible(false);
    item_ = item->clone();
    item->removeFromParent();
    setChargeText(0);
}

// A recharge changes the amount and perhaps the tiers, so the state is asked for again, but only
// while the last one was good.
void ActivityAllPeopleCharge::chargeSuccess() {
    const AllPeopleChargeData& data = AllPeopleChargeData::get();
    if (data.state && data.state->errorcode == 0) {
        send_CS_AllChargeWelfareMain(false);
    }
}

void ActivityAllPeopleCharge::setChargeText(std::uint32_t amount) {
    widgets_->money->setString(std::to_string(amount) + "元");
}

// Redraws from the stored state. With no state, a failed one or one past its end, only the end
// label changes and the rows stay as they were.
void ActivityAllPeopleCharge::refreshTable(bool keepOffset) {
    AllPeopleChargeData& data = AllPeopleChargeData::get();
    if (!data.state || data.state->errorcode != 0) {
        widgets_->endTime->setString("活动已结束");
        return;
    }
    // An end time of 1000 still counts as running at 1000 and as over at 1001. Writing code 1 into
    // the stored state makes the other methods treat the event as closed until a good reply
    // arrives.
    if (static_cast<std::int64_t>(data.state->endtime) < GlobalFun::getServerTime()) {
        data.state->errorcode = 1;
        widgets_->endTime->setString("活动已结束");
        return;
    }
    widgets_->endTime->setString(AllPeopleChargeRules::endText(data.state->endtime));
    setChargeText(data.state->money);
    shown_ = AllPeopleChargeRules::sorted(data.state->chargeinfo);
    // Read before the rows are removed, because emptying and refilling the list may move the inner
    // container.
    const engine::Vec2 offset = widgets_->list->getInnerContainerPosition();
    widgets_->list->removeAllItems();
    for (const pkt::AllChargeWelfare& tier : shown_) {
        engine::Node::Ptr row = cell_->clone();
        row->setVisible(true);
        row->setTag(tier.id);
        setModelInfo(*row, tier);
        widgets_->list->pushBackCustomItem(row);
    }
    // The list is laid out with its new rows first and only then moved back to the old offset.
    widgets_->list->refreshView();
    if (keepOffset) {
        widgets_->list->setInnerContainerPosition(offset);
    }
}

// Fills one cloned tier row from the config row with the tier's id. Everything is hidden or
// emptied first, so a missing or malformed config row leaves a blank row.
void ActivityAllPeopleCharge::setModelInfo(engine::Node& row, const pkt::AllChargeWelfare& tier) {
    WidgetBinder binder(ActivityPages::host(), row, std::string(kLayout) + " tier");
    engine::Node* note = binder.need<engine::Node>("//Text_note");
    auto* get = binder.need<engine::ui::Button>("//Button_get");
    auto* charge = binder.need<engine::ui::Button>("//Button_charge");
    engine::Node* got = binder.need<engine::Node>("//Image_got");
    engine::Node* strip = binder.need<engine::Node>("//ScrollView_items");
    auto* condition = binder.need<engine::ui::Text>("//Text_condition");
    auto* progress = binder.need<engine::ui::Text>("//Text_progress");
    for (engine::Node* hidden :
         {note, static_cast<engine::Node*>(get), static_cast<engine::Node*>(charge), got}) {
        hidden->setVisible(false);
    }
    strip->removeAllChildren();
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(strip)) {
        scroll->getInnerContainer()->removeAllChildren();
    }
    condition->setString("");
    progress->setString("");
    const gamedata::ConfigTable* table = allChargeTable();
    const gamedata::Json* config =
        table != nullptr ? table->row(static_cast<std::int64_t>(tier.id)) : nullptr;
    if (config == nullptr || !config->is_object()) {
        return;
    }
    const auto encstr = config->find("encstr");
    if (encstr == config->end() || !encstr->is_array()) {
        return;
    }
    note->setVisible(allChargeNumber(*config, "all") == 1);
    float x = 0;
    for (const gamedata::Json& entry : *encstr) {
        if (!entry.is_object()) {
            continue;
        }
        // An entry that is not an object was skipped above before x moved on, so it leaves no gap
        // in the strip.
        const std::int64_t num = allChargeNumber(entry, "num");
        x = WelfareItems::place(
            *strip,
            WelfareItems::make(
                *item_,
                {allChargeNumber(entry, "enctype"), allChargeNumber(entry, "id"),
                 GlobalFun::getConsStr(110229, GlobalFun::numberChange(static_cast<double>(num))), ""}),
            x);
    }
    WelfareItems::finish(*strip, x);
    const std::int64_t target = allChargeNumber(*config, "condition");
    const auto text = config->find("text");
    if (text != config->end() && text->is_string()) {
        condition->setString(gamedata::formatText(text->get<std::string>(), {gamedata::TextArg(target)}));
    }
    // The count is not capped at the target: a count of 12 against a condition of 10 reads 12/10.
    progress->setString(std::to_string(tier.count) + "/" + std::to_string(target));
    if (tier.state == AllPeopleChargeRules::kNone) {
        charge->setVisible(true);
        DialogParts::onClick(charge, [] { openWindow(eUI::UI_CHARGE); });
    } else if (tier.state == AllPeopleChargeRules::kCan) {
        get->setVisible(true);
        // Copied by value because tier refers into shown_, which the next refresh replaces while
        // the button may still be pressed.
        const std::uint8_t id = tier.id;
        const std::uint32_t money = tier.money;
        DialogParts::onClick(get, [id, money] { sendCS_AllChargeReward(id, money); });
    } else {
        // States other than 0 and 1 are shown as claimed, matching the last rank in the sort.
        got->setVisible(true);
    }
}

namespace {

const EventHandler& allChargeNewDay() {
    static const EventHandler handler([](const EventArgs&) {
        // Set before the request goes out, so an error in the reply changes the page without a
        // tip.
        AllPeopleChargeData::get().quiet = true;
        send_CS_AllChargeWelfareMain(false);
    });
    return handler;
}

void loadAllPeopleCharge() {
    allChargeSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_AllChargeWelfareMain);
    RegistScriptPacket(Recv_SC_AllChargeReward);
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, allChargeNewDay());
    EnterMainCall::replace("send_CS_AllChargeWelfareMain(false)",
                           [] { send_CS_AllChargeWelfareMain(false); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityAllPeopleCharge", loadAllPeopleCharge);

HG_REGISTER_STATE("AllPeopleChargeData", [] {
    // Clearing the data also clears registered, so the next good state registers the page afresh;
    // the page itself is dropped along with it.
    AllPeopleChargeData::get().reset();
    allChargeSlot().drop();
});
