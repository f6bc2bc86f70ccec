/*
 * Runs the mining investment page: two lists of projects, a map on which a five-part line grows
 * with the time since the investment, and one button that starts or stops it. updateUI() rebuilds
 * the lists and passes a project to updateInvestPanel(), which shows it as ready or lets
 * startInvestAction() run the line through lineFrame(). The investments live in the shared
 * ActivityKuangshiData; the page keeps the selected project, its elapsed seconds and jinduStep_,
 * where -1 means no step drawn. After a stop, the reward, the offer and investEndChangeNext()
 * follow, and the latter clears the selection.
 */
#include "app/ui/activity/ActivityKuangshi.h"

#include "app/ModuleRegistry.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityKuangshiBuyUI.h"
#include "app/ui/activity/ActivityWindowIds.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace {

using Op = InvestOperationType;

constexpr std::int64_t kPageTextBusy = 154026;
constexpr std::int64_t kTextNoStage = 154031;
constexpr std::int64_t kTextCannotStart = 154032;
constexpr std::int64_t kTextNotNow = 154030;
constexpr std::int64_t kTextAskCoupons = 154037;
constexpr std::int64_t kTextAskReplace = 154034;
constexpr std::int64_t kTextClose = 110735;
constexpr std::int64_t kTextConfirm = 154033;
constexpr std::int64_t kTextIncome = 154036;
// Longer than the 0.2 seconds the map takes to shrink in investEndChangeNext(), so the map is
// reset before the slide ends and clicks are let in again.
constexpr double kSlideSeconds = 0.7;

ActivityKuangshiData& kuangshiState() {
    return ActivityKuangshiData::get();
}

ActivityPageSlot<ActivityKuangshi>& kuangshiSlot() {
    // The callback handed to the slot calls onHide() while the page pointer is still there, which
    // stops the frame update, and then drops the pointer so that the shared data does not refer to
    // a page that is gone.
    static ActivityPageSlot<ActivityKuangshi> pages([] {
        ActivityKuangshiData& data = kuangshiState();
        if (data.page != nullptr) {
            static_cast<ActivityKuangshi*>(data.page)->onHide();
            data.page = nullptr;
        }
        data.firstRedPoint = false;
    });
    return pages;
}

// A project counts as on the map in any state but two: not chosen at all, or chosen and still
// waiting for its charge. The busy check, the cell's investing label and the selection of a
// project rest on this one test.
bool shownOnMap(const InvestEntry& entry) {
    return entry.operationType != Op::None && entry.operationType != Op::InvestSelNoCharge;
}

// A missing or non-numeric field reads as 0, so one incomplete row does not stop the table from
// loading.
std::int64_t kuangshiPriceNumber(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

}  // namespace

namespace ActivityKuangshiPage {
ActivityKuangshi* instance() {
    return kuangshiSlot().instance().get();
}
}  // namespace ActivityKuangshiPage

