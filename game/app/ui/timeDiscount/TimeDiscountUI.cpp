/*
 * Draws the discount window with its three tabs: the shop, the charge bonus and the rebates. It
 * keeps no copy of the server's data: build binds the widgets and listens to the pool's events,
 * and the draw methods read TimeDiscountData anew each time. A click sends a request through
 * TimeDiscountMsg, the reply changes the pool, and the pool's event brings the redraw, so nothing
 * is shown as bought or claimed ahead of the server. Choosing a tab runs checkBoxEvent, updatePage
 * and then the page's own method. The two caption texts are shared by the tabs, which is why
 * several handlers look at `page_` before writing them.
 */
#include "app/ui/timeDiscount/TimeDiscountUI.h"

#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/timeDiscount/TimeDiscountData.h"
#include "app/ui/timeDiscount/TimeDiscountEvents.h"
#include "app/ui/timeDiscount/TimeDiscountMsg.h"

#include <cmath>

HG_REGISTER_WINDOW(TimeDiscountUI);

namespace {

namespace timeDiscountText {
// Values are passed to these texts by position: kProgress gets the progress and then the maximum,
// kChargeGoal the charge limit and then the reward count.
constexpr std::int64_t kCount = 110229;
constexpr std::int64_t kProgress = 110288;
constexpr std::int64_t kNoDiamonds = 110299;
constexpr std::int64_t kRebateCaption = 110500;
constexpr std::int64_t kRebateText = 110501;
constexpr std::int64_t kChargeCaption = 110502;
constexpr std::int64_t kShopCaption = 110504;
constexpr std::int64_t kShopText = 110505;
constexpr std::int64_t kOldPrice = 110506;
constexpr std::int64_t kBuyMore = 110508;
constexpr std::int64_t kChargeLeft = 110509;
constexpr std::int64_t kChargeDone = 110510;
constexpr std::int64_t kBuyMoreHint = 110511;
constexpr std::int64_t kChargeGoal = 110512;
constexpr std::int64_t kChargeClaim = 110513;
constexpr std::int64_t kRebateNeed = 110519;
constexpr std::int64_t kConfirmFull = 110530;
constexpr std::int64_t kShortOf = 110600;
}  // namespace timeDiscountText

// Shared by the shop panels and the rebate rows, so both show a reward alike: paintReward does the
// pictures and the count, lookOf supplies the name and its colour.
void paintTimeDiscountItem(engine::ui::ImageView* bg, engine::ui::ImageView* icon,
                           engine::ui::ImageView* frame, engine::ui::Text* count, engine::ui::Text* name,
                           std::int64_t type, std::int64_t id, std::int64_t num) {
    DialogParts::paintReward({bg, icon, frame}, count, type, id, static_cast<double>(num), false);
    const DialogParts::ItemLook look = DialogParts::lookOf(type, id);
    DialogParts::paintName(name, look.name, look.color);
}

}  // namespace

// Works back from the sale price, with the discount as the percentage still paid: price 60 at 50
// gives 120, and price 50 at 30 gives 166.67, cut to 166. A discount of 0 would divide by zero, so
// the price is shown as it is.
std::string TimeDiscountUI::oldPrice(std::uint32_t price, std::uint32_t discount) {
    if (discount == 0) {
        return GlobalFun::GetWan(price, 10000);
    }
    const double whole = std::floor(static_cast<double>(price) / (static_cast<double>(discount) / 100.0));
    return GlobalFun::GetWan(whole, 10000);
}

// Splits the count for the five digit texts, highest place first: 407 becomes 0, 0, 4, 0, 7. The
// first entry isn't reduced to one digit, so 123456 puts 12 there.
std::array<std::uint32_t, 5> TimeDiscountUI::buyDigits(std::uint32_t count) {
    return {count / 10000, count / 1000 % 10, count / 100 % 10, count / 10 % 10, count % 10};
}

