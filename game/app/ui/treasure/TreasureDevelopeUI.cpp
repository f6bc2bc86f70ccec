/*
 * Runs a treasure's development window: it owns the tabs, the strengthen page and the state that
 * the refine, soul and infusion pages share. init stores the uuid and loads the record, build
 * binds the widgets and creates the tabs, and onFuncEvent then shows one panel and redraws it.
 * Requests are sent by uuid, and their results come back as events that replace data_, mostly
 * after a gain animation. curtabno_ tells late callbacks whether their page is still open, and
 * wornAt_ ties the treasure to its lineup place. On the strengthen page chooselist_ holds the
 * fodder, and emptying it switches the button back to automatic choice.
 */
#include "app/ui/treasure/TreasureDevelopeUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GrowthTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/wujiangchengzhang/Wujiangchengzhang.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(TreasureDevelopeUI);
// "sample-treasure" is the treasure that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(TreasureDevelopeUI, [] { return UIArgs::of(std::string("sample-treasure")); });

namespace {

// Function ids that onStatusEvent passes to funcIsOpen, one for each tab in tab order. The
// strengthen tab depends on kSnatchFunction.
constexpr int kSnatchFunction = 10;
constexpr int kRefineFunction = 33;
constexpr int kSoulFunction = 55;
constexpr int kInfusionFunction = 78;

engine::Color3B devQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// Rounds down, not to the nearest: 99.7 gives 99. The tiny addition is for sums that land just
// under a whole number through floating-point error, so 99.9999999999 gives 100.
std::int64_t devRound(double value) {
    return engine::floorWhole(value + 1e-9);
}

// The experience a treasure of the quality needs from the level below to the level.
std::int64_t devLevelNeed(std::int64_t quality, std::int64_t level) {
    // GetFaBaoNeedExpAll gives running totals, so one level's need is the difference of two of
    // them. With 300 in all for level 4 and 450 for level 5, level 5 needs 150.
    return devRound(gamedata::GetFaBaoNeedExpAll(quality, level) -
                    gamedata::GetFaBaoNeedExpAll(quality, level - 1));
}

std::int64_t devExpOf(const std::vector<bag::FabaoPtr>& list) {
    std::int64_t total = 0;
    for (const bag::FabaoPtr& entry : list) {
        // removeCell leaves null entries in the list, so they have to be skipped here.
        if (entry) {
            total += entry->data.totalexp;
        }
    }
    return total;
}

// The level is a parameter of its own, so redrawStrengthen can ask for the same record's
// attributes at a level it has not reached yet.
gamedata::AttrMap devAttributes(const bag::FabaoRecord& record, std::int64_t level) {
    return itemloader::GetItemValueAndFactor(record.data.defineid, level, 0, 0, 0,
                                             itemloader::ValueKind::treasure)
        .attributes;
}

}  // namespace

// Pages are what other code asks for, tabs are what the window has. Pages 3 and 4 share tab 3, so
// page 5 is tab 4. An unknown page gives no tab, and onPage then hides every panel.
std::optional<int> TreasureDevelopeUI::tabOfPage(std::int64_t page) {
    switch (page) {
        case 1:
            return 1;
        case 2:
            return 2;
        case 3:
        case 4:
            return 3;
        case 5:
            return 4;
        default:
            return std::nullopt;
    }
}

// A table with fewer rows than the limit lowers the cap, and a missing table makes it 0, which
// blocks strengthening.
std::int64_t TreasureDevelopeUI::strengthenCap() {
    const gamedata::ConfigTable* table = gamedata::loader().getTable("fabao_qianghua");
    const auto rows = table != nullptr ? static_cast<std::int64_t>(table->size()) : 0;
    return std::min(kStrengthenLimit, rows);
}

void TreasureDevelopeUI::init(const UIArgs& args) {
    GameUI::init(args);
    // Must come before refresh() and getEquipPos(), which both look the treasure up by this uuid.
    uuid_ = readArgs<std::string>(args);
    registMember<&TreasureDevelopeUI::onPage>();
    registMember<&TreasureDevelopeUI::onChosen>();
    registMember<&TreasureDevelopeUI::onStrengthened>();
    registMember<&TreasureDevelopeUI::onRefined>();
    registMember<&TreasureDevelopeUI::onUpColoured>();
    registMember<&TreasureDevelopeUI::onSoulTransformed>();
    registMember<&TreasureDevelopeUI::onEquipOperated>();
    registMember<&TreasureDevelopeUI::onInfused>();
    registMember<&TreasureDevelopeUI::onTempered>();
    registEvent(EVT::TREASURE_LIANHUNANIEND, EventHandler([this](const EventArgs&) { onSoulResultEnd(); }),
                this);
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { recolourSoulCost(); }), this);
    refresh();
    // Remembers the lineup place for resyncWorn and the take-off question. refresh() does not
    // update it; onEquipOperated clears it once the treasure has been taken off.
    wornAt_ = getEquipPos(uuid_);
}

