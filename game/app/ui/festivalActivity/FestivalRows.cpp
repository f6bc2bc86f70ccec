/*
 * Draws and claims festival rows for the windows that list them. An activity's `reward` list holds
 * the costs first and the gains after them, split by `exchange`, and drawing, choosing and paying
 * all rest on that split. `RowListView` turns a page into cells and passes presses to a `Claimer`,
 * which either sends the request at once or remembers the row while a chooser or purchase window
 * is open. A reply then goes through `updateCell`, which redraws the cells and asks the claimer
 * what was gained.
 */
#include "app/ui/festivalActivity/FestivalActivity.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/ActivityPagePorts.h"
#include "app/ui/common/ActivityRequests.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/common/shop/ShopPurchaseUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDay.h"

#include <algorithm>
#include <any>

namespace festival {
namespace {

constexpr float kStripGap = 5;
constexpr const char* kExchangeArrow = "festivalActivity/duihuan.png";

// `exchange` comes from the message and may exceed the list; with `exchange` 3 and two rewards
// this gives 2, so the iterators built from it stay inside the list.
std::size_t costCount(const pkt::ActivityListItem& state) {
    return std::min<std::size_t>(state.exchange, state.reward.size());
}

// Capped, so that a `left` of 7 with a `total` of 5 reads as 5 and the progress never exceeds its
// total. The purchase limit uses the same figure.
std::uint32_t shownLeft(const pkt::ActivityListItem& state) {
    return std::min(state.left, state.total);
}

// The colour is a tint: white leaves the picture as it is, so passing false also undoes an earlier
// grey.
void greyed(engine::ui::ImageView* image, bool grey) {
    if (image != nullptr) {
        image->setColor(grey ? engine::Color3B{120, 120, 120} : engine::Color3B{255, 255, 255});
    }
}

RewardEntry entryOf(const pkt::OneReward& reward, std::int64_t times) {
    // Widened before multiplying, so a large count times many claims does not overflow 32 bits.
    return {static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid),
            static_cast<std::int64_t>(reward.count) * times};
}

}  // namespace

// With `exchange` 1 and rewards A, B, C the costs are A and `gainsOf` gives B and C. With
// `exchange` 0 there are no costs and the whole list is gain.
std::vector<pkt::OneReward> costsOf(const pkt::ActivityListItem& state) {
    return {state.reward.begin(), state.reward.begin() + static_cast<std::ptrdiff_t>(costCount(state))};
}

std::vector<pkt::OneReward> gainsOf(const pkt::ActivityListItem& state) {
    return {state.reward.begin() + static_cast<std::ptrdiff_t>(costCount(state)), state.reward.end()};
}

// A type that has no item display counts as 0 held, so a cost of that type with a count above 0
// reads as short.
double heldOf(const pkt::OneReward& entry) {
    const auto [id, showType] = GlobalFun::rewardType2ItemShowType(entry.defineid, entry.RewardType);
    return showType ? GlobalFun::getGoodsCount(*showType, id) : 0;
}

bool isCommodity(const pkt::OneReward& entry) {
    return entry.RewardType == static_cast<std::uint32_t>(RewardType::commodity);
}

std::string progressText(const pkt::ActivityListItem& state) {
    return GlobalFun::numberChange(shownLeft(state)) + "/" + GlobalFun::numberChange(state.total);
}

// The first cost decides whether holdings are checked at all. When it is not a commodity the
// button stays enabled even if the player is short; for `unbind` the shortage is answered at the
// press by `pressExchange`. When it is a commodity, every cost in the list must be held.
bool exchangeEnabled(const Row& row, bool festivalRuns) {
    const pkt::ActivityListItem& state = row.item.avtlistitem;
    if (state.show != static_cast<std::uint32_t>(toInt(EncTabShowType::Exchange)) || !festivalRuns) {
        return false;
    }
    const std::vector<pkt::OneReward> costs = costsOf(state);
    if (costs.empty() || !isCommodity(costs.front())) {
        return true;
    }
    return std::all_of(costs.begin(), costs.end(),
                       [](const pkt::OneReward& cost) { return heldOf(cost) >= cost.count; });
}