namespace KuangshiRules {

// A step of type 2 lasts a day, a step of another type four seconds. stepOf() and
// segmentFraction() both have to use this length, or the line and the step would drift apart.
double stepLength(std::uint8_t type) {
    return type == 2 ? 86400.0 : 4.0;
}

// Gives the moment from which the steps are counted. Type 2 counts from the last noon at or before
// the investment, so its steps change at noon: an investment at 15:00 counts from 12:00 that day,
// one at 09:00 from 12:00 the day before. Other types count from the investment itself.
std::int64_t baseTime(std::uint8_t type, std::int64_t investTime) {
    if (type != 2) {
        return investTime;
    }
    const std::int64_t noon = GlobalFun::getDayStart(investTime) + 12 * 3600;
    return investTime >= noon ? noon : noon - 86400;
}

// Gives the number of finished steps, from 0 to kMaxSteps. With a length of 4, 9 elapsed seconds
// give 9 / 4 = 2.25, so 2. A negative time, as when the server clock is behind the base time,
// counts as step 0.
int stepOf(double elapsed, double length) {
    if (elapsed < 0 || length <= 0) {
        return 0;
    }
    return std::min(kMaxSteps, engine::floorWhole<int>(elapsed / length));
}

// Tells how much of the segment in progress is drawn, as a share of its length. `elapsed` counts
// from baseTime(), not from the investment.
double segmentFraction(std::uint8_t type, int step, double elapsed, std::int64_t investTime) {
    const double length = stepLength(type);
    if (type == 2 && step == 0) {
        // The first day of type 2 is usually cut short, since it runs from the investment to the
        // next noon. Invested at 15:00, the base is 10800 seconds earlier and the span 75600. At
        // 15:00 the result is 1 - 75600 / 75600 = 0, and at elapsed 48600 it is 1 - 37800 / 75600
        // = 0.5. Without this the line would start partly drawn.
        const double firstSpan = 86400.0 - static_cast<double>(investTime - baseTime(type, investTime));
        return firstSpan > 0 ? 1.0 - (86400.0 - elapsed) / firstSpan : 1.0;
    }
    // The remainder within the step: 9 seconds at length 4 leave 1, a quarter of the segment.
    return std::fmod(elapsed, length) / length;
}

// Steps count from 1 and the list from 0, so step 1 reads rates[0]. Step 0, a negative step and a
// step beyond the list give the neutral rate 1.
double rateAt(const std::vector<double>& rates, int step) {
    if (step <= 0) {
        return 1;
    }
    return static_cast<std::size_t>(step) <= rates.size() ? rates[static_cast<std::size_t>(step - 1)] : 1;
}

// Compares a step's rate with the one before it, and step 1 with the neutral 1. An unchanged rate
// counts as a rise: for rates {1.2, 0.9}, step 1 rose and step 2 fell.
bool rose(const std::vector<double>& rates, int step) {
    const double before = step > 1 ? rateAt(rates, step - 1) : 1;
    return before <= rateAt(rates, step);
}

// Reads the table afresh on each call. A table that throws or is absent gives an empty list, which
// showGetReward() treats like a price that no row covers.
std::vector<PriceRow> priceRows() {
    std::vector<PriceRow> rows;
    const gamedata::ConfigTable* table = nullptr;
    try {
        table = gamedata::GameDataLoader::get().getTable("wakuangshangpin");
    } catch (const std::exception& error) {
        engine::log::error("mining investment: the table wakuangshangpin cannot be read: {}", error.what());
    }
    if (table == nullptr) {
        return rows;
    }
    for (const auto& [key, row] : table->rows()) {
        if (!row || !row->is_object()) {
            continue;
        }
        PriceRow one{kuangshiPriceNumber(*row, "Rangemine"), kuangshiPriceNumber(*row, "Rangemax"),
                     kuangshiPriceNumber(*row, "CostPrice"), 0};
        if (const auto rebate = row->find("Rebate"); rebate != row->end() && rebate->is_number()) {
            one.Rebate = rebate->get<double>();
        }
        rows.push_back(one);
    }
    return rows;
}

// Both ends of a range belong to it, and where ranges overlap the first row wins. The result
// points into `rows`, so the caller has to keep that vector alive while using it.
const PriceRow* priceFor(const std::vector<PriceRow>& rows, std::int64_t price) {
    const auto found = std::find_if(rows.begin(), rows.end(), [price](const PriceRow& row) {
        return row.Rangemine <= price && price <= row.Rangemax;
    });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace KuangshiRules

using namespace KuangshiRules;

ActivityKuangshi::~ActivityKuangshi() {
    // Another page may have taken the shared pointer by now; it is cleared only if it still names
    // this one.
    if (kuangshiState().page == this) {
        kuangshiState().page = nullptr;
    }
}

// Binds the widgets and fills segments_, model_ and lines_, which the other methods use without
// checking that they were bound.
void ActivityKuangshi::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    // The order is the order of the steps: segments_[0] grows during step 0. lineFrame() and
    // updateDialogText() index segments_ up to kMaxSteps, so that limit must not exceed the number
    // of names here.
    const char* names[] = {"//jindu_line", "//jindu_line_2", "//jindu_line_3", "//jindu_line_4",
                           "//jindu_line_5"};
    for (const std::string name : names) {
        segments_.push_back({.line = binder.ref<engine::Node>(name),
                             .head = binder.ref<engine::Node>(name + "/jindu_end"),
                             .mark = binder.ref<engine::ui::ImageView>(name + "/jindu_end/Image_mark")});
        segments_.back().line->setVisible(false);
    }
    widgets_ = Widgets{
        .tips = binder.ref<engine::Node>("//panel_tips"),
        .tipsText = binder.ref<engine::ui::Text>("//text_tips"),
        .income = binder.ref<engine::ui::Text>("//Label_Shouyi"),
        .map = binder.ref<engine::Node>("//Image_map"),
        .shortList = binder.ref<engine::ui::ListView>("//ListView_small"),
        .longList = binder.ref<engine::ui::ListView>("//ListView_big"),
        .button = binder.onClickRef<engine::ui::Button>("//Button_kaicai", [this] { pressButton(); }),
    };
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(52); });
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    // A copy is kept as the template for the cells; rebuildLists() clones it again for each
    // project and makes the clone visible.
    model_ = model->clone();
    widgets_->tips->setVisible(false);
    widgets_->income->setVisible(false);
    widgets_->button->setVisible(false);
    if (GlobalFun::isWideScene()) {
        if (engine::Node* line = binder.maybe<engine::Node>("//Panel_JinDu_Line")) {
            line->setScale(0.9F);
        }
    }
    // The rows are addressed by position later: 0 holds the lines for a rising rate, 1 those for a
    // falling one, and the first line of row 2 is added at the last step.
    if (const gamedata::ConfigTable* table = gamedata::GameDataLoader::get().getTable("wakuangtaici")) {
        for (const auto& [key, row] : table->rows()) {
            std::vector<std::string> lines;
            if (row && row->is_object()) {
                if (const auto items = row->find("item"); items != row->end() && items->is_array()) {
                    for (const gamedata::Json& line : *items) {
                        lines.push_back(line.is_string() ? line.get<std::string>() : std::string());
                    }
                }
            }
            // A row that cannot be read still adds an empty list, because skipping it would move
            // the rows after it to a wrong index.
            lines_.push_back(std::move(lines));
        }
    }
    // Set last, when the widgets are bound, so that code reaching the page through the shared data
    // does not meet a half-built one.
    kuangshiState().page = this;
}

