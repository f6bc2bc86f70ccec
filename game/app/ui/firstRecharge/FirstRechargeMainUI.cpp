/*
 * Shows the four gift packs as pages with tabs, and lets the player buy or claim each one. build
 * binds the widgets, subscribes to the events and paints once; after that buildPages fills in what
 * depends on the goods list and the look table, while refreshStates sets buttons, prices and
 * stamps from the pool's record. A claim press only registers the claim and sends it; the page
 * changes when the pool announces a new record.
 */
#include "app/ui/firstRecharge/FirstRechargeMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/firstRecharge/FirstRechargeEvents.h"
#include "app/ui/firstRecharge/FirstRechargeMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/base/Log.h"

#include <string>

HG_REGISTER_WINDOW(FirstRechargeMainUI);

namespace {

// Turns a table column into an image path. A text value is taken without its JSON quotes and a
// number is dumped, so 7 becomes icon/shouchonglibao/7.png. A missing column gives an empty path.
std::string firstRechargeImage(const gamedata::Json& row, const char* column) {
    const auto found = row.find(column);
    if (found == row.end()) {
        return {};
    }
    const std::string value = found->is_string() ? found->get<std::string>() : found->dump();
    return "icon/shouchonglibao/" + value + ".png";
}

}  // namespace

// Picks the first page whose gift is not yet claimed: with pages 1 and 2 claimed it returns 3.
// Pages without goods are skipped, and page 1 is the fallback when there is no record or nothing
// is left.
int FirstRechargeMainUI::startPage() {
    const FirstRechargeDataPool& pool = FirstRechargeDataPool::get();
    if (!pool.getInfoData()) {
        return 1;
    }
    for (int page = 1; page <= FirstRechargeDataPool::kPages; ++page) {
        const pkt::ChargeGoods* goods = FirstRechargeDataPool::pageGoods(page);
        if (goods != nullptr && pool.pageState(goods->goods) != FirstRechargeDataPool::PageState::Claimed) {
            return page;
        }
    }
    return 1;
}

void FirstRechargeMainUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    w_ = Widgets{
        .pages = binder.ref<engine::ui::PageView>("//PageView_page"),
        .tabs = refsOf<engine::ui::Button, FirstRechargeDataPool::kPages>(
            [&](std::size_t k) -> engine::ui::Button& {
                // Widget names count from 1 and page indices from 0, so Button_tab1 scrolls to
                // index 0. The handler reads w_ only when clicked, by which time the assignment
                // around it has finished.
                return binder.onClickRef<engine::ui::Button>(
                    "//Button_tab" + std::to_string(k + 1),
                    [this, k] { w_->pages->scrollToPage(static_cast<int>(k)); });
            }),
        .marker = binder.ref<engine::ui::Widget>("//Image_select"),
        .cell = binder.ref<engine::Node>("//Panel_cell"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .pages_ = partsOf<Page, FirstRechargeDataPool::kPages>([&](std::size_t i) {
            const std::string n = std::to_string(i + 1);
            auto& root = binder.ref<engine::Node>("//Panel_page" + n);
            // The same widget names are looked up for all four pages, so each page gets a binder
            // rooted at its own panel.
            WidgetBinder pageBinder = binderFor(root, std::string(kLayout) + " page " + n);
            return Page{
                .root = root,
                .partner = pageBinder.ref<engine::ui::ImageView>("//Image_partner"),
                .title = pageBinder.ref<engine::ui::ImageView>("//Image_title"),
                .glow = pageBinder.ref<engine::ui::ImageView>("//Image_GuangXiao"),
                .rewards = pageBinder.ref<engine::ui::ListView>("//ListView_reward"),
                .action = pageBinder.ref<engine::ui::Button>("//Button_recharge"),
                .caption = pageBinder.ref<engine::ui::ImageView>("//Image_btnText"),
                .stamp = pageBinder.ref<engine::ui::ImageView>("//Image_geted"),
                .countdown = pageBinder.ref<engine::ui::Text>("//Text_time"),
                .price = pageBinder.ref<engine::ui::Text>("//Text_price"),
            };
        }),
    };
    // This cell is only the template for reward entries; buildPages clones it and makes the clones
    // visible.
    w_->cell->setVisible(false);
    for (Page& page : w_->pages_) {
        page.countdown->setVisible(false);
        if (GlobalFun::isWideScene()) {
            page.root->setScale(0.8f);
        }
    }
    w_->pages->addEventListener(
        [this](engine::ui::PageView*, engine::ui::PageViewEventType) { moveMarker(); });
    // A new record repaints only the states. The look rows, which depend on the batch, are chosen
    // again only when buildPages runs.
    registEvent(EVT::FIRSTRECHARGE_UPDATE, EventHandler([this](const EventArgs&) { refreshStates(); }), this);
    // A new recharge list can change which goods a page has, so rewards and images are rebuilt
    // before the states.
    registEvent([this](const evt::RECV_CHARGELIST&) {
        buildPages();
        refreshStates();
    });
    // Painted at once from whatever the pool and the recharge list already hold; the events above
    // cover data that arrives later.
    buildPages();
    refreshStates();
}

void FirstRechargeMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, 5, false);
    // startPage is evaluated when the delay ends, so a record that arrives in the meantime still
    // counts. Its result starts at 1, hence the subtraction: page 3 is index 2.
    GlobalFun::delayPerform(
        frameNode.get(), [this] { w_->pages->scrollToPage(startPage() - 1); }, kStartDelay);
}

int FirstRechargeMainUI::currentPage() const {
    return static_cast<int>(w_->pages->getCurrentPageIndex()) + 1;
}

