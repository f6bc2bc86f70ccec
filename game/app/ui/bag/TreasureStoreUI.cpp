/*
 * Shows the owned treasures in a table where one item at a time can have a row of action buttons
 * under it. A show rebuilds the list from the inventory, reloads the table and then puts the
 * remembered item's action row back; the order matters because row numbers hold only for the list
 * they were taken from. The table view calls back for the count, size and content of its cells,
 * and the click handlers of a cell read its row when clicked. A press on an action button looks up
 * the owner of the open action row and jumps to a development page or shows a tip.
 */
#include "app/ui/bag/TreasureStoreUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/SellWindows.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/knight/Knight.h"

#include <functional>

HG_REGISTER_WINDOW(TreasureStoreUI);
// Its tab records.
HG_WINDOW_SAMPLE(TreasureStoreUI, [] {
    return UIArgs::of(StoreTabs{{"tab1", ItemShowType::fabao}, {"tab2", ItemShowType::fabao}});
});

namespace {

using bagShared::kMaxed;
using bagShared::kOpenLevelText;
using bagShared::kWearerText;

constexpr std::int64_t kTreasureExpansionText = 110811;
constexpr std::int64_t kStrengthenFunction = 59;
constexpr std::int64_t kTreasureRefineFunction = 33;
constexpr std::int64_t kSoulFunction = 55;
constexpr std::int64_t kSoulTransformFunction = 67;
constexpr std::int64_t kSpiritFunction = 78;
constexpr std::int64_t kColourForgeFunction = 113;
// The first level that counts as full: at 79 the strengthen button stays enabled, at 80 it is
// disabled with the maxed text.
constexpr std::int64_t kStrengthenCap = 80;
constexpr std::int64_t kRefineCap = 20;
constexpr std::int64_t kTreasureDevelopJump = 34;
constexpr std::int64_t kComposeJump = 13;

// The kinds that `buildTreasureList` puts last when unworn; they cannot be strengthened or
// refined.
bool isMaterialKind(const std::string& pos) {
    return pos == "expfabao" || pos == "flfabao";
}

// Empty for a record without a table row, which then matches none of the kind tests and is handled
// as an ordinary treasure.
std::string posOf(const bag::FabaoRecord& treasure) {
    return treasure.row != nullptr ? treasure.row->pos : std::string();
}

// Kinds not named here, `expfabao` and the empty one among them, get 110254.
std::int64_t kindTextId(const std::string& pos) {
    if (pos == "deffabao") {
        return 110252;
    }
    if (pos == "atkfabao") {
        return 110253;
    }
    return pos == "flfabao" ? 112017 : 110254;
}

}  // namespace

// Takes the kind from the first tab and forgets the operated item, so the next show starts at the
// top with no action row.
void TreasureStoreUI::init(const UIArgs& args) {
    GameUI::init(args);
    curKind_ = HeroStoreParts::readTabs(args, className(), ItemShowType::fabao, ItemShowType::fabao)
                   .front()
                   .itemtype;
    operatorGuid_.reset();
    operatorMenuHidden_.reset();
}

// Must run before the first show: `onShow` and `reloadData` dereference `widgets_` and the table's
// view without a check.
void TreasureStoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_topbar"),
        // The count label is the count panel's (row templates may hold labels of that name).
        .count = binderFor(binder.ref<engine::Node>("//Panel_count"), binder.layout() + " count")
                     .ref<engine::ui::Text>("//Label_count"),
        .add = binder.onClickRef<engine::ui::Button>(
            "//Button_add",
            [this] {
                HeroStoreParts::offerBagExpansion(*this, ItemShowType::fabao, kTreasureExpansionText);
            }),
    };
    binder.onClick("//Button_sell",
                   [this] { showUI(eUI::UI_BAGSELL, BagSellUI::Args{.showType = ItemShowType::fabao}); });
    binder.onClick("//Button_back", [this] { showUI(eUI::UI_Main); });
    table_.create(binder.ref<engine::Node>("//Panel_treasureCell"),
                  binder.ref<engine::ui::Layout>("//Panel_content"), *this);
}

void TreasureStoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
    widgets_->add->setVisible(HeroStoreParts::expansionVisible());
    getInvantoryData(curKind_);
    // No item has been operated since `init`, so there is no row to restore.
    if (!operatorGuid_) {
        reloadData(true);
        return;
    }
    // The item is found again by uuid, since a rebuilt list can hold it at another position. If it
    // is gone, the table jumps to row 0 and no action row opens.
    const std::optional<std::size_t> row = list_.rowOf(*operatorGuid_);
    reloadData(false, row.value_or(0));
    // An unset flag is not equal to false, so an item remembered only through its icon is scrolled
    // to without an action row. The flag is not kept per item: with A's action row open, a click
    // on B's icon makes the next show open the row under B.
    if (row && operatorMenuHidden_ == false) {
        engine::ui::TableView& view = *table_.view();
        // Has to follow the reload: this inserts one cell into the view, which must already hold
        // the list without it.
        list_.openActionRowUnder(*operatorGuid_, view, operatorMenuHidden_);
        // The item's own cell may have been drawn before the insert, with the expand arrow; the
        // redraw switches it to collapse.
        StoreListParts::refreshDrawnRows(view);
    }
}

void TreasureStoreUI::onHide() {
    if (GameScene* scene = getScene()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

// Replaces the rows without telling the table view, so `reloadData` must follow. `kind` does not
// filter the treasures; it is stored and later picks the bag limit.
void TreasureStoreUI::getInvantoryData(std::int64_t kind) {
    curKind_ = kind;
    const std::vector<TreasureStoreRules::TreasureEntry> list = TreasureStoreRules::buildTreasureList(
        InventoryData::get().treasures(), [](const std::string& uuid) -> std::optional<std::string> {
            const WornAt worn = isFormationFabao(uuid);
            // Positions 1 to 6 count as worn; a treasure found at position 0 or 7 is listed as
            // unworn.
            if (!worn.found || worn.position < 1 || worn.position > 6) {
                return std::nullopt;
            }
            return getOnePartnerName(worn.position);
        });
    list_.rows.assign(list.begin(), list.end());
    // The old action row went with the old rows. An index left here would make `removeActionRow`
    // erase a treasure from the new list.
    list_.actionRow.reset();
    IsShowNODataPanel(static_cast<std::int64_t>(list.size()));
}

void TreasureStoreUI::IsShowNODataPanel(std::int64_t count) {
    GlobalFun::showNoGoodsUI(4, count);
}

void TreasureStoreUI::reloadData(bool fromTop, std::size_t row) {
    // The action row is no treasure: 12 rows with one open are counted as 11.
    const std::size_t treasures = list_.rows.size() - (list_.actionRow ? 1 : 0);
    widgets_->count->setString(std::to_string(treasures) + "/" +
                               std::to_string(InventoryData::get().getBagLimit(curKind_)));
    engine::ui::TableView* view = table_.view();
    view->reloadData();
    if (!fromTop) {
        // The jump comes after the reload, so that the index is applied to the new rows.
        view->jumpToCellIndex(row);
    }
}

// Also records the item and whether its action row was closed by hand. After a closing, the next
// show scrolls to the item but leaves the row closed.
void TreasureStoreUI::toggleActionRow(std::size_t row) {
    list_.toggleActionRow(row, *table_.view(), operatorGuid_, operatorMenuHidden_);
}

// Null while no action row is open. The pointer goes into `list_.rows`, so use it before the list
// changes again.
const TreasureStoreRules::TreasureEntry* TreasureStoreUI::actionEntry() const {
    return list_.actionEntry();
}

// Acts on the owner of the open action row, whichever cell the click came from; with none open it
// does nothing.
void TreasureStoreUI::press(Button button) {
    const TreasureStoreRules::TreasureEntry* entry = actionEntry();
    if (entry == nullptr) {
        return;
    }
    const bag::FabaoRecord& treasure = *entry->treasure;
    const std::string uuid = treasure.data.uuid;
    const std::string pos = posOf(treasure);
    const std::int64_t colour = bag::colorOf(treasure);
    // Pages follow the cases below: 1 strengthen, 2 refine, 3 soul at quality 5, 4 soul from
    // quality 6, 5 spirit.
    const auto develop = [&](std::int64_t page) {
        TransitionManager::jump_(kTreasureDevelopJump, TransitionManager::DevelopJump{uuid, page});
    };
    switch (button) {
        case Button::strengthen:
            // `drawActionRow` puts a tip on the button for these kinds but does not disable it for
            // being one, so the press has to answer with a reason.
            if (pos == "expfabao") {
                GlobalFun::showTips(110255);
            } else if (pos == "flfabao") {
                GlobalFun::showTips(112018);
            } else if (GlobalFun::funcIsOpen(kStrengthenFunction, true)) {
                develop(1);
            }
            return;
        case Button::refine:
            if (isMaterialKind(pos)) {
                GlobalFun::showTips(110256);
            } else if (GlobalFun::funcIsOpen(kTreasureRefineFunction, true)) {
                develop(2);
            }
            return;
        case Button::soul:
            // The order of the tests sets the result. Wearing matters only from quality 6: a worn
            // treasure of quality 5 can still open page 3, while a worn one of quality 6 gets tip
            // 7626.
            if (pos == "flfabao" || colour < 5) {
                GlobalFun::showTips(110726);
            } else if (colour == 5) {
                if (GlobalFun::funcIsOpen(kSoulFunction, true)) {
                    develop(3);
                }
            } else if (entry->worn) {
                GlobalFun::showTips(7626);
            } else if (GlobalFun::funcIsOpen(kSoulTransformFunction, true)) {
                develop(4);
            }
            return;
        case Button::compose:
            // A click on another treasure's icon may have changed the remembered uuid since this
            // action row opened; this sets it back, so the next show returns to the treasure whose
            // button was pressed.
            operatorGuid_ = uuid;
            TransitionManager::jump_(kComposeJump);
            return;
        case Button::spirit:
            // `drawActionRow` disables this button below quality 6, so a click comes from quality
            // 6, which checks function 78, or from 7 and up, which checks 113.
            if (GlobalFun::funcIsOpen(colour >= 7 ? kColourForgeFunction : kSpiritFunction, true)) {
                develop(5);
            }
            return;
    }
}

// The size includes an open action row, which takes a cell of its own.
std::optional<std::size_t> TreasureStoreUI::numberOfCellsInTableView(engine::ui::TableView*) {
    return StoreListParts::StoreTable::cellCount(list_.rows.size());
}

std::optional<engine::Size> TreasureStoreUI::cellSizeForTable(engine::ui::TableView*, std::size_t index) {
    return table_.cellSize(index, list_.rows.size());
}

// One cell type serves both sorts of row: it holds a treasure part and an action part, and
// `drawCell` shows the one its row needs.
engine::ui::TableViewCell::Ptr TreasureStoreUI::tableCellAtIndex(engine::ui::TableView*, std::size_t index) {
    return table_.cellAt<Cell>(
        *this, std::string(kLayout) + " row", index, list_.rows.size(),
        [this](WidgetBinder& binder) { return bindCell(binder); },
        [this](Cell& cell, std::size_t row) {
            drawCell(cell, row);
            return true;
        });
}

std::shared_ptr<TreasureStoreUI::Cell> TreasureStoreUI::bindCell(WidgetBinder& binder) {
    // Must stay in the order of `Button`, because the array index is cast to that enum for a press
    // and back again for drawing.
    constexpr std::array<const char*, 5> names = {"strengthen", "refine", "soul", "compose", "spirit"};
    const auto cell = std::make_shared<Cell>(Cell{
        .treasurePart = binder.ref<engine::Node>("//Panel_treasure"),
        .actionPart = binder.ref<engine::Node>("//Panel_action"),
        .face = StoreListParts::bindItemFace(binder),
        .kind = binder.ref<engine::ui::Text>("//Label_kind"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .wearer = binder.ref<engine::ui::Text>("//Label_wearer"),
        .attrs = partsOf<AttrSlot, 2>([&](std::size_t i) {
            engine::Node& panel = binder.ref<engine::Node>("//Panel_attr" + std::to_string(i + 1));
            // Both attribute panels use the same label names, so each is searched through a binder
            // of its own.
            WidgetBinder parts = binderFor(panel, binder.layout() + " attribute " + std::to_string(i + 1));
            return AttrSlot{panel, parts.ref<engine::ui::Text>("//Label_attrName"),
                            parts.ref<engine::ui::Text>("//Label_attrValue")};
        }),
        .refinePanel = binder.ref<engine::Node>("//Panel_refine"),
        .refine = binder.ref<engine::ui::Text>("//Label_refine"),
        .arrows = StoreListParts::bindArrows(binder),
        .buttons = StoreListParts::bindActions<5>(
            *this, binder, [&names](std::size_t i) { return std::string("//Button_") + names[i]; },
            "//Label_tip"),
    });
    StoreListParts::onPress(cell->buttons, [this](std::size_t i) { press(static_cast<Button>(i)); });
    // The handlers keep a plain pointer and read `row` at the click, so a cell redrawn for another
    // position acts on that one. The cell must outlive these handlers.
    Cell* shown = cell.get();
    cell->arrows.onToggle([this, shown] { toggleActionRow(shown->row); });
    cell->face.icon->setTouchEnabled(true);
    cell->face.icon->addClickEventListener([this, shown](engine::ui::Widget*) {
        // The position may lie past the end of a shorter list or hold the action row; in both
        // cases the click does nothing.
        const auto* entry = shown->row < list_.rows.size()
                                ? std::get_if<TreasureStoreRules::TreasureEntry>(&list_.rows[shown->row])
                                : nullptr;
        if (entry != nullptr) {
            operatorGuid_ = entry->treasure->data.uuid;
            showUI(eUI::UI_TREASUREINFO, LineupOpen::ItemInfo{.uuid = entry->treasure->data.uuid});
        }
    });
    return cell;
}

// `row` must be below `list_.rows.size()`; it is not checked here. An action row draws from its
// owner's entry and leaves the cell as it was when there is none.
void TreasureStoreUI::drawCell(Cell& cell, std::size_t row) {
    if (const auto* entry = std::get_if<TreasureStoreRules::TreasureEntry>(&list_.rows[row])) {
        drawTreasureRow(cell, *entry, row);
    } else if (const TreasureStoreRules::TreasureEntry* owner = actionEntry()) {
        cell.treasurePart->setVisible(false);
        cell.actionPart->setVisible(true);
        drawActionRow(cell, *owner);
    }
}

void TreasureStoreUI::drawTreasureRow(Cell& cell, const TreasureStoreRules::TreasureEntry& entry,
                                      std::size_t row) {
    // The cell may have drawn an action row before, so both parts are set each time.
    cell.treasurePart->setVisible(true);
    cell.actionPart->setVisible(false);
    const bag::FabaoRecord& treasure = *entry.treasure;
    const GlobalFun::ShowInfo info =
        GlobalFun::getShowInfoWithShowType(treasure.data.defineid, ItemShowType::fabao);
    const std::int64_t colour = bag::colorOf(treasure);
    UIExtends::setImage(cell.face.iconBg, HeroStoreParts::qualityBackground(colour), false);
    UIExtends::setImage(cell.face.icon, info.icon, false);
    UIExtends::setImage(cell.face.frame, GlobalFun::getQuilityBorder(colour), false);
    // Level 0 is shown as 1, and level 12 gives `12级`.
    cell.level->setString(std::to_string(treasure.data.level == 0 ? 1 : treasure.data.level) + "级");
    cell.wearer->setVisible(entry.worn);
    if (entry.worn) {
        cell.wearer->setString(gamedata::getConsStr(kWearerText, {entry.partnername}));
    }
    cell.face.name->setString(info.name);
    cell.kind->setString(gamedata::getConsStr(kindTextId(posOf(treasure))));
    for (engine::ui::Text* label : {cell.face.name.get(), cell.kind.get()}) {
        if (colour >= 8) {
            GlobalFun::setLableTintAction(label);
        } else {
            // A tint action left from an earlier row of quality 8 or more would go on recolouring
            // the label, so it is stopped before the plain colour is set.
            label->stopAllActions();
            HeroStoreParts::setQualityColor(label, colour);
        }
    }
    // The loop over the attributes only shows the slots it fills; a slot left from the cell's
    // previous treasure has to be hidden first.
    for (const AttrSlot& attr : cell.attrs) {
        attr.panel->setVisible(false);
    }
    const itemloader::ItemValue value = itemloader::GetItemValueAndFactor(
        treasure.data.defineid, treasure.data.level, 0, 0, 0, itemloader::ValueKind::treasure);
    const auto shown = GlobalFun::getAttributeShowValue(value.attributes);
    for (const auto& [key, amount] : value.attributes) {
        // First attributes go to slot 0 and the others to slot 1. Where two fall into the same
        // slot, the one visited later stays.
        const std::size_t slot = GlobalFun::isFirstAttr(key) ? 0 : 1;
        cell.attrs[slot].panel->setVisible(true);
        cell.attrs[slot].name->setString(GlobalFun::ProtyName(key));
        // An attribute without a prepared display text shows its plain number.
        const auto found = shown.find(key);
        cell.attrs[slot].value->setString(found != shown.end() ? found->second : std::to_string(amount));
    }
    cell.refinePanel->setVisible(treasure.data.jllevel > 0);
    cell.refine->setString("精炼" + std::to_string(treasure.data.jllevel) + "阶");
    // An empty optional equals no position, so with no action row open even row 0 shows the expand
    // arrow.
    cell.arrows.show(list_.actionRow == row);
}

// Later blocks overwrite the tips of earlier ones on the same button, so the order of the blocks
// is their priority.
void TreasureStoreUI::drawActionRow(Cell& cell, const TreasureStoreRules::TreasureEntry& entry) {
    const bag::FabaoRecord& treasure = *entry.treasure;
    const std::string pos = posOf(treasure);
    const std::int64_t colour = bag::colorOf(treasure);
    // The cell may have served another treasure: buttons disabled and tips shown for that one are
    // undone before the rules below apply.
    for (const StoreListParts::ActionButton& action : cell.buttons) {
        action.button->setEnabled(true);
        action.label->setVisible(false);
    }
    const auto tip = [&](Button button, const std::string& text) {
        engine::ui::Text* label = cell.buttons[static_cast<std::size_t>(button)].label;
        label->setVisible(true);
        label->setString(text);
    };
    const auto openLevel = [&](Button button, std::int64_t functionId) {
        tip(button, gamedata::getConsStr(kOpenLevelText, {GlobalFun::getOpenLevel(functionId)}));
    };
    // An unopened function comes before the cap: its button shows the opening level and stays
    // enabled, even at full level.
    const auto capped = [&](Button button, std::int64_t functionId, std::int64_t level, std::int64_t cap) {
        if (!GlobalFun::funcIsOpen(functionId)) {
            openLevel(button, functionId);
        } else if (level >= cap) {
            tip(button, gamedata::getConsStr(kMaxed));
            cell.buttons[static_cast<std::size_t>(button)].button->setEnabled(false);
        }
    };
    capped(Button::strengthen, kStrengthenFunction, treasure.data.level, kStrengthenCap);
    capped(Button::refine, kTreasureRefineFunction, treasure.data.jllevel, kRefineCap);
    engine::ui::Button* soul = cell.buttons[static_cast<std::size_t>(Button::soul)].button;
    // Each branch sets the title, because the button keeps the one from the treasure drawn before.
    if (colour == 5) {
        soul->setTitleText("炼魂");
        if (!GlobalFun::funcIsOpen(kSoulFunction)) {
            openLevel(Button::soul, kSoulFunction);
        }
    } else if (colour >= 6) {
        soul->setTitleText("化魂");
        if (!GlobalFun::funcIsOpen(kSoulTransformFunction)) {
            openLevel(Button::soul, kSoulTransformFunction);
        }
    } else {
        soul->setTitleText("炼魂");
        tip(Button::soul, gamedata::getConsStr(110724));
    }
    // Replaces whatever tip the quality branch wrote; `press` refuses this kind at every quality
    // too.
    if (pos == "flfabao") {
        tip(Button::soul, "不可化魂");
    }
    engine::ui::Button* spirit = cell.buttons[static_cast<std::size_t>(Button::spirit)].button;
    if (colour == 6) {
        spirit->setTitleText("附灵");
        if (!GlobalFun::funcIsOpen(kSpiritFunction)) {
            openLevel(Button::spirit, kSpiritFunction);
        }
    } else if (colour >= 7) {
        spirit->setTitleText("锻彩");
        // The level limit is tested before the opening here, the reverse of `capped`, and the
        // button stays enabled.
        if (treasure.data.dclevel >= GlobalFun::TreasureGrowLevelLimit.duancai) {
            tip(Button::spirit, "已满级");
        } else if (!GlobalFun::funcIsOpen(kColourForgeFunction)) {
            openLevel(Button::spirit, kColourForgeFunction);
        }
    } else {
        spirit->setTitleText("附灵");
        spirit->setEnabled(false);
        tip(Button::spirit,
            treasure.data.fllevel >= GlobalFun::TreasureGrowLevelLimit.fuling ? "已满级" : "不可附灵");
    }
    // Runs last, so these tips replace an opening level or maxed text from `capped`. The enabled
    // state stays as `capped` left it.
    if (isMaterialKind(pos)) {
        tip(Button::strengthen, gamedata::getConsStr(110257));
        tip(Button::refine, gamedata::getConsStr(110258));
    }
}
