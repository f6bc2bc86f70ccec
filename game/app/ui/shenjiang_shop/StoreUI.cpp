/*
 * Runs the store window and its three tabs: recruitment pools, item store and VIP gifts.
 * `selectTab` switches the views and `requestData` asks the server for the current tab; the
 * replies land in `ShopMgr`, and the events that follow make `drawEntries` or `reloadGoods` draw
 * from there. Both tables use this window as their delegate and are told apart by `goods_.shows`.
 * Item purchases go through the shared purchase dialog, priced by `StoreHost`, while gifts are
 * sent directly and finished in `onGiftBought`. A recruiting flag outside the window blocks the
 * pool entries while it is set.
 */
#include "app/ui/shenjiang_shop/StoreUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/HeroStorePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ShopTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/shop/ShopGoldNotEnoughUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shenjiang_shop/ShenjiangShopEvents.h"
#include "app/ui/shenjiang_shop/ShenjiangShopWindowIds.h"
#include "app/ui/shenjiang_shop/ShopMgr.h"
#include "app/ui/shenjiang_shop/ShopShared.h"

#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(StoreUI);
// The guide names an entry by its 1-based number, passed on to `getBtn`, which returns null while
// that entry is not in the list.
HG_REGISTER_GUIDE_TARGET(StoreUI, eUI::UI_STORE, "getBtn", [](StoreUI& store, const GuideTargetArgs& args) {
    return store.getBtn(static_cast<int>(args.integer(0)));
});

namespace {

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kShort{200, 0, 0};
constexpr const char* kFinger = "effect_guild_finger";
// The order fixes the index used in `entryTemplates_`, `entries_` and `addEntries`. The first
// three also match pool positions 1 to 3 of `ShopMgr::pool`; the last one has no pool record
// behind it.
constexpr std::array<const char*, 4> kEntryNames{"Panel_good", "Panel_premium", "Panel_faction",
                                                 "Panel_twenty"};

// Entry button, title and tips images of the faction pool by its camp.
struct CampImages {
    const char* button;
    const char* title;
    const char* tips;
};
// Camps 2, 3 and 4 have pictures of their own. Every other value, 1 included, takes the default
// set, so an unknown camp still draws a complete entry.
CampImages campImages(std::int64_t camp) {
    switch (camp) {
        case 2:
            return {"shop/xiee1.png", "shop/xieejitan.png", "shop/xieesong.png"};
        case 3:
            return {"shop/shouzus.png", "shop/shouzujitan.png", "shop/shouzusong.png"};
        case 4:
            return {"shop/zhonglis.png", "shop/zhonglijitan.png", "shop/zhonglisong.png"};
        default:
            return {"shop/shanliang1.png", "shop/shanliangjitan.png", "shop/shanliangsong.png"};
    }
}

double diamonds() {
    return PlayerData::get().getNewUnBind();
}

using shopShared::held;

// The pack, its level, prices and describe of a `viptimes` row; none without one.
struct GiftRow {
    std::int64_t vipenc = 0;
    std::int64_t viplvl = 0;
    std::int64_t price = 0;
    // An amount to pay, unlike `storedata.priceoff`, which is a factor; `price` is the full price
    // shown beside it.
    std::int64_t priceoff = 0;
};
std::optional<GiftRow> giftRow(std::int64_t level) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", level);
    if (row == nullptr || !row->is_object()) {
        return std::nullopt;
    }
    // A missing or non-numeric column reads 0, so the `vipenc` test below catches an absent pack
    // as well as an explicit 0.
    const auto number = [&](const char* key) {
        const auto found = row->find(key);
        return found != row->end() && found->is_number() ? found->get<std::int64_t>() : 0;
    };
    if (number("vipenc") == 0) {
        engine::log::error("viptimes {}: no gift pack (vipenc); the gift is not shown", level);
        return std::nullopt;
    }
    return GiftRow{number("vipenc"), number("viplvl"), number("price"), number("priceoff")};
}

// Kept in a function instead of a window member, so the flag holds whether or not a store window
// exists.
bool& recruiting() {
    static bool flag = false;
    return flag;
}

// The VIP level whose gift the window last showed, kept across showings.
std::int64_t& giftVipShown() {
    static std::int64_t level = -1;
    return level;
}

// Entry n - 1 is the price of the n-th purchase. No value means the item has no ladder and sells
// at its flat price. The first entry that is not a number cuts the ladder short, since skipping it
// would shift every later price by one: 50, 60, "x", 80 yields only 50 and 60.
std::optional<std::vector<double>> ladderOf(std::int64_t defineid) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("storeitemprice", defineid);
    if (row == nullptr || !row->is_array() || row->empty()) {
        return std::nullopt;
    }
    std::vector<double> prices;
    for (const gamedata::Json& entry : *row) {
        if (!entry.is_number()) {
            engine::log::error("storeitemprice {}: an entry is not a number; the ladder ends there",
                               defineid);
            break;
        }
        prices.push_back(entry.get<double>());
    }
    return prices;
}

class StoreHost final : public PurchaseHost {
  public:
    PurchaseQuote calPrice(std::int64_t count, const PurchaseExtras& extras) override {
        // The extras must hold a `StoreItem`, which is what `purchaseArgs` packs; `purchase` reads
        // them the same way.
        const StoreItem& item = extras.as<StoreItem>();
        // With a limit of 10 and 7 purchases left, three are used up, so pricing starts at
        // purchase 10 - 7 + 1 = 4, the ladder's index 3.
        const StoreUI::PurchaseNumber answer =
            StoreUI::calPurchaseNumber(item, item.defineid, count, item.total - item.buytimes + 1);
        // The quote can hold fewer pieces than the dialog asked for, because the count is cut to
        // what the balance and the ladder allow. Its one total matches the single cost listed by
        // `purchaseArgs`.
        PurchaseQuote quote;
        quote.count = answer.count;
        quote.totals = {static_cast<double>(answer.total)};
        return quote;
    }