// Stops the frame update and drops both flags of a stop in progress. If the click lock stayed set,
// projectClick() would ignore the lists when the page is shown again.
void ActivityKuangshi::onHide() {
    stopLine();
    IsClickShouShou_ = false;
    WillEndUnupdate_ = false;
}

// Returns a borrowed pointer, null for an unknown project. It should not be kept, as
// rebuildLists() throws the cells away.
engine::Node* ActivityKuangshi::cell(std::uint8_t type, std::uint32_t id) const {
    const auto found = cells_.find({type, id});
    return found == cells_.end() ? nullptr : found->second.node.get();
}

// Refreshes the red point first, even when no investment data has come; the rest of the page waits
// for investInfoRet.
void ActivityKuangshi::updateUI() {
    ActivityKuangshiMsg::checkShowRedPoint();
    ActivityKuangshiData& data = kuangshiState();
    if (!data.investInfoRet) {
        return;
    }
    rebuildLists();
    // Type 1 is searched before type 2, and the first project on the map is taken. If it is
    // already selected, updateInvestPanel() returns at once, so a refresh does not restart its
    // line.
    const auto firstShown = [&data]() -> std::optional<InvestKey> {
        for (const std::uint8_t type : {std::uint8_t{1}, std::uint8_t{2}}) {
            for (const std::uint32_t id : data.projectIds(type)) {
                const InvestEntry* entry = data.entry(type, id);
                if (entry != nullptr && shownOnMap(*entry)) {
                    return InvestKey{type, id};
                }
            }
        }
        return std::nullopt;
    };
    if (const std::optional<InvestKey> project = firstShown()) {
        updateInvestPanel(project->first, project->second);
    }
    // An offer still open in the shared data is shown again. It is passed without a project, so
    // its continuation leaves the cells alone and just calls updateCanBuyAwardData().
    if (data.pendingOffer) {
        const pkt::investgoodData offer = *data.pendingOffer;
        showGetReward(std::nullopt, offer.GoodId, offer.GoodType, offer.GoodNum, offer.price);
    }
}

void ActivityKuangshi::rebuildLists() {
    // The cells hold references into nodes of the two lists, so the map is emptied together with
    // the lists and both are filled again from the shared data.
    cells_.clear();
    for (const std::uint8_t type : {std::uint8_t{1}, std::uint8_t{2}}) {
        engine::ui::ListView* list = type == 1 ? widgets_->shortList : widgets_->longList;
        list->removeAllItems();
        for (const std::uint32_t id : kuangshiState().projectIds(type)) {
            engine::Node::Ptr one = model_->clone();
            one->setVisible(true);
            one->setTag(static_cast<int>(id));
            // The cell is stored before it is drawn, and drawCell() can later be called on the
            // stored one, as investEndChangeNext() does after a stop.
            const Cell& made = cells_.insert_or_assign(InvestKey{type, id}, bindCell(one)).first->second;
            drawCell(made, type, id);
            list->pushBackCustomItem(one);
        }
        list->refreshView();
    }
}

ActivityKuangshi::Cell ActivityKuangshi::bindCell(const engine::Node::Ptr& node) {
    WidgetBinder parts(ActivityPages::host(), *node, std::string(kLayout) + " cell");
    return {.node = node,
            .title = parts.ref<engine::ui::Text>("//Text_title"),
            .coupon = parts.ref<engine::Node>("//Image_coupon"),
            .price = parts.ref<engine::ui::Text>("//Text_price"),
            .soldOut = parts.ref<engine::Node>("//Text_SoldOut"),
            .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
            .background = parts.ref<engine::ui::ImageView>("//Image_bg"),
            .frame = parts.ref<engine::ui::ImageView>("//Image_color"),
            .investing = parts.ref<engine::Node>("//Text_Investing"),
            .selected = parts.ref<engine::Node>("//Image_sel")};
}

