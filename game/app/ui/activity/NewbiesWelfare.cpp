/*
 * Sells a new character the day's products and keeps count of what has been bought. The table is
 * read on entering the main scene and the server's message supplies the creation day and the
 * purchases; today() joins the two and gives null until both are there. The page copies the day's
 * products, sorts them and builds one cell for each. A buy button opens the purchase dialog, which
 * calls back into calPrice and purchase. The server's answer then updates the stored purchases,
 * from which cells and red point are worked out again.
 */
#include "app/ui/activity/NewbiesWelfare.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/WelfarePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityMsg.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

ActivityPageSlot<NewbiesWelfare>& newbiesSlot() {
    static ActivityPageSlot<NewbiesWelfare> pages([] { NewbiesWelfareData::get().registered = false; });
    return pages;
}

// A missing or non-numeric field reads as 0, so an incomplete row still loads.
std::int64_t number(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

}  // namespace

NewbiesWelfareData& NewbiesWelfareData::get() {
    static NewbiesWelfareData data;
    return data;
}

// The page slot is dropped first, then the data that pages read is cleared.
HG_REGISTER_POOL("NewbiesWelfareData", [] {
    newbiesSlot().drop();
    NewbiesWelfareData::get().reset();
});

namespace NewbiesWelfarePage {
NewbiesWelfare* instance() {
    return newbiesSlot().instance().get();
}
}  // namespace NewbiesWelfarePage

// Reads the whole table anew. The old table is discarded before the null test, so a failed read
// leaves no table, and today() then gives null instead of figures from an earlier read.
void NewbiesWelfareData::loadTable() {
    const gamedata::ConfigTable* raw = nullptr;
    try {
        raw = gamedata::GameDataLoader::get().getTable("BeginnerBonus");
    } catch (const std::exception& error) {
        engine::log::error("beginner welfare: the table BeginnerBonus cannot be read: {}", error.what());
    }
    table.reset();
    if (raw == nullptr) {
        return;
    }
    table.emplace();
    for (const auto& [key, row] : raw->rows()) {
        if (!row || !row->is_object()) {
            engine::log::error("beginner welfare: BeginnerBonus row {} is no record; it is left out", key);
            continue;
        }
        BeginnerDay day;
        day.createDay = number(*row, "CreateDay");
        day.expRate = number(*row, "ExpRate");
        day.level = number(*row, "Level");
        if (const auto products = row->find("Product"); products != row->end() && products->is_array()) {
            std::uint32_t position = 0;
            for (const gamedata::Json& one : *products) {
                // Counted before the entry is checked, because the position is the id the server
                // knows. If the second of three entries is malformed, the others still get the ids
                // 1 and 3.
                ++position;
                if (!one.is_object()) {
                    continue;
                }
                BeginnerProduct product;
                product.id = position;
                product.cost = number(one, "Cost");
                product.limit = number(one, "Count");
                // Without an Item the product is still listed, with its reward type, id and count
                // at 0.
                if (const auto item = one.find("Item"); item != one.end() && item->is_object()) {
                    product.rewardType = number(*item, "RewardType");
                    product.defineId = number(*item, "DefineID");
                    product.count = number(*item, "Count");
                }
                day.products.push_back(product);
            }
        }
        (*table)[key] = std::move(day);
    }
}

// The pointer leads into the table, so it must not be kept past loadTable or reset. A result other
// than null also means that data is set, which checkNewbiesWelfareShowRedPoint relies on.
const BeginnerDay* NewbiesWelfareData::today() const {
    if (!data || !table) {
        return nullptr;
    }
    const auto found = table->find(data->CreateDay);
    return found != table->end() ? &found->second : nullptr;
}

// With a limit of 5 and records of 2 and 3 for the product, 0 is left. Before the server's data
// arrives the full limit is returned. The result is not held at 0, so callers that show it or pass
// it on clamp it themselves.
std::int64_t NewbiesWelfareData::remaining(const BeginnerProduct& product) const {
    std::int64_t left = product.limit;
    if (data) {
        for (const pkt::BeginnerBonusBuyRecord& record : data->BuyRecord) {
            if (record.DefineID == product.id) {
                left -= record.Count;
            }
        }
    }
    return left;
}

