/*
 * Runs the two-tier privilege investment: a page of daily rewards with one tab per tier, and a
 * dialog that activates a tier with coupons. The server's open packet registers the page, and the
 * main record, kept in TeQuanData, drives cells, red points and dialog alike. Activation and claim
 * replies change no state locally; they ask for the main record again, and its arrival redraws the
 * page. The functions in TeQuanRules take the record as a parameter and decide what is claimable,
 * doubled or on offer, so the page and the dialog only show their results. Packet handlers work
 * without a page, since the record outlives it.
 */
#include "app/ui/activity/ActivityTeQuanTouz.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/PrivilegeInvestPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/activity/WelfareItems.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

HG_REGISTER_WINDOW(ActivityTequanJihuo);
HG_WINDOW_SAMPLE(ActivityTequanJihuo, [] {
    pkt::SC_NewPrivilegeInvestmentMainRet data;
    data.openflag = 1;
    return UIArgs::of(ActivityTequanJihuo::Args{data});
});

namespace {

ActivityPageSlot<ActivityTequanTouzi>& teQuanSlot() {
    static ActivityPageSlot<ActivityTequanTouzi> pages;
    return pages;
}

// A missing or non-numeric column reads as 0, so a faulty table entry does not throw.
std::int64_t teQuanNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// A column that is missing or not an array gives no rewards, and entries that are not objects are
// skipped.
std::vector<RewardEntry> teQuanRewards(const gamedata::Json& row, const char* column) {
    std::vector<RewardEntry> list;
    const auto found = row.find(column);
    if (found == row.end() || !found->is_array()) {
        return list;
    }
    for (const gamedata::Json& entry : *found) {
        if (entry.is_object()) {
            list.push_back(CommonAwardTips::make(static_cast<int>(teQuanNumber(entry, "RewardType")),
                                                 static_cast<int>(teQuanNumber(entry, "DefineID")),
                                                 teQuanNumber(entry, "Count")));
        }
    }
    return list;
}

// A tier other than kVip1 reads the second tier's fields. The two helpers below choose the same
// way, so entries, state and current day always belong to one tier.
const std::vector<pkt::NewPrivilegeInvestmentState>& teQuanEntries(
    const pkt::SC_NewPrivilegeInvestmentMainRet& data, int vip) {
    return vip == TeQuanRules::kVip1 ? data.vip5 : data.vip8;
}

std::uint8_t teQuanState(const pkt::SC_NewPrivilegeInvestmentMainRet& data, int vip) {
    return vip == TeQuanRules::kVip1 ? data.state5 : data.state8;
}

std::uint8_t teQuanCurDay(const pkt::SC_NewPrivilegeInvestmentMainRet& data, int vip) {
    return vip == TeQuanRules::kVip1 ? data.curday5 : data.curday8;
}

void teQuanError(std::int64_t textId) {
    GlobalFun::showErroTips(GlobalFun::getConsStr(textId));
}

// Nothing is registered unless `openflag` is exactly 1 and IOSTISHEN is off.
void Recv_SC_SC_PrivilegeInvestmentOpen(const pkt::SC_NewPrivilegeInvestmentOpen& msg) {
    if (msg.openflag != 1 || Config::get().IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::TeQuanTouZi, [] { return teQuanSlot().create(); }, toInt(ActivityType::TeQuanTouZi),
        GlobalFun::getConsStr(160019),
        [](std::int64_t id) {
            // The main record is requested only for this activity's id, while the red point is
            // worked out again on each call from the record already kept.
            if (id == toInt(ActivityType::TeQuanTouZi)) {
                send_CS_PrivilegeInvestmentMain();
            }
            ActivityTeQuanRedPoint();
        });
}

// The record is replaced before the page and the red point are refreshed, because both read it
// from TeQuanData rather than from the packet.
void Recv_SC_PrivilegeInvestmentMainRet(const pkt::SC_NewPrivilegeInvestmentMainRet& msg) {
    if (msg.openflag == 1) {
        TeQuanData::get().main = msg;
        if (ActivityTequanTouzi* page = ActivityTequanTouziPage::instance()) {
            page->updateInformation();
        }
    } else {
        ActivityDataPool::get().delActivityToList(toInt(ActivityType::TeQuanTouZi));
    }
    ActivityTeQuanRedPoint();
}

void Recv_SC_PrivilegeActivate(const pkt::SC_NewPrivilegeActivate& msg) {
    if (msg.state != 1) {
        return;
    }
    // The event closes the activation dialog if one is open. The main record is then asked for,
    // because this reply does not bring the new tier states into TeQuanData.
    EventManager::sendEvent(EVT::TEQUANTOUZHICLOSEUI);
    send_CS_PrivilegeInvestmentMain();
}

// Answered also without the page: the popup needs only the table and the kept state.
void Recv_SC_GetPrivilegeInvestmentRewardRet(const pkt::SC_GetNewPrivilegeInvestmentRewardRet& msg) {
    if (msg.state != 1) {
        return;
    }
    // Whatever is not kVip1 is treated as the second tier, so the reward column and the doubling
    // test below agree.
    const int vip = msg.vip == TeQuanRules::kVip1 ? TeQuanRules::kVip1 : TeQuanRules::kVip2;
    const TeQuanData& data = TeQuanData::get();
    // Doubling is judged on the record kept now, before the fresh one requested below can replace
    // it. Without a record the plain counts are shown.
    const bool twice = data.main && TeQuanRules::doubled(*data.main, vip);
    std::vector<RewardEntry> rewards;
    for (const TeQuanDay& day : TeQuanRules::days()) {
        if (day.day == msg.day) {
            // Each reward is a copy, so the count can be changed here: 50 becomes 100 when doubled
            // and stays 50 otherwise.
            for (RewardEntry reward : vip == TeQuanRules::kVip1 ? day.v5 : day.v8) {
                reward.count *= twice ? 2 : 1;
                rewards.push_back(reward);
            }
        }
    }
    send_CS_PrivilegeInvestmentMain();
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

}  // namespace

namespace TeQuanRules {

// The one place for the prices: the question text and the coupon check in the dialog both use it,
// so what is asked and what is tested cannot differ.
std::int64_t cost(int vip) {
    return vip == kVip1 ? 300 : 680;
}

// The rows keep the table's own iteration order, and the page lists its cells in that order. If
// the table cannot be read the error is logged and the list is empty.
std::vector<TeQuanDay> days() {
    std::vector<TeQuanDay> list;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("PrivilegeInvestment");
    } catch (const std::exception& error) {
        engine::log::error("privilege investment: the table PrivilegeInvestment cannot be read: {}",
                           error.what());
    }
    if (table == nullptr) {
        return list;
    }
    for (const auto& [key, row] : table->rows()) {
        if (row && row->is_object()) {
            list.push_back({teQuanNumber(*row, "day"), teQuanRewards(*row, "V5reward"),
                            teQuanRewards(*row, "V8reward")});
        }
    }
    return list;
}

// An entry with state 2 is claimed; one with state 1 is claimable once its day is reached. With a
// current day of 3, the entry for day 3 can be claimed, while day 4 cannot yet. A day without an
// entry can still be active through the tier state below.
TeQuanDayState dayState(const pkt::SC_NewPrivilegeInvestmentMainRet& data, int vip, std::int64_t day) {
    TeQuanDayState result;
    const auto& entries = teQuanEntries(data, vip);
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [day](const pkt::NewPrivilegeInvestmentState& one) { return one.curday == day; });
    if (found != entries.end()) {
        if (found->state == 2) {
            result.claimed = true;
            result.active = true;
        } else if (found->state == 1 && day <= teQuanCurDay(data, vip)) {
            result.active = true;
            result.claimable = true;
        }
    }
    // An activated tier makes its days active even when they are not claimable, so a future day
    // shows a disabled button instead of the inactive mark.
    if (teQuanState(data, vip) > 0) {
        result.active = true;
    }
    return result;
}