// Draws a cell from the current entry and its stage. A project without an entry or without stages
// is hidden.
void ActivityKuangshi::drawCell(const Cell& cell, std::uint8_t type, std::uint32_t id) {
    ActivityKuangshiData& data = kuangshiState();
    const InvestEntry* entry = data.entry(type, id);
    const std::vector<KuangshiStage>& stages = data.stages(type, id);
    if (entry == nullptr || stages.empty()) {
        cell.node->setVisible(false);
        return;
    }
    auto* widget = dynamic_cast<engine::ui::Widget*>(cell.node.get());
    // Stage numbers count from 1. With three stages, subid 3 reads stages[2], and subid 4 means
    // that the last one is used up: the cell then keeps the last stage's picture but shows the
    // sold-out mark and takes no clicks.
    const bool soldOut = entry->subid > stages.size();
    const KuangshiStage& row = soldOut ? stages.back() : stages[entry->subid - 1];
    const WidgetRef<engine::ui::Text> title = cell.title;
    const WidgetRef<engine::Node> coupon = cell.coupon;
    const WidgetRef<engine::ui::Text> price = cell.price;
    cell.soldOut->setVisible(soldOut);
    cell.icon->loadTexture("icon/item/" + row.icon + ".png");
    cell.background->loadTexture(DialogParts::qualityBackground(row.color));
    cell.frame->loadTexture(GlobalFun::getQuilityBorder(row.color));
    cell.investing->setVisible(!soldOut && shownOnMap(*entry));
    bool touchable = !soldOut;
    title->setVisible(!soldOut);
    title->setString(row.desc);
    if (soldOut) {
        coupon->setVisible(false);
        price->setVisible(false);
    } else if (row.type == "ubind") {
        coupon->setVisible(true);
        price->setVisible(true);
        price->setString(std::to_string(row.cost));
    } else if (row.type == "charge") {
        coupon->setVisible(false);
        price->setVisible(true);
        price->setString("￥" + std::to_string(row.cost));
    } else {
        coupon->setVisible(false);
        price->setVisible(false);
        // A stage that is neither "ubind" nor "charge" has no price to show and no way to be
        // bought in projectClick(), so its cell does not react.
        touchable = false;
    }
    if (widget != nullptr) {
        widget->setTouchEnabled(touchable);
        if (touchable) {
            // The handler keeps the project's key and not its entry or stage, so a click works on
            // the state of that moment and not of the last drawing.
            GlobalFun::minMoveClick(widget,
                                    [this, type, id](engine::ui::Widget*) { projectClick(type, id); });
        }
    }
}

// Goes over the cells of both lists, which takes the mark off the previous project even if it was
// of the other type.
void ActivityKuangshi::highlight(std::uint8_t type, std::uint32_t id) {
    for (const auto& [key, cell] : cells_) {
        cell.selected->setVisible(key == InvestKey{type, id});
    }
}

// Handles a click by the project's state. An unchosen project leads to a request to invest,
// perhaps after a question; one that is ready or running is put on the map. In other states just
// the highlight moves.
void ActivityKuangshi::projectClick(std::uint8_t type, std::uint32_t id) {
    // Set between the stop request and the end of the cell's slide. A click in between could
    // select another project while the stopped one is still being cleared away.
    if (IsClickShouShou_) {
        return;
    }
    ActivityKuangshiData& data = kuangshiState();
    InvestEntry* entry = data.entry(type, id);
    if (entry == nullptr) {
        return;
    }
    if (entry->operationType == Op::None) {
        // One project of a type may be on the map at a time. The other type is not looked at, so a
        // short and a long project can run side by side.
        for (const std::uint32_t other : data.projectIds(type)) {
            const InvestEntry* otherEntry = data.entry(type, other);
            if (other != id && otherEntry != nullptr && shownOnMap(*otherEntry)) {
                GlobalFun::showTips(kPageTextBusy);
                return;
            }
        }
        const KuangshiStage* row = data.stage(type, id, entry->subid);
        const std::uint32_t subid = entry->subid;
        // The stage number is copied now, so the confirmation sends the stage the question named
        // even if the entry changes while the dialog is open.
        const auto want = [type, id, subid] { ActivityKuangshiMsg::SendInvestWant(type, id, subid); };
        if (row != nullptr && row->type == "ubind") {
            // The balance is checked before the question, so the player is not asked to confirm a
            // price that cannot be paid.
            if (static_cast<double>(row->cost) > PlayerData::get().getUnbind()) {
                openWindow(eUI::UI_ShopGoldNotEnough);
            } else {
                openWindow(eUI::UI_CommonYesOrNo,
                           CommonYesOrNoUI::Args{
                               .text = GlobalFun::getConsStr(kTextAskCoupons, row->cost, row->desc),
                               .first = {GlobalFun::getConsStr(kTextClose), {}},
                               .second = {GlobalFun::getConsStr(kTextConfirm), want}});
            }
        } else if (row != nullptr && row->type == "charge") {
            // A charge that was chosen but not paid may wait in either type, so the whole map of
            // investments is searched. If one waits, the player is asked before it gives way to
            // the new one; otherwise the request goes out at once.
            const bool waiting = std::any_of(
                data.investmentData.begin(), data.investmentData.end(),
                [](const auto& one) { return one.second.operationType == Op::InvestSelNoCharge; });
            if (waiting) {
                openWindow(eUI::UI_CommonYesOrNo,
                           CommonYesOrNoUI::Args{.text = GlobalFun::getConsStr(kTextAskReplace),
                                                 .first = {GlobalFun::getConsStr(kTextClose), {}},
                                                 .second = {GlobalFun::getConsStr(kTextConfirm), want}});
            } else {
                want();
            }
        }
    } else if ((entry->operationType == Op::InvestStateNoStart ||
                entry->operationType == Op::InvestStateNoStop) &&
               selInvest_ != InvestKey{type, id}) {
        updateInvestPanel(type, id);
    }
    highlight(type, id);
}