namespace NewbiesWelfareRules {

void sortItemList(std::vector<BeginnerProduct>& products) {
    const NewbiesWelfareData& data = NewbiesWelfareData::get();
    std::stable_sort(products.begin(), products.end(),
                     [&](const BeginnerProduct& a, const BeginnerProduct& b) {
                         const std::int64_t left = data.remaining(a);
                         const std::int64_t right = data.remaining(b);
                         // Two products in the same state keep position order, whatever their
                         // amounts; otherwise the larger remainder wins. Products 1, 2 and 3 with
                         // 0, 3 and 1 left come out as 2, 3, 1.
                         if ((left > 0 && right > 0) || (left == 0 && right == 0)) {
                             return a.id < b.id;
                         }
                         return left > right;
                     });
}

}  // namespace NewbiesWelfareRules

// Lit while some product of the day has no purchase record or a count that differs from its limit.
// Without data or table there is no day and the tip goes off, so it is called again after either
// arrives.
bool checkNewbiesWelfareShowRedPoint() {
    NewbiesWelfareData& data = NewbiesWelfareData::get();
    bool on = false;
    if (const BeginnerDay* day = data.today()) {
        for (const BeginnerProduct& product : day->products) {
            const auto record = std::find_if(
                data.data->BuyRecord.begin(), data.data->BuyRecord.end(),
                [&](const pkt::BeginnerBonusBuyRecord& one) { return one.DefineID == product.id; });
            on = on || record == data.data->BuyRecord.end() ||
                 static_cast<std::int64_t>(record->Count) != product.limit;
        }
    }
    ActivityPages::applyTip(data.firstTip, ActivityType::NewbiesWelfare, on);
    return on;
}

void sendBuyNewbiesWelfareEvent(std::uint32_t product, std::uint32_t count) {
    ActivityMsg::sendNewbiesWelfareBuy(product, count);
}

void S2C_BeginnerBonusData_func(const pkt::S2C_BeginnerBonusData& msg) {
    NewbiesWelfareData& data = NewbiesWelfareData::get();
    // Open is 0 when the activity runs. While the page is registered a further message is ignored
    // and the stored purchases stay as they are; S2C_BeginnerBonusBuy_func keeps those up to date.
    if (msg.Open != 0 || Config::get().IOSTISHEN || data.registered) {
        return;
    }
    data.data = msg;
    g_regActivityPage(
        ActivityType::NewbiesWelfare, [] { return newbiesSlot().create(); },
        toInt(ActivityType::NewbiesWelfare), "新手福利",
        [](std::int64_t id) {
            if (id == toInt(ActivityType::NewbiesWelfare) && NewbiesWelfarePage::instance() != nullptr) {
                // Sorting comes first because reloadData lays the cells out in the order of
                // products_.
                NewbiesWelfarePage::instance()->sortItemList();
                NewbiesWelfarePage::instance()->reloadData();
            }
        },
        true);
    data.registered = true;
    checkNewbiesWelfareShowRedPoint();
}