// Reads the record and the wearer's name again from uuid_. An empty partnername_ means not worn,
// which is how onStatusEvent tests it.
void TreasureDevelopeUI::refresh() {
    data_ = InventoryData::get().GetTreasureDataWithUUID(uuid_);
    const WornAt worn = isFormationFabao(uuid_);
    partnername_ = worn.found ? getOnePartnerName(worn.position) : std::string();
}

// 0 without a record or row, which fails every "at least" test on quality in this window.
std::int64_t TreasureDevelopeUI::quality() const {
    return data_ && data_->row != nullptr ? data_->row->color : 0;
}

void TreasureDevelopeUI::appendGainLines(std::vector<AttrTipsUI::TextData>& lines,
                                         const gamedata::AttrMap& old, gamedata::AttrMap now,
                                         const std::array<WidgetRef<engine::ui::Text>, 2>& values) {
    // now is passed by value, so it can be turned into the differences in place. An attribute
    // missing from old counts from 0: 120 before and 150 after leaves 30, while a new attribute
    // keeps its full value.
    for (auto&& [key, value] : now) {
        const auto found = old.find(key);
        value -= found != old.end() ? found->second : 0;
    }
    for (const auto& [key, text] : GlobalFun::getAttributeShowValue(now)) {
        // The main attribute's line is aimed at the first value label and any other at the second,
        // the same split that redrawStrengthen uses.
        const std::size_t row = GlobalFun::isFirstAttr(key) ? 0 : 1;
        lines.push_back(AttrTipsUI::makeTextData(1, GlobalFun::ProtyName(key) + " + " + text, {255, 255, 255},
                                                 24, AttrTipsUI::Target{"attr", values[row]->sharedPtr()}));
    }
}

void TreasureDevelopeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Checked before any page is bound, because a window without a treasure has nothing to show.
    // The uuid is logged to help find the caller.
    if (!data_) {
        engine::log::error("TreasureDevelopeUI: no treasure {} in the inventory; the window closes", uuid_);
        close();
        return;
    }
    std::vector<CheckPageBtn> buttons;
    static constexpr const char* kPanels[kTabs] = {"//Panel_strengthen", "//Panel_refine", "//Panel_soul",
                                                   "//Panel_infusion"};
    const auto tab = [&](std::size_t i) -> engine::ui::Widget& {
        return binder.ref<engine::ui::Widget>("//Button_tab" + std::to_string(i + 1));
    };
    // Each tab button has children with the same names, so the parts are looked up through a
    // binder for that one button.
    const auto tabPart = [&](std::size_t i) {
        return binderFor(tab(i), std::string(kLayout) + " tab " + std::to_string(i + 1));
    };
    w_ = Widgets{
        .panels = refsOf<engine::Node, kTabs>(
            [&](std::size_t i) -> engine::Node& { return binder.ref<engine::Node>(kPanels[i]); }),
        .tabNames = refsOf<engine::ui::Text, kTabs>([&](std::size_t i) -> engine::ui::Text& {
            return tabPart(i).ref<engine::ui::Text>("//Label_name");
        }),
        .name = binder.ref<engine::ui::Text>("//Panel_strengthen//Label_name"),
        .picture = binder.ref<engine::ui::ImageView>("//Panel_strengthen//Image_treasure"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .levelGain = binder.ref<engine::ui::Text>("//Label_levelGain"),
        .bar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .barText = binder.ref<engine::ui::Text>("//Label_exp"),
        .preview = binder.ref<engine::ui::LoadingBar>("//LoadingBar_preview"),
        .previewText = binder.ref<engine::ui::Text>("//Label_preview"),
        .attrPanel = binder.ref<engine::Node>("//Panel_attr"),
        .topPanel = binder.ref<engine::Node>("//Panel_top"),
        .attrTitle = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            const std::string n = std::to_string(i + 1);
            return binder.ref<engine::ui::Text>("//Label_attrTitle" + n);
        }),
        .attrValue = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            const std::string n = std::to_string(i + 1);
            return binder.ref<engine::ui::Text>("//Label_attrValue" + n);
        }),
        .attrGain = refsOf<engine::ui::Text, 2>([&](std::size_t i) -> engine::ui::Text& {
            const std::string n = std::to_string(i + 1);
            return binder.ref<engine::ui::Text>("//Label_attrGain" + n);
        }),
        .cost = binder.ref<engine::ui::Text>("//Label_cost"),
        .autoAdd = binder.onClickRef<engine::ui::Widget>("//Button_autoAdd", [this] { autoAdd(); }),
        .strengthen = binder.onClickRef<engine::ui::Widget>("//Button_strengthen", [this] { strengthen(); }),
        .autoImage = binder.ref<engine::Node>("//Image_auto"),
        .cells = partsOf<Cell, kCells>([&](std::size_t i) {
            // Cells are numbered from 1 in the layout and in removeCell, but from 0 in w_->cells
            // and chooselist_. The remove callback passes i + 1 for that reason.
            const std::string name = "//Cell_" + std::to_string(i + 1);
            return Cell{
                .add =
                    binder.onClickRef<engine::ui::Widget>(name + "//Button_add", [this] { openChooser(); }),
                .icon = binder.onClickRef<engine::ui::ImageView>(name + "//Image_icon",
                                                                 [this] { openChooser(); }),
                .remove = binder.onClickRef<engine::ui::Widget>(
                    name + "//Button_remove", [this, i] { removeCell(static_cast<int>(i) + 1); }),
            };
        }),
    };
    for (std::size_t i = 0; i < kTabs; ++i) {
        WidgetBinder part = tabPart(i);
        buttons.push_back({&tab(i), part.need<engine::Node>("//Image_check"),
                           part.need<engine::Node>("//Image_uncheck"), nullptr,
                           part.need<engine::Node>("//Image_disable")});
        // All panels start hidden; onFuncEvent shows the one that is chosen.
        w_->panels[i]->setVisible(false);
    }
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    strengthenTips_ = AttrTipsUI::create(binder.need<engine::Node>("//Panel_tips"), nullptr, [this](bool) {
        if (curtabno_ == 1) {
            redrawStrengthen();
        }
    });
    buildRefine(binder);
    buildSoul(binder);
    buildFuling(binder);
    // The tabs are created after all pages are bound, because onFuncEvent uses w_, rw_ and hw_
    // without testing them.
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    // Sets autoMode_ and its image from the still empty fodder list, so the window starts in
    // automatic mode.
    setButtonMode();
}

void TreasureDevelopeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    close(eUI::UI_KnightSelectEquipment);
}

std::optional<std::vector<bool>> TreasureDevelopeUI::onStatusEvent() {
    const std::int64_t q = quality();
    const bool worn = !partnername_.empty();
    // The order of the entries is the order of the tabs. The soul tab stays available for a worn
    // quality 5 treasure, since soulAction can ask to take it off, but is closed for a worn one of
    // quality 6 or more. The last tab needs quality 6.
    return std::vector<bool>{GlobalFun::funcIsOpen(kSnatchFunction), GlobalFun::funcIsOpen(kRefineFunction),
                             GlobalFun::funcIsOpen(kSoulFunction) && q >= 5 && !(q >= 6 && worn),
                             GlobalFun::funcIsOpen(kInfusionFunction) && q >= 6};
}

void TreasureDevelopeUI::onPage(const evt::TREASUREDEV_UPDATE_PAGE& asked) {
    const std::optional<int> tab = tabOfPage(asked.page);
    if (!tab) {
        // With 0 as current tab, the redraws and replies that compare curtabno_ with their own
        // number do nothing.
        curtabno_ = 0;
        for (engine::Node* panel : w_->panels) {
            panel->setVisible(false);
        }
        tw_->panel->setVisible(false);
        return;
    }
    tabs_->setShowPage(*tab);
    // Set after setShowPage, because redrawSoul writes hhType_ itself and would overwrite an
    // earlier value. The curtabno_ test makes sure that the soul tab is really the one showing.
    if (asked.page == 4 && curtabno_ == 3) {
        hhType_ = 4;
    }
}