    void purchase(std::int64_t count, const PurchaseExtras& extras) override {
        const StoreItem& item = extras.as<StoreItem>();
        // A quote of 0 pieces must not become a request. The count is tested first, so the bag
        // check only runs with a positive number.
        if (count <= 0 || GlobalFun::bagIsFullByRewardType(item.defineid, item.type, count)) {
            return;
        }
        CSStoreBuyGoods(item.id, count);
    }
};

}  // namespace

// One host serves every purchase, because it keeps nothing between calls: the goods being bought
// travels in the extras.
PurchaseHost::Ptr StoreUI::purchaseHost() {
    static const PurchaseHost::Ptr host = std::make_shared<StoreHost>();
    return host;
}

// While the flag is set, `openPool` and the faction entry ignore taps. It is static, so code
// without a store window can set it.
void StoreUI::setIsZhaoJiang(bool flag) {
    recruiting() = flag;
}

bool StoreUI::isZhaoJiang() {
    return recruiting();
}

// Gathers the live inputs, namely the price ladder, the store's discount and the player's balance,
// and leaves the arithmetic to `priceRule`, which depends on its arguments alone.
StoreUI::PurchaseNumber StoreUI::calPurchaseNumber(const StoreItem& entry, std::int64_t defineid,
                                                   std::int64_t wanted, std::int64_t first) {
    return priceRule(ladderOf(defineid), static_cast<double>(entry.price), ShopMgr::get().storedata.priceoff,
                     PlayerData::get().getNewUnBind(), wanted, first);
}

// Finds how many of the wanted pieces can be paid for, starting at purchase number `first`, and
// their total. Take a ladder of 50, 60, 80 with factor 0.5, 60 diamonds, 5 wanted and first 2: the
// budget is 60 / 0.5 = 120, purchase 2 brings the sum to 60, purchase 3 would bring it to 140 and
// stops the loop, so the answer is 1 piece for 30.
StoreUI::PurchaseNumber StoreUI::priceRule(const std::optional<std::vector<double>>& ladder, double flatPrice,
                                           double priceoff, double diamonds, std::int64_t wanted,
                                           std::int64_t first) {
    PurchaseNumber answer;
    if (wanted <= 0) {
        return answer;
    }
    if (ladder) {
        // A store without a discount reads 0 for it; that is no discount, not a free store.
        const double factor = priceoff > 0 ? priceoff : 1;
        // Dividing the balance once lets the loop compare undiscounted prices, and the factor is
        // applied to the whole sum at the end, so rounding happens once and not per piece.
        const double budget = diamonds / factor;
        double sum = 0;
        // `first` is raised to at least 1, since the ladder is read at number - 1. The ladder's
        // length also limits the count: with three entries and first 3, at most one piece can be
        // bought however many are wanted.
        for (std::int64_t number = std::max<std::int64_t>(first, 1);
             answer.count < wanted && number <= static_cast<std::int64_t>(ladder->size()); ++number) {
            const double next = (*ladder)[static_cast<std::size_t>(number - 1)];
            if (sum + next > budget) {
                break;
            }
            sum += next;
            ++answer.count;
        }
        answer.total = engine::floorWhole(sum * factor);
        return answer;
    }
    // Also keeps the division below from running with 0. The answer stays at its defaults, and
    // `StoreHost::purchase` sends nothing for a count of 0.
    if (flatPrice <= 0) {
        engine::log::error("store goods with price {}: nothing can be priced", flatPrice);
        return answer;
    }
    // With 100 diamonds, a price of 30 and 5 wanted, floor(100 / 30) = 3 pieces are offered for
    // 90. The flat price is used as given, without `priceoff`.
    answer.count = std::min<std::int64_t>(engine::floorWhole(diamonds / flatPrice), wanted);
    answer.total = engine::floorWhole(static_cast<double>(answer.count) * flatPrice);
    return answer;
}

// Packs one goods for the purchase dialog: the record to display, the host that prices and buys,
// and the goods itself as extras for that host. The ladder flag only tells whether a price row
// exists; the prices are read later in `calPurchaseNumber`.
ShopPurchaseUI::Args StoreUI::purchaseArgs(const StoreItem& entry) {
    const bool ladder = gamedata::loader().getConfigByID("storeitemprice", entry.defineid) != nullptr;
    const PurchaseRecord record = ShopPurchaseUI::makeData(
        entry.type, entry.defineid, std::vector<PurchaseCost>{PurchaseCost{RewardType::liquan}},
        entry.buytimes, std::nullopt, entry.defineid == 40064 ? 10000 : 1, ladder,
        ShopMgr::get().storedata.priceoff);
    return ShopPurchaseUI::Args{.host = purchaseHost(), .record = record, .extras = PurchaseExtras(entry)};
}

// Lists the unbought gift levels from 0 up to two above the player's own, capped at the top level.
// VIP 3 with a top of 15 and gifts 0 and 2 bought gives 1, 3, 4, 5. The two higher ones are only
// on display: `buyGift` turns them down until the level is reached.
std::vector<std::int64_t> StoreUI::giftLevels(std::int64_t vip, std::int64_t topLevel,
                                              const std::vector<std::int64_t>& bought) {
    std::vector<std::int64_t> levels;
    for (std::int64_t level = 0; level <= std::min(vip + 2, topLevel); ++level) {
        if (std::find(bought.begin(), bought.end(), level) == bought.end()) {
            levels.push_back(level);
        }
    }
    return levels;
}