// A tier state from 1 to 7 doubles and a higher one does not, whatever `openday` is. At state 0
// `openday` decides: 7 still doubles, 8 no longer does.
bool doubled(const pkt::SC_NewPrivilegeInvestmentMainRet& data, int vip) {
    const std::uint8_t state = teQuanState(data, vip);
    return (state >= 1 && state <= 7) || (state == 0 && data.openday <= 7);
}

// A tier's mark needs the tier activated and at least one entry in state 1 whose day has come.
TeQuanMarks marks(const pkt::SC_NewPrivilegeInvestmentMainRet& data, std::int64_t vipLevel,
                  std::int64_t keys) {
    const auto tierMark = [&data](int vip) {
        const auto& entries = teQuanEntries(data, vip);
        return teQuanState(data, vip) > 0 &&
               std::any_of(entries.begin(), entries.end(), [&](const pkt::NewPrivilegeInvestmentState& one) {
                   return one.state == 1 && one.curday <= teQuanCurDay(data, vip);
               });
    };
    // There is something to activate if the first tier is open to this level and still at 0, or,
    // from kVip2 up, if either tier is at 0. At level kVip2 with `state5` 3 and `state8` 0 the
    // mark shows with one key item and stays off with none.
    const bool open = (vipLevel >= kVip1 && vipLevel < kVip2 && data.state5 == 0) ||
                      (vipLevel >= kVip2 && (data.state5 == 0 || data.state8 == 0));
    return {tierMark(kVip1), tierMark(kVip2), open && keys >= 1};
}

