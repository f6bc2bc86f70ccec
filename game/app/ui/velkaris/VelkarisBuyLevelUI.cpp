/*
 * Sells pass levels through three offers: two fixed bundles and a count the player sets with plus
 * and minus. Level, cap and count are kept in the window; the reward lists and prices come from
 * the config tables each time an offer is drawn. A purchase passes the season, cap and balance
 * checks, locks the buy buttons and sends the request. The main-data update then unlocks them and
 * redraws everything from the new level, or closes the window at the top level.
 */
#include "app/ui/velkaris/VelkarisBuyLevelUI.h"

#include "app/global/EventManager.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisEvents.h"
#include "app/ui/velkaris/VelkarisMsg.h"
#include "app/ui/velkaris/VelkarisViews.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(VelkarisBuyLevelUI);

namespace {

// The vlkbuy row whose spend is the price of one level.
constexpr int kSingleRow = 1;
// Each number is both the count of levels and the id of the bundle's vlkbuy row.
constexpr std::array<int, 2> kBundles{10, 30};

}  // namespace

void VelkarisBuyLevelUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .countLabel = binder.ref<engine::ui::Text>("//Label_count"),
        .countRow = binder.ref<engine::Node>("//Node_1"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    const char* const buttons[] = {"Button_Buy_10", "Button_Buy_30", "Button_Buy"};
    offers_.clear();
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto& panel = binder.ref<engine::Node>("//Panel_BuyItem_" + std::to_string(i + 1));
        WidgetBinder part = binderFor(panel, std::string(kLayout) + " offer " + std::to_string(i + 1));
        // The first two panels are the bundles; the third, for single levels, is not asked for a
        // former price or a discount.
        const bool bundle = i < kBundles.size();
        auto& desc = part.ref<engine::ui::Text>("//Label_desc");
        std::optional<WidgetRef<engine::ui::Text>> oldMoney;
        std::optional<WidgetRef<engine::ui::Text>> discount;
        if (bundle) {
            oldMoney = part.ref<engine::ui::Text>("//Text_OldMoney");
            discount = part.ref<engine::ui::Text>("//Image_z/Text_ZheKou");
        }
        offers_.push_back(Offer{
            .panel = panel,
            .desc = desc,
            .oldMoney = oldMoney,
            .discount = discount,
            .buy = part.ref<engine::ui::Button>(std::string("//") + buttons[i]),
            .money = part.ref<engine::ui::Text>(std::string("//") + buttons[i] + "/Text_Money"),
            .list = part.ref<engine::ui::ListView>("//ListView_item"),
            .nothing = part.ref<engine::Node>("//Label_nothing"),
        });
    }
    // offers_ follows the order of the panels, so indexes 0 and 1 match kBundles. The third button
    // reads count_ when it is pressed, not when it is bound.
    DialogParts::onClick(offers_[0].buy, [this] { buy(kBundles[0], kBundles[0]); });
    DialogParts::onClick(offers_[1].buy, [this] { buy(kBundles[1], kBundles[1]); });
    DialogParts::onClick(offers_[2].buy, [this] { buy(kSingleRow, count_); });
    // Both nodes are kept as sources for clones: drawCount copies the first for each picture of
    // the number, fillList the second for each reward.
    countTemplate_ = VelkarisViews::takeOut(binder.need<engine::Node>("//Image_yi_1"));
    iconTemplate_ = VelkarisViews::takeOut(binder.need<engine::Node>("//Panel_icon1"));
    binder.onClick("//Button_subtract01", [this] {
        if (count_ > 1) {
            --count_;
            drawCount();
        }
    });
    binder.onClick("//Button_add01", [this] {
        // The test runs before the step up. At level 58 with a cap of 60 the count may go from 1
        // to 2, and the next press shows the tip because 58 + 2 reaches 60.
        if (level_ + count_ >= cap_) {
            showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = kOverCap});
            return;
        }
        ++count_;
        drawCount();
    });

    const VelkarisDataPool& pool = VelkarisDataPool::get();
    level_ = pool.getShowLevel();
    const VlkJiangLiRow* rewards = pool.getRewardData();
    // The cap is the number of levels on the first reward track. Without reward rows it is 0, and
    // rangeRewards then returns an empty list.
    cap_ = rewards != nullptr && !rewards->tracks.empty() ? static_cast<int>(rewards->tracks[0].levels.size())
                                                          : 0;
    registEvent(EVT::VELKARIS_MAINUI_UPDATE, EventHandler([this](const EventArgs&) { onMainUpdate(); }),
                this);
    // A refused purchase sends no update: the buttons come back with the failure.
    registEvent(EVT::VELKARIS_BUYLEVEL_FAILED, EventHandler([this](const EventArgs&) { setButtons(true); }),
                this);
}

void VelkarisBuyLevelUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
    drawBundle(offers_[0], kBundles[0]);
    drawBundle(offers_[1], kBundles[1]);
    drawCount();
}

std::vector<VlkReward> VelkarisBuyLevelUI::rangeRewards(int from, int to) const {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    const VlkJiangLiRow* row = pool.getRewardData();
    const bool badge = pool.getMainSenior() > 0;
    std::vector<VlkReward> list;
    // From level 55 with a bundle of 10 and a cap of 60, this walks levels 56 to 60 and leaves out
    // 61 to 65.
    for (int lv = from + 1; lv <= std::min(to, cap_); ++lv) {
        for (int track = 0; track < (badge ? 2 : 1); ++track) {
            const std::vector<VlkReward>& rewards = VelkarisTables::trackLevel(row, track, lv);
            list.insert(list.end(), rewards.begin(), rewards.end());
        }
    }
    return list;
}

bool VelkarisBuyLevelUI::buttonsOn() const {
    return std::all_of(offers_.begin(), offers_.end(),
                       [](const Offer& offer) { return offer.buy->isTouchEnabled(); });
}

void VelkarisBuyLevelUI::drawBundle(Offer& offer, int levels) {
    const VlkBuyRow* row = VelkarisTables::offer(levels);
    if (row == nullptr) {
        engine::log::error("academy pass: vlkbuy has no row {}; the bundle shows nothing", levels);
        return;
    }
    // The target is not clamped, so the text can name a level above the cap; it then says that the
    // bundle cannot be bought.
    const int target = level_ + levels;
    offer.desc->setString("当前等级为" + std::to_string(VelkarisDataPool::get().getShowLevel()) +
                          "级，购买后直接升至" + std::to_string(target) + "级" +
                          (target > cap_ ? ",已超过等级上限无法购买" : ",可直接解锁以下奖励:"));
    if (offer.oldMoney && offer.discount) {
        (*offer.oldMoney)->setString("原价:" + std::to_string(row->cost));
        (*offer.discount)->setString(row->discount);
    }
    offer.money->setString(std::to_string(row->spend));
    fillList(offer, rangeRewards(level_, target), false);
}

// Redraws the single-level offer for the current count: the number as a row of pictures, the text,
// the price and the reward list. It runs after each change of count_ or level_.
void VelkarisBuyLevelUI::drawCount() {
    Offer& offer = offers_[2];
    widgets_->countLabel->setString(std::to_string(count_));
    widgets_->countRow->removeAllChildren();
    // The empty first entry loads no texture, so that clone keeps the template's own picture. A
    // count of 12 gives four parts: the template's picture, 1, 2 and the closing picture.
    std::vector<std::string> images{""};
    for (const char digit : std::to_string(count_)) {
        images.push_back(std::string("velkaris/xueyuan_goumaidao_") + digit + ".png");
    }
    images.emplace_back("velkaris/xueyuan_goumaidaoji.png");
    float width = 0;
    std::vector<engine::Node::Ptr> parts;
    for (const std::string& image : images) {
        engine::Node::Ptr part = countTemplate_->clone();
        auto* view = dynamic_cast<engine::ui::ImageView*>(part.get());
        if (view != nullptr && !image.empty()) {
            view->loadTexture(image);
            view->ignoreContentAdaptWithSize(true);
        }
        part->setAnchorPoint({0, 0.5f});
        // The anchor at the left edge makes x the start of each part, so the running width is the
        // place of the next one.
        part->setPosition({width, 0});
        width += part->getContentSize().width;
        parts.push_back(part);
    }
    for (const engine::Node::Ptr& part : parts) {
        // Moving each part left by half the total centres the row on its node. Widths of 40, 30,
        // 30 and 50 start at 0, 40, 70 and 100, and end up at -75, -35, -5 and 25.
        part->setPositionX(part->getPosition().x - width / 2);
        widgets_->countRow->addChild(part);
    }
    offer.desc->setString("当前等级为" + std::to_string(VelkarisDataPool::get().getShowLevel()) +
                          "级，购买后直接升至" + std::to_string(level_ + count_) + "级，可直接解锁以下奖励:");
    const VlkBuyRow* row = VelkarisTables::offer(kSingleRow);
    offer.money->setString(std::to_string(row != nullptr ? row->spend * count_ : 0));
    fillList(offer, rangeRewards(0, level_ + count_), true);
}