// Starts from an empty list, so binding again does not double the tabs. Tabs are stored in page
// order, which `at` relies on, and the listener gets the page counted from 1.
void PageTabs::bind(WidgetBinder& binder,
                    const std::function<void(engine::ui::CheckBox& box, int page)>& listen) {
    tabs_.clear();
    for (int page = 1; page <= kPages; ++page) {
        const std::string path = "//CheckBox_" + std::to_string(page);
        tabs_.push_back({binder.ref<engine::ui::CheckBox>(path),
                         binder.ref<engine::ui::Text>(path + "//Text_check"),
                         binder.ref<engine::ui::Text>(path + "//Text_uncheck"),
                         binder.ref<engine::Node>(path + "//Image_check_tip")});
        listen(*tabs_.back().box, page);
    }
}

// Sets how many tabs are in use, so it must run before `select`. Three names show tabs 1 to 3 and
// hide the fourth; names beyond the tabs are dropped, and an empty list hides them all.
void PageTabs::name(const std::vector<std::string>& names) {
    used_ = static_cast<int>(std::min(names.size(), tabs_.size()));
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const Tab& tab = tabs_[i];
        const bool used = static_cast<int>(i) < used_;
        tab.box->setVisible(used);
        if (used) {
            tab.checked->setString(names[i]);
            tab.unchecked->setString(names[i]);
        }
    }
}

// Goes over the tabs in use and leaves one selected; a page outside them leaves none selected. The
// two captions are separate widgets, so they are swapped by hand along with the box.
void PageTabs::select(int page) {
    for (int i = 0; i < used_; ++i) {
        const Tab& tab = tabs_[static_cast<std::size_t>(i)];
        const bool selected = i + 1 == page;
        tab.box->setSelected(selected);
        tab.checked->setVisible(selected);
        tab.unchecked->setVisible(!selected);
    }
}

void PageTabs::mark(int page, bool on) {
    if (const Tab* tab = at(page)) {
        tab->tip->setVisible(on);
    }
}

// Turns a page counted from 1 into a tab, or null when out of range. The test for 1 comes first: a
// page of 0 or below would wrap to a huge number once cast to an unsigned size.
const PageTabs::Tab* PageTabs::at(int page) const {
    return page >= 1 && static_cast<std::size_t>(page) <= tabs_.size()
               ? &tabs_[static_cast<std::size_t>(page) - 1]
               : nullptr;
}

bool PageTabs::shown(int page) const {
    const Tab* tab = at(page);
    return tab != nullptr && tab->box->isVisible();
}

bool PageTabs::selected(int page) const {
    const Tab* tab = at(page);
    return tab != nullptr && tab->box->isVisible() && tab->box->isSelected();
}

bool PageTabs::marked(int page) const {
    const Tab* tab = at(page);
    return tab != nullptr && tab->tip->isVisible();
}

// Places one icon at `x` and returns where the next one starts: an icon 80 wide at 0 returns 85
// with the gap of 5.
float RewardStrip::add(const pkt::OneReward& entry, bool grey, float x) {
    engine::Node::Ptr icon = model_->clone();
    icon->setVisible(true);
    icon->setPosition({x, 0});
    // Bound to the clone, so the lookups below find this icon's own parts and not those of the
    // model.
    WidgetBinder parts(*host_, *icon, "festival reward icon");
    const DialogParts::ItemHead head{parts.need<engine::ui::ImageView>("//Image_board"),
                                     parts.need<engine::ui::ImageView>("//Image_Icon"),
                                     parts.need<engine::ui::ImageView>("//Image_color")};
    DialogParts::paintReward(head, parts.need<engine::ui::Text>("//Text_num"), entry.RewardType,
                             entry.defineid, entry.count, false);
    // Board, icon and frame are separate pictures, so all three are tinted.
    greyed(head.background.get(), grey);
    greyed(head.icon.get(), grey);
    greyed(head.frame.get(), grey);
    view_->getInnerContainer()->addChild(icon);
    ++icons_;
    grey_ += grey ? 1 : 0;
    return x + icon->getContentSize().width + kStripGap;
}

