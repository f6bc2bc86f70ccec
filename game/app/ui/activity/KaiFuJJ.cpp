/*
 * Runs the opening fund page with its two tabs: a fund the player buys and gets back by level, and
 * welfare rewards that depend on how many players bought it. Receivers and setters store the
 * server's values in the shared KaiFuJJData; the page derives each row's state from that data and
 * the config tables whenever it repaints. A claim runs from a row's button to the server, and only
 * its accepted reply adds the id to the claimed list, repaints and shows the reward. Every repaint
 * ends in KaiFuJJ_checkShowRedPoint, which also works without a page.
 */
#include "app/ui/activity/KaiFuJJ.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/network/NetInit.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/PlayerPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityHelpers.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

using namespace KaiFuJJRules;

namespace {

using ActivityHelpers::playerLevel;

constexpr const char* kVipTooLow = "英雄，达到GM2即可购买10倍返利基金哦~";

// The one slot that holds the page. Its callback clears firstPassDone, which
// KaiFuJJ_checkShowRedPoint hands to applyTip.
ActivityPageSlot<KaiFuJJ>& kaiFuJJSlot() {
    static ActivityPageSlot<KaiFuJJ> pages([] { KaiFuJJData::get().firstPassDone = false; });
    return pages;
}

// A missing field and one that is not a number both read as 0, so a faulty row stays in the table
// with zeros and does not throw.
std::int64_t fundNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

// The table's rows in list order; a missing table or a bad row is logged and leaves rows out.
template <class Row, class Fill>
std::vector<Row> fundTableRows(const char* name, Fill fill) {
    std::vector<Row> rows;
    const gamedata::ConfigTable* table = nullptr;
    // A failed read is logged and leaves table null, so callers get an empty list and the page
    // still opens.
    try {
        table = gamedata::GameDataLoader::get().getTable(name);
    } catch (const std::exception& error) {
        engine::log::error("opening fund: the table {} cannot be read: {}", name, error.what());
    }
    if (table == nullptr) {
        return rows;
    }
    for (const auto& [key, row] : table->rows()) {
        if (!row || !row->is_object()) {
            engine::log::error("opening fund: {} row {} is no record; it is left out", name, key);
            continue;
        }
        rows.push_back(fill(*row));
    }
    return rows;
}

// The ids are unsigned 32-bit and the table's id is a signed 64-bit value, so both are compared as
// 64-bit: a negative or oversized table id matches nothing instead of wrapping around.
bool fundHolds(const std::vector<std::uint32_t>& list, std::int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Orders rows by the numeric value of their state, so the order of the FundRowState enumerators
// decides the order on screen. The sort is stable: rows in the same state keep their table order.
template <class Row, class StateOf>
std::vector<Row> fundOrdered(std::vector<Row> rows, StateOf state) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return static_cast<int>(state(a)) < static_cast<int>(state(b));
    });
    return rows;
}

void fundTip(const std::string& text) {
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = text});
}

}  // namespace

KaiFuJJData& KaiFuJJData::get() {
    static KaiFuJJData data;
    return data;
}

HG_REGISTER_POOL("KaiFuJJData", [] {
    // The page goes first, since it paints from the data that is reset next.
    kaiFuJJSlot().drop();
    KaiFuJJData::get().reset();
});

namespace KaiFuJJPage {
KaiFuJJ* instance() {
    return kaiFuJJSlot().instance().get();
}
}  // namespace KaiFuJJPage