// Only the red point is required of an entry. The four layouts carry different parts, so the rest
// is optional and `drawEntries` tests each handle before using it.
StoreUI::Entry StoreUI::bindEntry(const engine::Node::Ptr& node, const char* name) {
    WidgetBinder binder = binderFor(*node, std::string(kLayout) + " " + name);
    return Entry{
        .node = node,
        .red = binder.ref<engine::Node>("//Image_red"),
        .countdown = binder.maybeRef<engine::ui::Text>("//Text_cd"),
        .price = binder.maybeRef<engine::ui::Text>("//Text_price"),
        .priceIcon = binder.maybeRef<engine::ui::ImageView>("//Image_price"),
        .free = binder.maybeRef<engine::Node>("//Text_free"),
        .discount = binder.maybeRef<engine::Node>("//Image_discount"),
        .first = binder.maybeRef<engine::Node>("//Image_first"),
        .left = binder.maybeRef<engine::ui::Text>("//Text_left"),
        .button = binder.maybeRef<engine::ui::ImageView>("//Image_entry"),
        .title = binder.maybeRef<engine::ui::ImageView>("//Image_title"),
        .tips = binder.maybeRef<engine::ui::ImageView>("//Image_tips"),
    };
}

void StoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto tabPart = [&binder](std::size_t index, const char* part) -> engine::Node& {
        return binder.ref<engine::Node>("//Button_tab" + std::to_string(index + 1) + part);
    };
    const std::array<const char*, 3> viewNames{"//Panel_zhaojiang", "//Panel_items", "//Panel_gifts"};
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
        .tickets = binder.ref<engine::Node>("//Panel_tickets"),
        .pools = binder.ref<engine::ui::ListView>("//ListView_pools"),
        .views = refsOf<engine::Node, 3>(
            [&](std::size_t index) -> engine::Node& { return binder.ref<engine::Node>(viewNames[index]); }),
        .checked = refsOf<engine::Node, 3>(
            [&](std::size_t index) -> engine::Node& { return tabPart(index, "/Image_check"); }),
        .unchecked = refsOf<engine::Node, 3>(
            [&](std::size_t index) -> engine::Node& { return tabPart(index, "/Image_uncheck"); }),
        .ticketCounts = refsOf<engine::ui::Text, 3>([&binder](std::size_t index) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_ticket" + std::to_string(index + 1));
        }),
        .ticketIcons =
            refsOf<engine::ui::ImageView, 3>([&binder](std::size_t index) -> engine::ui::ImageView& {
                return binder.ref<engine::ui::ImageView>("//Image_ticket" + std::to_string(index + 1));
            }),
        .tabRed = {},
    };
    for (std::size_t index = 0; index < 3; ++index) {
        const std::string button = "//Button_tab" + std::to_string(index + 1);
        const int tab = static_cast<int>(index) + 1;
        binder.onClick(button, [this, tab] {
            // Tapping the tab already open sends no new request.
            if (tab == tab_) {
                return;
            }
            // A tap by hand cancels a jump still waiting for its goods, so the next item store
            // reply does not scroll the list. `selectTab` has to come before `requestData`, which
            // reads the tab it sets.
            jump_.reset();
            selectTab(tab);
            requestData();
        });
        if (engine::Node* red = binder.maybe<engine::Node>(button + "/Image_red")) {
            widgets_->tabRed[index] = *red;
        }
    }
    binder.need<engine::Node>("//Button_tab3")->setVisible(!Config::get().IOSTISHEN);
    // Dark until a `SHOP_TOPREDSTATE` for tab 3 lights it.
    if (widgets_->tabRed[2]) {
        (*widgets_->tabRed[2])->setVisible(false);
    }
    binder.onClick("//Button_charge", [this] { showUI(eUI::UI_CHARGE); });

    // The models are cloned before the list is emptied, because that drops the layout's own items.
    // `addEntries` clones these templates in turn, so it can only run after this loop.
    for (std::size_t index = 0; index < kEntryNames.size(); ++index) {
        engine::Node* model = binder.need<engine::Node>(std::string("//") + kEntryNames[index]);
        entryTemplates_[index] = model->clone();
    }
    // The templates are the layout's items; the list holds only the entries added below.
    widgets_->pools->removeAllItems();
    addEntries();

    goods_.create(binder.ref<engine::Node>("//Panel_cell"), binder.ref<engine::ui::Layout>("//Panel_list"),
                  *this);
    giftTable_.create(binder.ref<engine::Node>("//Panel_gift"),
                      binder.ref<engine::ui::Layout>("//Panel_giftlist"), *this);

    registEvent(EVT::OPEN_STORE, EventHandler([this](const EventArgs&) { reloadGoods(); }), this);
    registEvent(EVT::OPEN_ZHAOJIANG, EventHandler([this](const EventArgs&) { drawEntries(); }), this);
    // One changed goods redraws its own cell, found by store id, and leaves the scroll position
    // and the other cells alone.
    registEvent([this](const evt::REFRESH_STOREONE& changed) {
        const auto& items = ShopMgr::get().storedata.item;
        for (std::size_t index = 0; index < items.size(); ++index) {
            if (items[index].id == changed.id) {
                goods_.view()->updateCellAtIndex(index);
            }
        }
    });
    registEvent(EVT::SHOP_GIFTBUYOK, EventHandler([this](const EventArgs&) { onGiftBought(); }), this);
    registEvent([this](const evt::SHOP_CHOISEPAGE& choice) {
        choisePage(choice.page, choice.cellAnimation.value_or(true), choice.position.value_or(1));
    });
    registEvent([this](const evt::SHOP_TOPREDSTATE& state) {
        // Only tabs 1 and 3 take a red point from this event; other numbers are dropped before
        // they are used as an index.
        if (state.tab != 1 && state.tab != 3) {
            return;
        }
        if (const auto& red = widgets_->tabRed[static_cast<std::size_t>(state.tab) - 1]) {
            (*red)->setVisible(state.on);
        }
    });
    // The VIP level can rise while the window is open. The twenty-draw entry is then added once,
    // and the gifts are rebuilt only if the level differs from the one last shown, so other player
    // updates leave the gift list as it is.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) {
                    if (!twentyAdded_ && PlayerData::get().getVipLevel() >= kTwentyVip) {
                        addEntries();
                        drawEntries();
                    }
                    if (lastGiftVip() != PlayerData::get().getVipLevel()) {
                        rebuildGifts();
                    }
                }),
                this);
    widgets_->pools->scheduleUpdate([this](double dt) { heartbeat(dt); });
    // The pools are requested with the waiting layer up. The `drawEntries` after it shows records
    // already held from earlier, and does nothing if there are none; the reply redraws through
    // `OPEN_ZHAOJIANG`.
    selectTab(1);
    sendOpenStoreAwaitingPools();
    drawEntries();
}

void StoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
    // Tickets and gifts depend on the bag, the VIP level and the bought list, which may have
    // changed since the window was last shown.
    drawTickets();
    rebuildGifts();
}

// Switches the display only and sends nothing; callers follow up with `requestData`. The number is
// clamped, so 0 opens tab 1 and 7 opens tab 3, and exactly one view stays visible.
void StoreUI::selectTab(int tab) {
    tab_ = std::clamp(tab, 1, 3);
    for (std::size_t index = 0; index < 3; ++index) {
        const bool current = static_cast<int>(index) + 1 == tab_;
        widgets_->views[index]->setVisible(current);
        widgets_->checked[index]->setVisible(current);
        widgets_->unchecked[index]->setVisible(!current);
    }
    widgets_->tickets->setVisible(tab_ == 1);
    if (tab_ == 1) {
        widgets_->pools->jumpToTop();
    } else if (tab_ == 3) {
        // Rebuilding drops the packs bought since the last build, which `onGiftBought` leaves in
        // the list.
        rebuildGifts();
    }
}

// The gift tab asks for nothing, because its list comes from config and the bought levels
// `ShopMgr` already holds.
void StoreUI::requestData() {
    if (tab_ == 1) {
        sendOpenStore(0);
    } else if (tab_ == 2) {
        sendOpenStore(1);
    }
}

// Opens a tab for another feature and, on the item tab, remembers which goods to scroll to. The
// list is only known once the reply comes, so the jump waits in `jump_` until `reloadGoods` uses
// it. Positions count from 1 and lower values are raised to 1.
void StoreUI::choisePage(int tab, bool animate, std::int64_t position) {
    jump_ = std::make_pair(animate, std::max<std::int64_t>(position, 1));
    selectTab(tab);
    requestData();
    // The other tabs have no goods list, and a jump kept here would fire on some later visit to
    // the item tab.
    if (tab_ != 2) {
        jump_.reset();
    }
}

// Entries count from 1 to 4. The faction and twenty-draw entries may not have been added yet, so a
// number in range can also give null.
engine::Node* StoreUI::getBtn(int n) const {
    if (n < 1 || n > 4 || !entries_[static_cast<std::size_t>(n) - 1]) {
        return nullptr;
    }
    return entries_[static_cast<std::size_t>(n) - 1]->node.get();
}

// Adds the entries that are due and not yet in the list, so it can be called again when the
// player's level changes. An entry keeps its fixed index in `entries_` whatever its place in the
// list, which is why the drawing code never looks at list positions.
void StoreUI::addEntries() {
    const auto push = [this](std::size_t index) {
        const engine::Node::Ptr node = entryTemplates_[index]->clone();
        widgets_->pools->pushBackCustomItem(node);
        entries_[index] = bindEntry(node, kEntryNames[index]);
        // The 0 at index 2 is never used: the faction entry opens its own window and does not go
        // through `openPool`.
        static constexpr std::array<int, 4> kPools{PoolType::LiangPin, PoolType::JiPin, 0, PoolType::Times20};
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(node.get())) {
            if (index == 2) {
                GlobalFun::minMoveClick(widget, [this](engine::ui::Widget*) {
                    if (!StoreUI::isZhaoJiang()) {
                        showUI(eUI::UI_ShenYu);
                    }
                });
            } else {
                const int pool = kPools[index];
                GlobalFun::minMoveClick(widget, [this, pool](engine::ui::Widget*) { openPool(pool); });
            }
        }
        if (index == 2) {
            WidgetBinder binder = binderFor(*node, std::string(kLayout) + " faction");
            if (auto* turn = binder.maybe<engine::ui::Widget>("//Button_turn")) {
                binder.onClick("//Button_turn", [this] { showUI(eUI::UI_TimeTurningUI); });
                (void)turn;
            }
        }
    };
    bool added = false;
    if (!entries_[0]) {
        // The spacer goes last: it is taken out and put back behind any entry added later.
        push(0);
        push(1);
        // The first two stay hidden until `drawEntries` finds their pool records, so no layout
        // placeholder values are seen.
        entries_[0]->node->setVisible(false);
        entries_[1]->node->setVisible(false);
    }
    if (!factionAdded_ && GlobalFun::funcIsOpen(kFactionFunction)) {
        push(2);
        factionAdded_ = true;
        added = true;
    }
    if (!twentyAdded_ && PlayerData::get().getVipLevel() >= kTwentyVip) {
        push(3);
        twentyAdded_ = true;
        added = true;
    }
    // When nothing was added the spacer is already last and stays. Otherwise the old one is
    // removed first, or it would leave a gap in the middle of the list.
    if (added) {
        if (spacer_) {
            spacer_->removeFromParent();
        }
        spacer_ = engine::ui::Layout::create();
        spacer_->setContentSize({widgets_->pools->getContentSize().width, kSpacer});
        widgets_->pools->pushBackCustomItem(spacer_);
    }
}