// Puts a project on the map. Nothing happens if it is already selected, which spares a running
// line, or if it is not in a state that belongs on the map.
void ActivityKuangshi::updateInvestPanel(std::uint8_t type, std::uint32_t id) {
    ActivityKuangshiData& data = kuangshiState();
    const InvestEntry* entry = data.entry(type, id);
    if (selInvest_ == InvestKey{type, id} || !data.investInfoRet || entry == nullptr || !shownOnMap(*entry)) {
        return;
    }
    selInvest_ = InvestKey{type, id};
    // With -1 the first lineFrame() sees a changed step, even step 0, and so writes the texts of
    // the new project.
    jinduStep_ = -1;
    if (entry->operationType == Op::InvestStateNoStart) {
        chargeSuccess(type, id);
    } else if (entry->operationType == Op::InvestStateNoStop) {
        startInvestAction(type, id);
    }
    updateDialogText();
}

// Shows a project as ready to start: the map is cleared and the button offers the start. It sets
// the selection itself, so it does not depend on updateInvestPanel() having run before.
void ActivityKuangshi::chargeSuccess(std::uint8_t type, std::uint32_t id) {
    selInvest_ = InvestKey{type, id};
    jinduStep_ = -1;
    resetMap(Op::InvestStateNoStart);
    if (const auto found = cells_.find({type, id}); found != cells_.end()) {
        found->second.investing->setVisible(true);
    }
    // Has to follow resetMap(), whose buttonLook() makes the income text visible; at step -1 this
    // call hides it again along with the tips.
    updateDialogText();
}

// An empty state hides the button and the income text, as does a state other than ready or
// running.
void ActivityKuangshi::buttonLook(std::optional<InvestOperationType> state) {
    // Without this the blinking of an earlier stop button would go on under the new picture. The
    // ready state also restores full opacity, since a blink may be cut off while the button is
    // faded.
    widgets_->button->stopAllActions();
    const bool shown = state == Op::InvestStateNoStart || state == Op::InvestStateNoStop;
    widgets_->button->setVisible(shown);
    widgets_->income->setVisible(shown);
    if (state == Op::InvestStateNoStart) {
        widgets_->button->setOpacity(255);
        widgets_->button->loadTextures("activity/kuangshi/kaishikaicai.png",
                                       "activity/kuangshi/kaishikaicai.png", "");
    } else if (state == Op::InvestStateNoStop) {
        widgets_->button->loadTextures("activity/kuangshi/tingzhikaicai.png",
                                       "activity/kuangshi/tingzhikaicai.png", "");
        GlobalFun::BlinkAni(widgets_->button, 0.6);
    }
}

// Clears the map for a new selection or after a finished one. The line is stopped first, so that
// no later frame draws on the hidden segments.
void ActivityKuangshi::resetMap(std::optional<InvestOperationType> state) {
    WillEndUnupdate_ = false;
    stopLine();
    for (const Segment& segment : segments_) {
        segment.line->setVisible(false);
    }
    widgets_->tips->stopAllActions();
    widgets_->tips->setVisible(false);
    buttonLook(state);
}

void ActivityKuangshi::stopLine() {
    // 0 marks that no update is scheduled, so this can be called at any time and more than once.
    if (lineUpdate_ != 0) {
        unschedule(lineUpdate_);
        lineUpdate_ = 0;
    }
}

// Lays out a new random zigzag for the line. It must run before lineFrame(), which takes the end
// points, tip anchors and full lengths from here.
void ActivityKuangshi::drawPath() {
    const int side = engine::Random::intBetween(0, 99) < 50 ? -1 : 1;
    const float height = engine::Director::get().visibleHeight();
    const float heights[] = {665, 610, 538, 480, 430};
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // The points lie 40 to 280 to the left or right of the centre line at 320, thus between 40
        // and 600; the last one sits on the centre. The side changes from point to point: with
        // `side` -1 and an offset of 100, the first point is at 220, and the next one lies right
        // of the centre.
        const float offset = i == 4 ? 0.0F : static_cast<float>(engine::Random::intBetween(40, 280));
        const float sign = i % 2 == 0 ? static_cast<float>(side) : -static_cast<float>(side);
        // The heights are given for a screen 960 high and scaled to the visible one: 480 becomes
        // 600 on a height of 1200.
        points_[i] = {320 + offset * sign, heights[i] / 960 * height};
        const float k = side == -1 ? 0.0F : 1.0F;
        // The anchor makes the tip open towards the middle: a point left of the centre gets 0, so
        // the tip extends to the right, and a point on the right gets 1.
        anchorsX_[i] = (i == 0 || i == 2) ? k : 1 - k;
    }
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const WidgetRef<engine::Node> segment = segments_[i].line;
        // The first segment starts where it already is, so drawing the path again does not move
        // its origin. The others start at the end of the one before, which keeps the line
        // connected.
        const engine::Vec2 start = i == 0 ? segment->getPosition() : points_[i - 1];
        const engine::Vec2 end = points_[i];
        const float dx = end.x - start.x;
        const float dy = end.y - start.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        segment->setPosition(start);
        segment->setRotation(-std::atan2(dy, dx) * 180.0F / 3.14159265F);
        segment->setContentSize({length, segment->getContentSize().height});
        segments_[i].head->setPosition({length, segment->getContentSize().height / 2});
        // Keeps the full length, cut to a whole number, in the node's tag. lineFrame() overwrites
        // the content size as the segment grows, so the length could not be read back from there.
        segment->setTag(static_cast<int>(length));
        GlobalFun::BlinkAni(segment, 1.2);
        segment->setVisible(false);
    }
}