void TimeDiscountUI::build() {
    // A state must have come before the window is built; otherwise the player sees a tip and the
    // window closes before any widget is bound.
    if (!TimeDiscountData::get().getInfoData()) {
        GlobalFun::showErroTips(kNotOpen);
        close();
        return;
    }
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_ask", [] { GlobalFun::showHelp(kHelp); });
    w_ = Widgets{
        .tabs = refsOf<engine::ui::CheckBox, 3>([&](std::size_t i) -> engine::ui::CheckBox& {
            return binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(i + 1));
        }),
        .pages = refsOf<engine::Node, 3>([&](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Panel_page" + std::to_string(i + 1));
        }),
        .tip2 = binder.ref<engine::Node>("//Image_tips2"),
        .tip3 = binder.ref<engine::Node>("//Image_tips3"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_bar"),
        .process = binder.ref<engine::ui::Text>("//Text_process"),
        .progress = binder.onClickRef<engine::ui::Button>("//Button_progress", [this] { checkBoxEvent(2); }),
        .glow = binder.ref<engine::Node>("//ArmatureNode_btn"),
        .timePro = binder.ref<engine::ui::Text>("//Text_timePro"),
        .timeText = binder.ref<engine::ui::Text>("//Text_timeText"),
        .goods = partsOf<Good, kGoodPanels>([&](std::size_t i) {
            auto& panel = binder.ref<engine::ui::Widget>("//Panel_goods" + std::to_string(i + 1));
            // The panels repeat the same child names, so each gets a binder of its own; a search
            // from the window's root couldn't tell one panel's icon from another's.
            WidgetBinder part = binderFor(panel, std::string(kLayout) + " good");
            return Good{
                .panel = panel,
                .iconBg = part.ref<engine::ui::ImageView>("//Panel_icon/Image_iconbg"),
                .icon = part.ref<engine::ui::ImageView>("//Panel_icon/Image_icon"),
                .frame = part.ref<engine::ui::ImageView>("//Panel_icon/Image_color"),
                .count = part.ref<engine::ui::Text>("//Panel_icon/Text_num"),
                .name = part.ref<engine::ui::Text>("//Text_name"),
                .buy = part.ref<engine::ui::Button>("//Button_buy"),
                .oldCaption = part.ref<engine::ui::Text>("//Panel_old/Text_oldPro"),
                .oldIcon = part.ref<engine::ui::ImageView>("//Panel_old/Image_oldIcon"),
                .old = part.ref<engine::ui::Text>("//Panel_old/Text_old"),
                .sale = part.ref<engine::ui::ImageView>("//Image_sale"),
                .curIcon = part.ref<engine::ui::ImageView>("//Image_curIcon"),
                .cur = part.ref<engine::ui::Text>("//Text_cur"),
                .bought = part.ref<engine::Node>("//Image_isBuy"),
            };
        }),
        .des1 = binder.ref<engine::ui::Text>("//Text_des1"),
        .des2 = binder.ref<engine::ui::Text>("//Text_des2"),
        .pageTwoButtons = {binder.onClickRef<engine::ui::Button>("//Button_btn1",
                                                                 [this] { checkBoxEvent(1); }),
                           binder.onClickRef<engine::ui::Button>("//Button_btn2",
                                                                 [this] { showUI(eUI::UI_CHARGE); }),
                           binder.onClickRef<engine::ui::Button>(
                               "//Button_btn3", [] { TimeDiscountMsg::sendGetChargeRewardEvent(); })},
        .digits = refsOf<engine::ui::Text, 5>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_num" + std::to_string(i + 1));
        }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
    };
    // `i` is captured by value, so each listener keeps its own tab; tabs are numbered from 1 while
    // the arrays start at 0.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        w_->tabs[k]->setTouchEnabled(true);
        w_->tabs[k]->addEventListener([this, i](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) {
            // One tab stays chosen: clearing the chosen one chooses it again.
            checkBoxEvent(i + 1);
        });
    }
    // The marks start hidden and take their real state from the showRedPoint call at the end of
    // build.
    w_->tip2->setVisible(false);
    w_->tip3->setVisible(false);
    w_->glow->setVisible(false);
    // updatePageTwo later shows one of the three, picked by its place in the array: 0 leads to the
    // shop tab, 1 to the charge window, 2 claims the reward.
    for (engine::ui::Button* button : w_->pageTwoButtons) {
        button->setVisible(false);
    }
    // The panel in the layout is just a pattern for rows: it is hidden itself, and the table works
    // from a clone.
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    // The count and the rows are read from the pool whenever the table asks, so after a change a
    // reload is enough and no list has to be handed over.
    table_.create(*this, *binder.need<engine::Node>("//Panel_table"), model->clone(),
                  {.count = [] { return TimeDiscountData::get().getRebates().size(); },
                   .bind =
                       [](WidgetBinder& cell) {
                           return std::make_shared<Cell>(Cell{
                               .iconBg = cell.ref<engine::ui::ImageView>("//Image_iconbg"),
                               .icon = cell.ref<engine::ui::ImageView>("//Image_icon"),
                               .frame = cell.ref<engine::ui::ImageView>("//Image_color"),
                               .count = cell.ref<engine::ui::Text>("//Text_count"),
                               .name = cell.ref<engine::ui::Text>("//Text_name"),
                               .desPro = cell.ref<engine::ui::Text>("//Text_desPro"),
                               .desNum = cell.ref<engine::ui::Text>("//Text_desNum"),
                               .get = cell.ref<engine::ui::Button>("//Button_get"),
                               .got = cell.ref<engine::Node>("//Image_getImage"),
                           });
                       },
                   .draw =
                       [this](Cell& parts, std::size_t index) {
                           setModelInfo(parts, TimeDiscountData::get().getRebates()[index], index);
                       }});
    // A new state can change anything, so the open tab is drawn again in full; on tab 3 this also
    // asks for the buy count again.
    registEvent(EVT::TIMEDISCOUNT_UPDATEEVENT,
                EventHandler([this](const EventArgs&) { checkBoxEvent(page_); }), this);
    // A purchase moves the bar as well as the one panel, so both are redrawn; the index counts
    // from 1, as updateGoods expects.
    registEvent([this](const evt::TIMEDISCOUNT_BUYOK& bought) {
        updateInfo();
        updateGoods(bought.index);
    });
    registEvent(EVT::TIMEDISCOUNT_UPDATEINFO, EventHandler([this](const EventArgs&) { updateInfo(); }), this);
    registEvent(EVT::TIMEDISCOUNT_UPDATEPAGETWO, EventHandler([this](const EventArgs&) {
                    // updatePageTwo writes and hides the shared captions, so running it while
                    // another tab is open would spoil that tab's texts. The page is drawn anew
                    // when it is chosen, so nothing is lost by skipping it.
                    if (page_ == 2) {
                        updatePageTwo();
                    }
                }),
                this);
    registEvent([this](const evt::TIMEDISCOUNT_UPDATEMODEL& claimed) { updateModelInfo(claimed.rebate); });
    registEvent(EVT::TIMEDISCOUNT_UPDATEBUYTIMES, EventHandler([this](const EventArgs&) { updateBuyNum(); }),
                this);
    registEvent(EVT::TIMEDISCOUNT_UPDATETIME, EventHandler([this](const EventArgs&) { updateTime(); }), this);
    registEvent([this](const evt::TIMEDISCOUNT_UPDATETIP& tip) { updateTip(tip.tab, tip.on); });
    checkBoxEvent(1);
    // Has to follow the registrations above: its tip events are what sets the marks on tabs 2 and
    // 3, and without a listener they would stay hidden until the next change.
    TimeDiscountData::get().showRedPoint();
}

void TimeDiscountUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 4);
    // Choosing the first tab in build doesn't touch the progress bar, so it gets its first values
    // here.
    updateInfo();
}

// Takes the tab number from 1 and sets all three boxes and pages, so exactly one stays on: 2
// selects the second box, shows the second page and clears the others.
void TimeDiscountUI::checkBoxEvent(int page) {
    for (int i = 0; i < 3; ++i) {
        w_->tabs[i]->setSelected(i + 1 == page);
        w_->pages[i]->setVisible(i + 1 == page);
    }
    updatePage(page);
}

void TimeDiscountUI::updatePage(int page) {
    // The captions may still hold the last tab's text, and tab 2 may have hidden them, so they are
    // emptied and shown before the page's method decides anew.
    w_->timePro->setString("");
    w_->timeText->setString("");
    w_->timePro->setVisible(true);
    w_->timeText->setVisible(true);
    // Set before the page is drawn, because the event handlers for the countdown and the buy count
    // go by `page_`.
    page_ = page;
    if (page == 1) {
        w_->progress->setVisible(true);
        updatePageOne();
    } else if (page == 2) {
        // The button leads to this very tab, so it is hidden here and brought back on the other
        // two.
        w_->progress->setVisible(false);
        updatePageTwo();
    } else {
        w_->progress->setVisible(true);
        updatePageThree();
    }
}

