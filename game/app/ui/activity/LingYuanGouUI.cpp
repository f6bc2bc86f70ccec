/*
 * Shows the four zero-price gifts as pages, with a button for each gift that turns to its page.
 * The window holds no purchase state: what is bought or unlocked is read from LingYuanGouDataPool
 * at each repaint, and the contents come from the table zerobuy. A buy press only sends the
 * request; the pool's UPDATE_ZEROBUY_SHOW event later repaints the pages and opens the reward
 * window. currentPage_ decides which mark is lit, so updatePageBtn has to follow each change of
 * it.
 */
#include "app/ui/activity/LingYuanGouUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/LingYuanGouDataPool.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(LingYuanGouUI);

namespace {

// The contents of gift i from `zerobuy`; a missing table or row is logged and shows nothing.
std::vector<RewardEntry> zeroBuyContents(int gift) {
    std::vector<RewardEntry> list;
    const gamedata::Json* row = nullptr;
    // An exception leaves row null, so a table that cannot be read also ends in the check below
    // and logs both messages.
    try {
        row = gamedata::GameDataLoader::get().getConfigByID("zerobuy", gift);
    } catch (const std::exception& error) {
        engine::log::error("zero-price gifts: the table zerobuy cannot be read: {}", error.what());
    }
    if (row == nullptr) {
        engine::log::error("zero-price gifts: zerobuy has no row {}", gift);
        return list;
    }
    // A row without an enclist array gives an empty page and logs nothing.
    const auto items = row->find("enclist");
    if (items == row->end() || !items->is_array()) {
        return list;
    }
    for (const gamedata::Json& one : *items) {
        // A field that is absent or not a number reads as 0, and the entry is still added.
        const auto number = [&one](const char* name) {
            const auto found = one.find(name);
            return found != one.end() && found->is_number() ? found->get<std::int64_t>() : 0;
        };
        list.push_back(CommonAwardTips::make(static_cast<int>(number("RewardType")),
                                             static_cast<int>(number("DefineID")), number("Count")));
    }
    return list;
}

}  // namespace

// The page index goes back to 0 here, which is gift 1.
void LingYuanGouUI::init(const UIArgs& args) {
    GameUI::init(args);
    currentPage_ = 0;
    registEvent(
        [this](const evt::UPDATE_ZEROBUY_SHOW& bought) { updateZeroBuyShow(bought.gift, bought.rewards); },
        this);
}

void LingYuanGouUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_top"),
        .pageView = binder.ref<engine::ui::PageView>("//PageView_gift"),
        .marks = refsOf<engine::Node, kGifts>([&binder](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Image_sel" + std::to_string(i + 1));
        }),
        .pages = refsOf<engine::Node, kGifts>([&binder](std::size_t i) -> engine::Node& {
            return binder.ref<engine::Node>("//Panel_page" + std::to_string(i + 1));
        }),
        .buttons = refsOf<engine::ui::Button, kGifts>([&](std::size_t i) -> engine::ui::Button& {
            // Widget names and gifts count from 1, the array from 0: i = 0 binds Button_1 to gift
            // 1. The number is captured by value because the handler outlives this call.
            const int gift = static_cast<int>(i) + 1;
            return binder.onClickRef<engine::ui::Button>("//Button_" + std::to_string(gift),
                                                         [this, gift] { pressGift(gift); });
        }),
    };
    // The layout's own item stays hidden and serves as the pattern. cell_ has to be set before
    // updatePages, which clones it for each reward and makes the copy visible.
    engine::Node* model = binder.need<engine::Node>("//Panel_item");
    model->setVisible(false);
    cell_ = model->clone();
    // With touch off, pages cannot be swiped, so a locked page can't be reached past the check in
    // pressGift.
    widgets_->pageView->setTouchEnabled(false);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(45); });
    binder.onClick("//Button_close", [this] { close(); });
    widgets_->pageView->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        currentPage_ = view->getCurrentPageIndex();
        updatePageBtn();
    });
    updatePages();
    updatePageBtn();
}

void LingYuanGouUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
}