// Rebuilds the strip from nothing, because its cell may have held another row with other rewards.
// A strip without a model or host draws nothing and keeps its counters.
void RewardStrip::fill(const std::vector<pkt::OneReward>& costs, bool arrow, bool greyShort,
                       const std::vector<pkt::OneReward>& gains) {
    if (model_ == nullptr || host_ == nullptr) {
        return;
    }
    view_->getInnerContainer()->removeAllChildren();
    icons_ = 0;
    grey_ = 0;
    float x = 0;
    for (const pkt::OneReward& cost : costs) {
        // An icon greys when the caller asks for it and the player holds less than the cost: 3
        // held of 5 is grey, 5 of 5 is not. Gains below are not greyed.
        x = add(cost, greyShort && heldOf(cost) < cost.count, x);
    }
    if (arrow) {
        engine::ui::ImageView::Ptr mark = engine::ui::ImageView::create(kExchangeArrow);
        mark->setName("Image_arrow");
        // Anchored at its lower left corner so that `x` is its left edge.
        mark->setAnchorPoint({0, 0});
        mark->setPosition({x, 0});
        view_->getInnerContainer()->addChild(mark);
        // The arrow takes half an icon's width and the gap, whatever the size of its own picture:
        // with icons 80 wide, the gains start 45 further on.
        x += model_->getContentSize().width / 2 + kStripGap;
    }
    for (const pkt::OneReward& gain : gains) {
        x = add(gain, false, x);
    }
    const engine::Size size = view_->getContentSize();
    // Not smaller than the view itself: contents reaching 255 in a view 200 wide give 255,
    // contents reaching 85 give 200.
    view_->setInnerContainerSize({std::max(size.width, x), size.height});
    // The strip neither scrolls nor takes touches, even when its contents are wider than the view.
    view_->setDirection(engine::ui::ScrollDirection::None);
    view_->setTouchEnabled(false);
}

// Reports the cell as drawn. A cell bound without a badge reads as having none, and the button
// counts as enabled when it both takes touches and is bright, the state `drawExchangeCell` sets.
ShownExchange readExchangeCell(const ExchangeCell& cell) {
    return {cell.countTag->getString(),
            cell.left->getString(),
            cell.sell.has_value() && (*cell.sell)->isVisible(),
            cell.button->isTouchEnabled() && cell.button->isBright(),
            cell.strip.icons(),
            cell.strip.greyIcons()};
}

// The strip clones `iconModel` at each fill, so the model must outlive the cell. The badge is
// looked up when asked for, and cells bound without it skip it when drawn.
ExchangeCell bindExchangeCell(GameUI& host, WidgetBinder& binder, const engine::Node* iconModel, bool badge) {
    std::optional<WidgetRef<engine::ui::ImageView>> sell;
    if (badge) {
        sell = binder.ref<engine::ui::ImageView>("//Image_sell");
    }
    return ExchangeCell{
        .countTag = binder.ref<engine::ui::Text>("//Panel_count//Text_lefttimeTag"),
        .left = binder.ref<engine::ui::Text>("//Panel_count//Text_leftTime"),
        .sell = sell,
        .button = binder.ref<engine::ui::Widget>("//Button_btn"),
        .strip = RewardStrip(host, binder.ref<engine::ui::ScrollView>("//Panel_scroll//ScrollView_scroll"),
                             iconModel),
    };
}