void VelkarisBuyLevelUI::fillList(Offer& offer, const std::vector<VlkReward>& rewards, bool fit) {
    // The list is filled again on each redraw, so the old icons have to go first.
    offer.list->removeAllItems();
    for (const VlkReward& reward : rewards) {
        engine::Node::Ptr icon = iconTemplate_->clone();
        icon->setVisible(true);
        VelkarisViews::velkarisSetRewardItem(*this, icon.get(), &reward);
        offer.list->pushBackCustomItem(icon);
    }
    offer.nothing->setVisible(rewards.empty());
    if (fit) {
        const auto n = static_cast<float>(rewards.size());
        // Three icons 80 wide with a margin of 10 need 240 + 20 = 260. In a panel of 300 the limit
        // is 300 - 60 = 240, so the list stays narrower than its content. The max keeps an empty
        // list from counting a negative gap.
        const float width =
            iconTemplate_->getContentSize().width * n + offer.list->getItemsMargin() * std::max(0.0f, n - 1);
        offer.list->setContentSize({std::min(width, offer.panel->getContentSize().width - kListInset),
                                    offer.list->getContentSize().height});
    }
}

void VelkarisBuyLevelUI::buy(int rowId, int levels) {
    const VelkarisDataPool& pool = VelkarisDataPool::get();
    if (pool.checkActivityIsClose()) {
        return;
    }
    const VlkBuyRow* row = VelkarisTables::offer(rowId);
    if (row == nullptr) {
        engine::log::error("academy pass: vlkbuy has no row {}; nothing is bought", rowId);
        return;
    }
    // For buytype 1 the price grows with the levels: 5 levels at 60 cost 300. Any other buytype
    // costs its spend once, whatever the number of levels.
    const std::int64_t price = row->spend * (row->buytype == 1 ? levels : 1);
    if (level_ + levels > cap_) {
        showUI(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = kBuyOverCap});
        return;
    }
    if (static_cast<double>(price) <= PlayerData::get().getUnbind()) {
        // The buttons go off before the request, so a second press cannot send another purchase
        // while the first is pending. onMainUpdate or the failure event turns them on again.
        setButtons(false);
        sendVelkarBuy(row->buytype, levels);
    } else {
        showUI(eUI::UI_ShopGoldNotEnough);
    }
}

void VelkarisBuyLevelUI::setButtons(bool on) {
    for (Offer& offer : offers_) {
        offer.buy->setTouchEnabled(on);
    }
}

void VelkarisBuyLevelUI::onMainUpdate() {
    setButtons(true);
    const auto& main = VelkarisDataPool::get().getMainBaseData();
    // Closes when the main data was cleared or no level is left to buy. The limit here is the
    // level count from vlk_maxLevel, while buy checks cap_, which comes from the reward table.
    if (!main || main->lv >= vlk_maxLevel()) {
        close();
        return;
    }
    // The new level has to be stored first, because both bundles and the count are drawn from
    // level_.
    level_ = main->lv;
    drawBundle(offers_[0], kBundles[0]);
    drawBundle(offers_[1], kBundles[1]);
    // The count starts again at 1, since the old one could run past the cap from the new level.
    count_ = 1;
    drawCount();
}
