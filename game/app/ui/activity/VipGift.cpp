/*
 * Runs the VIP gift page: a daily gift per VIP level and a weekly gift to buy. Each server record
 * replaces the one in `VipGiftData`, sets the tip, redraws an open page and confirms a pending
 * claim by comparing the old and new records. `VipGiftRules` holds the list and completion logic
 * as functions of record, VIP level and table rows, and the page turns their results into cells.
 * Clicks note what was asked for in the shared data, because the reply does not say which claim it
 * answers.
 */
#include "app/ui/activity/VipGift.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityHelpers.h"
#include "app/ui/activity/WelfareItems.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace VipGiftRules {
namespace {

std::int64_t number(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

std::vector<RewardEntry> rewards(const gamedata::Json& row, const char* name) {
    std::vector<RewardEntry> list;
    const auto found = row.find(name);
    if (found == row.end() || !found->is_array()) {
        return list;
    }
    for (const gamedata::Json& one : *found) {
        if (one.is_object()) {
            list.push_back(CommonAwardTips::make(static_cast<int>(number(one, "enctype")),
                                                 static_cast<int>(number(one, "id")), number(one, "num")));
        }
    }
    return list;
}

// The bytes are widened for the comparison, so a value outside 0 to 255 is simply not found; 260
// does not match an entry of 4.
bool holds(const std::vector<std::uint8_t>& list, std::int64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Builds its own copies, so the result does not depend on the table staying loaded. Absent numbers
// become 0, an absent `gift` an empty name, and absent reward lists stay empty.
std::vector<VipGiftRow> loadRows() {
    std::vector<VipGiftRow> rows;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("activityvipenc");
    } catch (const std::exception& error) {
        engine::log::error("vip gift: the table activityvipenc cannot be read: {}", error.what());
    }
    if (table == nullptr) {
        return rows;
    }
    for (const auto& [key, row] : table->rows()) {
        if (!row || !row->is_object()) {
            engine::log::error("vip gift: activityvipenc row {} is no record; it is left out", key);
            continue;
        }
        VipGiftRow one;
        one.defineid = number(*row, "defineid");
        one.viplevel = number(*row, "viplevel");
        one.discoubt = number(*row, "discoubt");
        if (const auto gift = row->find("gift"); gift != row->end() && gift->is_string()) {
            one.gift = gift->get<std::string>();
        }
        one.weekcost = number(*row, "weekcost");
        one.dayenclist = rewards(*row, "dayenclist");
        one.weekenclist = rewards(*row, "weekenclist");
        rows.push_back(std::move(one));
    }
    return rows;
}

// The first row of the level is taken. The pointer leads into `rows` and is valid only while that
// vector exists unchanged.
const VipGiftRow* dailyRow(const std::vector<VipGiftRow>& rows, std::int64_t level) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [level](const VipGiftRow& row) { return row.viplevel == level; });
    return found != rows.end() ? &*found : nullptr;
}

// The two lists of the record hold different keys: the daily one VIP levels, the weekly one row
// ids.
bool claimed(const pkt::SC_ActivityVipEnc& state, std::int64_t level) {
    return holds(state.daybuylist, level);
}

bool bought(const pkt::SC_ActivityVipEnc& state, std::int64_t defineid) {
    return holds(state.weekbuylist, defineid);
}

// Covers the levels from yesterday's up to the current one, so a player who rose can claim each
// level on the way. From 3 to 5 with 3 claimed gives 4 and 5. When nothing is open, the current
// level alone is returned, so the list is never empty and the page still has a cell to show as
// claimed.
std::vector<std::int64_t> levelsToClaim(const pkt::SC_ActivityVipEnc& state, std::int64_t vip) {
    std::vector<std::int64_t> levels;
    for (std::int64_t level = state.yesterdayvip; level <= vip; ++level) {
        if (!claimed(state, level)) {
            levels.push_back(level);
        }
    }
    if (levels.empty()) {
        levels.push_back(vip);
    }
    return levels;
}