// Redraws every entry from the pool records and then the ticket row and the store's red state,
// which rest on the same data. Before the first records arrive it leaves everything as it is.
void StoreUI::drawEntries() {
    const auto& data = ShopMgr::get().zhaojiangdata;
    if (!data) {
        return;
    }
    ShopMgr& shop = ShopMgr::get();
    // A price equal to the balance is affordable and stays white; only a higher one turns red.
    const auto priceColour = [](std::int64_t price) {
        return static_cast<double>(price) <= diamonds() ? kWhite : kShort;
    };
    if (const pkt::XBBaseInfo* good = shop.pool(1); good != nullptr && entries_[0]) {
        entries_[0]->node->setVisible(true);
        // Lit when a token is held, or when a free draw is ready: draws used are below the maximum
        // and no countdown runs. With 2 of 5 used and cd 0 it is lit; with cd 30 and no token it
        // is dark.
        entries_[0]->red->setVisible(held(good->itemid) > 0 ||
                                     (good->curcnt < good->maxcnt && good->cd == 0));
    }
    if (const pkt::XBBaseInfo* premium = shop.pool(2); premium != nullptr && entries_[1]) {
        Entry& entry = *entries_[1];
        entry.node->setVisible(true);
        // A countdown above 0 means the free draw is not ready, so the price and the remaining
        // time are shown. At 0 both give way to the free label.
        const bool waiting = premium->cd > 0;
        const bool ticket = held(premium->itemid) > 0;
        if (entry.countdown) {
            (*entry.countdown)->setVisible(waiting);
            (*entry.countdown)->setString(gettimestr(premium->cd));
        }
        if (entry.price && entry.priceIcon) {
            (*entry.price)->setVisible(waiting);
            (*entry.priceIcon)->setVisible(waiting);
            // A held ticket takes the place of the diamond price: the icon becomes the ticket's
            // and the price reads 1, in white because it can be paid.
            if (ticket) {
                (*entry.priceIcon)->loadTexture(GlobalFun::getCommodityIconName(premium->itemid).icon);
                (*entry.price)->setString("1");
                (*entry.price)->setColor(kWhite);
            } else {
                (*entry.priceIcon)->loadTexture(GlobalFun::getMoneyTypeMiniIcon(RewardType::liquan, 0));
                (*entry.price)->setString(std::to_string(premium->num1));
                (*entry.price)->setColor(priceColour(premium->num1));
            }
        }
        if (entry.free) {
            (*entry.free)->setVisible(!waiting);
        }
        entry.red->setVisible(!waiting || ticket);
        if (entry.discount) {
            (*entry.discount)->setVisible(data->priceoff > 0);
        }
        if (entry.first) {
            (*entry.first)->setVisible(data->totaltime < 2);
        }
    }
    const pkt::XBBaseInfo* faction = shop.pool(3);
    // The entry exists only once its function has opened, and even then it is hidden while the
    // server sends no faction pool.
    if (entries_[2]) {
        Entry& entry = *entries_[2];
        entry.node->setVisible(faction != nullptr);
        if (faction != nullptr) {
            if (entry.price) {
                (*entry.price)->setString(std::to_string(faction->num1));
                (*entry.price)->setColor(priceColour(faction->num1));
            }
            if (entry.countdown) {
                (*entry.countdown)->setString(gettimestr(faction->cd));
            }
            if (entry.left) {
                (*entry.left)
                    ->setString("剩余次数" + std::to_string(static_cast<int>(faction->maxcnt) -
                                                            static_cast<int>(faction->curcnt)));
            }
            entry.red->setVisible(shop.updateShenYuRedPoint());
            // In this record `pooltype` carries the camp, which picks the three pictures.
            const CampImages images = campImages(faction->pooltype);
            if (entry.button) {
                (*entry.button)->loadTexture(images.button);
            }
            if (entry.title) {
                (*entry.title)->loadTexture(images.title);
            }
            if (entry.tips) {
                (*entry.tips)->loadTexture(images.tips);
            }
        }
    }
    // The price of twenty draws sits in the base info itself, so this entry draws without a pool
    // record of its own.
    if (entries_[3] && entries_[3]->price) {
        (*entries_[3]->price)->setString(std::to_string(data->num20));
        (*entries_[3]->price)->setColor(priceColour(data->num20));
    }
    drawTickets();
    shop.updateStoreRedState();
}