void drawExchangeCell(ExchangeCell& cell, const Row& row, bool festivalRuns) {
    const pkt::ActivityListItem& state = row.item.avtlistitem;
    cell.countTag->setString(GlobalFun::getConsStr(state.limit == 1 ? kTextLimitOnce : kTextLimitMany));
    cell.left->setString(progressText(state));
    if (cell.sell.has_value()) {
        (*cell.sell)->setVisible(row.item.rate != 0);
        if (row.item.rate != 0) {
            (*cell.sell)->loadTexture("activity/" + std::to_string(row.item.rate) + ".png");
        }
    }
    const bool enabled = exchangeEnabled(row, festivalRuns);
    // Enabled state, touch, brightness and grey are set together in both directions, so a reused
    // cell does not keep the look of its former row.
    cell.button->setEnabled(enabled);
    cell.button->setTouchEnabled(enabled);
    cell.button->setBright(enabled);
    GlobalFun::SetImageViewGray(nullptr, cell.button, !enabled);
    const std::vector<pkt::OneReward> costs = costsOf(state);
    // The same test as in `exchangeEnabled`: costs are greyed just on rows whose button depends on
    // holding them.
    const bool greyShort = !costs.empty() && isCommodity(costs.front());
    cell.strip.fill(costs, true, greyShort, gainsOf(state));
}

// The window is opened before the event is sent, as it must be listening to receive the options.
// `key_` goes along so that the answer can be matched to this claimer.
void Claimer::openChooser(const std::vector<pkt::OneReward>& gains) const {
    std::vector<ChoiceReward> options;
    for (const pkt::OneReward& gain : gains) {
        options.push_back({static_cast<int>(gain.RewardType), static_cast<int>(gain.defineid), gain.count});
    }
    openWindow(eUI::UI_SevenDayChoiseUI);
    EventManager::sendEvent(evt::SEVEN_CHOISEENTER{key_, options});
}

// Needs `count_`, which holds the unit price and the limit; without it or without a host nothing
// opens. The price is always in `unbind`, as `count_` is set for such rows alone.
void Claimer::openPurchase(const pkt::OneReward& gain, const PurchaseHost::Ptr& host) const {
    if (!host || !count_) {
        return;
    }
    PurchaseRecord record = ShopPurchaseUI::makeData(
        gain.RewardType, gain.defineid,
        std::vector<PurchaseCost>{
            {static_cast<std::int64_t>(RewardType::unbind), 0, static_cast<double>(count_->cost)}},
        count_->most, std::nullopt, gain.count, false, std::nullopt, std::nullopt, kTextBuyLimit);
    openWindow(eUI::UI_ShopPurchaseUI, ShopPurchaseUI::Args{.host = host, .record = std::move(record)});
}

// A `gettype` of 0 gives all rewards and is claimed at once with index 0. Any other value lets the
// player pick one, so the row is remembered until `choiseResult`.
void Claimer::pressGet(const Row& row) {
    const pkt::ActivityListItem& state = row.item.avtlistitem;
    if (state.gettype == 0) {
        ActivityRequests::sendGetRewardEvent(row.item.id, state.no, 0, 1, flag_);
        return;
    }
    id_ = row.item.id;
    no_ = state.no;
    // A choice counted from 1 is added to this, and clearing `count_` makes the result go straight
    // to a claim instead of to the purchase window.
    index_ = 0;
    count_.reset();
    openChooser(gainsOf(state));
}

