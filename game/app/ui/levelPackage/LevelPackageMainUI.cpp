/*
 * Draws the page for the selected level pack and turns taps into requests to the pool. The
 * building step clones the pack and offer templates, binds the widgets and then selects the first
 * pack; selecting stores a position counted from 1 in the pool and redraws from there. Replies do
 * not reach the page directly: the pool's events arrive at handlers set up by the module loader,
 * which look up the live page and pass the news on if there is one. The pool holds the packs and
 * the selection, while the page keeps its tab, charge state, offer order and last purchase.
 */
#include "app/ui/levelPackage/LevelPackageMainUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/LevelPackagePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/levelPackage/LevelPackageDataPool.h"
#include "app/ui/levelPackage/LevelPackageEvents.h"

#include "engine/base/Log.h"
#include "engine/ui/Controls.h"

#include <cmath>

namespace {

// Space between reward heads; the offer rows also add it once more between the costs and the
// products.
constexpr float kLevelItemGap = 10;
// Height of the empty cell that follows the last offer in the table.
constexpr float kLevelSpacer = 100;
// The comparison is strict: a pack of level 21 gets the box1 picture, one of level 20 keeps the
// template's.
constexpr std::int64_t kLevelBoxFrom = 20;

// Tells whether the page is in the activity centre now. LevelPackageRegEvent sets it, while the
// slot's callback and the pool reset clear it so that a later call can register again.
bool& levelRegistered() {
    static bool registered = false;
    return registered;
}

// The callback given to the slot clears the registered flag first. If the pool reports the packs
// closed, it also takes the activity out of the centre's list and announces the removal; otherwise
// the entry stays listed.
ActivityPageSlot<LevelPackage>& levelSlot() {
    static ActivityPageSlot<LevelPackage> pages([] {
        levelRegistered() = false;
        if (LevelPackageDataPool::get().isClose()) {
            activityCentre::delActivityToList(toInt(ActivityType::LevelPackage));
            EventManager::sendEvent(evt::REMOVE_ACTIVITY_FROM_LIST{toInt(ActivityType::LevelPackage)});
        }
    });
    return pages;
}

LevelPackageDataPool& levelPool() {
    return LevelPackageDataPool::get();
}

// Reward heads side by side from x = `offset`, in a strip that does not drag and widens when they do not fit.
void levelStrip(engine::ui::ScrollView* strip, const std::vector<RewardEntry>& rewards) {
    // The same strip is refilled on each redraw of tab 1, so the heads of the previous pack must
    // go first.
    strip->removeAllChildren();
    strip->setTouchEnabled(false);
    const float w = DialogParts::kRewardHeadSize.width;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        engine::Node::Ptr head = DialogParts::rewardHead(rewards[i].type, rewards[i].defineid,
                                                         static_cast<double>(rewards[i].count));
        head->setPosition({static_cast<float>(i) * (w + kLevelItemGap), 0});
        strip->addChild(head);
    }
    // Each head takes its width plus a gap, with one gap more at the end: three heads of width w
    // need 3w + 40.
    const float inner = (w + kLevelItemGap) * static_cast<float>(rewards.size()) + kLevelItemGap;
    if (inner > strip->getContentSize().width) {
        strip->setInnerContainerSize({inner, strip->getContentSize().height});
    }
}

// Checks one cost against what the player holds and reports a shortage itself, so the caller just
// stops on false. Holding exactly the cost is enough.
bool levelAfford(const RewardEntry& cost) {
    const PlayerData& player = PlayerData::get();
    // This currency has its own getter, and a shortage opens a shop window instead of showing the
    // error tip below.
    if (cost.type == RewardType::unbind) {
        if (player.getUnbind() < static_cast<double>(cost.count)) {
            openWindow(eUI::UI_ShopGoldNotEnough);
            return false;
        }
        return true;
    }
    const std::string name = GlobalFun::getRewardUiInfo(cost.type, cost.defineid).name;
    double held = 0;
    if (cost.type == RewardType::commodity) {
        held = GlobalFun::getGoodsCount(ItemShowType::nomalcom, cost.defineid);
    } else {
        // A currency without an entry in the bag counts as 0, so a positive cost in it fails with
        // the tip.
        const auto found = player.MoneyBag.find(cost.type);
        held = found == player.MoneyBag.end() ? 0 : found->second;
    }
    if (held < static_cast<double>(cost.count)) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(110600, name));
        return false;
    }
    return true;
}

}  // namespace