// Starts or resumes the line of a running project; other states return without touching the map.
void ActivityKuangshi::startInvestAction(std::uint8_t type, std::uint32_t id) {
    const InvestEntry* entry = kuangshiState().entry(type, id);
    if (entry == nullptr || entry->operationType != Op::InvestStateNoStop) {
        return;
    }
    selInvest_ = InvestKey{type, id};
    stopLine();
    buttonLook(Op::InvestStateNoStop);
    // Taken from the server's time, so a page opened in the middle of an investment goes on at the
    // right place. From here lineFrame() adds the frame times itself.
    elapsed_ = static_cast<double>(GlobalFun::getServerTime() - baseTime(type, entry->investTime));
    drawPath();
    widgets_->tips->stopAllActions();
    widgets_->tips->setVisible(false);
    // Draws the current state at once, without waiting for a frame. If the last step is already
    // reached nothing is scheduled, because the picture will not change any more.
    lineFrame(0);
    if (stepOf(elapsed_, stepLength(type)) < kMaxSteps && !WillEndUnupdate_) {
        lineUpdate_ = scheduleUpdate([this](double seconds) { lineFrame(seconds); });
    }
}

// Advances the line by `seconds`; 0 just draws. The update ends by itself when the selection or
// its entry is gone, when the last step is reached, or after a stop was asked for.
void ActivityKuangshi::lineFrame(double seconds) {
    if (!selInvest_) {
        stopLine();
        return;
    }
    const auto [type, id] = *selInvest_;
    const InvestEntry* entry = kuangshiState().entry(type, id);
    if (entry == nullptr) {
        stopLine();
        return;
    }
    elapsed_ += seconds;
    const int step = stepOf(elapsed_, stepLength(type));
    if (step >= 1) {
        widgets_->tips->setVisible(true);
        // The tip stands at the end of the last finished segment: step 1 uses points_[0]. Step 0
        // has no finished segment and so no place for a tip.
        widgets_->tips->setPosition(points_[static_cast<std::size_t>(step - 1)]);
        widgets_->tips->setAnchorPoint({anchorsX_[static_cast<std::size_t>(step - 1)], 0});
    }
    // The texts change with the step, not with the frame. updateDialogText() draws a random line,
    // which would otherwise change many times a second.
    if (step != jinduStep_) {
        jinduStep_ = step;
        updateDialogText();
    }
    if (step < kMaxSteps) {
        // segments_[step] is the one in progress, as `step` counts the finished ones. The check
        // above keeps the index inside the list when the last step is done.
        const Segment& part = segments_[static_cast<std::size_t>(step)];
        const WidgetRef<engine::Node> growing = part.line;
        const float length = static_cast<float>(growing->getTag());
        const float done =
            length * static_cast<float>(segmentFraction(type, step, elapsed_, entry->investTime));
        growing->setContentSize({done, growing->getContentSize().height});
        part.head->setPosition({done, growing->getContentSize().height / 2});
    } else {
        stopLine();
    }
    // pressButton() sets the flag; the frame under way is finished and then the line stands still
    // while the server answers.
    if (WillEndUnupdate_) {
        stopLine();
        WillEndUnupdate_ = false;
    }
}