void StoreUI::drawTickets() {
    const auto& data = ShopMgr::get().zhaojiangdata;
    if (!data) {
        return;
    }
    ShopMgr& shop = ShopMgr::get();
    // The first two items are named by the pool records and the third is fixed. A missing record
    // gives item 0, whose counter then shows a red 0 and keeps its present picture.
    const std::array<std::int64_t, 3> items{shop.pool(1) != nullptr ? shop.pool(1)->itemid : 0,
                                            shop.pool(2) != nullptr ? shop.pool(2)->itemid : 0, ITEM_ID_LSJ};
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::int64_t count = items[index] != 0 ? held(items[index]) : 0;
        // Each counter shows the picture of the token it counts, which the pools name.
        if (items[index] != 0) {
            widgets_->ticketIcons[index]->loadTexture(GlobalFun::getCommodityIconName(items[index]).icon);
        }
        widgets_->ticketCounts[index]->setString(std::to_string(count));
        widgets_->ticketCounts[index]->setColor(count > 0 ? kWhite : kShort);
    }
}

// Opens the recruitment window on the given pool unless a recruitment is running or the hero store
// is full. The window is shown before the event goes out, so that it exists to receive the pool
// type; the guide step is ended last, and only when the window really opened.
void StoreUI::openPool(int poolType) {
    if (isZhaoJiang()) {
        return;
    }
    if (InventoryData::get().HeroStoreFull()) {
        return;
    }
    showUI(eUI::UI_ZhaoJiang);
    EventManager::sendEvent(evt::OPEN_ZHAOJINAGDETAIL{poolType});
    guide::touchEnd(eUI::UI_STORE);
}

// Called with each frame's time, it acts once more than a second has gathered and then counts
// again from 0.
void StoreUI::heartbeat(double dt) {
    beat_ += dt;
    if (beat_ <= 1) {
        return;
    }
    beat_ = 0;
    if (!ShopMgr::get().zhaojiangdata) {
        return;
    }
    bool reached = false;
    for (int position = 1; position <= 3; ++position) {
        // The pointer leads into the shared records, so a later `drawEntries` shows the same
        // remaining time as the label set here.
        pkt::XBBaseInfo* record = ShopMgr::get().pool(position);
        // A countdown already at 0 is passed over, so it neither drops further nor triggers
        // another request.
        if (record == nullptr || record->cd == 0) {
            continue;
        }
        record->cd -= 1;
        const auto& entry = entries_[static_cast<std::size_t>(position) - 1];
        if (entry && entry->countdown) {
            (*entry->countdown)->setString(gettimestr(record->cd));
        }
        reached = reached || record->cd == 0;
    }
    // However many countdowns end on the same beat, one request follows, a second later. The
    // window may be closed by then, hence the weak reference. `requestData` asks for whichever tab
    // is open at that moment.
    if (reached) {
        std::weak_ptr<GameUI> weak = weak_from_this();
        widgets_->pools->scheduleOnce(
            [weak] {
                if (const auto self = std::dynamic_pointer_cast<StoreUI>(weak.lock())) {
                    self->requestData();
                }
            },
            1);
    }
}

// Reloads the goods after a store reply and carries out a waiting jump. The jump is copied and
// cleared first, so it happens once. Position 5 becomes index 4; a position past the end of the
// new list is dropped without scrolling.
void StoreUI::reloadGoods() {
    engine::ui::TableView* table = goods_.view();
    table->reloadData();
    if (jump_) {
        const auto [animate, position] = *jump_;
        jump_.reset();
        const auto index = static_cast<std::size_t>(position - 1);
        if (index < ShopMgr::get().storedata.item.size()) {
            // The jump may itself report a scroll, and `scrollViewDidScroll` would take that for
            // the player's hand and remove the finger. The flag covers just this call.
            placingFinger_ = true;
            table->jumpToCellIndex(index);
            placingFinger_ = false;
            (void)animate;
            // The finger points at the target's buy button once.
            if (finger_ != nullptr) {
                finger_->removeFromParent();
                finger_ = nullptr;
            }
            // The finger is only placed if the table has a cell at that index after the jump and
            // the cell has a buy button.
            if (engine::ui::TableViewCell* cell = table->cellAtIndex(index)) {
                if (engine::Node* buy =
                        binderFor(*cell->getChildren().front(), std::string(kLayout) + " goods")
                            .maybe<engine::Node>("Button_buy")) {
                    if (engine::Armature::Ptr effect = GlobalFun::createUiEffect(kFinger)) {
                        finger_ = effect;
                        buy->addChild(effect);
                    }
                }
            }
        }
    }
}

std::optional<std::size_t> StoreUI::numberOfCellsInTableView(engine::ui::TableView* table) {
    // Any table other than the goods table is taken to be the gift table, here and in the two
    // methods below, so a third table would need its own case in all of them.
    return StoreListParts::StoreTable::cellCount(goods_.shows(table) ? ShopMgr::get().storedata.item.size()
                                                                     : gifts_.size());
}

std::optional<engine::Size> StoreUI::cellSizeForTable(engine::ui::TableView* table, std::size_t index) {
    return goods_.shows(table) ? goods_.cellSize(index, ShopMgr::get().storedata.item.size())
                               : giftTable_.cellSize(index, gifts_.size());
}

// Hands the table helper two steps for a cell: binding its widgets to a handle struct and filling
// that struct for a row. A false from the fill step means the row's config is missing and nothing
// was drawn.
engine::ui::TableViewCell::Ptr StoreUI::tableCellAtIndex(engine::ui::TableView* table, std::size_t index) {
    if (goods_.shows(table)) {
        return goods_.cellAt<GoodsCell>(
            *this, std::string(kLayout) + " goods", index, ShopMgr::get().storedata.item.size(),
            &StoreUI::bindGoods,
            [this](const GoodsCell& cell, std::size_t row) { return drawGoods(cell, row); });
    }
    return giftTable_.cellAt<GiftCell>(
        *this, std::string(kLayout) + " gift", index, gifts_.size(), &StoreUI::bindGift,
        [this](const GiftCell& cell, std::size_t row) { return drawGift(cell, row); });
}

