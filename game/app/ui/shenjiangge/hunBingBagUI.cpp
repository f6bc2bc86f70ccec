/*
 * Builds a page with two scrolling grids, five entries to a row: soul weapons in one, fragment
 * kinds in the other. create() runs build(), which loads the layout, collects the fragment kinds,
 * makes the grids and registers two inventory events; the lists stay empty until updatePage()
 * runs, through updatePanelUI() or one of those events. updatePage() rebuilds both lists before it
 * reloads the tables, because the row count, the cell fill and the touch handlers all read them by
 * index. Touches and the add button end in windows opened through the host or in a tip.
 */
#include "app/ui/shenjiangge/hunBingBagUI.h"
#include "app/global/EVT.h"
#include "app/ui/shenjiangge/Shenjiangge.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/ItemTables.h"
#include "app/public/config/ShopTables.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonYesOrNoUI.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kBagGlow = "effect_arround_icon";

// Qualities count from 1 while the icon array counts from 0, so colour 1 takes entry 0. A colour
// outside 1 to kQualityCount gives an empty name instead of reading past the array.
std::string bagBackground(std::int64_t colour) {
    return colour >= 1 && colour <= GlobaVar::kQualityCount
               ? std::string(GlobaVar::icon_equip_bg[static_cast<std::size_t>(colour - 1)])
               : std::string();
}

// Levels above VIPGMFIRST are shown as their distance from it, so VIPGMFIRST + 2 reads "GM2";
// VIPGMFIRST itself still prints as a plain number.
std::string bagVipLabel(std::int64_t level) {
    return level > gamedata::VIPGMFIRST ? "GM" + std::to_string(level - gamedata::VIPGMFIRST)
                                        : std::to_string(level);
}

}  // namespace

// Copies each record's data along with its wearer, so the list is a snapshot: a later change in
// the inventory shows only after the next updatePage().
std::vector<hunBingBagUI::Weapon> hunBingBagUI::getHunbingData() {
    std::vector<Weapon> list;
    for (const auto& [uuid, record] : InventoryData::get().soulWeapons()) {
        const WornAt worn = LineupServices::get().soulWeaponWearer(uuid);
        list.push_back({record->data, worn.found, worn.position});
    }
    // Comparing whole tuples with > makes every key descending, and true ranks above false. A worn
    // weapon at advance level 1 therefore comes before an unworn one at level 5. Weapons equal in
    // all five keys come in no fixed order, as std::sort is not stable.
    std::sort(list.begin(), list.end(), [](const Weapon& a, const Weapon& b) {
        const auto key = [](const Weapon& w) {
            return std::tuple(w.worn, w.data.jjlevel, w.data.qhlevel, w.data.upstarlevel, w.data.defineid);
        };
        return key(a) > key(b);
    });
    return list;
}

int hunBingBagUI::glowIndex(std::int64_t colour) {
    return GlobalFun::qualityGlowMovement(colour);
}

// A fragment absent from the table yields 0, which the callers read as "cannot be composed"; they
// must test for it before comparing a count, since any count reaches 0.
std::int64_t hunBingBagUI::composeCount(std::int64_t fragment) {
    const auto found = SWP_COMPOSE_COUNT.find(fragment);
    return found != SWP_COMPOSE_COUNT.end() ? found->second : 0;
}

std::shared_ptr<hunBingBagUI> hunBingBagUI::create(GameUI& host) {
    std::shared_ptr<hunBingBagUI> page(new hunBingBagUI(host));
    page->build();
    return page;
}

hunBingBagUI::hunBingBagUI(GameUI& host) : host_(host) {}

// The handlers registered in build() capture this, so they have to be gone before the page is; the
// event list here must match the events registered there.
hunBingBagUI::~hunBingBagUI() {
    for (EvtId event : {EVT::UPDATE_FRAGECOMPOSE, EVT::UPDATE_DEL_HUNBING_SHOW}) {
        EventManager::removeObjectAllFunc(event, this);
    }
}