// Applies a purchase the server has confirmed; a non-zero RetCode changes nothing.
void S2C_BeginnerBonusBuy_func(const pkt::S2C_BeginnerBonusBuy& msg) {
    NewbiesWelfareData& data = NewbiesWelfareData::get();
    if (msg.RetCode != 0 || !data.data) {
        return;
    }
    bool found = false;
    for (pkt::BeginnerBonusBuyRecord& record : data.data->BuyRecord) {
        if (record.DefineID == msg.DefineID) {
            record.Count += msg.Count;
            found = true;
        }
    }
    // The first purchase of a product has no record to add to, so one is created. This must happen
    // before the cells and the red point are refreshed, as both read the records.
    if (!found) {
        data.data->BuyRecord.push_back({msg.DefineID, msg.Count});
    }
    if (const BeginnerDay* day = data.today()) {
        for (const BeginnerProduct& product : day->products) {
            if (product.id == msg.DefineID) {
                // The window shows the whole amount received: a product giving 10 a piece, bought
                // 3 times, is shown as 30.
                openWindow(eUI::UI_CommonAwardTips,
                           CommonAwardTips::Args{
                               .rewards = {CommonAwardTips::make(
                                   static_cast<int>(product.rewardType), static_cast<int>(product.defineId),
                                   product.count * static_cast<std::int64_t>(msg.Count))}});
            }
        }
    }
    if (NewbiesWelfare* page = NewbiesWelfarePage::instance()) {
        // Reloads without sorting, so a product that has just sold out keeps its place until the
        // next sort.
        page->reloadData();
    }
    checkNewbiesWelfareShowRedPoint();
}

void NewbiesWelfare::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    widgets_ = Widgets{
        .list = binder.ref<engine::ui::ListView>("//ListView_items"),
    };
    engine::Node* model = binder.need<engine::Node>("//Panel_cell");
    model->setVisible(false);
    // The layout's own panel stays hidden as a model, and reloadData clones this copy for every
    // product.
    cell_ = model->clone();
    products_.clear();
    const NewbiesWelfareData& data = NewbiesWelfareData::get();
    const BeginnerDay* day = data.today();
    if (day != nullptr) {
        // A copy, so sorting the page's list leaves the table in its position order.
        products_ = day->products;
    }
    sortItemList();
    auto* dayText = binder.need<engine::ui::Text>("//Text_day");
    auto* expText = binder.need<engine::ui::Text>("//Text_exp");
    auto* levelText = binder.need<engine::ui::Text>("//Text_level");
    // Without a row for the day the three labels keep the texts of the layout, and the list stays
    // empty.
    if (day != nullptr) {
        dayText->setString(std::to_string(day->createDay));
        expText->setString(std::to_string(day->expRate) + "%");
        levelText->setString(std::to_string(day->level));
    }
    reloadData();
}

void NewbiesWelfare::sortItemList() {
    NewbiesWelfareRules::sortItemList(products_);
}

// Rebuilds the list from scratch. It needs the list and the model cell, so build must have run
// before.
void NewbiesWelfare::reloadData() {
    widgets_->list->removeAllItems();
    for (const BeginnerProduct& product : products_) {
        engine::Node::Ptr cell = cell_->clone();
        cell->setVisible(true);
        cell->setTag(static_cast<int>(product.id));
        fillCell(*cell, product);
        widgets_->list->pushBackCustomItem(cell);
    }
    // An empty strip as wide as a cell goes after the last product; an empty list gets none.
    if (!products_.empty()) {
        auto spacer = engine::ui::Layout::create();
        spacer->setContentSize({cell_->getContentSize().width, 100});
        widgets_->list->pushBackCustomItem(spacer);
    }
    widgets_->list->refreshView();
}