// Brings segments, marks, tip text and income in line with jinduStep_. Step -1 hides the tips and
// the income, which happens before the early returns, so it works without a selection too.
void ActivityKuangshi::updateDialogText() {
    widgets_->tips->setVisible(jinduStep_ > 1);
    widgets_->income->setVisible(jinduStep_ >= 0);
    widgets_->tips->stopAllActions();
    if (!selInvest_) {
        return;
    }
    const auto [type, id] = *selInvest_;
    const InvestEntry* entry = kuangshiState().entry(type, id);
    const KuangshiStage* row = entry != nullptr ? kuangshiState().stage(type, id, entry->subid) : nullptr;
    if (entry == nullptr || entry->rate.empty()) {
        return;
    }
    // At step 2, segments 0 and 1 are finished: they stop blinking, get full opacity and show
    // their mark. Segment 2 is visible and goes on blinking, and the later ones are hidden.
    for (int i = 0; i < kMaxSteps; ++i) {
        const Segment& segment = segments_[static_cast<std::size_t>(i)];
        segment.line->setVisible(i <= jinduStep_);
        if (i < jinduStep_) {
            segment.line->stopAllActions();
            segment.line->setOpacity(255);
        }
        segment.mark->setVisible(i < jinduStep_);
        // Segment i ends step i + 1, so its mark tells whether the rate rose or fell in that step.
        segment.mark->loadTexture(rose(entry->rate, i + 1) ? "activity/kuangshi/kulong1.png"
                                                           : "activity/kuangshi/kulong2.png");
    }
    const bool rising = rose(entry->rate, jinduStep_);
    const double rate = rateAt(entry->rate, jinduStep_);
    const std::size_t kind = rising ? 0 : 1;
    std::string text;
    // The text stays empty if the table had no lines for this kind. Otherwise one line is drawn at
    // random and the current rate put into it.
    if (kind < lines_.size() && !lines_[kind].empty()) {
        const std::vector<std::string>& lines = lines_[kind];
        const std::string& line = lines[static_cast<std::size_t>(
            engine::Random::intBetween(0, static_cast<int>(lines.size()) - 1))];
        text = gamedata::formatText(line, {rate});
    }
    // At the last step the closing line goes below the drawn one, so the player still sees the
    // final rate.
    if (jinduStep_ >= kMaxSteps && lines_.size() > 2 && !lines_[2].empty()) {
        text += "\n" + lines_[2].front();
    }
    widgets_->tipsText->setString(text);
    widgets_->tipsText->setTextColor(rising ? engine::Color4B{184, 255, 127, 255}
                                            : engine::Color4B{255, 0, 0, 255});
    if (row != nullptr) {
        widgets_->income->setString(GlobalFun::getConsStr(kTextIncome, row->ContUbind, rate));
    }
}

// The one button has two uses, decided by the entry's state at the time of the press: a ready
// project sends the start, a running one the stop. Without a selection or a stage the player gets
// a tip.
void ActivityKuangshi::pressButton() {
    if (!selInvest_) {
        GlobalFun::showTips(kTextNoStage);
        return;
    }
    const auto [type, id] = *selInvest_;
    const InvestEntry* entry = kuangshiState().entry(type, id);
    const KuangshiStage* row = entry != nullptr ? kuangshiState().stage(type, id, entry->subid) : nullptr;
    if (entry == nullptr || row == nullptr) {
        GlobalFun::showTips(kTextNoStage);
        return;
    }
    if (entry->operationType == Op::InvestStateNoStart) {
        if (row->type == "ubind" || row->type == "charge") {
            ActivityKuangshiMsg::SendInvestStart(type, id, entry->subid);
        } else {
            GlobalFun::showTips(kTextCannotStart);
        }
    } else if (entry->operationType == Op::InvestStateNoStop) {
        // Freezes the line at the next frame, so the step shown stays close to the step sent
        // below. A step of -1 is sent as 0, since the field is unsigned.
        WillEndUnupdate_ = true;
        ActivityKuangshiMsg::SendInvestEnd(type, id, entry->subid,
                                           static_cast<std::uint8_t>(std::max(0, jinduStep_)));
        // Locks the lists until the stop is settled. The lock is lifted at the end of
        // investEndChangeNext(), by investEndRefused() or by onHide(); a new way out of the stop
        // has to lift it too.
        IsClickShouShou_ = true;
    } else {
        GlobalFun::showTips(kTextNotNow);
    }
}

// Works out the reward from the step the page reached, so it has to run while jinduStep_ and the
// entry still describe the stopped stage, before investEndChangeNext() sets the step back to -1.
void ActivityKuangshi::investEndShowGetUnbindReward(std::uint8_t type, std::uint32_t id) {
    const InvestEntry* entry = kuangshiState().entry(type, id);
    const KuangshiStage* row = entry != nullptr ? kuangshiState().stage(type, id, entry->subid) : nullptr;
    if (row == nullptr) {
        return;
    }
    const double rate = jinduStep_ <= 0 ? 1.0 : rateAt(entry->rate, jinduStep_);
    // Rounded to a whole number: a rate of 1.25 on a ContUbind of 50 gives 62.5 before rounding,
    // one of 1.2 gives 60. Before the first step is finished the rate is 1, which gives the plain
    // amount.
    const auto count = engine::roundWhole(rate * static_cast<double>(row->ContUbind));
    openWindow(eUI::UI_CommonAwardTips,
               CommonAwardTips::Args{.rewards = {CommonAwardTips::make(RewardType::unbind, 50002, count)}});
}

