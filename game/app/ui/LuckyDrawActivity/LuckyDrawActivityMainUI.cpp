/*
 * Shows the pool's current event and turns taps into draw requests and row claims. Selecting a tab
 * writes the page to the pool, then reads that page back to choose between the draw panel and the
 * row list, so the pool and the window agree on what is shown. A live draw reply is handed to the
 * action window, while a reply passed in at opening is painted straight into the prize cells. Row
 * claims and purchases go through the claimer shared with the row list.
 */
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMainUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityActionUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityGetInfoUI.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityMsg.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityWindowIds.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawEvents.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawPrizes.h"
#include "app/ui/common/ActivityRequests.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <any>

HG_REGISTER_WINDOW(LuckyDrawActivityMainUI);

namespace {

constexpr double kLuckyWanThreshold = 10000;

// Returns a reference in every case: with no current page it refers to one static empty list,
// which outlives the call, so the row view needs no null check.
const festival::RowList& luckyMainPage() {
    static const festival::RowList kNone;
    const festival::RowList* page = LuckyDrawActivityDataPool::get().getCurPage();
    return page != nullptr ? *page : kNone;
}

// With no current event the answer is false, the same as for an event outside its start and end
// times.
bool luckyMainRuns() {
    const luckydraw::Event* shown = LuckyDrawActivityDataPool::get().getCurInfo();
    return shown != nullptr &&
           LuckyDrawActivityDataPool::activityIsOpen(shown->info.starttime, shown->info.endtime);
}

// `left` held within 0 ... `total`, then `total`, each below 10000 whole and above in ten-thousands.
std::string luckyMainProgress(const pkt::ActivityListItem& state) {
    // A count beyond the goal is shown as the goal, so 7 of 5 reads as 5/5.
    return GlobalFun::GetWan(std::min(state.left, state.total), kLuckyWanThreshold) + "/" +
           GlobalFun::GetWan(state.total, kLuckyWanThreshold);
}

}  // namespace

void LuckyDrawActivityMainUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void LuckyDrawActivityMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Created before the widget set because the set stores a reference to it; it joins its layout
    // node right after.
    engine::Armature::Ptr animation = GlobalFun::createUiEffect(luckydraw::kDrawEffect, 0, {}, false);
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .drawPanel = binder.ref<engine::ui::Widget>("//Panel_nomal"),
        .useItem = binder.ref<engine::ui::Text>("//Panel_nomal//Text_useitem"),
        .animationNode = binder.ref<engine::Node>("//Panel_nomal//ArmatureNode_1"),
        .animation = *animation,
        .prizes = partsOf<luckydraw::PrizeCell, kCells>([&](std::size_t i) {
            // The layout numbers its cells from 1 while the array counts from 0, so `item1` is
            // `prizes[0]`.
            const std::string path = "//Panel_nomal//item" + std::to_string(i + 1);
            return luckydraw::bindPrizeCell(binder, binder.ref<engine::Node>(path), path);
        }),
        .get1 = *DialogParts::onClick(binder, "//Button_get1", [this] { sendLuckyDrawEvent(1); }),
        .get5 = *DialogParts::onClick(binder, "//Button_get5", [this] { sendLuckyDrawEvent(5); }),
        .help = *DialogParts::onClick(binder, "//Button_Help", [] { GlobalFun::showHelp(kHelpRow); }),
        .back = *DialogParts::onClick(binder, "//Button_Back",
                                      [this] {
                                          showUI(eUI::UI_Main);
                                          close();
                                      }),
        .listPanel = binder.ref<engine::ui::Widget>("//Panel_tablePanel"),
    };
    w_->animationNode->addChild(animation);
    w_->animationNode->setVisible(true);
    hidePrizes();
    DialogParts::onClick(binder, "//Button_getinfo", [this] {
        // The page is looked up at the tap, not captured at build time, so the list matches the
        // tab then selected; without a page no window opens.
        if (const pkt::LuckyDrawPage* page = LuckyDrawActivityDataPool::get().getCurDrawPage()) {
            showUI(eUI::UI_LuckyDrawActivityGetInfo,
                   LuckyDrawActivityGetInfoUI::Args{.prizes = page->luckyenclist});
        }
    });
    tabs_.bind(binder, [this](engine::ui::CheckBox& box, int page) {
        // After the box's own toggle, so the tapped tab ends selected even when it already was.
        box.addEventListener(
            [this, page](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { checkBoxEvent(page); });
    });
    // The row view gets functions rather than data, so it can ask the pool again for the page, the
    // running state and the progress text. It must be built before setBaseInfo(), whose tab
    // selection already uses its table.
    rows_.build(*this, kLayout,
                {w_->listPanel, binder.ref<engine::Node>("//Panel_model1"),
                 binder.ref<engine::Node>("//Panel_model2"), binder.ref<engine::Node>("//Panel_itemModel")},
                {luckyMainPage, luckyMainRuns, luckyMainProgress}, claimer_);

    registEvent([this](const evt::LUCKYDRAWACTIVITY_SERVERRET& live) { onRecvMsg(live.reply, false); });
    registEvent(
        [this](const evt::LUCKYDRAWACTIVITY_UPDATECELL& claimed) { rows_.updateCell(claimed.reply); });
    registEvent([this](const evt::LUCKYDRAWACTIVITY_UPDATERED& red) { tabs_.mark(red.tab, red.on); });
    // Selecting the current tab again redraws whatever the pool now holds for it, either the item
    // count or the rows.
    registEvent(EVT::LUCKYDRAWACTIVITY_UPDATEPAGE, EventHandler([this](const EventArgs&) {
                    checkBoxEvent(LuckyDrawActivityDataPool::get().getPage());
                }),
                this);
    registEvent(EVT::LUCKYDRAWACTIVITY_CLOSEMAINUI, EventHandler([this](const EventArgs&) {
                    // The scene is fetched before closing, so the check below does not depend on
                    // the state of a closed window.
                    GameScene* scene = getScene();
                    close();
                    if (scene != nullptr && scene->isBlack()) {
                        showUI(eUI::UI_Main);
                    }
                }),
                this);
    registMember<&LuckyDrawActivityMainUI::choiseResult>();
    // Comes last because it selects a tab and may paint a reply, which need the widgets, tabs and
    // rows set up above.
    setBaseInfo();
}

void LuckyDrawActivityMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, kTopBarStyle, false);
}

// Hands out this window as a shared purchase host, so it must itself be owned by a shared pointer
// when this is called.
PurchaseHost::Ptr LuckyDrawActivityMainUI::host() {
    return std::dynamic_pointer_cast<PurchaseHost>(shared_from_this());
}

void LuckyDrawActivityMainUI::setBaseInfo() {
    const luckydraw::Event* shown = LuckyDrawActivityDataPool::get().getCurInfo();
    std::vector<std::string> names;
    if (shown != nullptr) {
        for (const pkt::LuckyDrawPage& page : shown->info.listpage) {
            names.push_back(page.name);
        }
    }
    tabs_.name(names);
    // The tab is selected before the reply is handled, because onRecvMsg() ignores replies while
    // the draw panel is hidden. A reply given at opening is therefore painted only if page 1 is a
    // draw page.
    checkBoxEvent(1);
    if (args_.reply) {
        onRecvMsg(*args_.reply, true);
    }
}

// `tab` counts from 1; help and back show on the first tab only.
void LuckyDrawActivityMainUI::checkBoxEvent(int tab) {
    tabs_.select(tab);
    w_->help->setVisible(tab == 1);
    w_->back->setVisible(tab == 1);
    LuckyDrawActivityDataPool& pool = LuckyDrawActivityDataPool::get();
    // The page must be set first, since getCurDrawPage() answers for the pool's current page.
    pool.setPage(tab);
    const pkt::LuckyDrawPage* page = pool.getCurDrawPage();
    // A missing page counts as a row page, so `page` is only dereferenced below when it is not
    // null.
    const bool drawPage = page != nullptr && page->csb == luckydraw::kDrawPage;
    w_->drawPanel->setVisible(drawPage);
    w_->drawPanel->setTouchEnabled(drawPage);
    w_->listPanel->setVisible(!drawPage);
    w_->listPanel->setTouchEnabled(!drawPage);
    rows_.table()->setVisible(!drawPage);
    rows_.table()->setTouchEnabled(!drawPage);
    if (drawPage) {
        w_->useItem->setString(
            std::to_string(InventoryData::get().GetItemCount(ItemShowType::nomalcom, page->luckyitem)));
    } else {
        rows_.reload();
    }
}