// The order matters: the row template must exist before makeGrid() uses it, and the events come
// last because updatePage() dereferences both grids and the widgets.
void hunBingBagUI::build() {
    root_ = GlobalFun::loadUI(kLayout);
    const bool loaded = root_ != nullptr;
    if (!loaded) {
        engine::log::error("hunBingBagUI: {} cannot be loaded", kLayout);
        // An empty layout stands in for a failed load, so root_ is never null afterwards; the
        // binder is told through loaded that the real layout is absent.
        root_ = engine::ui::Layout::create();
    }
    binder_.emplace(host_, *root_, kLayout, loaded);
    WidgetBinder& binder = *binder_;
    // Every soul-weapon fragment kind in the commodity table is listed, held or not. The count
    // stays 0 here and is filled in on the copies that updatePage() makes.
    for (const auto& [id, row] : gamedata::loader().table<gamedata::CommodityRow>().rows()) {
        if (row->pos == "soulwpsp") {
            kinds_.push_back({row->defineid, row->color, row->icon, 0});
        }
    }
    // The shared pointer is taken before the row leaves its parent; the other way round, the
    // parent's reference could be the last one and the template would be destroyed.
    rowTemplate_ = binder.need<engine::Node>("//Panel_row")->shared_from_this();
    rowTemplate_->removeFromParent();
    widgets_ = Widgets{
        .fill = binder.ref<engine::ui::Text>("//Label_fill"),
        .add = binder.onClickRef<engine::ui::Widget>("//Button_add", [this] { addBagCapacity(); }),
    };
    // Decided once, while the page is built: updatePage() does not look at the VIP level again, so
    // a level gained while the page exists leaves the button as it was.
    widgets_->add->setVisible(!Config::get().IOSTISHEN &&
                              PlayerData::get().getVipLevel() < GlobaVar::kGlobalVar_MaxVipLevel());
    weaponGrid_ = makeGrid(binder.ref<engine::Node>("//Panel_weapons"), false);
    fragmentGrid_ = makeGrid(binder.ref<engine::Node>("//Panel_fragments"), true);
    // The event covers other composed types too, so only "soulwp" causes a rebuild.
    EventManager::registEvent(EventHandler([this](const evt::UPDATE_FRAGECOMPOSE& composed) {
                                  if (composed.typeId == "soulwp") {
                                      updatePage();
                                  }
                              }),
                              this);
    EventManager::registEvent(EVT::UPDATE_DEL_HUNBING_SHOW,
                              EventHandler([this](const EventArgs&) { updatePage(); }), this);
}

// Both grids share the row template and this code; the fragments flag, captured by value in the
// callbacks, picks the list, the drawing and the touch handler.
hunBingBagUI::Grid hunBingBagUI::makeGrid(engine::Node& panel, bool fragments) {
    Grid grid{.panel = panel, .table = nullptr, .delegate = nullptr};
    grid.delegate = CellTable<std::shared_ptr<Row>>::of(
        host_, std::string(kLayout) + " row", *rowTemplate_,
        {.count = [this, fragments] { return fragments ? fragmentRows() : weaponRows(); },
         .bind =
             [this, fragments](WidgetBinder& parts) {
                 // The row lives on the heap because the click handlers keep pointers to its
                 // slots; moving the shared pointer about leaves those addresses valid.
                 auto row = std::make_shared<Row>(
                     Row{.slots = partsOf<Slot, kPerRow>([&parts](std::size_t i) {
                             const std::string path = "//Slot_" + std::to_string(i + 1);
                             return Slot{
                                 .node = parts.ref<engine::Node>(path),
                                 .bg = parts.ref<engine::ui::ImageView>(path + "//Image_bg"),
                                 .icon = parts.ref<engine::ui::ImageView>(path + "//Image_icon"),
                                 .frame = parts.ref<engine::ui::ImageView>(path + "//Image_frame"),
                                 .worn = parts.ref<engine::Node>(path + "//Image_worn"),
                                 .level = parts.ref<engine::ui::Text>(path + "//Label_level"),
                                 .star = parts.ref<engine::Node>(path + "//Image_star"),
                                 .stars = parts.ref<engine::ui::Text>(path + "//Label_star"),
                                 .count = parts.ref<engine::ui::Text>(path + "//Label_count"),
                                 .fragment = parts.ref<engine::Node>(path + "//Image_frag"),
                                 .select = parts.ref<engine::Node>(path + "//Image_select"),
                                 .glowHolder = parts.ref<engine::Node>(path + "//Panel_glow"),
                                 .glow = nullptr,
                                 .glowColour = 0,
                                 .index = 0,
                             };
                         })});
                 for (Slot& slot : row->slots) {
                     // The handler holds the slot, not an entry number. Cells are refilled for
                     // other rows while scrolling, so the index has to be read at the moment of
                     // the click.
                     Slot* kept = &slot;
                     if (auto* widget = dynamic_cast<engine::ui::Widget*>(slot.node.get())) {
                         GlobalFun::minMoveClick(widget, [this, kept, fragments](engine::ui::Widget*) {
                             fragments ? touchFragment(kept->index) : touchWeapon(kept->index);
                         });
                     }
                 }
                 return row;
             },
         .fill =
             [this, fragments](std::shared_ptr<Row>& held, std::size_t index) {
                 Row& row = *held;
                 for (std::size_t i = 0; i < row.slots.size(); ++i) {
                     Slot& slot = row.slots[i];
                     // Row 2, place 1 is entry 2 * 5 + 1 = 11. With 12 entries that is the last
                     // one shown; places 2 to 4 of the row, and every slot of the padding rows
                     // below, are hidden.
                     slot.index = index * kPerRow + i;
                     const bool shown =
                         fragments ? slot.index < fragments_.size() : slot.index < weapons_.size();
                     slot.node->setVisible(shown);
                     if (shown && fragments) {
                         drawFragment(slot, fragments_[slot.index]);
                     } else if (shown) {
                         drawWeapon(slot, weapons_[slot.index]);
                     }
                 }
             },
         .size =
             [](std::size_t) {
                 return engine::Size{kPerRow * 120.0f, kRowHeight};
             }});
    grid.table = GlobalFun::addTableView(&panel);
    grid.table->setDelegate(grid.delegate);
    return grid;
}