// Rests on the fallback in `levelsToClaim`: the loop there adds only unclaimed levels, so a
// claimed one in the result means that nothing was open. With levels 3 to 5 all claimed the list
// is just 5, claimed, and the day is done; with 5 still open the list is also just 5, but
// unclaimed.
bool dailyDone(const pkt::SC_ActivityVipEnc& state, std::int64_t vip) {
    const std::vector<std::int64_t> levels = levelsToClaim(state, vip);
    return levels.size() == 1 && claimed(state, levels.front());
}

std::vector<std::int64_t> dailyList(const pkt::SC_ActivityVipEnc& state, std::int64_t vip,
                                    const std::vector<VipGiftRow>& rows, std::int64_t maxVip) {
    std::vector<std::int64_t> list = levelsToClaim(state, vip);
    std::vector<std::int64_t> withRows;
    // Several rows may share a level, so distinct levels are counted rather than rows.
    for (const VipGiftRow& row : rows) {
        if (std::find(withRows.begin(), withRows.end(), row.viplevel) == withRows.end()) {
            withRows.push_back(row.viplevel);
        }
    }
    // Adds the next level as a preview, unless the player is at the top or the list already has as
    // many entries as the table has levels. At VIP 5 of 12, with ten levels in the table, 4 and 5
    // become 4, 5 and 6.
    if (list.size() < withRows.size() && vip < maxVip) {
        list.push_back(vip + 1);
    }
    return list;
}

// Offers the rows from last week's level up to the current one, both included, and nothing at VIP
// 0.
std::vector<VipGiftRow> weeklyList(const pkt::SC_ActivityVipEnc& state, std::int64_t vip,
                                   const std::vector<VipGiftRow>& rows) {
    std::vector<VipGiftRow> list;
    if (vip <= 0) {
        return list;
    }
    for (const VipGiftRow& row : rows) {
        if (row.viplevel >= state.lastweekvip && row.viplevel <= vip) {
            list.push_back(row);
        }
    }
    // Bought rows sink to the end and each group is ordered by id: with ids 1, 2 and 3 and only 1
    // bought, the result is 2, 3, 1.
    std::stable_sort(list.begin(), list.end(), [&](const VipGiftRow& a, const VipGiftRow& b) {
        if (bought(state, a.defineid) != bought(state, b.defineid)) {
            return !bought(state, a.defineid);
        }
        return a.defineid < b.defineid;
    });
    return list;
}

// An empty list counts as done, so a player at VIP 0 gets no weekly mark or tip.
bool weeklyDone(const pkt::SC_ActivityVipEnc& state, std::int64_t vip, const std::vector<VipGiftRow>& rows) {
    const std::vector<VipGiftRow> list = weeklyList(state, vip, rows);
    return std::all_of(list.begin(), list.end(),
                       [&](const VipGiftRow& row) { return bought(state, row.defineid); });
}

// Leading units that are zero are left out, but once a larger unit is shown the smaller ones
// follow even at zero. 90061 gives 1, 1, 1 and 1 for days, hours, minutes and seconds; 3605 gives
// 1 hour, 0 minutes, 5 seconds.
std::string getTimeStr(std::int64_t t) {
    const std::int64_t days = t / 86400;
    const std::int64_t hours = t % 86400 / 3600;
    const std::int64_t minutes = t % 3600 / 60;
    const std::int64_t seconds = t % 60;
    const auto s = [](std::int64_t n) { return std::to_string(n); };
    if (days != 0) {
        return s(days) + "天" + s(hours) + "小时" + s(minutes) + "分" + s(seconds) + "秒";
    }
    if (hours != 0) {
        return s(hours) + "小时" + s(minutes) + "分" + s(seconds) + "秒";
    }
    if (minutes != 0) {
        return s(minutes) + "分" + s(seconds) + "秒";
    }
    return s(seconds) + "秒";
}

// GM levels are numbered from the one after `VIPGMFIRST`, which becomes GM1; `VIPGMFIRST` itself
// still gets the vip title.
std::string dailyTitle(std::int64_t level) {
    if (level > gamedata::VIPGMFIRST) {
        return "GM" + std::to_string(level - gamedata::VIPGMFIRST) + "专属每日福利";
    }
    return "vip" + std::to_string(level) + "专属每日福利";
}

}  // namespace VipGiftRules

using namespace VipGiftRules;