// An empty result means activation may go on. Levels from kVip1 up to just below kVip2 are judged
// by `state5` alone, since the second tier is out of their reach.
std::optional<std::int64_t> activationRefusal(const pkt::SC_NewPrivilegeInvestmentMainRet& data,
                                              std::int64_t vipLevel) {
    if (vipLevel < kVip1) {
        return kTextVipLow;
    }
    if (vipLevel < kVip2) {
        return data.state5 > 0 ? std::optional<std::int64_t>(kTextNothingLeft) : std::nullopt;
    }
    return data.state5 > 0 && data.state8 > 0 ? std::optional<std::int64_t>(kTextNothingLeft) : std::nullopt;
}

// Expects that activationRefusal has already let the player through, so at least one tier in reach
// is still at 0. From kVip2 up, two unused tiers are both shown with the first preselected;
// otherwise the remaining one stands alone.
TeQuanOffer offer(const pkt::SC_NewPrivilegeInvestmentMainRet& data, std::int64_t vipLevel) {
    if (vipLevel < kVip2) {
        return {true, false, kVip1};
    }
    if (data.state5 == 0 && data.state8 == 0) {
        return {true, true, kVip1};
    }
    return data.state5 > 0 ? TeQuanOffer{false, true, kVip2} : TeQuanOffer{true, false, kVip1};
}

std::string question(int vip) {
    return "是否花费" + std::to_string(cost(vip)) + "礼券激活";
}

// Levels above VIPGMFIRST are shown by their distance from it: VIPGMFIRST + 2 puts 2 into text
// 160015. VIPGMFIRST itself still takes the plain label.
std::string tierLabel(int vip) {
    if (vip > gamedata::VIPGMFIRST) {
        return GlobalFun::getConsStr(160015, vip - gamedata::VIPGMFIRST);
    }
    return "VIP" + std::to_string(vip) + "特权投资";
}

}  // namespace TeQuanRules

TeQuanData& TeQuanData::get() {
    static TeQuanData data;
    return data;
}

namespace ActivityTequanTouziPage {
ActivityTequanTouzi* instance() {
    return teQuanSlot().instance().get();
}
}  // namespace ActivityTequanTouziPage