void StoreUI::scrollViewDidScroll(engine::ui::TableView* table) {
    // A scroll by the player dismisses the finger. Clearing the pointer along with the node
    // matters, since later code tests it before removing.
    if (goods_.shows(table) && finger_ != nullptr && !placingFinger_) {
        finger_->removeFromParent();
        finger_ = nullptr;
    }
}

std::shared_ptr<StoreUI::GoodsCell> StoreUI::bindGoods(WidgetBinder& binder) {
    return std::make_shared<GoodsCell>(GoodsCell{.name = binder.ref<engine::ui::Text>("//Text_name"),
                                                 .discount = binder.ref<engine::Node>("//Image_discount"),
                                                 .price = binder.ref<engine::ui::Text>("//Text_price"),
                                                 .describe = binder.ref<engine::ui::Text>("//Text_desc"),
                                                 .limit = binder.ref<engine::ui::Text>("//Text_limit"),
                                                 .icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
                                                 .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
                                                 .buy = binder.ref<engine::ui::Button>("//Button_buy")});
}

bool StoreUI::drawGoods(const GoodsCell& handles, std::size_t index) {
    const auto& items = ShopMgr::get().storedata.item;
    const StoreItem& entry = items[index];
    // This one goods is a hero, described by `partnerbase` under `heroinfo`; the rest come from
    // `commoditys` under `describe`.
    const bool hero = entry.defineid == 24531;
    const gamedata::Json* row =
        gamedata::loader().getConfigByID(hero ? "partnerbase" : "commoditys", entry.defineid);
    if (row == nullptr || !row->is_object()) {
        engine::log::error("store goods {}: no config row; not drawn", entry.defineid);
        return false;
    }
    const auto text = [&](const char* key) {
        const auto found = row->find(key);
        return found != row->end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const auto found = row->find("color");
    // A row without a numeric color counts as color 1.
    const std::int64_t color = found != row->end() && found->is_number() ? found->get<std::int64_t>() : 1;
    handles.name->setString(text("name"));
    handles.name->setColor(baseinfo::qualityColour(color));
    handles.name->enableOutline({0, 0, 0, 255});
    handles.discount->setVisible(ShopMgr::get().storedata.priceoff != 1);
    handles.price->setString(std::to_string(entry.price));
    handles.describe->setString(text(hero ? "heroinfo" : "describe"));
    // With 3 purchases left the limit text shows 3, with 0 it says sold out, and a negative count
    // means no limit and hides the label.
    handles.limit->setVisible(entry.buytimes >= 0);
    handles.limit->setString(entry.buytimes > 0 ? GlobalFun::getConsStr(kLimitText, entry.buytimes)
                                                : GlobalFun::getConsStr(kSoldOutText));
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry.type, entry.defineid);
    handles.icon->loadTexture(info.icon);
    GlobalFun::setFrameImg(handles.frame, info.color, std::nullopt);
    // The taps come long after this call, when `entry` may refer to a list that has been replaced,
    // so the info tap captures plain values. The buy tap captures the index, and `buyGoods` looks
    // the goods up afresh.
    const std::int64_t defineid = entry.defineid;
    const std::int64_t type = entry.type;
    handles.icon->setTouchEnabled(true);
    GlobalFun::minMoveClick(handles.icon, [defineid, type](engine::ui::Widget*) {
        const auto [id, showType] = GlobalFun::rewardType2ItemShowType(defineid, type);
        GlobalFun::showInfo(id, showType);
    });
    GlobalFun::minMoveClick(handles.buy, [this, index](engine::ui::Widget*) { buyGoods(index); });
    return true;
}

void StoreUI::buyGoods(std::size_t index) {
    if (finger_ != nullptr) {
        finger_->removeFromParent();
        finger_ = nullptr;
    }
    const auto& items = ShopMgr::get().storedata.item;
    // The list may have become shorter since the cell was drawn.
    if (index >= items.size()) {
        return;
    }
    const StoreItem& entry = items[index];
    if (entry.buytimes == 0) {
        GlobalFun::showTips(kSoldOutText);
        return;
    }
    // Tests the price of a single piece only, to send a player who cannot buy even one to the
    // shortage window. How many are affordable is worked out later by the dialog's host.
    if (diamonds() < static_cast<double>(entry.price)) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = "", .moneyType = RewardType::liquan});
        return;
    }
    showUI(eUI::UI_ShopPurchaseUI, purchaseArgs(entry));
}

// Returns a reference, so `rebuildGifts` can store the level through the same accessor that the
// `UPDATE_PRO` handler compares with.
std::int64_t& StoreUI::lastGiftVip() {
    return giftVipShown();
}

// Records the level first, so the next player update does not rebuild again for the same level.
// Without a bought list from the server, no gift counts as bought. The red state is refreshed at
// the end.
void StoreUI::rebuildGifts() {
    const std::int64_t vip = PlayerData::get().getVipLevel();
    lastGiftVip() = vip;
    const auto& bought = ShopMgr::get().buyVipList;
    gifts_ =
        giftLevels(vip, GlobaVar::kGlobalVar_MaxVipLevel(), bought ? *bought : std::vector<std::int64_t>{});
    // The list is computed even if the table does not exist yet; only the reload depends on it.
    if (giftTable_.created()) {
        giftTable_.view()->reloadData();
    }
    ShopMgr::get().updateStoreRedState();
}