namespace {

using ActivityHelpers::vipLevel;

// The callback clears the registration, the tip flag and the pending claim but leaves the server
// record and the countdown. With `registered` false, the next record registers the page again.
ActivityPageSlot<VipGift>& vipGiftSlot() {
    static ActivityPageSlot<VipGift> pages([] {
        VipGiftData& data = VipGiftData::get();
        data.registered = false;
        data.firstTip = false;
        data.claimKind = 0;
    });
    return pages;
}

}  // namespace

VipGiftData& VipGiftData::get() {
    static VipGiftData data;
    return data;
}

HG_REGISTER_POOL("VipGiftData", [] {
    vipGiftSlot().drop();
    VipGiftData::get().reset();
});

namespace VipGiftPage {
VipGift* instance() {
    return vipGiftSlot().instance().get();
}
}  // namespace VipGiftPage

// Without a record the tip is left as it is. Otherwise one open daily or weekly gift is enough to
// turn it on. The rows are loaded afresh because this also runs when no page exists to lend its
// own.
bool checkVipGiftShowRedPoint() {
    VipGiftData& data = VipGiftData::get();
    if (!data.state) {
        return false;
    }
    const std::vector<VipGiftRow> rows = loadRows();
    const bool pending = !dailyDone(*data.state, vipLevel()) || !weeklyDone(*data.state, vipLevel(), rows);
    ActivityPages::applyTip(data.firstTip, ActivityType::VipGift, pending);
    return pending;
}

void RecvS2C_getVipGiftInfo(const pkt::SC_ActivityVipEnc& msg) {
    // With this flag set the record is dropped before anything is stored, so the page is not
    // registered by this message either.
    if (Config::get().IOSTISHEN) {
        return;
    }
    VipGiftData& data = VipGiftData::get();
    // The old record is copied before it is overwritten, since the claim check below needs both.
    const std::optional<pkt::SC_ActivityVipEnc> before = data.state;
    data.state = msg;
    data.resetLeft = msg.weekresettime;
    checkVipGiftShowRedPoint();
    if (VipGift* page = VipGiftPage::instance()) {
        page->updateUI();
        if (data.claimKind != 0) {
            // The state carries no error: the claim took only when the new state lists what was claimed
            // and the old one did not.
            const bool took =
                data.claimKind == 1
                    ? claimed(msg, data.claimLevel) && !(before && claimed(*before, data.claimLevel))
                    : bought(msg, data.claimDefine) && !(before && bought(*before, data.claimDefine));
            // If level 4 was asked for, an old list of 3 and a new one of 3 and 4 confirm it. If 4
            // is still missing, or was there before, no award window opens.
            if (took) {
                page->showCollectRewardLayer();
            }
            // Cleared whatever the outcome, because a claim left pending would make `claimDay`
            // ignore further taps.
            data.claimKind = 0;
        }
    }
    // The page is offered only once a record has arrived, and only once per registration. The last
    // callback checks the id, so refreshes meant for other activities leave this page alone.
    if (!data.registered) {
        g_regActivityPage(
            ActivityType::VipGift, [] { return vipGiftSlot().create(); }, toInt(ActivityType::VipGift),
            "Vip礼包",
            [](std::int64_t id) {
                if (id == toInt(ActivityType::VipGift) && VipGiftPage::instance() != nullptr) {
                    VipGiftPage::instance()->updateUI();
                }
            });
        data.registered = true;
    }
}