// Does nothing before the first main record. Afterwards the event goes out even without a page,
// and it carries false as well as true, so a mark that no longer applies is switched off.
void ActivityTeQuanRedPoint() {
    const TeQuanData& data = TeQuanData::get();
    if (!data.main) {
        return;
    }
    const TeQuanMarks marks =
        TeQuanRules::marks(*data.main, PlayerData::get().getVipLevel(),
                           InventoryData::get().GetItemCount(ItemShowType::nomalcom, TeQuanRules::kKeyItem));
    if (ActivityTequanTouzi* page = ActivityTequanTouziPage::instance()) {
        page->refreshRedPoint(marks.mark5, marks.mark8, marks.activation);
    }
    EventManager::sendEvent(evt::ACTIVITY_SHOWTIP{toInt(ActivityType::TeQuanTouZi),
                                                  marks.mark5 || marks.mark8 || marks.activation});
}

// The labels and the tip are looked up below the check box's own path, so both tabs must have the
// same child names in the layout.
ActivityTequanTouzi::Tab ActivityTequanTouzi::bindTab(WidgetBinder& binder, const std::string& name,
                                                      std::function<void()> tap) {
    return Tab{
        .box = binder.onClickRef<engine::ui::CheckBox>(name, std::move(tap)),
        .check = binder.ref<engine::ui::Text>(name + "/CheckText"),
        .uncheck = binder.ref<engine::ui::Text>(name + "/unCheckText"),
        .tips = binder.ref<engine::Node>(name + "/Image_composeTips"),
    };
}

// Prepares widgets and cell templates but fills no list; the cells appear when updateInformation
// or a tab tap calls selectTab. The VIP level is read once here and is the one activate judges by.
void ActivityTequanTouzi::build() {
    days_ = TeQuanRules::days();
    vipLevel_ = PlayerData::get().getVipLevel();
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .activationMark = binder.ref<engine::Node>("//img_tipjh"),
        .tab5 = bindTab(binder, "//CheckBox_vip5", [this] { selectTab(1); }),
        .tab8 = bindTab(binder, "//CheckBox_vip8", [this] { selectTab(2); }),
    };
    // The templates are hidden so that they do not show next to the real cells; selectTab makes
    // each cell cloned from them visible explicitly.
    for (auto [name, kept] : {std::pair{"//Panel_cell", &cell_}, std::pair{"//Panel_item", &item_}}) {
        engine::Node* model = binder.need<engine::Node>(name);
        model->setVisible(false);
        *kept = model->clone();
    }
    widgets_->activationMark->setVisible(false);
    for (auto [tab, text] :
         {std::pair{&widgets_->tab5, "VIP5投资"}, std::pair{&widgets_->tab8, "VIP8投资"}}) {
        for (engine::ui::Text* label : {tab->check.get(), tab->uncheck.get()}) {
            label->setString(text);
        }
    }
    binder.onClick("//Button_jihuo", [this] { activate(); });
    // Sets the tab that the first updateInformation will open.
    vip_ = TeQuanRules::kVip1;
}

// Selects the current tier again, so a new record redraws the cells without moving the player to
// another tab.
void ActivityTequanTouzi::updateInformation() {
    selectTab(vip_ == TeQuanRules::kVip1 ? 1 : 2);
}

// `vip_` is set first because fillCell reads it for the states, the rewards and the claim.
void ActivityTequanTouzi::selectTab(int tab) {
    vip_ = tab == 1 ? TeQuanRules::kVip1 : TeQuanRules::kVip2;
    for (auto [widget, mine] : {std::pair{&widgets_->tab5, 1}, std::pair{&widgets_->tab8, 2}}) {
        // The current tab takes no taps, so it cannot be unchecked by tapping it again.
        widget->box->setTouchEnabled(mine != tab);
        widget->box->setSelected(mine == tab);
        widget->check->setVisible(mine == tab);
        widget->uncheck->setVisible(mine != tab);
    }
    widgets_->list->removeAllItems();
    for (const TeQuanDay& day : days_) {
        engine::Node::Ptr cell = cell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(day.day));
        fillCell(*cell, day);
        widgets_->list->pushBackCustomItem(cell);
    }
    widgets_->list->refreshView();
}