namespace KaiFuJJRules {

// Reads the table anew on each call and returns its own copy, which callers may sort or move
// freely.
std::vector<FundBackRow> fundBackRows() {
    return fundTableRows<FundBackRow>("fundback", [](const gamedata::Json& row) {
        return FundBackRow{fundNumber(row, "defineid"), fundNumber(row, "needlevel"),
                           fundNumber(row, "backunbind")};
    });
}

std::vector<FundRewardRow> fundRewardRows() {
    return fundTableRows<FundRewardRow>("fundreward", [](const gamedata::Json& row) {
        FundRewardRow one{fundNumber(row, "defineid"), fundNumber(row, "neednum"), {}};
        const auto item = row.find("rewarditem");
        // The reward must be an array of exactly three numbers: type, id and count. Otherwise the
        // error is logged and the row stays with a default reward, so its condition and id are
        // still usable.
        if (item != row.end() && item->is_array() && item->size() == 3 && (*item)[0].is_number() &&
            (*item)[1].is_number() && (*item)[2].is_number()) {
            one.rewarditem = CommonAwardTips::make((*item)[0].get<int>(), (*item)[1].get<int>(),
                                                   (*item)[2].get<std::int64_t>());
        } else {
            engine::log::error("opening fund: fundreward row {} has no reward of three numbers",
                               one.defineid);
        }
        return one;
    });
}

// Splits the count into thousands, hundreds, tens and ones, with leading zeros kept: 1234 gives 1,
// 2, 3, 4 and 57 gives 0, 0, 5, 7.
std::array<std::uint32_t, 4> buyerDigits(std::uint32_t count) {
    return {count / 1000, count % 1000 / 100, count % 100 / 10, count % 10};
}

// The claimed list is checked first, so a paid-out row stays Claimed whatever the level or
// purchase flag says. Otherwise both the purchase and the level are needed: for a needlevel of 50,
// a buyer is Locked at 49 and Claimable at 50.
FundRowState stateOf(const KaiFuJJData& data, const FundBackRow& row, std::int64_t level) {
    if (fundHolds(data.fundbackIds, row.defineid)) {
        return FundRowState::Claimed;
    }
    return data.bought > 0 && level >= row.needlevel ? FundRowState::Claimable : FundRowState::Locked;
}

// With a buyer count of 0 every row is Locked, even one on the claimed list. The player's own
// purchase plays no part here: for a neednum of 100, the row opens when the count reaches 100.
FundRowState stateOf(const KaiFuJJData& data, const FundRewardRow& row) {
    if (data.buycount > 0 && fundHolds(data.fundRewardIds, row.defineid)) {
        return FundRowState::Claimed;
    }
    return data.buycount > 0 && data.buycount >= row.neednum ? FundRowState::Claimable : FundRowState::Locked;
}

// Takes the rows by value and sorts that copy, so a caller that passes a named list keeps it in
// table order.
std::vector<FundBackRow> sortJJCfgTable(std::vector<FundBackRow> rows, const KaiFuJJData& data,
                                        std::int64_t level) {
    return fundOrdered(std::move(rows), [&](const FundBackRow& row) { return stateOf(data, row, level); });
}

std::vector<FundRewardRow> sortRwdCfg(std::vector<FundRewardRow> rows, const KaiFuJJData& data) {
    return fundOrdered(std::move(rows), [&](const FundRewardRow& row) { return stateOf(data, row); });
}

// Walks the table and not the claimed list, so an id without a row adds nothing and an id listed
// twice still counts once per row.
std::int64_t calcCollectUnbind(const KaiFuJJData& data, const std::vector<FundBackRow>& rows) {
    std::int64_t sum = 0;
    for (const FundBackRow& row : rows) {
        sum += fundHolds(data.fundbackIds, row.defineid) ? row.backunbind : 0;
    }
    return sum;
}

// What is still to come, whether or not the level is reached yet: rows of 100, 200 and 300 with
// the second one claimed give 600 - 200 = 400.
std::int64_t calcCanCollectAll(const KaiFuJJData& data, const std::vector<FundBackRow>& rows) {
    std::int64_t all = 0;
    for (const FundBackRow& row : rows) {
        all += row.backunbind;
    }
    return all - calcCollectUnbind(data, rows);
}

}  // namespace KaiFuJJRules

// Any value above 0 counts as bought; the rest of the code tests only for that.
void g_setIsBuyKaiFuJJ(std::int64_t value) {
    KaiFuJJData::get().bought = value;
}

void g_setFundbackData(const std::vector<std::uint32_t>& list) {
    KaiFuJJData::get().fundbackIds = list;
}

void g_setFundRwdData(const std::vector<std::uint32_t>& list) {
    KaiFuJJData::get().fundRewardIds = list;
}

// Works out both tabs' marks from the stored data and the tables, so it can run with the page
// closed; then only the activity's own red point and tip change. It sets marks on the page but
// never calls updateUI, which itself ends by calling this function.
void KaiFuJJ_checkShowRedPoint() {
    KaiFuJJData& data = KaiFuJJData::get();
    bool fund = false;
    // Without the purchase no fund row can be claimed, so the table is not even read.
    if (data.bought > 0) {
        for (const FundBackRow& row : fundBackRows()) {
            fund = fund || (row.needlevel <= playerLevel() && !fundHolds(data.fundbackIds, row.defineid));
        }
    }
    bool welfare = false;
    for (const FundRewardRow& row : fundRewardRows()) {
        welfare = welfare || (row.neednum <= data.buycount && !fundHolds(data.fundRewardIds, row.defineid));
    }
    if (KaiFuJJ* page = KaiFuJJPage::instance()) {
        page->showRewPoint(JIJIN, fund);
        page->showRewPoint(FULI, welfare);
    }
    const bool any = fund || welfare;
    RedPoint::sendRedPoint(any, RedPoint::Key{static_cast<int>(toInt(ActivityType::KaiFuJJ))});
    ActivityPages::applyTip(data.firstPassDone, ActivityType::KaiFuJJ, any);
}