// Rows, tabs, widgets and cell models must all be in place before `selectTab` and `updateUI` at
// the end, which use them without checking.
void VipGift::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    rows_ = loadRows();
    for (int tab : {1, 2}) {
        const std::string name = tab == 1 ? "//CheckBox_list" : "//CheckBox_list2";
        tabs_.push_back(
            {.box = binder.onClickRef<engine::ui::CheckBox>(name, [this, tab] { selectTab(tab); }),
             .checkText = binder.ref<engine::ui::Text>(name + "/CheckText"),
             .uncheckText = binder.ref<engine::ui::Text>(name + "/unCheckText"),
             .mark = binder.ref<engine::ui::ImageView>(name + "/Image_mark")});
    }
    widgets_ = Widgets{
        .mrPanel = binder.ref<engine::Node>("//Panel_mr"),
        .mzPanel = binder.ref<engine::Node>("//Panel_mz"),
        .mrList = binder.ref<engine::ui::ListView>("//ListView_mr"),
        .mzList = binder.ref<engine::ui::ListView>("//ListView_mz"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
    };
    for (auto [name, model] : {std::pair{"//Panel_mrCell", &mrCell_}, std::pair{"//Panel_mzCell", &mzCell_},
                               std::pair{"//Panel_item", &item_}}) {
        engine::Node* node = binder.need<engine::Node>(name);
        node->setVisible(false);
        *model = node->clone();
    }
    // Daily gifts draw with the item model of a separate layout. The page's own model replaces it
    // when that fails, so `updateMrItem` can dereference `dailyItem_` without a test.
    if (engine::Node::Ptr items = GlobalFun::loadUI(kItemLayout)) {
        if (auto* model =
                WidgetBinder(ActivityPages::host(), *items, kItemLayout).maybe<engine::Node>("Panel_item")) {
            dailyItem_ = model->clone();
        }
    }
    if (!dailyItem_) {
        engine::log::error("vip gift: {} has no Panel_item; the page's own model stands in", kItemLayout);
        dailyItem_ = item_;
    }
    // At VIP 0 `weeklyList` returns nothing, so the weekly tab is greyed out and takes no touches.
    if (vipLevel() == 0) {
        const Tab& weekly = tabs_[1];
        weekly.box->setTouchEnabled(false);
        weekly.box->setBright(false);
        weekly.checkText->setTextColor({0, 0, 0, 255});
        weekly.uncheckText->setTextColor({0, 0, 0, 255});
    }
    if (GlobalFun::isWideScene()) {
        if (auto* side = binder.maybe<engine::Node>("//Panel_side")) {
            side->setVisible(false);
        }
        // The list gains 200 in height and moves down by the same 200, which for a node anchored
        // at its bottom keeps the top edge in place and extends the list downwards.
        const engine::Size size = widgets_->mrList->getContentSize();
        widgets_->mrList->setContentSize({size.width, size.height + 200});
        widgets_->mrList->setPositionY(widgets_->mrList->getPositionY() - 200);
    }
    selectTab(1);
    updateUI();
    startUpdate();
}

// Tabs are numbered from 1, the vector from 0. Both lists are already filled, so switching only
// changes what is visible. Setting both boxes explicitly also keeps the current one selected when
// it is tapped again.
void VipGift::selectTab(int tab) {
    tab_ = tab;
    for (int i = 1; i <= 2; ++i) {
        const Tab& each = tabs_[i - 1];
        each.box->setSelected(i == tab);
        each.checkText->setVisible(i == tab);
        each.uncheckText->setVisible(i != tab);
    }
    widgets_->mrPanel->setVisible(tab == 1);
    widgets_->mzPanel->setVisible(tab == 2);
}

void VipGift::updateUI() {
    initMrLayer();
    initMzLayer();
    checkVipGiftShowRedPoint();
}

// Rebuilds the daily cells from scratch; without a record the list ends up empty and the tab mark
// is hidden.
void VipGift::initMrLayer() {
    VipGiftData& data = VipGiftData::get();
    daily_.clear();
    if (data.state) {
        daily_ = dailyList(*data.state, vipLevel(), rows_, GlobaVar::kGlobalVar_MaxVipLevel());
    }
    widgets_->mrList->removeAllItems();
    for (std::int64_t level : daily_) {
        engine::Node::Ptr cell = mrCell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(level));
        updateMrItem(*cell, level);
        widgets_->mrList->pushBackCustomItem(cell);
    }
    widgets_->mrList->refreshView();
    tabs_[0].mark->setVisible(data.state && !dailyDone(*data.state, vipLevel()));
}