// Takes the larger of the rows the entries need and the rows the panel's height holds, so a short
// list still covers the panel.
std::size_t hunBingBagUI::rowsFor(std::size_t entries, const std::optional<Grid>& grid) const {
    // Rounds up in whole numbers: 11 entries give (11 + 4) / 5 = 3 rows, and none give 4 / 5 = 0.
    const auto filled = (entries + kPerRow - 1) / kPerRow;
    // A panel 500 high gives 500 / 120, rounded up to 5 rows.
    const auto panelRows =
        grid ? engine::ceilWhole<std::size_t>(grid->panel->getContentSize().height / kRowHeight) : 0;
    return std::max(filled, panelRows);
}

std::size_t hunBingBagUI::weaponRows() const {
    return rowsFor(weapons_.size(), weaponGrid_);
}

std::size_t hunBingBagUI::fragmentRows() const {
    return rowsFor(fragments_.size(), fragmentGrid_);
}

// A slot is reused for different weapons, so each part is set or hidden on every draw; a part left
// out would keep the look of the previous entry.
void hunBingBagUI::drawWeapon(Slot& slot, const Weapon& weapon) {
    const std::int64_t colour = HunBingDataPool::getHunbingShowColor(weapon.data.uuid);
    UIExtends::setImage(slot.bg, bagBackground(colour), false);
    UIExtends::setImage(slot.frame, GlobalFun::getQuilityBorder(colour), false);
    UIExtends::setImage(slot.icon, GlobalFun::getHbIconName(weapon.data.defineid).icon, false);
    slot.worn->setVisible(weapon.worn);
    slot.level->setVisible(true);
    slot.level->setString("Lv" + std::to_string(weapon.data.qhlevel));
    slot.star->setVisible(true);
    slot.stars->setString(std::to_string(weapon.data.upstarlevel));
    slot.count->setVisible(false);
    slot.fragment->setVisible(false);
    slot.select->setVisible(false);
    GlobalFun::setColor(slot.node, {255, 255, 255});
    if (slot.glow) {
        slot.glow->setVisible(false);
    }
}

// Sets every part anew, as drawWeapon() does, and greys the slot when none are held. The glow
// effect is kept between draws and only shown or hidden, unless the colour changes.
void hunBingBagUI::drawFragment(Slot& slot, const Fragment& fragment) {
    UIExtends::setImage(slot.bg, bagBackground(fragment.color), false);
    UIExtends::setImage(slot.frame, GlobalFun::getQuilityBorder(fragment.color), false);
    UIExtends::setImage(slot.icon, GlobalFun::getHbSpIcon(std::to_string(fragment.icon)), false);
    slot.count->setVisible(true);
    slot.count->setString("x" + std::to_string(fragment.count));
    GlobalFun::showFragment(slot.icon, fragment.defineid, RewardType::soulwpsp);
    slot.fragment->setVisible(true);
    slot.worn->setVisible(false);
    slot.level->setVisible(false);
    slot.star->setVisible(false);
    slot.select->setVisible(false);
    GlobalFun::setColor(
        slot.node, fragment.count == 0 ? engine::Color3B{127, 127, 127} : engine::Color3B{255, 255, 255});
    const std::int64_t need = composeCount(fragment.defineid);
    // The test for need > 0 keeps fragments without a compose count from glowing, since even a
    // count of 0 would satisfy >= 0. With a need of 30, a count of 30 glows and 29 does not.
    const bool glowing = need > 0 && fragment.count >= need;
    // A new effect is made only when there is none yet or the slot now shows another colour, whose
    // glow uses a different movement. If creation gives null, the next glowing draw tries again.
    if (glowing && (!slot.glow || slot.glowColour != fragment.color)) {
        if (slot.glow) {
            slot.glow->removeFromParent();
        }
        slot.glow = GlobalFun::createUiEffect(kBagGlow, glowIndex(fragment.color));
        slot.glowColour = fragment.color;
        if (slot.glow) {
            slot.glowHolder->addChild(slot.glow);
        }
    }
    // Also hides a glow left from an earlier fragment when the current one cannot be composed.
    if (slot.glow) {
        slot.glow->setVisible(glowing);
    }
}