void ActivityTequanTouzi::fillCell(engine::Node& cell, const TeQuanDay& day) {
    WidgetBinder binder(ActivityPages::host(), cell, std::string(kLayout) + " day");
    const TeQuanData& data = TeQuanData::get();
    // Before the first main record the cell is drawn from a default state, and the rewards still
    // come from the table.
    const TeQuanDayState state =
        data.main ? TeQuanRules::dayState(*data.main, vip_, day.day) : TeQuanDayState{};
    const bool twice = data.main && TeQuanRules::doubled(*data.main, vip_);
    binder.need<engine::Node>("//Image_yilingqu")->setVisible(state.claimed);
    binder.need<engine::Node>("//Image_weijihuo")->setVisible(!state.active);
    auto* get = binder.need<engine::ui::Button>("//Button_getBtn");
    // A claimed or inactive day has no button. An active day that is not claimable yet shows one
    // that is dimmed and disabled.
    get->setVisible(state.active && !state.claimed);
    get->setEnabled(state.claimable);
    get->setBright(state.claimable);
    // Tier and day are copied into the handler, so a tap claims what this cell showed when it was
    // built and does not depend on `vip_` later.
    const int vip = vip_;
    const std::int64_t number = day.day;
    DialogParts::onClick(get, [vip, number] { send_CS_GetPrivilegeInvestmentReward(vip, number); });
    // Set after the handler is attached, so that `claimable` decides last whether the button takes
    // touches.
    get->setTouchEnabled(state.claimable);
    // The day's text id is counted up from 160020, so day 3 uses text 160023. A new day in the
    // table needs its text at the matching id.
    binder.need<engine::ui::Text>("//Text_day")->setString(GlobalFun::getConsStr(160020 + day.day));
    engine::Node* strip = binder.need<engine::Node>("//ScrollView_items");
    // The offset runs through the loop: place returns where the next item starts, and finish gets
    // the end position of the whole row.
    float x = 0;
    for (const RewardEntry& reward : vip_ == TeQuanRules::kVip1 ? day.v5 : day.v8) {
        engine::Node::Ptr item = WelfareItems::make(
            *item_,
            {reward.type, reward.defineid,
             GlobalFun::getConsStr(110229, GlobalFun::numberChange(static_cast<double>(reward.count))), ""});
        DialogParts::setVisible(WidgetBinder(ActivityPages::host(), *item, std::string(kLayout) + " item")
                                    .maybe<engine::Node>("Image_double"),
                                twice);
        // Claimed days get no glow. The effect may fail to load, in which case the item simply
        // stays without it; otherwise it is centred at half the item's width and height.
        if (!state.claimed) {
            const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.type, reward.defineid);
            if (auto glow = GlobalFun::createUiEffect("effect_arround_icon",
                                                      GlobalFun::qualityGlowMovement(info.color))) {
                glow->setName("Effect_glow");
                glow->setPosition({item->getContentSize().width / 2, item->getContentSize().height / 2});
                item->addChild(glow);
            }
        }
        x = WelfareItems::place(*strip, item, x);
    }
    WelfareItems::finish(*strip, x);
}

void ActivityTequanTouzi::refreshRedPoint(bool mark5, bool mark8, bool activation) {
    widgets_->tab5.tips->setVisible(mark5);
    widgets_->tab8.tips->setVisible(mark8);
    widgets_->activationMark->setVisible(activation);
}