// Has four outcomes: a claim sent at once, the not-enough window, the purchase window for a count,
// or the chooser. Which one depends on the first cost, `gettype`, `limit` and the number of
// rewards.
void Claimer::pressExchange(const Row& row, const PurchaseHost::Ptr& host) {
    const pkt::ActivityListItem& state = row.item.avtlistitem;
    const std::vector<pkt::OneReward> costs = costsOf(state);
    const std::vector<pkt::OneReward> gains = gainsOf(state);
    // With one side missing there is no trade to price or choose, so the claim is sent as it is.
    if (costs.empty() || gains.empty()) {
        ActivityRequests::sendGetRewardEvent(row.item.id, state.no, 0, 1, flag_);
        return;
    }
    const pkt::OneReward& first = costs.front();
    const bool unbind = first.RewardType == static_cast<std::uint32_t>(RewardType::unbind);
    const double balance = PlayerData::get().getUnbind();
    if (unbind && balance < first.count) {
        openWindow(eUI::UI_ShopGoldNotEnough);
        return;
    }
    // How many times the balance covers the price: 250 at 100 each gives 2, and with 5 left the
    // limit becomes 2. A price of 0 gives 0 and avoids dividing by zero.
    const std::int64_t affordable =
        first.count > 0 ? static_cast<std::int64_t>(balance) / static_cast<std::int64_t>(first.count) : 0;
    const std::int64_t most = std::min<std::int64_t>(shownLeft(state), affordable);
    // Carries the whole reward list, costs included, because the index sent to the server and used
    // in `choiseResult` counts from the start of that list.
    const CountPurchase counted{first.count, most, state.reward};
    if (state.gettype == 0) {
        // Both sides hold something here, so a size of 2 means one cost and one gain. Such a row,
        // paid in `unbind` and not limited to once, asks for a count; the rest are claimed once.
        if (unbind && state.reward.size() == 2 && state.limit != 1) {
            id_ = row.item.id;
            no_ = state.no;
            index_ = 0;
            count_ = counted;
            openPurchase(gains.front(), host);
        } else {
            ActivityRequests::sendGetRewardEvent(row.item.id, state.no, 0, 1, flag_);
        }
        return;
    }
    id_ = row.item.id;
    no_ = state.no;
    // The choices begin after the costs: with `exchange` 1, picking the second gain gives index 3,
    // which is `reward[2]`.
    index_ = state.exchange;
    // Cleared first, so that a count left over from an earlier row cannot send this choice to the
    // purchase window.
    count_.reset();
    if (unbind && state.limit != 1) {
        count_ = counted;
    }
    openChooser(gains);
}

// Returns whether the result was meant for this claimer. A foreign key or a choice below 1 is
// refused before anything changes.
bool Claimer::choiseResult(const ChoiceKey& key, int chosen, const PurchaseHost::Ptr& host) {
    const WindowId* from = std::get_if<WindowId>(&key);
    if (from == nullptr || *from != key_ || chosen < 1) {
        return false;
    }
    // Adds to the base set by the press, so it fits one result per press; a second one without a
    // new press would count on from the first.
    index_ += static_cast<std::uint32_t>(chosen);
    if (count_) {
        // The index counts from 1, hence the subtraction. Outside the list no window opens, yet
        // the result still counts as taken.
        if (index_ >= 1 && index_ <= count_->reward.size()) {
            openPurchase(count_->reward[index_ - 1], host);
        }
        return true;
    }
    ActivityRequests::sendGetRewardEvent(id_, no_, index_, 1, flag_);
    return true;
}

// Three at 100 each quote 300. When no count is pending the price is 0.
PurchaseQuote Claimer::calPrice(std::int64_t count) const {
    const std::int64_t cost = count_ ? count_->cost : 0;
    return {count, {static_cast<double>(count * cost)}};
}

// Sends the row and choice remembered at the press; the purchase window hands back nothing but the
// count.
void Claimer::purchase(std::int64_t count) const {
    ActivityRequests::sendGetRewardEvent(id_, no_, index_, static_cast<std::int32_t>(count), flag_);
}

// Works out what a reply brought. For a row with a choice it is the remembered reward alone, times
// the number claimed: 2 a piece claimed 3 times gives 6. For other rows it is all gains, and the
// remembered index is left alone.
std::vector<RewardEntry> Claimer::rewardsOf(const Row& row, const pkt::SC_ActivityGetEncRet& reply) {
    const pkt::ActivityListItem& state = row.item.avtlistitem;
    std::vector<RewardEntry> rewards;
    if (state.gettype != 0) {
        // An index of 0 means no choice is pending, so the list stays empty and the callers show
        // no tips.
        if (index_ >= 1 && index_ <= state.reward.size()) {
            rewards.push_back(entryOf(state.reward[index_ - 1], reply.num));
        }
        // Used up here, so a second reply does not show the same choice again.
        index_ = 0;
        return rewards;
    }
    for (const pkt::OneReward& gain : gainsOf(state)) {
        rewards.push_back(entryOf(gain, reply.num));
    }
    return rewards;
}