// Only ever turns the button off: when the fund can no longer be bought or IOSTISHEN is set. In
// the other case it sends nothing.
void g_checkKFJJActivityTime() {
    if (KaiFuJJData::get().canbuy == 0 || Config::get().IOSTISHEN) {
        EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{5, false});
    }
}

namespace {

void getKaiFuJJInfo(const pkt::SC_FundInfo& msg) {
    KaiFuJJData& data = KaiFuJJData::get();
    data.buycount = msg.buycount;
    data.canbuy = msg.canbuy;
    // Called directly because the page may be closed. With a page open, updateUI below runs the
    // same check again after repainting.
    KaiFuJJ_checkShowRedPoint();
    if (KaiFuJJ* page = KaiFuJJPage::instance()) {
        page->updateUI();
    }
}

void RecvS2C_sendBuyMsg(const pkt::SC_FundBuyRet& msg) {
    if (msg.errorcode != 0) {
        return;
    }
    // Set only after the server has accepted, so a refused purchase leaves the page in its
    // unbought form.
    KaiFuJJData::get().bought = 1;
    if (KaiFuJJ* page = KaiFuJJPage::instance()) {
        page->updateUI();
    }
}

// A refused claim is not marked: the row stays claimable and no reward shows.
void RecvS2C_getFundBack(const pkt::SC_FundBackRet& msg) {
    KaiFuJJ* page = KaiFuJJPage::instance();
    if (page == nullptr) {
        return;
    }
    if (msg.errorcode != 0) {
        engine::log::info("opening fund: the claim of fund row {} was refused ({})", msg.defineid,
                          msg.errorcode);
        return;
    }
    // The id is stored before the repaint, which derives the row's state from this list: the row
    // turns to Claimed and moves to its new place before the reward window opens.
    KaiFuJJData::get().fundbackIds.push_back(msg.defineid);
    page->updateUI();
    page->showRewardLayer(msg.defineid, JIJIN);
}

void RecvS2C_getReward(const pkt::SC_FundRewardRet& msg) {
    KaiFuJJ* page = KaiFuJJPage::instance();
    if (page == nullptr) {
        return;
    }
    if (msg.errorcode != 0) {
        engine::log::info("opening fund: the claim of welfare row {} was refused ({})", msg.defineid,
                          msg.errorcode);
        return;
    }
    // The same order as for the fund, but on the welfare list. The two lists are separate, so
    // equal ids in both tables do not affect each other.
    KaiFuJJData::get().fundRewardIds.push_back(msg.defineid);
    page->updateUI();
    page->showRewardLayer(msg.defineid, FULI);
}

// The player's common table belongs to the demon invasion's messages, which hand the fund its lists; without
// that module (the fund alone) the lists are read here.
void RecvSC_PlayerComTableFund(const pkt::SC_PlayerComTable& msg) {
    g_setFundbackData(msg.fundbacklist);
    g_setFundRwdData(msg.fundrewardlist);
}

}  // namespace