void VipGift::updateMrItem(engine::Node& cell, std::int64_t level) {
    const VipGiftRow* row = dailyRow(rows_, level);
    // A level without a table row still has its cell in the list, but hidden.
    if (row == nullptr) {
        cell.setVisible(false);
        return;
    }
    WidgetBinder binder(ActivityPages::host(), cell, std::string(kLayout) + " daily");
    binder.need<engine::ui::Text>("//Text_title")->setString(dailyTitle(level));
    auto* strip = binder.need<engine::Node>("//ScrollView_items");
    float x = 0;
    for (const RewardEntry& reward : row->dayenclist) {
        x = WelfareItems::place(
            *strip,
            WelfareItems::make(
                *dailyItem_, {reward.type, reward.defineid, GlobalFun::getConsStr(110229, reward.count), ""}),
            x);
    }
    WelfareItems::finish(*strip, x);
    auto* button = binder.need<engine::ui::Button>("//Button_get");
    auto* stamp = binder.need<engine::Node>("//Image_claimed");
    const VipGiftData& data = VipGiftData::get();
    // Must be tested before the claimed state: the preview level is normally unclaimed too and
    // would otherwise get a claim button. Its button leads to the recharge window instead.
    if (level == vipLevel() + 1) {
        button->setVisible(true);
        button->loadTextures("activity/chongzhi.png", "activity/chongzhi.png", "");
        stamp->setVisible(false);
        DialogParts::onClick(button, [] { openWindow(eUI::UI_CHARGE); });
    } else if (data.state && claimed(*data.state, level)) {
        button->setVisible(false);
        stamp->setVisible(true);
    } else {
        button->setVisible(true);
        button->loadTextures("legion/lingqu.png", "legion/lingqu.png", "");
        stamp->setVisible(false);
        DialogParts::onClick(button, [this, level] { claimDay(level); });
    }
}

void VipGift::initMzLayer() {
    VipGiftData& data = VipGiftData::get();
    weekly_.clear();
    if (data.state) {
        weekly_ = weeklyList(*data.state, vipLevel(), rows_);
    }
    // Hiding the activity window stops the ticking, so each redraw starts it again; while it is
    // running this call does nothing.
    startUpdate();
    tabs_[1].mark->setVisible(data.state && !weeklyDone(*data.state, vipLevel(), rows_));
    widgets_->mzList->removeAllItems();
    for (const VipGiftRow& row : weekly_) {
        engine::Node::Ptr cell = mzCell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(row.defineid));
        setModelInfo(*cell, row);
        widgets_->mzList->pushBackCustomItem(cell);
    }
    widgets_->mzList->refreshView();
}

// Draws one weekly offer as an exchange: the price as the first item, an arrow, then the rewards.
void VipGift::setModelInfo(engine::Node& cell, const VipGiftRow& row) {
    WidgetBinder binder(ActivityPages::host(), cell, std::string(kLayout) + " weekly");
    binder.need<engine::ui::ImageView>("//Image_discount")
        ->loadTexture("activity/" + std::to_string(row.discoubt) + ".png");
    binder.need<engine::ui::Text>("//Text_name")->setString(row.gift);
    const bool isBought = VipGiftData::get().state && bought(*VipGiftData::get().state, row.defineid);
    auto* limit = binder.need<engine::ui::Text>("//Text_limit");
    auto* button = binder.need<engine::ui::Widget>("//Button_buy");
    limit->setString(GlobalFun::getConsStr(8194, 1));
    limit->setVisible(!isBought);
    button->setVisible(!isBought);
    binder.need<engine::Node>("//Image_bought")->setVisible(isBought);
    // Copied out of the row because `weekly_` is rebuilt on the next redraw, and a click handler
    // holding the reference could outlive it.
    const std::int64_t defineid = row.defineid;
    DialogParts::onClick(button, [this, defineid] { buyWeek(defineid); });
    auto* strip = binder.need<engine::Node>("//ScrollView_items");
    float x = WelfareItems::place(
        *strip,
        WelfareItems::make(
            *item_, {RewardType::unbind, 0, GlobalFun::numberChange(static_cast<double>(row.weekcost)), ""}),
        0);
    auto arrow = engine::ui::ImageView::create();
    arrow->setName("Image_arrow");
    arrow->loadTexture("festivalActivity/duihuan.png");
    arrow->setPosition({x, item_->getContentSize().height / 2});
    // The arrow goes into the scrolled content so that it moves with the items. For a strip that
    // is no ScrollView it is left out, though the gap of 10 remains.
    if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(strip)) {
        scroll->getInnerContainer()->addChild(arrow);
    }
    x += 10;
    for (const RewardEntry& reward : row.weekenclist) {
        x = WelfareItems::place(
            *strip,
            WelfareItems::make(*item_, {reward.type, reward.defineid,
                                        GlobalFun::numberChange(static_cast<double>(reward.count)), ""}),
            x);
    }
    WelfareItems::finish(*strip, x);
}