namespace {

constexpr std::int64_t kTextRechargeTag = 110212;
constexpr std::int64_t kTextProgressTag = 110213;

bool rowShows(const Row& row, EncTabShowType state) {
    return row.item.avtlistitem.show == toInt(state);
}

bool rowIsKind(const Row& row, ActivityType kind) {
    return static_cast<std::int64_t>(row.item.avttype) == toInt(kind);
}

// Sets all three states at once: hidden, shown but dull, or ready to press.
void rowButton(engine::ui::Widget* button, bool shown, bool touchable, bool bright) {
    button->setVisible(shown);
    button->setTouchEnabled(touchable);
    button->setBright(bright);
}

}  // namespace

// Keeps pointers to the host and the claimer, so both must outlive this view. The source is a set
// of functions asked at each use, so a new page needs just `reload`.
void RowListView::build(GameUI& host, const std::string& layout, const Templates& templates, Source source,
                        Claimer& claimer) {
    host_ = &host;
    layout_ = layout;
    templates_ = templates;
    source_ = std::move(source);
    claimer_ = &claimer;
    for (engine::Node* model : {templates_->task.get(), templates_->exchange.get(), templates_->icon.get()}) {
        model->setVisible(false);
    }
    cells_ = CellTable<std::shared_ptr<Cell>>::built(
        [this](engine::ui::TableViewCell& made) { return makeCell(made); },
        {.count =
             [this] {
                 const std::size_t rows = source_.page().size();
                 // One extra cell after the rows serves as a spacer at the end: 3 rows make 4
                 // cells. An empty page has none.
                 return rows == 0 ? 0 : rows + 1;
             },
         .fill =
             [this](std::shared_ptr<Cell>& cell, std::size_t index) {
                 cell->index = index;
                 drawCell(*cell);
             },
         .size =
             [this](std::size_t index) {
                 const engine::Size row = templates_->task->getContentSize();
                 // Both kinds of row take the task template's size; the spacer keeps its width
                 // with a height of its own.
                 return index < source_.page().size() ? row : engine::Size{row.width, kSpacerHeight};
             }});
    table_ = GlobalFun::addTableView(templates_->panel);
    table_->setDelegate(cells_);
}

void RowListView::reload() {
    table_->reloadData();
}

PurchaseHost::Ptr RowListView::purchaseHost() const {
    return std::dynamic_pointer_cast<PurchaseHost>(host_->shared_from_this());
}