void TreasureDevelopeUI::onFuncEvent(int index) {
    // Set before the redraws below, since redrawSoul returns at once unless curtabno_ is already
    // 3.
    curtabno_ = index;
    const std::int64_t q = quality();
    // Tabs 3 and 4 do different things by quality, so their names are set at each switch: tab 3
    // changes at quality 6 and tab 4 at 7.
    w_->tabNames[2]->setString(q >= 6 ? "化魂" : "炼魂");
    w_->tabNames[3]->setString(q >= 7 ? "锻彩" : "附灵");
    for (int i = 0; i < kTabs; ++i) {
        w_->panels[static_cast<std::size_t>(i)]->setVisible(i + 1 == index);
    }
    // The temper panel is not one of the four in w_->panels, so the loop above doesn't reach it
    // and it has to be hidden separately.
    tw_->panel->setVisible(false);
    rw_->skills->setVisible(index == 2 && q >= 6);
    if (index == 1) {
        redrawStrengthen();
    } else if (index == 2) {
        redrawRefine();
    } else if (index == 3) {
        // Tab 4 holds two pages: from quality 7 on it draws tempering, below that infusion. The
        // order of the two tests matters, as the second accepts any quality.
        redrawSoul();
    } else if (index == 4 && q >= 7) {
        redrawTemper();
    } else if (index == 4) {
        redrawFuling();
    }
}

void TreasureDevelopeUI::setButtonsEnabled(bool enabled) {
    UIExtends::setBtnStateEnable(w_->autoAdd, enabled);
    UIExtends::setBtnStateEnable(w_->strengthen, enabled);
    for (Cell& cell : w_->cells) {
        UIExtends::setBtnStateEnable(cell.add, enabled);
    }
}

void TreasureDevelopeUI::redrawStrengthen() {
    if (!data_) {
        return;
    }
    setButtonsEnabled(true);
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = w_->cells[static_cast<std::size_t>(i)];
        // Cell i shows entry i of the list. A list shorter than the cells and a null entry left by
        // removeCell look the same: an empty cell with its add button.
        const bag::FabaoPtr entry = static_cast<std::size_t>(i) < chooselist_.size()
                                        ? chooselist_[static_cast<std::size_t>(i)]
                                        : nullptr;
        cell.add->setVisible(!entry);
        cell.icon->setVisible(entry != nullptr);
        cell.remove->setVisible(entry != nullptr);
        if (entry) {
            UIExtends::setImage(cell.icon, GlobalFun::getTreasureIcon(std::to_string(entry->row->icon)),
                                false);
        }
    }
    const std::int64_t fed = devExpOf(chooselist_);
    const std::int64_t q = quality();
    const std::int64_t level = data_->data.level;
    w_->level->setString(std::to_string(level) + "级");
    w_->levelGain->setVisible(false);
    for (std::size_t i = 0; i < 2; ++i) {
        w_->attrGain[i]->setVisible(false);
    }
    w_->name->setString(data_->row->name);
    UIExtends::setColor(w_->name, devQualityColour(q));
    UIExtends::setImage(w_->picture, GlobalFun::getTreasurePictureByIconID(std::to_string(data_->row->icon)),
                        false);
    const std::int64_t cap = strengthenCap();
    // At the cap no gain or cost is worked out. The bar is shown full with the last level's need
    // on both sides, for example "150/150".
    if (level >= cap) {
        w_->attrPanel->setVisible(false);
        w_->topPanel->setVisible(true);
        const std::int64_t top = devLevelNeed(q, cap);
        levelTotalExp_ = top;
        w_->bar->setPercent(100);
        w_->barText->setString(std::to_string(top) + "/" + std::to_string(top));
        return;
    }
    w_->attrPanel->setVisible(true);
    w_->topPanel->setVisible(false);
    // The level the treasure would have with the chosen fodder added to its present progress. With
    // nothing chosen, fed is 0 and no gain is to be expected.
    const std::int64_t reached = gamedata::GetFabaoLevelAddExp(q, level, static_cast<double>(data_->data.exp),
                                                               static_cast<double>(fed));
    const std::int64_t gain = reached - level;
    const std::int64_t need = devLevelNeed(q, level + 1);
    // Kept for redrawPreview, which measures its bar against the same need.
    levelTotalExp_ = need;
    // What is still missing to the next level. openChooser hands it to the chooser window.
    needExp_ = need - static_cast<std::int64_t>(data_->data.exp);
    // The test avoids a division by zero when the table gives no need. 30 of 80 is 37.5 and is
    // shown as 37, because devRound rounds down.
    w_->bar->setPercent(need > 0 ? static_cast<float>(devRound(100.0 * data_->data.exp / need)) : 0);
    w_->barText->setString(std::to_string(data_->data.exp) + "/" + std::to_string(need));
    const gamedata::AttrMap now = devAttributes(*data_, level);
    const gamedata::AttrMap then = devAttributes(*data_, reached);
    const auto shown = GlobalFun::getAttributeShowValue(now);
    // Cleared first, because the loop below writes only the rows for which the treasure has an
    // attribute.
    for (std::size_t i = 0; i < 2; ++i) {
        w_->attrTitle[i]->setString("");
        w_->attrValue[i]->setString("");
    }
    for (const auto& [key, text] : shown) {
        const std::size_t row = GlobalFun::isFirstAttr(key) ? 0 : 1;
        w_->attrTitle[row]->setString(GlobalFun::ProtyName(key));
        w_->attrValue[row]->setString("+" + text);
        if (gain > 0) {
            const auto found = then.find(key);
            const double difference = (found != then.end() ? found->second : 0) - now.at(key);
            w_->attrGain[row]->setVisible(true);
            // Percent attributes are stored as fractions, so a difference of 0.125 reads "+12.5%".
            // Others are cut to whole numbers: 24.6 reads "+24".
            w_->attrGain[row]->setString(GlobalFun::isPercentAttr(key)
                                             ? "+" + fmt::format("{:.1f}", difference * 100) + "%"
                                             : "+" + std::to_string(devRound(difference)));
        }
    }
    if (gain > 0) {
        w_->levelGain->setVisible(true);
        w_->levelGain->setString(gamedata::getConsStr(kTextLevelGain, {gain}));
    }
    // Strengthening costs one coin per point of fodder experience, so the sum is also the price.
    // strengthen() checks this stored value before a manual request.
    totalCost_ = fed;
    const bool enough = PlayerData::get().getBind() >= static_cast<double>(fed);
    UIExtends::setColor(w_->cost, enough ? engine::Color3B{255, 255, 255} : engine::Color3B{255, 0, 0});
    w_->cost->setString(std::to_string(fed));
}