void NewbiesWelfare::fillCell(engine::Node& cell, const BeginnerProduct& product) {
    WidgetBinder binder(ActivityPages::host(), cell, std::string(kLayout) + " cell");
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(product.rewardType, product.defineId);
    // Colours count from 1 and the arrays from 0: colour 3 gives index 2. Clamping first keeps a
    // colour of 0, or one above kQualityCount, inside both arrays that are indexed with it.
    const std::size_t quality =
        static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, GlobaVar::kQualityCount) - 1);
    binder.need<engine::ui::ImageView>("//Image_bg")
        ->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
    UIExtends::setImage(icon, info.icon);
    GlobalFun::showFragment(icon, product.defineId, product.rewardType);
    icon->setTouchEnabled(true);
    // Copied for the click handler, which runs after this call has ended and must not hold a
    // reference to the product.
    const std::int64_t type = product.rewardType;
    const std::int64_t id = product.defineId;
    UIExtends::onClicked(icon, [type, id](engine::ui::Widget*) {
        const auto [defineid, showType] = GlobalFun::rewardType2ItemShowType(id, type);
        GlobalFun::showInfo(defineid, showType);
    });
    binder.need<engine::ui::ImageView>("//Image_frame")->loadTexture(GlobalFun::getQuilityBorder(info.color));
    auto* amount = binder.need<engine::ui::Text>("//Text_count");
    amount->setString(
        GlobalFun::getConsStr(110229, GlobalFun::numberChange(static_cast<double>(product.count))));
    amount->setTextColor({255, 255, 255, 255});
    auto* name = binder.need<engine::ui::Text>("//Text_name");
    name->setString(info.name);
    const auto colour = GlobaVar::COLOR_ARRAY[quality];
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    const std::int64_t left = NewbiesWelfareData::get().remaining(product);
    binder.need<engine::ui::Text>("//Text_price")->setString(std::to_string(product.cost));
    binder.need<engine::ui::Text>("//Text_left")->setString(std::to_string(std::max<std::int64_t>(left, 0)));
    auto* buyButton = binder.need<engine::ui::Widget>("//Button_buy");
    buyButton->setVisible(left != 0);
    binder.need<engine::Node>("//Image_bought")->setVisible(left == 0);
    // The handler keeps the position instead of the product, since a sort can move the entries of
    // products_; openPurchase looks it up again.
    const std::uint32_t position = product.id;
    DialogParts::onClick(buyButton, [this, position] { openPurchase(position); });
}

// Remembers the chosen product's price and position, because the dialog later hands calPrice and
// purchase just a count. An unknown position returns early and leaves the earlier choice in place.
void NewbiesWelfare::openPurchase(std::uint32_t product) {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [product](const BeginnerProduct& one) { return one.id == product; });
    if (found == products_.end()) {
        return;
    }
    price_ = found->cost;
    position_ = found->id;
    // Made from the slot's own pointer, so that the dialog shares ownership of the page.
    const PurchaseHost::Ptr host = std::dynamic_pointer_cast<PurchaseHost>(
        std::static_pointer_cast<NewbiesWelfare>(newbiesSlot().instance()));
    openWindow(eUI::UI_ShopPurchaseUI,
               ShopPurchaseUI::Args{
                   .host = host,
                   .record = ShopPurchaseUI::makeData(
                       found->rewardType, found->defineId,
                       std::vector<PurchaseCost>{{RewardType::unbind, 0, static_cast<double>(found->cost)}},
                       std::max<std::int64_t>(NewbiesWelfareData::get().remaining(*found), 0))});
}

// The count comes back unchanged, with one total for the single cost given to the dialog: at a
// price of 50, a count of 3 is quoted as 150.
PurchaseQuote NewbiesWelfare::calPrice(std::int64_t count, const PurchaseExtras&) {
    return {count, {static_cast<double>(price_ * count)}};
}

// Sends the order if the balance covers it; an exact match is enough, so 150 pays for 3 at 50.
// Nothing is deducted or recorded here, as the purchase counts once the server confirms it.
void NewbiesWelfare::purchase(std::int64_t count, const PurchaseExtras&) {
    // Tested before the cast below, where a negative count would turn into a huge unsigned one.
    if (count <= 0) {
        return;
    }
    if (static_cast<double>(count * price_) > PlayerData::get().getUnbind()) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    sendBuyNewbiesWelfareEvent(position_, static_cast<std::uint32_t>(count));
}

namespace {

void loadNewbiesWelfare() {
    newbiesSlot().listen();
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(S2C_BeginnerBonusData_func);
    RegistScriptPacket(S2C_BeginnerBonusBuy_func);
    // The table load and the server's message may come in either order: each ends with a check of
    // the red point, so the later of the two finds the day complete. The handler is static and so
    // outlives this function.
    static const EventHandler enterMain([](const EventArgs&) {
        NewbiesWelfareData::get().loadTable();
        checkNewbiesWelfareShowRedPoint();
    });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/NewbiesWelfare", loadNewbiesWelfare);
