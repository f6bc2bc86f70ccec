/*
 * Lists the shown festival's exchanges in a table and trades them through a `Claimer`. Rows are
 * not copied: counting, drawing and pressing read the pool's list anew, so a cell holds nothing
 * but its widgets and a row index. A press goes to the claimer, which sends the claim, opens the
 * chooser or opens the purchase window; those two come back through `choiseResult`, `calPrice` and
 * `purchase`. The server's reply arrives as an event, after which the cells, the reward tips and
 * the held amounts are brought up to date.
 */
#include "app/ui/festivalActivity/FestivalActivityExchangeUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/festivalActivity/FestivalActivityDataPool.h"
#include "app/ui/festivalActivity/FestivalEvents.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include <algorithm>
#include <any>

HG_REGISTER_WINDOW(FestivalActivityExchangeUI);

namespace {

// Gives an empty list when no festival is shown, so callers need no null check. The result refers
// into the pool, so it is fetched for each use and not kept.
const festival::RowList& festivalExchangeRows() {
    static const festival::RowList kNone;
    const festival::Festival* shown = FestivalActivityDataPool::get().getCurInfo();
    return shown != nullptr ? shown->exchangeList : kNone;
}

}  // namespace

// The search is linear because the order matters: the labels show the kinds from the front. Costs
// (5, 2), (7, 2), (5, 2) give two kinds, (5, 2) and (7, 2); the same id under another reward type
// is a kind of its own.
std::vector<std::pair<std::uint32_t, std::uint32_t>> FestivalActivityExchangeUI::costKinds(
    const festival::RowList& rows) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> kinds;
    for (const festival::Row& row : rows) {
        for (const pkt::OneReward& cost : festival::costsOf(row.item.avtlistitem)) {
            const std::pair<std::uint32_t, std::uint32_t> kind{cost.defineid, cost.RewardType};
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                kinds.push_back(kind);
            }
        }
    }
    return kinds;
}

// The two balances are kept in the player's record and not among the goods, so they are read there
// before falling back to `heldOf`, which gives 0 for a type without an item display.
double FestivalActivityExchangeUI::ownedOf(std::uint32_t defineid, std::uint32_t rewardType) {
    if (rewardType == static_cast<std::uint32_t>(RewardType::unbind)) {
        return PlayerData::get().getUnbind();
    }
    if (rewardType == static_cast<std::uint32_t>(RewardType::bind)) {
        return PlayerData::get().getBind();
    }
    // The type comes first here, while a cost kind holds the id first. The count of 0 is a filler:
    // `heldOf` reads the type and the id alone.
    return festival::heldOf({rewardType, defineid, 0});
}

void FestivalActivityExchangeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .wind = binder.ref<engine::Node>("//Panel_wind"),
        .rowModel = binder.ref<engine::Node>("//Panel_model"),
        .iconModel = binder.ref<engine::Node>("//Panel_itemModel"),
        .time = binder.ref<engine::ui::Text>("//Text_time"),
        .owned = refsOf<engine::ui::Text, kOwnedLabels>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::Text>("//Text_item" + std::to_string(i + 1));
        }),
    };
    DialogParts::onClick(binder, "//Button_close", [this] { close(); });
    // Both models are templates. The strip turns each icon it clones visible again, so hiding the
    // icon model does not hide the rewards.
    widgets_->rowModel->setVisible(false);
    widgets_->iconModel->setVisible(false);
    for (std::size_t i = 0; i < widgets_->owned.size(); ++i) {
        widgets_->owned[i]->setVisible(false);
    }

    cells_ = CellTable<std::shared_ptr<Cell>>::of(
        *this, std::string(kLayout) + " row", *widgets_->rowModel,
        {.count = [] { return festivalExchangeRows().size(); },
         .bind =
             [this](WidgetBinder& parts) {
                 // No rate badge in this window, hence the `false`. The cell lives behind a shared
                 // pointer so that its address stays put for the click listener below.
                 auto cell = std::make_shared<Cell>(
                     Cell{festival::bindExchangeCell(*this, parts, widgets_->iconModel, false)});
                 Cell* raw = cell.get();
                 // The listener reads the index at the moment of the press: a cell is reused for
                 // other rows, and an index captured here would go stale.
                 cell->parts.button->addClickEventListener(
                     [this, raw](engine::ui::Widget*) { pressRow(raw->parts.index); });
                 return cell;
             },
         .fill =
             [this](std::shared_ptr<Cell>& cell, std::size_t index) {
                 // Set before drawing, since `drawCell` picks its row by this index.
                 cell->parts.index = index;
                 drawCell(cell->parts);
             }});
    table_ = GlobalFun::addTableView(binder.need<engine::Node>("//Panel_tablePanel"));
    table_->setDelegate(cells_);
    table_->reloadData();

    // This event is for claims from the exchange list; replies for page rows travel under another
    // one.
    registEvent([this](const evt::FESTIVALACTIVITY_UPDATEEXCHANGECELL& update) { updateCell(update.reply); },
                this);
    registMember<&FestivalActivityExchangeUI::choiseResult>();
    setBaseInfo();
}

void FestivalActivityExchangeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->wind);
}

// Runs once from `build` and again after each reply, because an exchange changes what the player
// holds. Labels without a kind are hidden, so with two kinds the third and fourth disappear; kinds
// past the last label are not shown.
void FestivalActivityExchangeUI::setBaseInfo() {
    const festival::Festival* shown = FestivalActivityDataPool::get().getCurInfo();
    widgets_->time->setString(shown != nullptr ? FestivalActivityDataPool::dateText(shown->info.exchangeend)
                                               : "");
    const auto kinds = costKinds(festivalExchangeRows());
    for (std::size_t i = 0; i < widgets_->owned.size(); ++i) {
        widgets_->owned[i]->setVisible(i < kinds.size());
        if (i < kinds.size()) {
            const auto [defineid, rewardType] = kinds[i];
            const double held = ownedOf(defineid, rewardType);
            // The amount is a double; printed as such, 12 would read "12.000000", so it is cut to
            // an integer first.
            widgets_->owned[i]->setString("当前" + GlobalFun::getRewardUiInfo(rewardType, defineid).name +
                                          "数量:" + std::to_string(static_cast<std::int64_t>(held)));
        }
    }
}

// The list may have become shorter since the cell was filled. A cell whose index is past the end
// keeps its last look instead of reading outside the list.
void FestivalActivityExchangeUI::drawCell(festival::ExchangeCell& cell) {
    const festival::RowList& rows = festivalExchangeRows();
    if (cell.index < rows.size()) {
        // The `true` takes the place of the running check that the main window passes to the same
        // function.
        festival::drawExchangeCell(cell, rows[cell.index], true);
    }
}

void FestivalActivityExchangeUI::pressRow(std::size_t index) {
    const festival::RowList& rows = festivalExchangeRows();
    const auto shown = shownRow(index);
    // As a touch would: only a drawn, enabled button exchanges.
    if (index < rows.size() && shown && shown->enabled) {
        // The claimer receives this window as a purchase host, so the purchase window can ask it
        // for prices and hand back the chosen count.
        claimer_.pressExchange(rows[index], std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()));
    }
}

PurchaseQuote FestivalActivityExchangeUI::calPrice(std::int64_t count, const PurchaseExtras&) {
    return claimer_.calPrice(count);
}

void FestivalActivityExchangeUI::purchase(std::int64_t count, const PurchaseExtras&) {
    claimer_.purchase(count);
}

// The chooser's result is an event that the main window listens to as well. Each claimer compares
// the key with its own window id and ignores a result meant for the other.
void FestivalActivityExchangeUI::choiseResult(const evt::SEVEN_CHOISERESULT& result) {
    claimer_.choiseResult(result.key, result.chosen,
                          std::dynamic_pointer_cast<PurchaseHost>(shared_from_this()));
}

// Redraws all cells in view, not just the claimed row: paying for one exchange can leave another
// short of its costs.
void FestivalActivityExchangeUI::updateCell(const pkt::SC_ActivityGetEncRet& reply) {
    for (std::shared_ptr<Cell>* used : CellTable<std::shared_ptr<Cell>>::shown(*table_)) {
        drawCell((*used)->parts);
    }
    const festival::RowList& rows = festivalExchangeRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const festival::Row& one) {
        return one.item.id == reply.avtid && one.item.avtlistitem.no == reply.no;
    });
    // A reply with `encno` -1 shows no rewards. Even then, or when no row matches both the
    // activity id and the number, the held amounts below are refreshed.
    if (row != rows.end() && reply.encno != -1) {
        // Not a plain read: for a row with a choice the claimer clears the remembered choice here,
        // so this is called once per reply.
        std::vector<RewardEntry> rewards = claimer_.rewardsOf(*row, reply);
        if (!rewards.empty()) {
            showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(rewards)});
        }
    }
    setBaseInfo();
}

std::vector<std::string> FestivalActivityExchangeUI::ownedLabels() const {
    std::vector<std::string> shown;
    for (const engine::ui::Text* label : widgets_->owned) {
        if (label->isVisible()) {
            shown.push_back(label->getString());
        }
    }
    return shown;
}

// Reads the widgets and not the data, so it tells what the player sees. A row scrolled out of view
// has no cell and gives nothing, which also makes `pressRow` ignore it.
std::optional<festival::ShownExchange> FestivalActivityExchangeUI::shownRow(std::size_t index) const {
    for (const std::shared_ptr<Cell>* used : CellTable<std::shared_ptr<Cell>>::shown(*table_)) {
        const Cell& cell = **used;
        if (cell.parts.index == index) {
            return festival::readExchangeCell(cell.parts);
        }
    }
    return std::nullopt;
}