void TimeDiscountUI::updateInfo() {
    const std::uint32_t p = TimeDiscountData::get().getProgress();
    const std::uint32_t m = TimeDiscountData::getMaxProgress();
    // The cast avoids whole-number division, which would give 0 for everything below the maximum:
    // 40 of 100 must fill 40 percent. The progress comes capped, so the bar can't pass 100.
    w_->bar->setPercent(static_cast<float>(std::ceil(static_cast<double>(p) / m * 100.0)));
    w_->process->setString(
        gamedata::getConsStr(timeDiscountText::kProgress, {std::to_string(p), std::to_string(m)}));
    // The button glows once the bar is full, to point the player to the charge tab.
    w_->glow->setVisible(p >= m);
}

void TimeDiscountUI::updatePageOne() {
    // Goes through every panel whatever the number of goods; updateGoods passes over an index the
    // list doesn't reach.
    for (int i = 1; i <= static_cast<int>(kGoodPanels); ++i) {
        updateGoods(i);
    }
    w_->timePro->setString(gamedata::getConsStr(timeDiscountText::kShopCaption));
    w_->timeText->setString(gamedata::getConsStr(timeDiscountText::kShopText));
}

void TimeDiscountUI::updateGoods(int index) {
    const auto& goods = TimeDiscountData::get().getGoodsList();
    // The index must fit both the server's list and the panels of the layout, as either may be
    // shorter. Beyond them the call does nothing.
    if (index < 1 || static_cast<std::size_t>(index) > goods.size() ||
        static_cast<std::size_t>(index) > kGoodPanels) {
        return;
    }
    const pkt::TimeLimitPreferentialGood& good = goods[static_cast<std::size_t>(index - 1)];
    if (good.Product.empty()) {
        return;
    }
    Good& panel = w_->goods[static_cast<std::size_t>(index - 1)];
    const pkt::TimeLimitPreferentialItem& product = good.Product.front();
    paintTimeDiscountItem(panel.iconBg, panel.icon, panel.frame, panel.count, panel.name, product.RewardType,
                          product.DefineID, product.Count);
    if (good.Price.empty()) {
        return;
    }
    // Copied because the click comes later: `good` refers into the pool's state, which a new
    // record may have replaced by then.
    const pkt::TimeLimitPreferentialItem price = good.Price.front();
    const std::uint32_t defineId = good.DefineID;
    DialogParts::onClick(panel.buy, [this, price, defineId] {
        // The balance is looked up at the time of the click, so money gained or spent since the
        // panel was drawn counts.
        if (GlobalFun::getMoneyTypeCount(price.RewardType) < static_cast<double>(price.Count)) {
            // A lack of liquan opens a window of its own; for other currencies a tip names what is
            // short, using the name lookOf gives for the type.
            if (price.RewardType == static_cast<std::uint32_t>(RewardType::liquan)) {
                showUI(eUI::UI_ShopGoldNotEnough,
                       ShopGoldNotEnoughUI::Args{.title = gamedata::getConsStr(timeDiscountText::kNoDiamonds),
                                                 .moneyType = RewardType::liquan});
            } else {
                GlobalFun::showErroTips(gamedata::getConsStr(
                    timeDiscountText::kShortOf, {DialogParts::lookOf(price.RewardType, 0).name}));
            }
            return;
        }
        // Equality is enough because getProgress is capped: a stored 130 also reads as 100. With a
        // full bar the player must confirm before the purchase is sent.
        if (TimeDiscountData::get().getProgress() == TimeDiscountData::getMaxProgress()) {
            showUI(eUI::UI_CommonUIMsgBox,
                   CommonUIMsBox::Args{
                       .text = gamedata::getConsStr(timeDiscountText::kConfirmFull),
                       .kind = 2,
                       .confirm = UICallback([defineId] { TimeDiscountMsg::sendBuyGoodsEvent(defineId); })});
            return;
        }
        TimeDiscountMsg::sendBuyGoodsEvent(defineId);
    });
    panel.oldCaption->setString(gamedata::getConsStr(timeDiscountText::kOldPrice));
    const std::string miniIcon = GlobalFun::getMoneyTypeMiniIcon(price.RewardType, price.DefineID);
    panel.oldIcon->loadTexture(miniIcon);
    panel.old->setString(oldPrice(price.Count, good.DisCount));
    // The picture is chosen by the discount number, 50 loading activity/50.png, so a new discount
    // value needs a picture of that name.
    panel.sale->loadTexture("activity/" + std::to_string(good.DisCount) + ".png");
    panel.curIcon->loadTexture(miniIcon);
    panel.cur->setString(GlobalFun::numberChange(price.Count));
    // After a purchase the button goes dead and dark, and the price makes room for the bought
    // mark. All five are set in both cases, so a new state can also turn a panel back to unsold.
    panel.buy->setEnabled(!good.BuyFlag);
    panel.buy->setBright(!good.BuyFlag);
    panel.curIcon->setVisible(!good.BuyFlag);
    panel.cur->setVisible(!good.BuyFlag);
    panel.bought->setVisible(good.BuyFlag);
}