void FirstRechargeMainUI::moveMarker() {
    const long index = w_->pages->getCurrentPageIndex();
    // The index goes straight into the tabs array, so a value outside 0 to 3 leaves the marker
    // where it is.
    if (index < 0 || index >= FirstRechargeDataPool::kPages) {
        return;
    }
    w_->marker->setPosition(w_->tabs[index]->getPosition());
}

// Can run repeatedly: each page's reward list is emptied before it is filled, so entries do not
// pile up.
void FirstRechargeMainUI::buildPages() {
    const gamedata::ConfigTable* looks = gamedata::loader().getTable(FirstRechargeDataPool::kLookTable);
    // The table holds one row per page and batch, so 8 rows mean 2 batches. A missing table gives
    // 0, which makes lookRow return the odd row; the lookup below then fails and is logged.
    const auto batches = static_cast<std::int64_t>(looks != nullptr ? looks->size() / 4 : 0);
    for (int i = 0; i < FirstRechargeDataPool::kPages; ++i) {
        Page& page = w_->pages_[i];
        lookRows_[i] = 0;
        page.rewards->removeAllItems();
        const pkt::ChargeGoods* goods = FirstRechargeDataPool::pageGoods(i + 1);
        if (goods == nullptr) {
            // A page without goods keeps row 0 and an empty reward list; refreshStates hides its
            // button.
            continue;
        }
        const int row = FirstRechargeDataPool::lookRow(
            i + 1, FirstRechargeDataPool::get().getBatch(goods->goods), batches);
        lookRows_[i] = row;
        const gamedata::Json* look = looks != nullptr ? looks->row(row) : nullptr;
        // A missing row costs the page only its images; the rewards below are still listed.
        if (look == nullptr || !look->is_object()) {
            engine::log::error("first recharge: {} has no row {}", FirstRechargeDataPool::kLookTable, row);
        } else {
            page.partner->loadTexture(firstRechargeImage(*look, "partner"));
            page.partner->setAnchorPoint({0.5f, 1.0f});
            const float high =
                look->contains("high") && (*look)["high"].is_number() ? (*look)["high"].get<float>() : 0;
            // With the anchor at the top centre, y is the picture's upper edge: a high of 30 puts
            // it 30 below kTopEdge. Since y is computed from the constant and not from the current
            // position, rebuilding does not shift the picture further.
            page.partner->setPosition(page.partner->getPosition().x, kTopEdge - high);
            page.title->loadTexture(firstRechargeImage(*look, "title"));
            w_->tabs[i]->loadTextureNormal(firstRechargeImage(*look, "icon"));
            const std::string banner = firstRechargeImage(*look, "title");
            // The helper returns a full path, so the banner name is wrapped the same way before
            // comparing.
            page.glow->setVisible(banner == "icon/shouchonglibao/" + std::string(kGlowBanner) + ".png");
        }
        for (const pkt::OneReward& reward : goods->goodslist) {
            engine::Node::Ptr cell = w_->cell->clone();
            cell->setVisible(true);
            // Bound to the clone, so the lookups find this entry's widgets and not the template's.
            WidgetBinder head = binderFor(*cell, std::string(kLayout) + " reward");
            DialogParts::paintReward({head.need<engine::ui::ImageView>("//Image_iconbg"),
                                      head.need<engine::ui::ImageView>("//Image_icon"),
                                      head.need<engine::ui::ImageView>("//Image_color")},
                                     head.need<engine::ui::Text>("//Text_num"), reward.RewardType,
                                     reward.defineid, static_cast<double>(reward.count), false);
            page.rewards->pushBackCustomItem(cell);
        }
    }
}

void FirstRechargeMainUI::refreshStates() {
    const FirstRechargeDataPool& pool = FirstRechargeDataPool::get();
    // pageState would report NotBought without a record, so returning here avoids offering a
    // purchase before the real state is known.
    if (!pool.getInfoData()) {
        return;
    }
    for (int i = 0; i < FirstRechargeDataPool::kPages; ++i) {
        Page& page = w_->pages_[i];
        // Stamp and price start hidden on every pass, so each case below only turns on what it
        // needs.
        page.stamp->setVisible(false);
        page.price->setVisible(false);
        const pkt::ChargeGoods* goods = FirstRechargeDataPool::pageGoods(i + 1);
        if (goods == nullptr) {
            page.action->setVisible(false);
            continue;
        }
        // The click handlers capture copies of the name and idmark, not the goods pointer, because
        // they run later, when the recharge list may have been replaced.
        const std::string name = goods->goods;
        const int idmark = goods->idmark;
        switch (pool.pageState(name)) {
            case FirstRechargeDataPool::PageState::NotBought:
                page.action->setVisible(true);
                page.caption->loadTexture(kBuyCaption);
                // What the purchase costs, before the player pays it.
                page.price->setVisible(true);
                page.price->setString(std::to_string(goods->worth_money) + "元");
                // Paid like every other promotion, in the edition's own way.
                DialogParts::onClick(page.action, [idmark] { reCharge(chargeGoodsById(idmark)); });
                break;
            case FirstRechargeDataPool::PageState::Claimable:
                page.action->setVisible(true);
                page.caption->loadTexture(kClaimCaption);
                // The claim is registered before it is sent, so the record that answers it finds
                // it pending and can show the reward.
                DialogParts::onClick(page.action, [idmark, name] {
                    FirstRechargeDataPool::get().setGetID(idmark);
                    FirstRechargeMsg::sendFRGetRewardEvent(name);
                });
                break;
            case FirstRechargeDataPool::PageState::Claimed:
                page.action->setVisible(false);
                page.stamp->setVisible(true);
                break;
        }
    }
}