std::shared_ptr<StoreUI::GiftCell> StoreUI::bindGift(WidgetBinder& binder) {
    auto handles =
        std::make_shared<GiftCell>(GiftCell{.icon = binder.ref<engine::ui::ImageView>("//Image_icon"),
                                            .frame = binder.ref<engine::ui::ImageView>("//Image_frame"),
                                            .name = binder.ref<engine::ui::Text>("//Text_name"),
                                            .condition = binder.ref<engine::ui::Text>("//Text_cond"),
                                            .describe = binder.ref<engine::ui::Text>("//Text_desc"),
                                            .price = binder.ref<engine::ui::Text>("//Text_price"),
                                            .fullPrice = binder.ref<engine::ui::Text>("//Text_full"),
                                            .buy = binder.ref<engine::ui::Button>("//Button_buy")});
    // Both decorations are optional and `drawGift` never touches them, so hiding them once at
    // binding is enough.
    if (engine::Node* recommend = binder.maybe<engine::Node>("//Image_recommend")) {
        recommend->setVisible(false);
    }
    if (engine::Node* off = binder.maybe<engine::Node>("//Text_discount")) {
        off->setVisible(false);
    }
    return handles;
}

bool StoreUI::drawGift(const GiftCell& handles, std::size_t index) {
    const std::optional<GiftRow> row = giftRow(gifts_[index]);
    if (!row) {
        return false;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getCommodityIconName(row->vipenc);
    handles.icon->loadTexture(info.icon);
    GlobalFun::setFrameImg(handles.frame, info.color, ItemShowType::nomalcom);
    handles.name->setString(info.name);
    handles.name->setColor(baseinfo::qualityColour(info.color));
    handles.name->enableOutline({0, 0, 0, 255});
    // Levels above `VIPGMFIRST` are shown as GM levels counted from it: `VIPGMFIRST` + 2 reads
    // GM2. The rest use the normal VIP text.
    handles.condition->setString(row->viplvl > gamedata::VIPGMFIRST
                                     ? "GM" + std::to_string(row->viplvl - gamedata::VIPGMFIRST) + "可购买"
                                     : GlobalFun::getConsStr(kGiftVipText, row->viplvl));
    const gamedata::Json* commodity = gamedata::loader().getConfigByID("commoditys", row->vipenc);
    // The empty iterator only fills the other branch. The same row checks are repeated below
    // before it is compared or read, so they must stay in step.
    const auto describe = commodity != nullptr && commodity->is_object() ? commodity->find("describe")
                                                                         : gamedata::Json::const_iterator{};
    handles.describe->setString(commodity != nullptr && commodity->is_object() &&
                                        describe != commodity->end() && describe->is_string()
                                    ? describe->get<std::string>()
                                    : std::string());
    handles.price->setString(std::to_string(row->priceoff));
    handles.fullPrice->setString(std::to_string(row->price));
    const auto& bought = ShopMgr::get().buyVipList;
    // `rebuildGifts` leaves bought levels out, so this is true for a pack bought since then: it
    // stays in its place with a disabled button.
    const bool done = bought && std::find(bought->begin(), bought->end(), gifts_[index]) != bought->end();
    handles.buy->setEnabled(!done);
    handles.buy->setBright(!done);
    const std::int64_t pack = row->vipenc;
    handles.icon->setTouchEnabled(true);
    GlobalFun::minMoveClick(handles.icon, [pack](engine::ui::Widget*) { GlobalFun::showPreview(pack); });
    GlobalFun::minMoveClick(handles.buy, [this, index](engine::ui::Widget*) { buyGift(index); });
    return true;
}

// Checks the VIP level before the balance, so a player short of both is told about the level.
// Unlike goods, a gift has no quantity dialog: passing the checks sends the request at once.
void StoreUI::buyGift(std::size_t index) {
    if (index >= gifts_.size()) {
        return;
    }
    const std::optional<GiftRow> row = giftRow(gifts_[index]);
    if (!row) {
        return;
    }
    if (PlayerData::get().getVipLevel() < row->viplvl) {
        GlobalFun::showTips(kGiftTooLowText);
        return;
    }
    if (diamonds() < static_cast<double>(row->priceoff)) {
        showUI(eUI::UI_ShopGoldNotEnough,
               ShopGoldNotEnoughUI::Args{.title = "", .moneyType = RewardType::liquan});
        return;
    }
    // The success event is handled without arguments, so the cell and the gift level are kept here
    // for `onGiftBought`, and set before the request leaves.
    buyingGift_ = std::make_pair(index, gifts_[index]);
    sendStoreBuyVipEvent(static_cast<int>(row->viplvl));
}

// Finishes a purchase begun in `buyGift` and ignores the event when none is pending. The values
// are copied before the pending purchase is cleared, so a repeated event shows no second award.
void StoreUI::onGiftBought() {
    if (!buyingGift_) {
        return;
    }
    const auto [index, level] = *buyingGift_;
    buyingGift_.reset();
    if (giftTable_.created()) {
        // Redraws the one cell and keeps the list in place. `drawGift` takes the button's state
        // from `buyVipList`, so the level has to be in that list before this event is sent.
        giftTable_.view()->updateCellAtIndex(index);
    }
    if (const std::optional<GiftRow> row = giftRow(level)) {
        showUI(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{.rewards = {CommonAwardTips::make(RewardType::commodity,
                                                                       static_cast<int>(row->vipenc), 1)}});
    }
    ShopMgr::get().updateStoreRedState();
}

// Both values live outside any window, so closing the store does not clear them; this hook returns
// them to their starting values when state is reset.
HG_REGISTER_STATE("StoreUI", [] {
    recruiting() = false;
    giftVipShown() = -1;
});