// Rebuilds all four pages from the table and the pool; it runs from build and again after each
// successful purchase.
void LingYuanGouUI::updatePages() {
    const LingYuanGouDataPool& pool = LingYuanGouDataPool::get();
    for (int gift = 1; gift <= kGifts; ++gift) {
        engine::Node* one = widgets_->pages[static_cast<std::size_t>(gift - 1)];
        // The pages use the same widget names, so the search starts at the page itself and not at
        // the window.
        WidgetBinder binder(*this, *one, std::string(kLayout) + " page");
        auto* list = binder.need<engine::ui::ListView>("//ListView_items");
        // Without this, the repaint after a purchase would add the rewards a second time.
        list->removeAllItems();
        for (const RewardEntry& reward : zeroBuyContents(gift)) {
            engine::Node::Ptr item = cell_->clone();
            item->setVisible(true);
            WidgetBinder cellBinder(*this, *item, std::string(kLayout) + " item");
            DialogParts::paintReward({cellBinder.need<engine::ui::ImageView>("//Image_bg"),
                                      cellBinder.need<engine::ui::ImageView>("//Image_icon"),
                                      cellBinder.need<engine::ui::ImageView>("//Image_color")},
                                     cellBinder.need<engine::ui::Text>("//Text_count"), reward.type,
                                     reward.defineid, static_cast<double>(reward.count), false);
            list->pushBackCustomItem(item);
        }
        list->refreshView();
        // Exactly one of the buy button and Image_geted is visible on a page.
        const bool buyable = pool.getTypeIsOpen(gift);
        auto* buy = binder.onClick("//Button_recharge", [this, gift] { pressBuy(gift); });
        buy->setVisible(buyable);
        binder.need<engine::Node>("//Image_geted")->setVisible(!buyable);
    }
    updateButtonShowState();
}

// Dims the gifts that are still locked: with only gift 1 bought the level is 2, so buttons 1 and 2
// are bright. A press on a dim one is answered by pressGift.
void LingYuanGouUI::updateButtonShowState() {
    const int open = LingYuanGouDataPool::get().getOpenLevel();
    for (int gift = 1; gift <= kGifts; ++gift) {
        if (engine::ui::Button* button = giftButton(gift)) {
            button->setBright(gift <= open);
        }
    }
}

void LingYuanGouUI::pressGift(int gift) {
    // Indexed by gift - 1. The first text is empty because the level is at least 1, so gift 1 is
    // never refused. With only gift 1 bought, pressing gift 3 compares 3 with 2 and shows
    // kLocked[2], which names the pack to buy first.
    static const char* const kLocked[] = {"", "购买新手礼包后可开启", "购买进阶礼包后可开启",
                                          "购买至尊礼包后可开启"};
    if (gift <= LingYuanGouDataPool::get().getOpenLevel()) {
        widgets_->pageView->scrollToPage(gift - 1);
        // Set at once, so that the mark moves with the press and does not wait for the page view's
        // event.
        currentPage_ = gift - 1;
        updatePageBtn();
        return;
    }
    openWindow(eUI::UI_CommonUIShowTips, CommonUIShowTips::Args{.text = kLocked[gift - 1]});
}

// The result is not used: a press while another purchase is pending sends nothing and shows no
// tip.
void LingYuanGouUI::pressBuy(int gift) {
    send_CS_BuyZeroReward(gift);
}

void LingYuanGouUI::updatePageBtn() {
    for (int gift = 1; gift <= kGifts; ++gift) {
        widgets_->marks[static_cast<std::size_t>(gift - 1)]->setVisible(currentPage_ == gift - 1);
    }
}

// The gift number is not needed, because the pool has already marked it bought and all pages are
// repainted. That repaint also brightens the button of the gift just unlocked.
void LingYuanGouUI::updateZeroBuyShow(int, const std::vector<pkt::OneReward>& rewards) {
    updatePages();
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = CommonAwardTips::fromWire(rewards)});
}

namespace {

void loadLingYuanGouUI() {
    // Loading the pool's module registers the packet handlers that feed this window.
    ModuleRegistry::require("app/ui/activity/LingYuanGouDataPool");
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/LingYuanGouUI", loadLingYuanGouUI);