// Adds the page to the activity centre once the pool holds at least one pack. Repeated calls do
// nothing while the flag is set, so it can be called after each change of the data.
void LevelPackageRegEvent() {
    const auto& info = levelPool().getInfoData();
    if (levelRegistered() || !info || info->List.empty()) {
        return;
    }
    g_regActivityPage(
        ActivityType::LevelPackage, [] { return levelSlot().create(); }, toInt(ActivityType::LevelPackage),
        "等级礼包", {}, true);
    g_addOneActivityToList(ActivityType::LevelPackage);
    activityCentre::updateTipList(toInt(ActivityType::LevelPackage));
    levelRegistered() = true;
}

namespace LevelPackagePage {
// Null while no page is open. The event handlers below rely on this, because pool events can
// arrive without a page.
LevelPackage* instance() {
    return levelSlot().instance().get();
}
}  // namespace LevelPackagePage

// Must run before the other drawing methods: they use widgets_, the models and table_ without
// checking that these are set.
void LevelPackage::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    auto* packModel = binder.need<engine::Node>("//Panel_packItem");
    packModel->setVisible(false);
    // The layout's own node stays hidden. The clone is made visible again because the items in the
    // strip are cloned from it in turn.
    packModel_ = packModel->clone();
    packModel_->setVisible(true);
    auto* offerModel = binder.need<engine::Node>("//Panel_offerCell");
    offerModel->setVisible(false);
    offerModel_ = offerModel->clone();
    offerModel_->setVisible(true);
    widgets_ = Widgets{
        .strip = binder.ref<engine::ui::ScrollView>("//ScrollView_packs"),
        .page1 = binder.ref<engine::Node>("//Panel_page1"),
        .page2 = binder.ref<engine::Node>("//Panel_page2"),
        .box1 = binder.ref<engine::ui::Widget>("//CheckBox_1"),
        .box2 = binder.ref<engine::ui::Widget>("//CheckBox_2"),
        .level = binder.ref<engine::ui::Text>("//Panel_page1//Label_level"),
        .normalList = binder.ref<engine::ui::ScrollView>("//Panel_page1//ScrollView_normal"),
        .chargeList = binder.ref<engine::ui::ScrollView>("//Panel_page1//ScrollView_charge"),
        .normal = binder.ref<engine::ui::Button>("//Panel_page1//Button_normal"),
        .normalGot = binder.ref<engine::Node>("//Panel_page1//Image_normalGot"),
        .charge = binder.ref<engine::ui::Button>("//Panel_page1//Button_charge"),
        .chargeLabel = binder.ref<engine::ui::ImageView>("//Panel_page1//Button_charge//Image_label"),
        .chargeGot = binder.ref<engine::Node>("//Panel_page1//Image_chargeGot"),
        .time = binder.ref<engine::ui::Text>("//Label_time"),
    };
    binder.onClick("//CheckBox_1", [this] { showTab(1); });
    binder.onClick("//CheckBox_2", [this] { showTab(2); });
    widgets_->normal->addClickEventListener([](engine::ui::Widget*) { levelPool().getLevelReward(); });
    widgets_->charge->addClickEventListener([this](engine::ui::Widget*) { chargeTap(); });
    // Stays blank until the first countdown event brings the seconds left.
    widgets_->time->setString(" ");
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_top")->setScale(0.9f);
        auto* bottom = binder.need<engine::Node>("//Panel_bottom");
        bottom->setPositionY(bottom->getPositionY() + 50);
    }
    // The table has one cell more than there are offers: four offers give five cells, and index 4
    // is the spacer. With no offers it has no cells, so the spacer never stands alone.
    cells_ = CellTable<OfferRow>::of(
        ActivityPages::host(), std::string(kLayout) + " offer", *offerModel_,
        {.count = [this] { return offers_.empty() ? std::size_t{0} : offers_.size() + 1; },
         .bind = [](WidgetBinder& parts) { return bindOffer(parts); },
         .fill = [this](OfferRow& row, std::size_t index) { fillOffer(row, index); },
         .size =
             [this](std::size_t index) {
                 const engine::Size size = offerModel_->getContentSize();
                 return index < offers_.size() ? size : engine::Size{size.width, kLevelSpacer};
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_page2//Panel_offerList"));
    table_->setDelegate(cells_);
    // The strip comes before the selection, since selectEvent lights a mark that setInfoList has
    // to create first.
    setInfoList();
    selectEvent(1);
}

// Rebuilds the strip from the pool's list. It leaves the marks hidden; the next selectEvent lights
// the right one.
void LevelPackage::setInfoList() {
    widgets_->strip->removeAllChildren();
    // The marks belong to the items just removed, and their order must match the new packs, so
    // both are emptied together.
    packMarks_.clear();
    const auto& info = levelPool().getInfoData();
    if (!info) {
        return;
    }
    const float width = packModel_->getContentSize().width;
    for (std::size_t i = 0; i < info->List.size(); ++i) {
        const pkt::LevelGiftItem& pack = info->List[i];
        engine::Node::Ptr item = packModel_->clone();
        item->setName("Pack_" + std::to_string(i + 1));
        item->setPosition({static_cast<float>(i) * width, 0});
        WidgetBinder parts(ActivityPages::host(), *item, std::string(kLayout) + " pack");
        auto* icon = parts.need<engine::ui::ImageView>("//Image_icon");
        if (pack.Level > kLevelBoxFrom) {
            icon->loadTexture("levelpackage/box1.png");
            icon->ignoreContentAdaptWithSize(true);
        }
        // Positions count from 1 like the pool's index. The click handler keeps its own copy, so
        // the item at i = 2 selects position 3.
        const int position = static_cast<int>(i) + 1;
        icon->setTouchEnabled(true);
        icon->addClickEventListener([this, position](engine::ui::Widget*) { selectEvent(position); });
        auto* label = parts.need<engine::ui::Text>("//Label_level");
        label->setString(GlobalFun::getConsStr(110743, static_cast<std::int64_t>(pack.Level)));
        GlobalFun::addOutLine(label, engine::Color4B{0, 0, 0, 255});
        // The red dot stays on while the pack still has something left to do.
        parts.need<engine::Node>("//Image_red")->setVisible(!LevelPackageRules::finished(pack));
        packMarks_.push_back(parts.ref<engine::Node>("//Image_select"));
        packMarks_.back()->setVisible(false);
        widgets_->strip->addChild(item);
    }
    // The inner width never falls below the visible one. If packs are 100 wide and the strip 500,
    // three packs keep 500 and eight give 800.
    widgets_->strip->setInnerContainerSize(
        {std::max(widgets_->strip->getContentSize().width, width * static_cast<float>(info->List.size())),
         widgets_->strip->getContentSize().height});
}

// Stores the position before drawing, because the redraw asks the pool for its current pack. A
// position beyond the list lights no mark. Selecting a pack also returns the page to tab 1.
void LevelPackage::selectEvent(int position) {
    levelPool().setIndex(position);
    for (std::size_t i = 0; i < packMarks_.size(); ++i) {
        packMarks_[i]->setVisible(static_cast<int>(i) + 1 == position);
    }
    showTab(1);
}

// Switches the tab and redraws it from the pool, so a tab is brought up to date when it is opened.
// Opening the offers sorts them anew.
void LevelPackage::showTab(int tab) {
    tab_ = tab;
    // The boxes are bound as plain widgets, so a layout that uses another widget type here just
    // skips the tick.
    if (auto* one = dynamic_cast<engine::ui::CheckBox*>(widgets_->box1.get())) {
        one->setSelected(tab == 1);
    }
    if (auto* two = dynamic_cast<engine::ui::CheckBox*>(widgets_->box2.get())) {
        two->setSelected(tab == 2);
    }
    widgets_->page1->setVisible(tab == 1);
    widgets_->page2->setVisible(tab == 2);
    if (tab == 1) {
        updateInfo();
    } else {
        updateOffers(true);
    }
}

// Redraws tab 1 and decides what the charge button will do. The choice is kept in chargeState_ for
// chargeTap, so picture and action change together.
void LevelPackage::updateInfo() {
    pkt::LevelGiftItem* pack = levelPool().getCurInfo();
    const std::optional<LevelGiftRow> gift = pack ? LevelPackageRules::row(pack->Level) : std::nullopt;
    if (pack == nullptr || !gift) {
        // A pack that left the list (or has no row) is not drawn.
        return;
    }
    widgets_->level->setString(std::to_string(pack->Level));
    levelStrip(widgets_->normalList, gift->NormalReward);
    levelStrip(widgets_->chargeList, gift->ChargeReward);
    widgets_->normal->setVisible(!pack->Normal);
    widgets_->normalGot->setVisible(pack->Normal);
    // For a pack of level 30, a player of level 29 sees the free reward's button dimmed and dead,
    // and one of level 30 can tap it.
    const bool reached = PlayerData::get().getLevel() >= static_cast<std::int64_t>(pack->Level);
    widgets_->normal->setBright(reached);
    widgets_->normal->setTouchEnabled(!pack->Normal && reached);
    widgets_->charge->setVisible(!pack->Charge);
    widgets_->chargeGot->setVisible(pack->Charge);
    widgets_->charge->setTouchEnabled(!pack->Charge);
    // A recharge already counted for this pack wins over the other two states, so the pool is not
    // asked about other packs.
    if (pack->ChargeTime > 0) {
        chargeState_ = LevelChargeState::Claim;
        widgets_->chargeLabel->loadTexture("legion/lingqu.png");
        return;
    }
    // The pool answers with a flag and a position. With the flag set, the button leads to the pack
    // at that position; without it, the button opens the recharge window.
    const auto [earlier, position] = levelPool().checkProCharge();
    if (earlier) {
        chargeState_ = LevelChargeState::View;
        jumpTo_ = position;
        widgets_->chargeLabel->loadTexture("legion/chakan.png");
    } else {
        chargeState_ = LevelChargeState::Recharge;
        widgets_->chargeLabel->loadTexture("activity/chongzhi.png");
    }
}

// Acts on the state left by the last updateInfo and does not work it out again.
void LevelPackage::chargeTap() {
    switch (chargeState_) {
        case LevelChargeState::Claim:
            levelPool().getChargeReward();
            break;
        case LevelChargeState::View: {
            // Copied first because selectEvent runs updateInfo, which may write a new jumpTo_
            // before the scrolling below needs the old one.
            const int target = jumpTo_;
            selectEvent(target);
            const float width = packModel_->getContentSize().width;
            const float inner = widgets_->strip->getInnerContainerSize().width;
            const float view = widgets_->strip->getContentSize().width;
            // Without this test the division below could be by zero, as a strip whose packs fit
            // has nothing to scroll.
            if (inner > view) {
                const float left = static_cast<float>(target - 1) * width;
                // The container's x goes negative as the strip scrolls, so its opposite is the
                // left edge of the visible part.
                const float shown = -widgets_->strip->getInnerContainerPosition().x;
                float offset = shown;
                if (left < shown) {
                    offset = left;
                } else if (left + width > shown + view) {
                    // Moves just far enough to show the whole pack. With packs 100 wide, a view of
                    // 300, an inner width of 800 and no scroll yet, pack 5 spans 400 to 500: the
                    // offset is 200, and 200 / 500 gives 40 percent. Pack 2 is already in view and
                    // moves nothing.
                    offset = left + width - view;
                }
                widgets_->strip->scrollToPercentHorizontal(offset / (inner - view) * 100, 0.1f, true);
            }
            break;
        }
        case LevelChargeState::Recharge:
            openWindow(eUI::UI_CHARGE);
            break;
    }
}

// With `sort` false the rows keep their places and just show new numbers, so an offer does not
// jump away after a purchase. Without a pack or its row the table is emptied.
void LevelPackage::updateOffers(bool sort) {
    pkt::LevelGiftItem* pack = levelPool().getCurInfo();
    const std::optional<LevelGiftRow> gift = pack ? LevelPackageRules::row(pack->Level) : std::nullopt;
    if (pack == nullptr || !gift) {
        offers_.clear();
    } else if (sort) {
        offers_ = LevelPackageRules::offerOrder(*gift, *pack);
    }
    table_->reloadData();
}

// Looks up the parts of one cell. The strip's inner size is read here, before a fill can widen it.
LevelPackage::OfferRow LevelPackage::bindOffer(WidgetBinder& parts) {
    auto& strip = parts.ref<engine::ui::ScrollView>("//ScrollView_items");
    return OfferRow{
        .root = parts.root(),
        .discount = parts.ref<engine::ui::ImageView>("//Image_discount"),
        .button = parts.ref<engine::ui::Button>("//Button_buy"),
        .soldout = parts.ref<engine::Node>("//Image_soldout"),
        .remain = parts.ref<engine::ui::Text>("//Label_remain"),
        .strip = strip,
        .stripInner = strip.getInnerContainerSize(),
    };
}

void LevelPackage::fillOffer(OfferRow& row, std::size_t index) {
    pkt::LevelGiftItem* pack = levelPool().getCurInfo();
    const std::optional<LevelGiftRow> gift = pack ? LevelPackageRules::row(pack->Level) : std::nullopt;
    // The spacer after the offers, or an offer the table lacks, shows nothing.
    const bool shown = index < offers_.size() && pack != nullptr && gift &&
                       static_cast<std::size_t>(offers_[index]) <= gift->Exchange.size();
    row.root->setVisible(shown);
    if (!shown) {
        // A cell that showed an offer earlier must not keep that offer's name while hidden.
        row.root->setName("");
        return;
    }
    // offers_ holds numbers from 1 in display order. With {3, 1}, the first row shows offer 3,
    // which is Exchange[2].
    const int number = offers_[index];
    const LevelGiftOffer& offer = gift->Exchange[static_cast<std::size_t>(number - 1)];
    row.root->setName("Offer_" + std::to_string(number));
    // The picture is named by the discount in percent, so 0.8 loads activity/80.png. Rounding
    // matters: 0.29 * 100 is slightly below 29 in floating point, and cutting it off would name
    // picture 28.
    row.discount->loadTexture("activity/" + std::to_string(std::lround(offer.DisCount * 100)) + ".png");
    engine::ui::Button* button = row.button;
    engine::Node* soldout = row.soldout;
    engine::ui::Text* remain = row.remain;
    // Zero or less counts as sold out: the button and the remaining count give way to the sold-out
    // mark.
    const std::int64_t left = offer.Count - LevelPackageRules::bought(*pack, number);
    // Once the time has passed, the button stays visible but dimmed and dead, and the sold-out
    // mark is hidden whatever is left.
    if (levelPool().isPassTime()) {
        button->setVisible(true);
        button->setBright(false);
        button->setTouchEnabled(false);
        soldout->setVisible(false);
    } else {
        button->setBright(true);
        button->setTouchEnabled(left > 0);
        button->setVisible(left > 0);
        remain->setVisible(left > 0);
        soldout->setVisible(left <= 0);
        if (left > 0) {
            remain->setString(GlobalFun::getConsStr(8194, left));
        }
    }
    // Passes the offer's number and not the row index, since the sorted order can differ from the
    // order in the row's data.
    button->addClickEventListener([this, number](engine::ui::Widget*) { buy(number); });
    engine::ui::ScrollView* strip = row.strip;
    // Back to the template's size first, so a width set for a longer offer does not stay on a
    // shorter one.
    strip->setInnerContainerSize(row.stripInner);
    strip->removeAllChildren();
    strip->setTouchEnabled(false);
    const float w = DialogParts::kRewardHeadSize.width;
    // Runs on through both loops, so the products continue where the costs end. With two costs and
    // one product the heads stand at 0, w + 10 and 2w + 30, and the arrow at 2w + 20.
    std::size_t i = 0;
    for (const RewardEntry& cost : offer.RealCost) {
        engine::Node::Ptr head =
            DialogParts::rewardHead(cost.type, cost.defineid, static_cast<double>(cost.count));
        head->setPosition({static_cast<float>(i++) * (w + kLevelItemGap), 0});
        strip->addChild(head);
    }
    auto arrow = engine::ui::ImageView::create("festivalActivity/duihuan.png");
    arrow->setPosition({static_cast<float>(offer.RealCost.size()) * (w + kLevelItemGap),
                        DialogParts::kRewardHeadSize.height / 2});
    strip->addChild(arrow);
    for (const RewardEntry& product : offer.Product) {
        engine::Node::Ptr head =
            DialogParts::rewardHead(product.type, product.defineid, static_cast<double>(product.count));
        head->setPosition({static_cast<float>(i++) * (w + kLevelItemGap) + kLevelItemGap, 0});
        strip->addChild(head);
    }
    const float inner = (w + kLevelItemGap) * static_cast<float>(i) + kLevelItemGap;
    if (inner > strip->getContentSize().width) {
        strip->setInnerContainerSize({inner, strip->getContentSize().height});
    }
}

// Checks the number against the pack selected now, then the costs in order. The first one the
// player cannot pay ends the purchase, so at most one shortage is reported.
void LevelPackage::buy(int offer) {
    pkt::LevelGiftItem* pack = levelPool().getCurInfo();
    const std::optional<LevelGiftRow> gift = pack ? LevelPackageRules::row(pack->Level) : std::nullopt;
    if (!gift || offer < 1 || static_cast<std::size_t>(offer) > gift->Exchange.size()) {
        return;
    }
    for (const RewardEntry& cost : gift->Exchange[static_cast<std::size_t>(offer - 1)].RealCost) {
        if (!levelAfford(cost)) {
            return;
        }
    }
    // Remembered before the request goes out, because afterPurchase needs it to know which
    // products to show.
    lastOffer_ = offer;
    levelPool().getExchangeEvent(offer);
}

// Shows the products of the last requested offer, taken from the pack selected now, and refreshes
// the rows in their old order. lastOffer_ starts at 0, so an event before a purchase opens no
// award window.
void LevelPackage::afterPurchase() {
    pkt::LevelGiftItem* pack = levelPool().getCurInfo();
    const std::optional<LevelGiftRow> gift = pack ? LevelPackageRules::row(pack->Level) : std::nullopt;
    if (gift && lastOffer_ >= 1 && static_cast<std::size_t>(lastOffer_) <= gift->Exchange.size()) {
        openWindow(eUI::UI_CommonAwardTips,
                   CommonAwardTips::Args{
                       .rewards = gift->Exchange[static_cast<std::size_t>(lastOffer_ - 1)].Product});
    }
    updateOffers(false);
}

void LevelPackage::updateTime(std::int64_t seconds) {
    widgets_->time->setString(LevelPackageRules::timeText(seconds));
}

namespace {

// The handlers are static and look the page up when an event comes. They hold no page pointer, so
// they can outlive any single page.
void loadLevelPackagePage() {
    levelSlot().listen();
    // Selects the pool's current position again, which redraws the rewards and brings the page
    // back to tab 1.
    static const EventHandler info([](const EventArgs&) {
        if (LevelPackage* page = LevelPackagePage::instance()) {
            page->selectEvent(levelPool().getIndex());
        }
    });
    EventManager::registEvent(EVT::LEVELPACKAGE_UPDATEINFO, info);
    static const EventHandler list([](const EventArgs&) {
        if (LevelPackage* page = LevelPackagePage::instance()) {
            page->setInfoList();
        }
    });
    EventManager::registEvent(EVT::LEVELPACKAGE_UPDATELIST, list);
    // This event carries its seconds in a typed payload, so it is registered without a separate
    // id, unlike the others here.
    static const EventHandler time([](const evt::LEVELPACKAGE_UPDATETIME& left) {
        if (LevelPackage* page = LevelPackagePage::instance()) {
            page->updateTime(left.seconds);
        }
    });
    EventManager::registEvent(time);
    static const EventHandler cell([](const EventArgs&) {
        if (LevelPackage* page = LevelPackagePage::instance()) {
            page->afterPurchase();
        }
    });
    EventManager::registEvent(EVT::LEVELPACKAGE_UPDATECELL, cell);
}

}  // namespace

// Clears the flag along with the page. If it stayed set, LevelPackageRegEvent would return early
// and the page would not be registered again.
HG_REGISTER_POOL("LevelPackagePage", [] {
    levelRegistered() = false;
    levelSlot().drop();
});
HG_REGISTER_MODULE("app/ui/levelPackage/LevelPackageMainUI", loadLevelPackagePage);