// Fills tabs_, widgets_ and cell_ before the closing selectedEvent call, which already paints
// through all three.
void KaiFuJJ::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    // kind is captured by value, so each checkbox keeps selecting its own tab after the loop has
    // ended.
    for (int kind : {JIJIN, FULI}) {
        const std::string name = kind == JIJIN ? "//CheckBox_list" : "//CheckBox_list2";
        tabs_.push_back(
            {.box = binder.onClickRef<engine::ui::CheckBox>(name, [this, kind] { selectedEvent(kind); }),
             .checkText = binder.ref<engine::ui::Text>(name + "/CheckText"),
             .uncheckText = binder.ref<engine::ui::Text>(name + "/unCheckText"),
             .mark = binder.ref<engine::ui::ImageView>(name + "/Image_mark")});
    }
    widgets_ = Widgets{
        .fundPanel = binder.ref<engine::Node>("//Panel_jijin"),
        .welfarePanel = binder.ref<engine::Node>("//Panel_fuli"),
        .fundList = binder.ref<engine::ui::ListView>("//ListView_jijin"),
        .welfareList = binder.ref<engine::ui::ListView>("//ListView_fuli"),
        .vip = binder.ref<engine::ui::Text>("//Text_vip"),
        .vipHint = binder.ref<engine::Node>("//Image_vipHint"),
        .boughtPanel = binder.ref<engine::Node>("//Panel_bought"),
        .collected = binder.ref<engine::ui::Text>("//Text_collected"),
        .left = binder.ref<engine::ui::Text>("//Text_left"),
        .buyers = binder.ref<engine::ui::Text>("//Text_buyers"),
        .buy = binder.onClickRef("//Button_buy", [this] { buyKaiFuJJ(); }),
        .digits = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            static constexpr const char* kDigits[] = {"//Text_qian", "//Text_bai", "//Text_shi", "//Text_ge"};
            return binder.ref<engine::ui::Text>(kDigits[i]);
        }),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    model->setVisible(false);
    // Both lists clone their rows from this one hidden model, so each update has to show its
    // copies and set every part in which the two tabs differ.
    cell_ = model->clone();
    binder.onClick("//Button_toBuy", [this] { selectedEvent(JIJIN); });
    const KaiFuJJData& data = KaiFuJJData::get();
    fundRows_ = sortJJCfgTable(fundBackRows(), data, playerLevel());
    // The welfare rows are prepared here as well, so welfareRows_ is filled before its tab is
    // first opened.
    welfareRows_ = sortRwdCfg(fundRewardRows(), data);
    selectedEvent(JIJIN);
}

// Gives four null pointers while the widgets are not bound yet.
std::array<engine::ui::Text*, 4> KaiFuJJ::digitLabels() const {
    std::array<engine::ui::Text*, 4> labels{};
    if (widgets_) {
        std::copy(widgets_->digits.begin(), widgets_->digits.end(), labels.begin());
    }
    return labels;
}

// Sets both tabs on every call, so exactly one box ends up ticked, also when the tapped tab was
// already the selected one.
void KaiFuJJ::selectedEvent(int kind) {
    kind_ = kind;
    for (int mine : {JIJIN, FULI}) {
        const Tab& tab = tabOf(mine);
        tab.box->setSelected(mine == kind);
        tab.checkText->setVisible(mine == kind);
        tab.uncheckText->setVisible(mine != kind);
    }
    widgets_->fundPanel->setVisible(kind == JIJIN);
    widgets_->welfarePanel->setVisible(kind == FULI);
    updateUI();
}

// Repaints only the visible tab; the other one is repainted when selectedEvent switches to it. The
// red marks of both are refreshed each time.
void KaiFuJJ::updateUI() {
    if (kind_ == JIJIN) {
        updateJiJinLayer();
    } else {
        updateFuLiLayer();
    }
    KaiFuJJ_checkShowRedPoint();
}

void KaiFuJJ::showRewPoint(int kind, bool visible) {
    tabOf(kind).mark->setVisible(visible);
}

// Turns a row's state into its button. A claimed row swaps the button for the "got" image, a
// claimable one gets a bright button with the claim bound, and a locked one keeps a dim button
// that does nothing.
void KaiFuJJ::fillButton(engine::Node& cell, FundRowState state, std::function<void()> claim) {
    WidgetBinder binder(ActivityPages::host(), cell, std::string(kLayout) + " row");
    auto* button = binder.need<engine::ui::Button>("//Button_get");
    binder.need<engine::Node>("//Image_got")->setVisible(state == FundRowState::Claimed);
    button->setVisible(state != FundRowState::Claimed);
    const bool open = state == FundRowState::Claimable;
    // Binding makes the button touchable; a locked row's is made untouchable after it.
    DialogParts::onClick(button, open ? std::move(claim) : std::function<void()>{});
    button->setBright(open);
    button->setTouchEnabled(open);
}

namespace {

// A list that has rows ends with one empty row 100 high.
void fundEndList(engine::ui::ListView& list, const engine::Node& model, bool any) {
    // An empty list gets no spacer, so it stays truly empty, but it is refreshed all the same.
    if (any) {
        auto spacer = engine::ui::Layout::create();
        spacer->setContentSize({model.getContentSize().width, 100});
        list.pushBackCustomItem(spacer);
    }
    list.refreshView();
}

}  // namespace