void TreasureDevelopeUI::redrawPreview() {
    // Covers both a page that has not been drawn yet and a level without a need, either of which
    // would otherwise divide by zero below.
    if (!data_ || levelTotalExp_ <= 0) {
        return;
    }
    const std::int64_t total = static_cast<std::int64_t>(data_->data.exp) + devExpOf(chooselist_);
    w_->preview->setVisible(true);
    // Whole-number division, held at 100: a total of 150 against 400 gives 37, and 900 against 400
    // gives 225, shown as 100. The text still shows the real total.
    w_->preview->setPercent(static_cast<float>(std::min<std::int64_t>(100, 100 * total / levelTotalExp_)));
    w_->previewText->setString(std::to_string(total) + "/" + std::to_string(levelTotalExp_));
}

void TreasureDevelopeUI::setButtonMode() {
    // Automatic mode means that no cell holds fodder; a list of nulls counts as empty.
    // strengthen() chooses between its two flows by this flag, so it must be called after every
    // change to chooselist_.
    autoMode_ = std::none_of(chooselist_.begin(), chooselist_.end(),
                             [](const bag::FabaoPtr& e) { return e != nullptr; });
    w_->autoImage->setVisible(autoMode_);
}

void TreasureDevelopeUI::openChooser() {
    showUI(eUI::UI_ChooseHeroUI, growth::ChooseArgs{.kind = ItemShowType::fabao});
    // The chooser gets the list without the gaps left by removed cells. The window is opened
    // before the event is sent, so that it exists when the event goes out.
    std::vector<bag::FabaoPtr> chosen;
    for (const bag::FabaoPtr& entry : chooselist_) {
        if (entry) {
            chosen.push_back(entry);
        }
    }
    EventManager::sendEvent(evt::OPEN_CHOOSE{ChooseList(chosen), uuid_, needExp_, std::nullopt});
}

void TreasureDevelopeUI::onChosen(const evt::OPEN_TREASURE_BYCHOOSE& chosen) {
    // Replaces the earlier choice entirely. It can do so because openChooser passed the current
    // entries along.
    chooselist_ = chosen.chosen;
    setButtonMode();
    redrawPreview();
    redrawStrengthen();
}