void LuckyDrawActivityMainUI::setDrawButtons(bool enabled) {
    UIExtends::setBtnStateEnable(w_->get1, enabled);
    UIExtends::setBtnStateEnable(w_->get5, enabled);
}

void LuckyDrawActivityMainUI::hidePrizes() {
    for (const luckydraw::PrizeCell& prize : w_->prizes) {
        // Actions are stopped as well as the node hidden, so a cell shown again does not carry on
        // the movement of an earlier draw.
        prize.node->stopAllActions();
        prize.node->setVisible(false);
    }
}

// Sends `count` draws for the current page, then clears the last prizes and disables both buttons
// so that a second tap cannot send another request meanwhile. Without a page nothing is sent and
// the buttons keep their state.
void LuckyDrawActivityMainUI::sendLuckyDrawEvent(std::uint8_t count) {
    const pkt::LuckyDrawPage* page = LuckyDrawActivityDataPool::get().getCurDrawPage();
    if (page == nullptr) {
        return;
    }
    sendLuckyDraw(count, page->avtid);
    hidePrizes();
    setDrawButtons(false);
}

// `reopened` tells a reply given at opening from one just received. An error enables the buttons
// again and leaves the cells as they are; a live success opens the action window and paints
// nothing here; only a reopened success reaches the painting below.
void LuckyDrawActivityMainUI::onRecvMsg(const pkt::SC_LuckyDrawRet& reply, bool reopened) {
    if (!w_->drawPanel->isVisible()) {
        return;
    }
    if (reply.err != 0) {
        setDrawButtons(true);
        return;
    }
    if (!reopened) {
        w_->animationNode->setVisible(false);
        showUI(eUI::UI_LuckyDrawActivityAction, LuckyDrawActivityActionUI::Args{.reply = reply});
        return;
    }
    w_->animationNode->setVisible(true);
    w_->animation->setVisible(true);
    w_->animation->getAnimation().playWithIndex(1);
    const std::vector<pkt::LuckyEncOne> prizes = luckydraw::drawnPrizes(reply);
    // Maps prizes to cell numbers: one prize goes to cell 3, which is `prizes[2]`, and five fill
    // cells 1 to 5 in order. Any other number leaves the list empty, so no cell is shown.
    std::vector<int> cells;
    if (prizes.size() == 1) {
        cells = {kSingleCell};
    } else if (prizes.size() == kCells) {
        cells = {1, 2, 3, 4, 5};
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const luckydraw::PrizeCell& prize = w_->prizes[static_cast<std::size_t>(cells[k]) - 1];
        prize.node->setVisible(true);
        luckydraw::paintPrize(prize, prizes[k]);
        luckydraw::bob(prize.node);
    }
}

// Price and purchase depend on the count alone; the extras are ignored, and the claimer does the
// work for the row being claimed.
PurchaseQuote LuckyDrawActivityMainUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return claimer_.calPrice(count);
}

void LuckyDrawActivityMainUI::purchase(std::int64_t count, const PurchaseExtras&) {
    claimer_.purchase(count);
}

// Passes the window along as host together with the chosen result, so the claimer can go on with
// the claim on its behalf.
void LuckyDrawActivityMainUI::choiseResult(const evt::SEVEN_CHOISERESULT& result) {
    claimer_.choiseResult(result.key, result.chosen, host());
}

bool LuckyDrawActivityMainUI::drawPageShown() const {
    return w_->drawPanel->isVisible();
}

bool LuckyDrawActivityMainUI::drawButtonsEnabled() const {
    return w_->get1->isTouchEnabled() && w_->get5->isTouchEnabled();
}

bool LuckyDrawActivityMainUI::helpShown() const {
    return w_->help->isVisible() && w_->back->isVisible();
}

std::string LuckyDrawActivityMainUI::itemCountText() const {
    return w_->useItem->getString();
}

// Returns cell numbers from 1, so a single draw gives just 3.
std::vector<int> LuckyDrawActivityMainUI::shownPrizeCells() const {
    std::vector<int> shown;
    for (int i = 0; i < kCells; ++i) {
        if (w_->prizes[static_cast<std::size_t>(i)].node->isVisible()) {
            shown.push_back(i + 1);
        }
    }
    return shown;
}

bool LuckyDrawActivityMainUI::drawAnimationShown() const {
    return w_->animationNode->isVisible();
}