void hunBingBagUI::updatePanelUI() {
    updatePage();
}

void hunBingBagUI::updatePage() {
    weapons_ = getHunbingData();
    // Starting from the untouched kinds_ each time means the sort below works from table order,
    // not from the previous result.
    fragments_ = kinds_;
    for (Fragment& fragment : fragments_) {
        fragment.count = InventoryData::get().GetItemCount(ItemShowType::soulwpsp, fragment.defineid);
    }
    // Ascending colour; the stable sort keeps kinds of one colour in the order the table gave
    // them.
    std::stable_sort(fragments_.begin(), fragments_.end(),
                     [](const Fragment& a, const Fragment& b) { return a.color < b.color; });
    weaponGrid_->table->reloadData();
    fragmentGrid_->table->reloadData();
    widgets_->fill->setString(fillText());
}

std::string hunBingBagUI::fillText() const {
    return std::to_string(weapons_.size()) + "/" +
           std::to_string(InventoryData::get().getBagLimit(ItemShowType::soulwp));
}

bool hunBingBagUI::addShown() const {
    return widgets_ && widgets_->add->isVisible();
}

// The slot's index dates from its last fill, so it is checked against the current list before use.
void hunBingBagUI::touchWeapon(std::size_t index) {
    if (index < weapons_.size()) {
        host_.showUI(eUI::UI_HunBingMainUI, SoulWeaponOpen::Main{.uuid = weapons_[index].data.uuid});
    }
}

// Too few fragments, or a kind with no compose count, leads to the info window. Otherwise a full
// soul-weapon bag ends the touch, and only then does the quick compose open.
void hunBingBagUI::touchFragment(std::size_t index) {
    if (index >= fragments_.size()) {
        return;
    }
    const Fragment& fragment = fragments_[index];
    const std::int64_t need = composeCount(fragment.defineid);
    if (need <= 0 || fragment.count < need) {
        GlobalFun::showInfo(fragment.defineid, ItemShowType::soulwpsp);
        return;
    }
    if (GlobalFun::bagIsFull(ItemShowType::soulwp)) {
        return;
    }
    host_.showUI(eUI::UI_QuickCompose,
                 QuickComposeUI::Args{.kind = ItemShowType::soulwpsp, .defineid = fragment.defineid});
}

// Offers the next VIP level that enlarges the bag, with the limit it would give; when there is
// none, or it lies above the highest level, a tip appears instead.
void hunBingBagUI::addBagCapacity() {
    const InventoryData& inventory = InventoryData::get();
    const std::optional<std::int64_t> level = inventory.getNextVIPLevelUp(ItemShowType::soulwp);
    if (!level || *level > GlobaVar::kGlobalVar_MaxVipLevel()) {
        GlobalFun::showTips(kTextNoRoom);
        return;
    }
    // The button's callback runs later, when the host window may already be gone, so it holds a
    // weak pointer and does nothing if the lock fails.
    const std::weak_ptr<GameUI> host = host_.weak_from_this();
    host_.showUI(eUI::UI_CommonYesOrNo,
                 CommonYesOrNoUI::Args{.text = gamedata::getConsStr(
                                           kTextRoom, {bagVipLabel(*level),
                                                       inventory.getBagLimit(ItemShowType::soulwp, *level)}),
                                       .first = {gamedata::getConsStr(kTextLater), {}},
                                       .second = {gamedata::getConsStr(kTextRecharge), [host] {
                                                      if (const auto window = host.lock()) {
                                                          window->showUI(eUI::UI_CHARGE);
                                                          window->close(eUI::UI_SHENJIANGGEMANAGEUI);
                                                      }
                                                  }}});
}