// One claim at a time: while `claimKind` is not 0, further daily taps are ignored. 1 stands for a
// daily claim with `claimLevel`, 2 for a weekly purchase with `claimDefine`.
void VipGift::claimDay(std::int64_t level) {
    VipGiftData& data = VipGiftData::get();
    if (data.claimKind != 0) {
        return;
    }
    data.claimKind = 1;
    data.claimLevel = level;
    collectReward(ActivityVipEncType::Day, level);
}

void VipGift::buyWeek(std::int64_t defineid) {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [defineid](const VipGiftRow& row) { return row.defineid == defineid; });
    if (found == rows_.end()) {
        return;
    }
    // Too small a balance opens the shortage window and sends nothing, leaving the claim fields
    // untouched. A balance equal to the price is enough.
    if (PlayerData::get().getUnbind() < static_cast<double>(found->weekcost)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    collectReward(ActivityVipEncType::Week, defineid);
    VipGiftData& data = VipGiftData::get();
    data.claimKind = 2;
    data.claimDefine = defineid;
}

// The rewards shown come from the table, found by what the player asked for, since the server
// record does not list them. It therefore has to run before `claimKind` is cleared. If no row
// matches, the window opens with an empty list.
void VipGift::showCollectRewardLayer() {
    VipGiftData& data = VipGiftData::get();
    std::vector<RewardEntry> rewards;
    if (data.claimKind == 1) {
        if (const VipGiftRow* row = dailyRow(rows_, data.claimLevel)) {
            rewards = row->dayenclist;
        }
    } else {
        for (const VipGiftRow& row : rows_) {
            if (row.defineid == data.claimDefine) {
                rewards = row.weekenclist;
            }
        }
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    data.claimKind = 0;
}

// `updating_` holds the schedule handle, with 0 for none, so repeated calls from `build` and
// `initMzLayer` keep a single schedule.
void VipGift::startUpdate() {
    if (updating_ == 0) {
        updating_ = scheduleUpdate([this](double seconds) { update(seconds); });
    }
}

void VipGift::stopUpdate() {
    if (updating_ != 0) {
        unschedule(updating_);
        updating_ = 0;
    }
}

// Counts the server's remaining seconds down locally until the next record sets them again.
// Fractions are kept in `resetLeft` and cut off only for display: 3605 less 5.5 is 3599.5 and
// shows 59 minutes 59 seconds. At 0 or below the last text stays.
void VipGift::update(double seconds) {
    VipGiftData& data = VipGiftData::get();
    data.resetLeft -= seconds;
    if (data.resetLeft > 0 && widgets_) {
        widgets_->time->setString(getTimeStr(static_cast<std::int64_t>(data.resetLeft)));
    }
}

namespace {

void loadVipGift() {
    vipGiftSlot().listen();
    ScriptPacketManager::RegistScriptPacket(RecvS2C_getVipGiftInfo);
    // Both gift lists depend on the VIP level as well as on the server record, so a player update
    // recomputes the tip and redraws an open page.
    static const EventHandler updatePro([](const EventArgs&) {
        checkVipGiftShowRedPoint();
        if (VipGift* page = VipGiftPage::instance()) {
            page->updateUI();
        }
    });
    EventManager::registEvent(EVT::UPDATE_PRO, updatePro);
    // Only the ticking stops here; the page and its data stay, and the next `initMzLayer` resumes
    // the countdown.
    static const EventHandler onHide([](const EventArgs&) {
        if (VipGift* page = VipGiftPage::instance()) {
            page->stopUpdate();
        }
    });
    EventManager::registEvent(EVT::ACTIVITY_ONHIDE, onHide);
    MainSceneExit::keepForReconnect("VipGiftData", [] { VipGiftData::get().reset(); });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/VipGift", loadVipGift);