void TreasureDevelopeUI::removeCell(int cell) {
    // Cell numbers start at 1, so cell 3 clears index 2. A cell beyond the end of the list holds
    // nothing to remove.
    if (cell < 1 || static_cast<std::size_t>(cell) > chooselist_.size()) {
        return;
    }
    // The other cells keep their fodder.
    chooselist_[static_cast<std::size_t>(cell - 1)] = nullptr;
    setButtonMode();
    redrawPreview();
    redrawStrengthen();
}

std::vector<bag::FabaoPtr> TreasureDevelopeUI::usableFodder() {
    return growth::usableTreasures(uuid_);
}

void TreasureDevelopeUI::autoAdd() {
    std::vector<bag::FabaoPtr> usable = usableFodder();
    // Keeps the first entries in the order that usableTreasures returns, as many as there are
    // cells.
    if (usable.size() > static_cast<std::size_t>(kCells)) {
        usable.resize(kCells);
    }
    // Assigned even when nothing is usable, so an earlier choice is dropped and the page goes back
    // to automatic mode.
    chooselist_ = usable;
    if (usable.empty()) {
        GlobalFun::showTips(kTextNoUsable);
    }
    setButtonMode();
    redrawPreview();
    redrawStrengthen();
}

void TreasureDevelopeUI::send(const std::vector<std::string>& uuids) {
    // The preview describes fodder that is now being spent, so it is hidden as the request leaves.
    // The result comes back through onStrengthened.
    w_->preview->setVisible(false);
    sendMsg_FabaoQianghua(uuid_, uuids);
}

void TreasureDevelopeUI::strengthen() {
    if (!data_) {
        return;
    }
    if (data_->data.level >= strengthenCap()) {
        GlobalFun::showErroTips(kAtCap);
        return;
    }
    const std::int64_t q = quality();
    // Manual flow: the fodder in the cells is sent, after a coin check and possibly a question.
    // The automatic flow further down picks fodder itself and always asks first.
    if (!autoMode_) {
        std::vector<std::string> uuids;
        bool ask = false;
        for (const bag::FabaoPtr& entry : chooselist_) {
            if (entry) {
                uuids.push_back(entry->data.uuid);
                // Fodder above colour 3 calls for a confirmation unless its pos marks it as one of
                // two exempt kinds. A colour 4 piece with another pos asks, a colour 5 "expfabao"
                // does not. One such piece is enough for the whole batch.
                ask = ask || (entry->row->color > 3 && entry->row->pos != "expfabao" &&
                              entry->row->pos != "flfabao");
            }
        }
        if (uuids.empty()) {
            GlobalFun::showTips(kTextNoFodder);
            return;
        }
        // Remembered for onStrengthened, which shows it when the experience was not enough for a
        // new level.
        totalAddExp_ = devExpOf(chooselist_);
        if (!PlayerData::get().BindEnough(static_cast<double>(totalCost_))) {
            return;
        }
        if (ask) {
            // The uuids are copied into the callback, so the player confirms exactly the fodder
            // that was checked, even if the cells change meanwhile.
            showUI(eUI::UI_CommonNewMessage,
                   CommonNewMessageBox::Args{.text = gamedata::getConsStr(kTextAskHighQuality),
                                             .kind = 2,
                                             .confirm = [this, uuids] { send(uuids); }});
        } else {
            send(uuids);
        }
        return;
    }
    const std::int64_t lastLevel =
        static_cast<std::int64_t>(gamedata::loader().getTable("fabao_qianghua")->size());
    // Experience left until the table's last level. If that level takes 5000 in all and the
    // treasure stands at 1200 plus 300 progress, 3500 is missing.
    const std::int64_t missing =
        devRound(gamedata::GetFaBaoNeedExpAll(q, lastLevel) -
                 (gamedata::GetFaBaoNeedExpAll(q, data_->data.level) + data_->data.exp));
    const std::vector<bag::FabaoPtr> usable = usableFodder();
    if (usable.empty()) {
        GlobalFun::showTips(kTextNoUsable);
        return;
    }
    chooselist_ = usable;
    std::vector<std::string> uuids;
    std::int64_t total = 0;
    // As much as the treasure can still absorb, five or more.
    for (const bag::FabaoPtr& entry : usable) {
        // Tested before adding, so the last piece may go past the need. With 3500 missing and
        // pieces of 2000, 1000, 1000 and 1000, three are taken for a total of 4000.
        if (total >= missing) {
            break;
        }
        total += entry->data.totalexp;
        uuids.push_back(entry->data.uuid);
    }
    totalAddExp_ = total;
    // Worked out in advance so that the question can name the level the treasure would reach.
    const std::int64_t reached = gamedata::GetFabaoLevelAddExp(
        q, data_->data.level, static_cast<double>(data_->data.exp), static_cast<double>(total));
    showUI(
        eUI::UI_CommonYesOrNo,
        CommonYesOrNoUI::Args{.text = gamedata::getConsStr(kTextAskAuto, {reached}),
                              .first = {gamedata::getConsStr(kTextCancel), [this] { chooselist_.clear(); }},
                              .second = {gamedata::getConsStr(kTextConfirm), [this, uuids, total] {
                                             // Coins are checked only once the player confirms, at
                                             // one per point of experience. A cancel or a shortage
                                             // clears the list, which leaves no automatic choice
                                             // behind in the cells.
                                             if (PlayerData::get().BindEnough(static_cast<double>(total))) {
                                                 send(uuids);
                                             } else {
                                                 chooselist_.clear();
                                             }
                                         }}});
}