// Shows one of three stages: the bar isn't full yet, the bar is full but the charge falls short,
// or the reward can be claimed. Everything is hidden first, so a stage only has to turn on what
// belongs to it.
void TimeDiscountUI::updatePageTwo() {
    const auto& info = TimeDiscountData::get().getInfoData();
    for (engine::ui::Button* button : w_->pageTwoButtons) {
        button->setVisible(false);
    }
    w_->timePro->setString(gamedata::getConsStr(timeDiscountText::kChargeCaption));
    w_->timePro->setVisible(false);
    w_->timeText->setVisible(false);
    if (!info) {
        return;
    }
    if (info->BuyProgress < TimeDiscountData::getMaxProgress()) {
        w_->des1->setString(gamedata::getConsStr(timeDiscountText::kBuyMore));
        w_->des2->setString(gamedata::getConsStr(timeDiscountText::kBuyMoreHint));
        w_->pageTwoButtons[0]->setVisible(true);
        return;
    }
    const pkt::TimeLimitPreferentialCharge& charge = info->ChargeData;
    // With no extra reward in the state the texts show 0.
    const std::int64_t reward = charge.ExtraReward.empty() ? 0 : charge.ExtraReward.front().Count;
    // What is still to be charged: a limit of 500 with 120 charged leaves 380 and the charge
    // button; with 600 charged it is -100, and the claim button appears.
    const std::int64_t left = static_cast<std::int64_t>(charge.ChargeLimit) - charge.ChargeValue;
    if (left > 0) {
        w_->des1->setString(gamedata::getConsStr(timeDiscountText::kChargeLeft, {std::to_string(left)}));
        w_->des2->setString(gamedata::getConsStr(
            timeDiscountText::kChargeGoal, {std::to_string(charge.ChargeLimit), std::to_string(reward)}));
        w_->pageTwoButtons[1]->setVisible(true);
        // The countdown is shown in this stage alone. Its text is written by updateTime, so after
        // a tab change it stays empty until the next tick.
        w_->timePro->setVisible(true);
        w_->timeText->setVisible(true);
    } else {
        w_->des1->setString(gamedata::getConsStr(timeDiscountText::kChargeDone, {std::to_string(reward)}));
        w_->des2->setString(gamedata::getConsStr(timeDiscountText::kChargeClaim, {std::to_string(reward)}));
        w_->pageTwoButtons[2]->setVisible(true);
    }
}