// Rebuilds the fund tab from scratch, so it can be called after any change. The purchase flag
// chooses between the buy button with its hint and the panel with the sums.
void KaiFuJJ::updateJiJinLayer() {
    const KaiFuJJData& data = KaiFuJJData::get();
    widgets_->vip->setString(std::to_string(PlayerData::get().getVipLevel()));
    const bool bought = data.bought > 0;
    widgets_->vipHint->setVisible(!bought);
    widgets_->buy->setVisible(!bought);
    widgets_->boughtPanel->setVisible(bought);
    // One read of the table serves both sums and the sorted rows. With rows of 100, 200 and 300
    // and the first claimed, the labels read "100礼券" and "500礼券".
    const std::vector<FundBackRow> all = fundBackRows();
    // The fund is paid and paid back in coupons, so its sums carry their name.
    widgets_->collected->setString(std::to_string(calcCollectUnbind(data, all)) + "礼券");
    widgets_->left->setString(std::to_string(calcCanCollectAll(data, all)) + "礼券");
    fundRows_ = sortJJCfgTable(all, data, playerLevel());
    widgets_->fundList->removeAllItems();
    // Looked up once before the loop, as all fund rows pay the same kind of reward.
    const DialogParts::ItemLook look = DialogParts::lookOf(RewardType::unbind, 0);
    for (const FundBackRow& row : fundRows_) {
        engine::Node::Ptr cell = cell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(row.defineid));
        WidgetBinder binder(ActivityPages::host(), *cell, std::string(kLayout) + " fund row");
        DialogParts::paintHead({binder.need<engine::ui::ImageView>("//Image_bg"),
                                binder.need<engine::ui::ImageView>("//Image_icon"),
                                binder.need<engine::ui::ImageView>("//Image_color")},
                               look, RewardType::unbind, 0);
        binder.need<engine::ui::Text>("//Text_title")->setString(std::to_string(row.backunbind) + "礼券");
        binder.need<engine::ui::Text>("//Text_level")->setString(std::to_string(row.needlevel) + "级");
        // The title already carries the amount, so the count label that the welfare rows use is
        // hidden here.
        binder.need<engine::ui::Text>("//Text_count")->setVisible(false);
        // The click handler keeps its own copy of the id. A reference to row would dangle after
        // the next update, which replaces fundRows_.
        const auto id = static_cast<std::uint32_t>(row.defineid);
        fillButton(*cell, stateOf(data, row, playerLevel()), [id] { KaiFuJJMsg::getFundBack(id); });
        widgets_->fundList->pushBackCustomItem(cell);
    }
    fundEndList(*widgets_->fundList, *cell_, !fundRows_.empty());
    widgets_->buyers->setString("已有" + std::to_string(data.buycount) + "人购买");
}

// Rebuilds the welfare tab: the four digit labels show the buyer count, and the rows are sorted
// again because a new count can open some of them.
void KaiFuJJ::updateFuLiLayer() {
    const KaiFuJJData& data = KaiFuJJData::get();
    const std::array<std::uint32_t, 4> digits = buyerDigits(data.buycount);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        widgets_->digits[i]->setString(std::to_string(digits[i]));
    }
    welfareRows_ = sortRwdCfg(fundRewardRows(), data);
    widgets_->welfareList->removeAllItems();
    for (const FundRewardRow& row : welfareRows_) {
        engine::Node::Ptr cell = cell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(row.defineid));
        WidgetBinder binder(ActivityPages::host(), *cell, std::string(kLayout) + " welfare row");
        const RewardEntry& reward = row.rewarditem;
        // Looked up per row, unlike in the fund tab, since each welfare reward can have its own
        // type and id.
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.type, reward.defineid);
        DialogParts::paintHead({binder.need<engine::ui::ImageView>("//Image_bg"),
                                binder.need<engine::ui::ImageView>("//Image_icon"),
                                binder.need<engine::ui::ImageView>("//Image_color")},
                               look, reward.type, reward.defineid);
        binder.need<engine::ui::Text>("//Text_count")->setString("x" + std::to_string(reward.count));
        binder.need<engine::ui::Text>("//Text_title")->setString(look.name);
        // The condition shown is the number of buyers, set between two configured texts, in the
        // label that holds the level in the fund tab.
        binder.need<engine::ui::Text>("//Text_level")
            ->setString(GlobalFun::getConsStr(110225) + std::to_string(row.neednum) +
                        GlobalFun::getConsStr(110226));
        const auto id = static_cast<std::uint32_t>(row.defineid);
        fillButton(*cell, stateOf(data, row), [id] { KaiFuJJMsg::getReward(id); });
        widgets_->welfareList->pushBackCustomItem(cell);
    }
    fundEndList(*widgets_->welfareList, *cell_, !welfareRows_.empty());
}