// A worn treasure's change reaches the lineup and its strengthen masters at once.
void TreasureDevelopeUI::resyncWorn() {
    if (!wornAt_) {
        return;
    }
    // The lineup gets the current inventory record before the masters are recalculated for its
    // position; the other way round they would be worked out from the old levels.
    FormationRuntimeMgr::get().syncitem(wornAt_->first, wornAt_->second,
                                        InventoryData::get().GetTreasureDataWithUUID(uuid_));
    knight::masterChangeUpdate(wornAt_->first);
}

void TreasureDevelopeUI::onStrengthened(const evt::UPDATE_FABAO_SC_QIANGHUA& done) {
    if (curtabno_ != 1 || !done.record || done.record->data.uuid != uuid_ || !data_) {
        return;
    }
    // Brings the risen master levels up to date before they are read below. An unworn treasure
    // skips it, and its master lines are skipped too.
    resyncWorn();
    const bag::FabaoPtr before = data_;
    const bag::FabaoPtr after = done.record;
    const std::int64_t gained =
        static_cast<std::int64_t>(after->data.level) - static_cast<std::int64_t>(before->data.level);
    std::vector<AttrTipsUI::TextData> lines;
    // With at least one new level the list runs master tips, level, attributes. Without one, a
    // single line shows the experience remembered when the request was sent.
    if (gained > 0) {
        // A worn treasure's levels may raise its position's treasure-strengthen master: that comes first.
        const MasterLevels& risen = knight::masterRisen();
        const auto upgraded = risen.find(StrengthenCategory::treasureStrengthen);
        if (wornAt_ && upgraded != risen.end() && upgraded->second > 0) {
            for (const GlobalFun::TipEntry& tip : GlobalFun::getStrengthMaterTips(
                     knight::masterOperateData(), StrengthenCategory::treasureStrengthen)) {
                lines.push_back(AttrTipsUI::makeTextData(tip.style, tip.text, {255, 255, 255}, 24,
                                                         AttrTipsUI::Target{"TOPMOVE", {}}));
            }
        }
        lines.push_back(AttrTipsUI::makeTextData(
            1, gamedata::getConsStr(kTextNewLevel, {static_cast<std::int64_t>(after->data.level)}),
            {255, 255, 255}, 24, AttrTipsUI::Target{"level", w_->level->sharedPtr()}));
        // Each side is computed from its own record and level, and appendGainLines keeps the
        // difference.
        appendGainLines(lines, devAttributes(*before, before->data.level),
                        devAttributes(*after, after->data.level), w_->attrValue);
    } else {
        lines.push_back(AttrTipsUI::makeTextData(1, kExpOnly + std::to_string(totalAddExp_), {255, 255, 0},
                                                 24, AttrTipsUI::Target{"TOPMOVE", {}}));
    }
    strengthenTips_->setTextData(std::move(lines));
    strengthenTips_->renderAndAni([this, after] {
        // The spent fodder is dropped before setButtonMode(), which then returns to automatic
        // mode. The buttons are switched off here, and redrawStrengthen() switches them on again.
        chooselist_.clear();
        data_ = after;
        refresh();
        setButtonMode();
        setButtonsEnabled(false);
    });
}