// Each cell carries a task row and an exchange row, and `drawCell` shows the one that fits. A cell
// can therefore be reused for either kind without being rebuilt.
std::shared_ptr<RowListView::Cell> RowListView::makeCell(engine::Node& made) {
    engine::Node::Ptr task = templates_->task->clone();
    engine::Node::Ptr exchange = templates_->exchange->clone();
    for (const engine::Node::Ptr& node : {task, exchange}) {
        node->setPosition({0, 0});
        made.addChild(node);
    }
    // Each part gets its own binder, since both use the same path for the reward strip.
    WidgetBinder taskBinder(*host_, *task, layout_ + " task row");
    WidgetBinder exchangeBinder(*host_, *exchange, layout_ + " exchange row");
    auto cell = std::make_shared<Cell>(Cell{
        .task = *task,
        .exchange = *exchange,
        .taskParts =
            TaskParts{
                .condition = taskBinder.ref<engine::ui::Text>("//Text_condition"),
                .processPro = taskBinder.ref<engine::ui::Text>("//Text_processPro"),
                .process = taskBinder.ref<engine::ui::Text>("//Text_process"),
                .get = taskBinder.ref<engine::ui::Widget>("//Button_getBtn"),
                .go = taskBinder.ref<engine::ui::Widget>("//Button_goBtn"),
                .claimed = taskBinder.ref<engine::Node>("//Image_yilingqu"),
                .notReached = taskBinder.ref<engine::Node>("//Image_weidacheng"),
                .strip = RewardStrip(
                    *host_, taskBinder.ref<engine::ui::ScrollView>("//Panel_scroll//ScrollView_scroll"),
                    templates_->icon),
            },
        .exchangeParts = bindExchangeCell(*host_, exchangeBinder, templates_->icon, true),
    });
    // The listeners hold a plain pointer: a shared one inside the cell's own buttons would keep
    // the cell alive through itself. The index is read at the press, because reuse changes it.
    Cell* raw = cell.get();
    DialogParts::onClick(cell->taskParts.get, [this, raw] { pressRow(raw->index); });
    DialogParts::onClick(cell->taskParts.go, [this, raw] { pressGo(raw->index); });
    cell->exchangeParts.button->addClickEventListener(
        [this, raw](engine::ui::Widget*) { pressRow(raw->index); });
    return cell;
}

// The spacer's index equals the number of rows, so it fails the range test and both parts are
// hidden. The test also covers a page that has become shorter.
void RowListView::drawCell(Cell& cell) {
    const RowList& page = source_.page();
    const bool isRow = cell.index < page.size();
    const bool exchange = isRow && isExchangeRow(page[cell.index]);
    cell.task->setVisible(isRow && !exchange);
    cell.exchange->setVisible(exchange);
    if (!isRow) {
        return;
    }
    if (exchange) {
        drawExchangeCell(cell.exchangeParts, page[cell.index], source_.runs());
    } else {
        drawTask(cell.taskParts, page[cell.index]);
    }
}

void RowListView::drawTask(TaskParts& parts, const Row& row) {
    const pkt::ActivityListItem& state = row.item.avtlistitem;
    const bool recharge = rowIsKind(row, ActivityType::DanChong);
    // For `DanChong` the number in the condition is `param`; for the others it is the total to
    // reach. The caption of the progress changes along with it.
    parts.condition->setString(
        GlobalFun::getConsStr(row.item.liststrid, recharge ? state.param : state.total));
    parts.processPro->setString(GlobalFun::getConsStr(recharge ? kTextRechargeTag : kTextProgressTag));
    parts.process->setString(source_.progress(state));
    // Buttons and marks are all cleared first, because the cell may still show another row's
    // state; the branches below then turn on at most one of them.
    rowButton(parts.get, false, false, true);
    rowButton(parts.go, false, false, true);
    parts.claimed->setVisible(false);
    parts.notReached->setVisible(false);
    // A `Login` row has nowhere to lead, so it shows its claim button dull and without touch.
    // Other jump rows show the go button while the festival runs and the not-reached mark once it
    // does not.
    if (rowShows(row, EncTabShowType::Jump)) {
        if (rowIsKind(row, ActivityType::Login)) {
            rowButton(parts.get, true, false, false);
        } else if (source_.runs()) {
            rowButton(parts.go, true, true, true);
        } else {
            parts.notReached->setVisible(true);
        }
    } else if (rowShows(row, EncTabShowType::GetEnc)) {
        // Does not ask whether the festival runs: a reward that is ready keeps a working button.
        rowButton(parts.get, true, true, true);
    } else if (rowShows(row, EncTabShowType::Already)) {
        parts.claimed->setVisible(true);
    }
    // Task rows have no costs to split off, so the whole list is drawn without an arrow or grey.
    parts.strip.fill({}, false, false, state.reward);
}

std::size_t RowListView::cells() const {
    return cells_->numberOfCellsInTableView(table_.get());
}