// Checks the VIP level, then the balance, and stops at the first that fails, so the player sees
// one reason at a time. The request leaves only from the confirm button, and the page changes only
// when the server's reply arrives.
void KaiFuJJ::buyKaiFuJJ() {
    const PlayerData& player = PlayerData::get();
    if (player.getVipLevel() < FundMinVip) {
        fundTip(kVipTooLow);
        return;
    }
    if (player.getUnbind() < static_cast<double>(FundUseUnBind)) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    openWindow(
        eUI::UI_CommonNewMessage,
        CommonNewMessageBox::Args{.text = "花费" + std::to_string(FundUseUnBind) + "礼券购买10倍返利基金",
                                  .kind = 2,
                                  .confirm = [] { KaiFuJJMsg::sendBuyMsg(); }});
}

// The claim's reply carries only an id, so the reward is looked up again in the table that belongs
// to kind.
void KaiFuJJ::showRewardLayer(std::uint32_t defineid, int kind) {
    std::vector<RewardEntry> rewards;
    if (kind == JIJIN) {
        for (const FundBackRow& row : fundBackRows()) {
            if (row.defineid == defineid) {
                rewards.push_back(CommonAwardTips::make(RewardType::unbind, 0, row.backunbind));
            }
        }
    } else {
        for (const FundRewardRow& row : fundRewardRows()) {
            if (row.defineid == defineid) {
                rewards.push_back(row.rewarditem);
            }
        }
    }
    // An id without a row, for instance when the table could not be read, is logged and opens no
    // empty award window. The claim itself stays recorded.
    if (rewards.empty()) {
        engine::log::error("opening fund: no row {} to show the reward of", defineid);
        return;
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
}

namespace {

// Connects the fund to the modules that feed it: the main city asks for the button check, the
// shouzuruqing port delivers the claimed lists and the feature value sink delivers the purchase
// flag.
void loadKaiFuJJ() {
    MainCity::ports().checkOpeningFundTime = [] { g_checkKFJJActivityTime(); };
    shouzuruqing::ports().openingFundLists = [](const std::vector<std::uint32_t>& fundBack,
                                                const std::vector<std::uint32_t>& fundRewards) {
        g_setFundbackData(fundBack);
        g_setFundRwdData(fundRewards);
    };
    kaiFuJJSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(getKaiFuJJInfo);
    RegistScriptPacket(RecvS2C_sendBuyMsg);
    RegistScriptPacket(RecvS2C_getFundBack);
    RegistScriptPacket(RecvS2C_getReward);
    // Registers the fallback only if the packet has no handler at this moment, so a handler
    // registered earlier keeps the packet and passes the lists through the port above.
    if (ScriptPacketManager::GetScriptPacketDefine(receiveIdOf<pkt::SC_PlayerComTable>) == nullptr) {
        RegistScriptPacket(RecvSC_PlayerComTableFund);
    }
    featureValueSinks().openingFundBought = [](std::uint32_t value) { g_setIsBuyKaiFuJJ(value); };
    MainSceneExit::keepForReconnect("KaiFuJJData", [] { KaiFuJJData::get().reset(); });
    EnterMainCall::replace("KaiFuJJ_checkShowRedPoint", [] { KaiFuJJ_checkShowRedPoint(); });
    // Only the page registration is skipped here. The receivers and the red point check above stay
    // connected, so the data is kept up to date even without a page.
    if (Config::get().IOSTISHEN) {
        return;
    }
    g_regActivityPage(
        ActivityType::KaiFuJJ, [] { return kaiFuJJSlot().create(); }, toInt(ActivityType::KaiFuJJ),
        "开服基金",
        [](std::int64_t id) {
            // The callback gets an activity id and may run before the page is built, so both are
            // tested first.
            if (id == toInt(ActivityType::KaiFuJJ) && KaiFuJJPage::instance() != nullptr) {
                KaiFuJJPage::instance()->updateUI();
            }
        });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/KaiFuJJ", loadKaiFuJJ);