// Opens the window for an offer of goods at a reduced price. `project` names the investment that
// has just ended; without it the offer stands alone. An offer with no type or no number is
// ignored.
void ActivityKuangshi::showGetReward(std::optional<InvestKey> project, std::uint32_t goodId,
                                     std::uint32_t goodType, std::uint32_t goodNum, std::uint32_t price) {
    if (!kuangshiState().investInfoRet || goodType == 0 || goodNum == 0) {
        return;
    }
    KuangshiOffer offer;
    offer.project = project;
    offer.enctype = goodType;
    offer.id = goodId;
    offer.num = goodNum;
    // The continuation may run long after the window was opened, when the page is already gone.
    // The weak pointer lets the shared data be updated in that case too, and just the animation is
    // left out.
    std::weak_ptr<engine::Node> self = sharedPtr();
    const auto continuation = [self, project] {
        if (project) {
            ActivityKuangshiMsg::updateInvestInfoRet(project->first, project->second);
            const InvestEntry* entry = kuangshiState().entry(project->first, project->second);
            auto page = std::dynamic_pointer_cast<ActivityKuangshi>(self.lock());
            // The cell moves on only if the update left the project unchosen, that is, ready for
            // its next stage.
            if (page && entry != nullptr && entry->operationType == Op::None) {
                page->investEndChangeNext(project->first, project->second);
            }
        }
        ActivityKuangshiMsg::updateCanBuyAwardData(std::nullopt);
    };
    const std::vector<PriceRow> rows = priceRows();
    const PriceRow* row = priceFor(rows, price);
    // With no price row there is no window that could call the continuation later, so it is called
    // here. Otherwise the stopped project would stay as it was and the lists would remain locked.
    if (row == nullptr) {
        engine::log::info("mining investment: no price row covers an offer of {}; the offer is passed over",
                          price);
        continuation();
        return;
    }
    offer.price = row->CostPrice;
    // Rebate is the share of the price still to be paid: a CostPrice of 200 with a Rebate of 0.8
    // gives 160.
    offer.priceoff = engine::roundWhole(static_cast<double>(row->CostPrice) * row->Rebate);
    openWindow(eUI::UI_KuangshiBuyUI, ActivityKuangshiBuyUI::Args{offer, continuation});
}

// Clears away a finished investment: the cell slides out by its own width, comes back drawn with
// the new stage, and the map shrinks and is emptied.
void ActivityKuangshi::investEndChangeNext(std::uint8_t type, std::uint32_t id) {
    engine::Node* one = cell(type, id);
    const auto finish = [this, type, id] {
        // Looks the cell up by its key once the slide is over, and lifts the click lock even when
        // there is no such cell any more.
        if (const auto moved = cells_.find({type, id}); moved != cells_.end()) {
            engine::Node& node = *moved->second.node;
            node.setPositionX(node.getPositionX() - node.getContentSize().width);
            drawCell(moved->second, type, id);
        }
        IsClickShouShou_ = false;
    };
    if (one == nullptr) {
        finish();
    } else {
        one->runAction(
            engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, {one->getContentSize().width, 0}),
                                     engine::CallFunc::create(finish)));
    }
    widgets_->map->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.2, 0.8F), engine::CallFunc::create([this] {
                                     resetMap(std::nullopt);
                                     widgets_->map->setScale(1);
                                 })));
    // Cleared at once, not after the animations: a frame that still comes finds no selection and
    // stops the line, and the same project can be selected again for its next stage.
    selInvest_.reset();
    jinduStep_ = -1;
}

// A refused stop leaves the project and its selection as they are; just the lock that
// pressButton() set is lifted, so that the lists react again.
void ActivityKuangshi::investEndRefused() {
    IsClickShouShou_ = false;
}

namespace {

// Loads the message and buy-window modules first, as the registration below is handed over to the
// former. The page itself is created later, through the slot, when the registered function is
// called.
void loadKuangshiPage() {
    ModuleRegistry::require("app/ui/activity/ActivityKuangshiMsg");
    ModuleRegistry::require("app/ui/activity/ActivityKuangshiBuyUI");
    kuangshiSlot().listen();
    ActivityKuangshiMsg::setPageRegistration([] {
        g_regActivityPage(
            ActivityType::ActivityKuangshi, [] { return kuangshiSlot().create(); },
            toInt(ActivityType::ActivityKuangshi), "源矿开采",
            [](std::int64_t id) {
                // The refresh callback gets an activity id and may come when no page has been
                // created, so both are checked before the page is touched.
                if (id == toInt(ActivityType::ActivityKuangshi) &&
                    ActivityKuangshiPage::instance() != nullptr) {
                    ActivityKuangshiPage::instance()->updateUI();
                }
            });
    });
}

}  // namespace

HG_REGISTER_MODULE("app/ui/activity/ActivityKuangshi", loadKuangshiPage);

// Dropped after the pools, whose reset lets go of the page first.
HG_REGISTER_STATE("ActivityKuangshi page", [] { kuangshiSlot().drop(); });