void RowListView::pressRow(std::size_t index) {
    const RowList& page = source_.page();
    if (index >= page.size()) {
        return;
    }
    const Row& row = page[index];
    // As a touch would: only a drawn button that takes touches claims.
    if (isExchangeRow(row)) {
        // Empty when the row is out of view or its cell shows the other kind, and the press then
        // does nothing.
        const auto shown = shownExchange(index);
        if (shown && shown->enabled) {
            claimer_->pressExchange(row, purchaseHost());
        }
    } else if (const auto shown = shownTask(index); shown && shown->get && shown->getTouchable) {
        claimer_->pressGet(row);
    }
}

// A `jump` of 0 means the row leads nowhere. The record is a local that carries the id and the
// jump for the call, nothing else.
void RowListView::pressGo(std::size_t index) {
    const RowList& page = source_.page();
    if (index >= page.size() || page[index].item.jump == 0) {
        return;
    }
    pkt::ActivityOneItem record;
    record.id = page[index].item.id;
    record.jump = page[index].item.jump;
    ActivityPagePorts::ports().goEvent(&record);
    if (GameScene* scene = host_->getScene()) {
        // `jump` serves as a window id here. The feature is opened first, and the scene is then
        // asked to close what lies above that window.
        scene->closeHigherUI(static_cast<WindowId>(record.jump));
    }
}

// All cells in view are redrawn, because one claim can change which other rows are affordable. The
// row is then looked up by activity id and number together, since one activity can have several
// numbered rows.
void RowListView::updateCell(const pkt::SC_ActivityGetEncRet& reply) {
    for (std::shared_ptr<Cell>* used : CellTable<std::shared_ptr<Cell>>::shown(*table_)) {
        drawCell(**used);
    }
    const RowList& page = source_.page();
    const auto row = std::find_if(page.begin(), page.end(), [&](const Row& one) {
        return one.item.id == reply.avtid && one.item.avtlistitem.no == reply.no;
    });
    // The redraw above has already happened, so a failed or unknown claim still leaves the cells
    // current; just the reward tips are skipped.
    if (row == page.end() || reply.encno == -1) {
        return;
    }
    std::vector<RewardEntry> rewards = claimer_->rewardsOf(*row, reply);
    if (!rewards.empty()) {
        host_->showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(rewards)});
    }
}

// Searches the cells in view and not all rows, so null means the row is not drawn at present. The
// pointer is for immediate use, since scrolling gives the cell another index.
const RowListView::Cell* RowListView::cellOf(std::size_t index) const {
    for (const std::shared_ptr<Cell>* used : CellTable<std::shared_ptr<Cell>>::shown(*table_)) {
        const Cell& cell = **used;
        if (cell.index == index) {
            return &cell;
        }
    }
    return nullptr;
}

std::optional<ShownTask> RowListView::shownTask(std::size_t index) const {
    const Cell* cell = cellOf(index);
    // The cell has both parts, so the visible one tells the kind; an exchange row or the spacer
    // gives nothing.
    if (cell == nullptr || !cell->task->isVisible()) {
        return std::nullopt;
    }
    const TaskParts& parts = cell->taskParts;
    // The claim button's states are reported one by one, because a `Login` row shows it without
    // touch; the go button is reported as one value, since it is drawn either ready or hidden.
    return ShownTask{parts.condition->getString(),
                     parts.processPro->getString(),
                     parts.process->getString(),
                     parts.get->isVisible(),
                     parts.get->isTouchEnabled(),
                     parts.get->isBright(),
                     parts.go->isVisible() && parts.go->isTouchEnabled(),
                     parts.claimed->isVisible(),
                     parts.notReached->isVisible(),
                     parts.strip.icons()};
}

std::optional<ShownExchange> RowListView::shownExchange(std::size_t index) const {
    const Cell* cell = cellOf(index);
    if (cell == nullptr || !cell->exchange->isVisible()) {
        return std::nullopt;
    }
    return readExchangeCell(cell->exchangeParts);
}

}  // namespace festival