void TimeDiscountUI::updateTime() {
    // On the other tabs the same text holds a fixed caption, which a tick must not overwrite.
    if (page_ == 2) {
        w_->timeText->setString(TimerMgr::formatTime(static_cast<double>(TimeDiscountData::get().getTime())));
    }
}

void TimeDiscountUI::updatePageThree() {
    TimeDiscountMsg::sendGetBuyNumEvent();
    // checkBoxEvent has just shown the page; it is hidden again until the buy count arrives, so
    // that no outdated digits or buttons are seen. updateBuyNum brings it back.
    w_->pages[2]->setVisible(false);
}

void TimeDiscountUI::updateBuyNum() {
    // The reply may come after the player has moved to another tab; then the page stays hidden and
    // the captions are left alone, while the digits and rows are still brought up to date.
    w_->pages[2]->setVisible(page_ == 3);
    const std::array<std::uint32_t, 5> digits = buyDigits(TimeDiscountData::get().getBuyNum());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        w_->digits[i]->setString(std::to_string(digits[i]));
    }
    if (page_ == 3) {
        w_->timePro->setString(gamedata::getConsStr(timeDiscountText::kRebateCaption));
        w_->timeText->setString(gamedata::getConsStr(timeDiscountText::kRebateText));
    }
    // The rows compare their thresholds with the buy count, so a new count can enable their
    // buttons.
    table_.reload();
}

void TimeDiscountUI::setModelInfo(Cell& cell, const pkt::TLPRebate& rebate, std::size_t index) {
    cell.index = index;
    // The server sends just the threshold and the claimed flag used here; the reward itself comes
    // from the config row with that threshold as its key. Without a row or a reward the cell isn't
    // painted.
    const TimeDiscountRebateRow* row = gamedata::loader().table<TimeDiscountRebateRow>().find(rebate.BuyTime);
    if (row == nullptr || row->RebateReward.empty()) {
        return;
    }
    const gamedata::RewardEntry& reward = row->RebateReward.front();
    paintTimeDiscountItem(cell.iconBg, cell.icon, cell.frame, cell.count, cell.name, reward.RewardType,
                          reward.DefineID, reward.Count);
    cell.desPro->setString(gamedata::getConsStr(timeDiscountText::kRebateNeed));
    cell.desNum->setString(std::to_string(rebate.BuyTime));
    // The click needs only the threshold, so it is copied rather than keeping a reference to a
    // rebate in the pool's state.
    const std::uint32_t buyTime = rebate.BuyTime;
    DialogParts::onClick(cell.get, [this, buyTime, index] {
        pressed_ = index;
        TimeDiscountMsg::sendGetRebateRewardEvent(buyTime);
    });
    // Both this branch and the one below set the button and the mark, since a cell can be drawn
    // again after its rebate was claimed and must not keep its earlier look.
    if (rebate.ReceiveFlag) {
        cell.get->setVisible(false);
        cell.got->setVisible(true);
        return;
    }
    // The same comparison as for the tab's mark: with 12 buys the row for 10 can be claimed, while
    // the row for 20 shows a dark, dead button.
    const bool reached = rebate.BuyTime <= TimeDiscountData::get().getBuyNum();
    cell.get->setVisible(true);
    cell.get->setEnabled(reached);
    cell.get->setBright(reached);
    cell.got->setVisible(false);
}

// The rebate in the event isn't needed: the pool sets ReceiveFlag before sending it, so the redraw
// already finds the claim there.
void TimeDiscountUI::updateModelInfo(const pkt::TLPRebate&) {
    // The table redraws only the rows on screen, the pressed one among them.
    table_.reload();
}

// Only tabs 2 and 3 have a mark; another number is ignored.
void TimeDiscountUI::updateTip(int tab, bool on) {
    if (tab == 2) {
        w_->tip2->setVisible(on);
    } else if (tab == 3) {
        w_->tip3->setVisible(on);
    }
}