// Without a record nothing can be judged, so the tap only requests it and the player has to tap
// again. A refusal shows its text and opens no dialog.
void ActivityTequanTouzi::activate() {
    const TeQuanData& data = TeQuanData::get();
    if (!data.main) {
        send_CS_PrivilegeInvestmentMain();
        return;
    }
    if (const std::optional<std::int64_t> refusal = TeQuanRules::activationRefusal(*data.main, vipLevel_)) {
        teQuanError(*refusal);
        return;
    }
    openWindow(eUI::UI_ActivityTequanJihuo, ActivityTequanJihuo::Args{*data.main});
}

void ActivityTequanJihuo::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
}

void ActivityTequanJihuo::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The close event comes from the handler of a successful activation, so the dialog stays open
    // until the server has agreed.
    registEvent(EVT::TEQUANTOUZHICLOSEUI, EventHandler([this](const EventArgs&) { close(); }), this);
    widgets_ = Widgets{
        .question = binder.ref<engine::ui::Text>("//Text_question"),
        .check5 = binder.ref<engine::ui::CheckBox>("//CheckBox_vip5"),
        .check8 = binder.ref<engine::ui::CheckBox>("//CheckBox_vip8"),
    };
    engine::Node* panel5 = binder.onClick("//Panel_vip5", [this] { choose(TeQuanRules::kVip1); });
    engine::Node* panel8 = binder.onClick("//Panel_vip8", [this] { choose(TeQuanRules::kVip2); });
    // The boxes only display the choice. Taps go to the panels, whose handlers call choose, and
    // that keeps exactly one box selected.
    widgets_->check5->setTouchEnabled(false);
    widgets_->check8->setTouchEnabled(false);
    binder.need<engine::ui::Text>("//Text_vip5")->setString(TeQuanRules::tierLabel(TeQuanRules::kVip1));
    binder.need<engine::ui::Text>("//Text_vip8")->setString(TeQuanRules::tierLabel(TeQuanRules::kVip2));
    binder.onClick("//Button_cancel", [this] { close(); });
    binder.onClick("//Button_ok", [this] { confirm(); });
    offer_ = TeQuanRules::offer(args_.data, PlayerData::get().getVipLevel());
    panel5->setVisible(offer_.show5);
    panel8->setVisible(offer_.show8);
    // Comes last because choose writes to the bound widgets and takes the tier from the offer
    // computed just above.
    choose(offer_.chosen);
}

// Selection, boxes and question change together, so the price in the text is that of the tier
// confirm will send; for the second tier it reads 680.
void ActivityTequanJihuo::choose(int vip) {
    selected_ = vip;
    widgets_->check5->setSelected(vip == TeQuanRules::kVip1);
    widgets_->check8->setSelected(vip == TeQuanRules::kVip2);
    widgets_->question->setString(TeQuanRules::question(vip));
}

// A balance equal to the price is enough: 300 coupons pay for the first tier, 299 bring the error
// text and send nothing. Sending does not close the dialog.
void ActivityTequanJihuo::confirm() {
    if (PlayerData::get().getUnbind() < static_cast<double>(TeQuanRules::cost(selected_))) {
        teQuanError(TeQuanRules::kTextCoupons);
        return;
    }
    send_CS_PrivilegeActivate(selected_);
}

namespace {

// The slot listens first, then the four handlers are registered; they find the page through that
// slot.
void loadTeQuanTouz() {
    teQuanSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_SC_PrivilegeInvestmentOpen);
    RegistScriptPacket(Recv_SC_PrivilegeInvestmentMainRet);
    RegistScriptPacket(Recv_SC_PrivilegeActivate);
    RegistScriptPacket(Recv_SC_GetPrivilegeInvestmentRewardRet);
    MainSceneExit::keepForReconnect("TeQuanData", [] { TeQuanData::get().reset(); });
}

}  // namespace

// Resets the record and drops the page in one step, so neither is left describing the other's old
// state.
HG_REGISTER_POOL("TeQuanData", [] {
    TeQuanData::get().reset();
    teQuanSlot().drop();
});
HG_REGISTER_MODULE("app/ui/activity/ActivityTeQuanTouz", loadTeQuanTouz);
