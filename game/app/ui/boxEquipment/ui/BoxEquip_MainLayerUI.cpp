/*
 * Runs a window with three tabs: the player's weapons, the pieces that compose into weapons, and
 * the weapon sets with their bonuses. build binds the widgets, makes both tables and creates the
 * tabs last; onShow then selects page_, and onFuncEvent shows a page and reads its data afresh
 * from the service. The tables draw by index from weapons_ and pieces_. Fill functions write the
 * row number into the cell, and click handlers read it back at the time of the press. Events
 * redraw a list only while its page is the one in view.
 */
#include "app/ui/boxEquipment/ui/BoxEquip_MainLayerUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextFormat.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipEvents.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/ui/BaseInfoAnqiMainUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_EquipmentDevelopeLayerUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_GotShowUI.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/baseInfo/BaseInfoData.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <cmath>

HG_REGISTER_WINDOW(BoxEquip_MainLayerUI);
HG_REGISTER_GUIDE_TARGET(BoxEquip_MainLayerUI, eUI::BoxEquip_MainLayerUI, "guide_Button1",
                         [](BoxEquip_MainLayerUI& window, const GuideTargetArgs& args) {
                             return window.guide_Button1(static_cast<int>(args.integer(0, 1)));
                         });
HG_REGISTER_GUIDE_TARGET(BoxEquip_MainLayerUI, eUI::BoxEquip_MainLayerUI, "guide_Button2",
                         [](BoxEquip_MainLayerUI& window, const GuideTargetArgs& args) {
                             return window.guide_Button2(static_cast<int>(args.integer(0, 1)));
                         });

namespace S = BoxEquip_Service;

namespace boxequipmain {

// With 30 needed, 29 held gives get, 30 to 59 gives compose, and 60 or more gives quickCompose. A
// need of 0 or less counts as get; without that test any such piece would look ready to compose.
PieceAction pieceActionFor(std::int64_t held, std::int64_t needed) {
    if (needed <= 0 || held < needed) {
        return PieceAction::get;
    }
    return held >= 2 * needed ? PieceAction::quickCompose : PieceAction::compose;
}

// Percent attributes are stored as fractions, so 0.125 becomes "+12.5%"; other values take their
// text from GetWan.
std::string bonusText(const std::string& key, double value) {
    if (GlobalFun::isPercentAttr(key)) {
        return gamedata::formatText("+%.1f%%", {value * 100});
    }
    return "+" + GlobalFun::GetWan(value);
}

// Splits the panel into equal columns and returns the middle of each. A width of 600 gives 100,
// 300 and 500 for three members, or 150 and 450 for two. No more than three centres come back,
// matching the three member panels of a set page, and no members gives an empty list before the
// division by their count.
std::vector<float> memberCentres(float panelWidth, std::size_t members) {
    std::vector<float> centres;
    if (members == 0) {
        return centres;
    }
    const float column = std::floor(panelWidth / static_cast<float>(members));
    for (std::size_t i = 0; i < members && i < 3; ++i) {
        centres.push_back(column * static_cast<float>(i) + column / 2);
    }
    return centres;
}

}  // namespace boxequipmain

namespace {

// Extra distance that showMenu scrolls, so an opened row does not end right at the list's lower
// edge.
constexpr float kBoxMainScrollMargin = 30;
// `AboutFont.commonGreen`.
constexpr engine::Color4B kBoxMainActiveGreen{GlobaVar::AboutFont::commonGreen.r,
                                              GlobaVar::AboutFont::commonGreen.g,
                                              GlobaVar::AboutFont::commonGreen.b, 255};

}  // namespace

// Two bonuses to a line: the line template cloned per pair.
void BoxEquip_MainLayerUI::fillBonusLines(engine::ui::ListView* list, const engine::Node& lineTemplate,
                                          const std::vector<S::SetValue>& values,
                                          std::optional<engine::Color4B> colour) {
    // Cleared first, so a redraw replaces the old lines instead of adding to them.
    list->removeAllItems();
    // Five values make three lines: two full ones and a last one with its right label hidden.
    for (std::size_t i = 0; i < values.size(); i += 2) {
        engine::Node::Ptr line = lineTemplate.clone();
        // The totals template is hidden in build, so its copy has to be turned visible.
        line->setVisible(true);
        WidgetBinder part = binderFor(*line, "bonus line");
        for (std::size_t half = 0; half < 2; ++half) {
            auto* label = part.need<engine::ui::Text>(half == 0 ? "//Text_left" : "//Text_right");
            const bool used = i + half < values.size();
            label->setVisible(used);
            if (!used) {
                continue;
            }
            const S::SetValue& value = values[i + half];
            label->setString(value.proName + boxequipmain::bonusText(value.proShortName, value.value));
            // Without a colour the label keeps the one from the template.
            if (colour) {
                label->setTextColor(*colour);
            }
        }
        list->pushBackCustomItem(line);
    }
}

void BoxEquip_MainLayerUI::init(const UIArgs& uiArgs) {
    GameUI::init(uiArgs);
    args_ = readArgs<Args>(uiArgs);
    // A page outside 1 to 3 falls back to the first tab.
    page_ = args_.page >= 1 && args_.page <= 3 ? args_.page : 1;
    // This event and the next three changes of the weapon list all end in onWeaponsChanged, which
    // redraws only on page 1.
    registEvent(EVT::on_reflesh_box_equip_list, [this](const EventArgs&) { onWeaponsChanged(); });
    registEvent([this](const evt::on_new_box_equip&) { onWeaponsChanged(); });
    registEvent(EVT::on_delete_box_equip, [this](const EventArgs&) { onWeaponsChanged(); });
    registEvent([this](const evt::on_update_box_equip&) { onWeaponsChanged(); });
    registMember<&BoxEquip_MainLayerUI::onComposed>();
    registEvent(EVT::on_recv_xbq_handbook_data, [this](const EventArgs&) {
        // On the other pages nothing is done, because selecting page 3 reads the sets again
        // anyway.
        if (page_ == 3) {
            std::tie(sets_, totals_) = S::getMyBoxEquipGroupInfos();
            redrawSets();
        }
    });
}

// The widgets must be bound before the table builders run, since those read the templates and
// areas from w_. tabs_ comes last, and onShow and selectPage use it as the sign that the window is
// built.
void BoxEquip_MainLayerUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_back", [this] { close(); });
    const auto tabButton = [&](std::size_t index) -> engine::ui::Button& {
        return binder.ref<engine::ui::Button>("//Button_tab" + std::to_string(index + 1));
    };
    w_ = Widgets{
        .pages = refsOf<engine::Node, 3>([&](std::size_t index) -> engine::Node& {
            return binder.ref<engine::Node>("//Panel_page" + std::to_string(index + 1));
        }),
        .redPoints = refsOf<engine::Node, 3>([&](std::size_t index) -> engine::Node& {
            // The red point has the same name under every tab, so it is looked up from its own
            // button.
            return binderFor(tabButton(index), "tab " + std::to_string(index + 1))
                .ref<engine::Node>("//Image_redPoint");
        }),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .weaponRow = binder.ref<engine::Node>("//Panel_weaponRow"),
        .pieceRow = binder.ref<engine::Node>("//Panel_pieceRow"),
        .weaponArea = binder.ref<engine::Node>("//Panel_weaponList"),
        .activeCount = binder.ref<engine::ui::Text>("//Text_activeCount"),
        .totals = binder.ref<engine::ui::ListView>("//ListView_total"),
        .totalLine = binder.ref<engine::Node>("//Panel_totalLine"),
        .setPages = binder.ref<engine::ui::PageView>("//PageView_sets"),
    };
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= 3; ++tab) {
        // Tabs count from 1, the arrays from 0.
        const auto index = static_cast<std::size_t>(tab - 1);
        engine::ui::Button* button = &tabButton(index);
        WidgetBinder part = binderFor(*button, "tab " + std::to_string(tab));
        // Hidden until recomputeRedPoints decides on it at the first page selection.
        w_->redPoints[index]->setVisible(false);
        buttons.push_back({button, part.need<engine::Node>("//Image_check"),
                           part.need<engine::Node>("//Image_uncheck"), nullptr, nullptr});
    }
    buildWeaponTable();
    buildPieceTable(binder);
    w_->totalLine->setVisible(false);
    tabs_ = CheckPageUI::create(this, std::move(buttons));
}

// Makes the table from three callbacks: one builds a cell from the hidden row template, one fills
// it for an index, and one gives the height of that index.
void BoxEquip_MainLayerUI::buildWeaponTable() {
    w_->weaponRow->setVisible(false);
    {
        WidgetBinder part = binderFor(*w_->weaponRow, "weapon row");
        // Measured once from the template; expandedHeight and fillWeapon both rely on it, so the
        // cell grows by exactly the distance its body is lifted.
        menuHeight_ = part.need<engine::Node>("//Panel_menu")->getContentSize().height;
    }
    weaponCells_ = CellTable<std::shared_ptr<WeaponCell>>::built(
        [this](engine::ui::TableViewCell& made) {
            // The copy keeps the template's place in the cell.
            engine::Node::Ptr row = w_->weaponRow->clone();
            row->setVisible(true);
            made.addChild(row);
            return bindWeapon(*row);
        },
        {.count = [this] { return weapons_.size(); },
         .fill = [this](std::shared_ptr<WeaponCell>& cell, std::size_t index) { fillWeapon(*cell, index); },
         .size =
             [this](std::size_t index) {
                 // Heights differ per row, so after any change to expanded_ the table has to be
                 // reloaded. A row of 100 with a menu of 60 takes 160 when open.
                 const float height = expanded_.contains(index) ? expandedHeight() : collapsedHeight();
                 return engine::Size{w_->weaponRow->getContentSize().width, height};
             }});
    weaponTable_ = GlobalFun::addTableView(w_->weaponArea);
    // The table can be missing, which is why the methods that use weaponTable_ test it first.
    if (weaponTable_) {
        weaponTable_->setDelegate(weaponCells_);
    }
}

void BoxEquip_MainLayerUI::buildPieceTable(WidgetBinder& binder) {
    w_->pieceRow->setVisible(false);
    // The template itself stays hidden in the layout; a visible copy serves as the model for the
    // cells.
    engine::Node::Ptr model = w_->pieceRow->clone();
    model->setVisible(true);
    pieceTable_.create(
        *this, *binder.need<engine::Node>("//Panel_pieceList"), model,
        {[this] { return pieces_.size(); },
         [this](WidgetBinder& part) {
             auto cell = std::make_shared<PieceCell>(PieceCell{
                 .bg = part.ref<engine::ui::ImageView>("//Image_bg"),
                 .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
                 .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
                 .name = part.ref<engine::ui::Text>("//Text_name"),
                 .count = part.ref<engine::ui::Text>("//Text_count"),
                 .des = part.ref<engine::ui::Text>("//Text_des"),
                 .get = part.ref<engine::ui::Widget>("//Button_get"),
                 .compose = part.ref<engine::ui::Widget>("//Button_compose"),
                 .quick = part.ref<engine::ui::Widget>("//Button_quick"),
             });
             // The handlers keep a plain pointer, so the cell must live as long as its widgets.
             // Through it they read the row the cell shows now, not the one it had when it was
             // bound.
             PieceCell* handle = cell.get();
             GlobalFun::BindClickEventWithCtrl(cell->icon, [this, handle] {
                 // The list may have become shorter since the cell was drawn.
                 if (handle->row < pieces_.size()) {
                     showUI(eUI::BaseInfoAnqiMainUI, BaseInfoAnqiMainUI::Args{pieces_[handle->row], 1});
                 }
             });
             // One handler serves all three buttons, because pressPiece works out the action
             // itself.
             const auto press = [this, handle] { pressPiece(handle->row); };
             for (engine::ui::Widget* button : {cell->get.get(), cell->compose.get(), cell->quick.get()}) {
                 GlobalFun::BindClickEventWithCtrl(button, press);
             }
             return cell;
         },
         [this](PieceCell& cell, std::size_t index) { fillPiece(cell, index); }});
}

void BoxEquip_MainLayerUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Without tabs_ the layout was not built, and there is no top bar or page to set up.
    if (!tabs_) {
        return;
    }
    TopBarUI::entrance(w_->topBar, this, 1, false);
    tabs_->setShowPage(page_);
}

// The UI_NoGoods window belongs to the scene and not to this one, so it is closed here by hand, as
// on a page change.
void BoxEquip_MainLayerUI::onHide() {
    GameUI::onHide();
    if (GameScene* scene = GameScene::current(); scene != nullptr && scene->getUI(eUI::UI_NoGoods)) {
        scene->closeUI(eUI::UI_NoGoods);
    }
}

// Requests before the window is built, or for a page outside 1 to 3, are ignored.
void BoxEquip_MainLayerUI::selectPage(int page) {
    if (tabs_ && page >= 1 && page <= 3) {
        tabs_->setShowPage(page);
    }
}

// Expects an index from 1 to 3. page_ is set first, because the red points below depend on it.
void BoxEquip_MainLayerUI::onFuncEvent(int index) {
    page_ = index;
    for (int p = 1; p <= 3; ++p) {
        w_->pages[static_cast<std::size_t>(p - 1)]->setVisible(p == page_);
    }
    // Every page selection starts with all rows folded. This must come before reloadWeapons, whose
    // reload takes the row heights from this set.
    expanded_.clear();
    if (GameScene* scene = GameScene::current(); scene != nullptr && scene->getUI(eUI::UI_NoGoods)) {
        scene->closeUI(eUI::UI_NoGoods);
    }
    if (page_ == 1) {
        reloadWeapons();
    } else if (page_ == 2) {
        reloadPieces();
    } else {
        std::tie(sets_, totals_) = S::getMyBoxEquipGroupInfos();
        redrawSets();
    }
    // Done after page_ has changed, as the tab in view gets no red point.
    recomputeRedPoints();
}

std::optional<bool> BoxEquip_MainLayerUI::onRedPoineEvent(int) {
    // The window keeps its own red points: recomputed on every page selection only.
    return std::nullopt;
}

void BoxEquip_MainLayerUI::recomputeRedPoints() {
    for (int tab = 1; tab <= 3; ++tab) {
        const auto index = static_cast<std::size_t>(tab - 1);
        // Only tab 2 can carry a red point, and only while another page is open. The order of the
        // tests keeps the service from being asked in the other cases.
        redShown_[index] = tab != page_ && tab == 2 && S::isAnyBoxPieceCanComposeInPlayerBag();
        w_->redPoints[index]->setVisible(redShown_[index]);
    }
}

// Answers from the flags kept by the last recomputeRedPoints; a tab outside 1 to 3 gives false.
bool BoxEquip_MainLayerUI::isRedPointShown(int tab) const {
    return tab >= 1 && tab <= 3 && redShown_[static_cast<std::size_t>(tab - 1)];
}

float BoxEquip_MainLayerUI::collapsedHeight() const {
    return w_->weaponRow->getContentSize().height;
}

float BoxEquip_MainLayerUI::expandedHeight() const {
    return collapsedHeight() + menuHeight_;
}

void BoxEquip_MainLayerUI::reloadWeapons() {
    // The list is replaced before the reload, because the table's count and fill callbacks read
    // it.
    weapons_ = S::createNewBoxDataListForBoxPageList();
    if (weaponTable_) {
        weaponTable_->reloadData();
    }
}

void BoxEquip_MainLayerUI::reloadPieces() {
    pieces_ = S::createNewBoxPieceListForBoxPageList();
    pieceTable_.reload();
}

// Nothing is lost on the other pages, since selecting page 1 fetches the list again.
void BoxEquip_MainLayerUI::onWeaponsChanged() {
    if (page_ == 1) {
        reloadWeapons();
    }
}

// Binds the widgets of one copied row and attaches its handlers once; fillWeapon later only
// changes what the cell shows and its row number.
std::shared_ptr<BoxEquip_MainLayerUI::WeaponCell> BoxEquip_MainLayerUI::bindWeapon(engine::Node& row) {
    WidgetBinder part = binderFor(row, "weapon row");
    auto cell = std::make_shared<WeaponCell>(WeaponCell{
        .card = BoxEquip_WeaponCard::bind(part),
        .show = part.ref<engine::ui::Widget>("//Button_showDetail"),
        .hide = part.ref<engine::ui::Widget>("//Button_hideDetail"),
        .menu = part.ref<engine::Node>("//Panel_menu"),
        .strengthen = part.ref<engine::ui::Widget>("//Button_1"),
        .advance = part.ref<engine::ui::Widget>("//Button_2"),
        .body = row,
    });
    // As with the piece cells, the handlers use this plain pointer and look up the weapon by the
    // cell's current row.
    WeaponCell* handle = cell.get();
    GlobalFun::BindClickEventWithCtrl(cell->card.icon, [this, handle] {
        if (handle->row < weapons_.size()) {
            showUI(eUI::UI_KnightInfo,
                   LineupOpen::HeroInfo{.guid = weapons_[handle->row].uuid, .isBoxEquipEnter = true});
        }
    });
    GlobalFun::BindClickEventWithCtrl(cell->show, [this, handle] {
        // The menu is opened first, so the row has its menu by the time the guide learns of the
        // touch.
        showMenu(handle->row);
        guide::touchEnd(eUI::BoxEquip_MainLayerUI);
    });
    GlobalFun::BindClickEventWithCtrl(cell->hide, [this, handle] { hideMenu(handle->row); });
    GlobalFun::BindClickEventWithCtrl(cell->strengthen, [this, handle] {
        if (handle->row < weapons_.size()) {
            showUI(eUI::BoxEquip_EquipmentDevelopeLayerUI,
                   BoxEquip_EquipmentDevelopeLayerUI::Args{weapons_[handle->row].uuid, 1});
        }
        // Reported to the guide even when the row no longer exists and no window was opened.
        guide::touchEnd(eUI::BoxEquip_MainLayerUI);
    });
    GlobalFun::BindClickEventWithCtrl(cell->advance, [this, handle] {
        if (handle->row < weapons_.size()) {
            showUI(eUI::BoxEquip_EquipmentDevelopeLayerUI,
                   BoxEquip_EquipmentDevelopeLayerUI::Args{weapons_[handle->row].uuid, 2});
        }
    });
    return cell;
}

// Called whenever the table draws a row into a cell. Everything that depends on the open state is
// set both ways, because the cell may have shown a row in the other state before.
void BoxEquip_MainLayerUI::fillWeapon(WeaponCell& cell, std::size_t row) {
    cell.row = row;
    if (row >= weapons_.size()) {
        return;
    }
    const pkt::AQItem& item = weapons_[row];
    const bool expanded = expanded_.contains(row);
    // The menu board hangs below the row, so an open row lifts its body by the board's height.
    cell.body->setPosition({0, expanded ? menuHeight_ : 0});
    cell.menu->setVisible(expanded);
    cell.show->setVisible(!expanded);
    cell.hide->setVisible(expanded);
    cell.card.draw(item, [](double value) { return std::to_string(engine::floorWhole(value)); });
    // Written after the card is drawn, so the converted level is the text that remains.
    cell.card.level->setString(std::to_string(S::boxEquipLevelToShowLevel(item.level)));
}

// Opens a row's menu and scrolls the list if the menu's button would lie below the visible area.
void BoxEquip_MainLayerUI::showMenu(std::size_t row) {
    if (row >= weapons_.size() || !weaponTable_) {
        return;
    }
    expanded_.insert(row);
    // The reload makes the table ask for the heights again; the button's position can only be
    // measured after it.
    weaponTable_->reloadData();
    const std::shared_ptr<WeaponCell>* shown =
        CellTable<std::shared_ptr<WeaponCell>>::partsAt(*weaponTable_, row);
    // No cell stands for this row at the moment, so there is nothing to measure.
    if (shown == nullptr) {
        return;
    }
    const WeaponCell& handles = **shown;
    const float corner = handles.strengthen->convertToWorldSpace({0, 0}).y;
    const float bottom = w_->weaponArea->convertToWorldSpace({0, 0}).y;
    // Both heights are in world coordinates. With the button's corner at 40 and the list's bottom
    // edge at 100, the content moves up by 60 plus the margin of 30, so 90.
    if (corner < bottom) {
        const engine::Vec2 offset = weaponTable_->getContentOffset();
        weaponTable_->setContentOffset({offset.x, offset.y + (bottom - corner) + kBoxMainScrollMargin});
    }
}

void BoxEquip_MainLayerUI::hideMenu(std::size_t row) {
    // Erasing a row that is not open changes nothing.
    expanded_.erase(row);
    if (weaponTable_) {
        weaponTable_->reloadData();
    }
}

void BoxEquip_MainLayerUI::fillPiece(PieceCell& cell, std::size_t row) {
    cell.row = row;
    if (row >= pieces_.size()) {
        return;
    }
    const std::int64_t piece = pieces_[row];
    const std::int64_t colour = S::getBoxPieceNameQuality(piece);
    UIExtends::setImage(cell.bg, baseinfo::qualityBackground(colour), false);
    UIExtends::setImage(cell.frame, baseinfo::qualityFrame(colour), false);
    cell.name->setString(S::getBoxPieceName(piece));
    cell.name->setTextColor(boxQualityColour(colour));
    const std::int64_t held = S::getBoxPieceCount(piece);
    const std::int64_t needed = S::getBoxPieceCountNeedForCompose(piece);
    // Reads as held over needed, such as 12/30.
    cell.count->setString(std::to_string(held) + "/" + std::to_string(needed));
    cell.des->setString(S::getBoxPieceDescription(piece));
    UIExtends::setImage(cell.icon, S::getBoxPieceIconFullPath(piece), false);
    GlobalFun::showFragment(cell.icon, piece, RewardType::commodity);
    // The three results exclude one another, so exactly one button is visible.
    const boxequipmain::PieceAction action = boxequipmain::pieceActionFor(held, needed);
    cell.get->setVisible(action == boxequipmain::PieceAction::get);
    cell.compose->setVisible(action == boxequipmain::PieceAction::compose);
    cell.quick->setVisible(action == boxequipmain::PieceAction::quickCompose);
}

void BoxEquip_MainLayerUI::pressPiece(std::size_t row) {
    if (row >= pieces_.size()) {
        return;
    }
    const std::int64_t piece = pieces_[row];
    // The counts are read again at the press, so the action follows what the player holds now and
    // not what the button showed when it was drawn.
    const boxequipmain::PieceAction action =
        boxequipmain::pieceActionFor(S::getBoxPieceCount(piece), S::getBoxPieceCountNeedForCompose(piece));
    if (action == boxequipmain::PieceAction::get) {
        showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{piece, ItemShowType::aq, 0});
        return;
    }
    // Stands after the get case, so a full bag stops both ways of composing but not the window
    // that tells where to get pieces.
    if (static_cast<std::int64_t>(S::getAllBoxEquipCount()) >= AQ_BAG_MAX_SIZE) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextBagFull));
        return;
    }
    if (action == boxequipmain::PieceAction::compose) {
        // Only sends the request; the outcome arrives later in onComposed.
        S::requestPieceCompose(1, static_cast<std::uint32_t>(S::getBoxPieceComposeTargetDefineid(piece)));
    } else {
        showUI(eUI::UI_QuickCompose, QuickComposeUI::Args{ItemShowType::aq, piece});
    }
}

// Handles the reply to a compose request: a failure shows its error text and leaves the list
// alone, a success opens the window for the new weapon.
void BoxEquip_MainLayerUI::onComposed(const evt::on_box_piece_compose_ret& reply) {
    if (!reply.success) {
        GlobalFun::showErroTips(reply.error);
        return;
    }
    showUI(eUI::BoxEquip_GotShowUI, BoxEquip_GotShowUI::Args{reply.target});
    // Composing changes the piece counts, so the list is read again if it is in view.
    if (page_ == 2) {
        reloadPieces();
    }
}

// Draws from sets_ and totals_ as they stand; callers must refresh both beforehand.
void BoxEquip_MainLayerUI::redrawSets() {
    w_->activeCount->setString(std::to_string(totals_.activeCount));
    fillBonusLines(w_->totals, *w_->totalLine, totals_.upvalues, std::nullopt);
    w_->setPages->removeAllPages();
    for (const S::SetInfo& set : sets_) {
        engine::Node::Ptr page = makeSetPage(set);
        // All sets use the same layout, so if it fails to load for one the rest are not tried.
        if (!page) {
            return;
        }
        w_->setPages->addPage(page);
    }
}

// A set's page, loaded and drawn once: the pages are made anew with every redraw of the sets.
engine::Node::Ptr BoxEquip_MainLayerUI::makeSetPage(const S::SetInfo& set) {
    engine::Node::Ptr page = GlobalFun::loadUI(kSetLayout);
    if (!page) {
        engine::log::error("BoxEquip_MainLayerUI: no layout {}", kSetLayout);
        return nullptr;
    }
    WidgetBinder part = binderFor(*page, "set " + std::to_string(set.groupDefineid));
    UIExtends::setImage(
        part.need<engine::ui::ImageView>("//Image_title"),
        std::string(config::dirRes::ui) + "anqi/" + std::to_string(set.groupDefineid) + ".png");
    auto* members = part.need<engine::Node>("//Panel_members");
    // The column width follows from the number of members, so smaller sets are still spread over
    // the whole panel.
    const std::vector<float> centres =
        boxequipmain::memberCentres(members->getContentSize().width, set.allBoxEquip.size());
    for (std::size_t i = 0; i < 3; ++i) {
        auto* member = part.need<engine::Node>("//Panel_member" + std::to_string(i + 1));
        // The layout has three member panels; those beyond the set's size are hidden and skipped.
        member->setVisible(i < centres.size());
        if (i >= centres.size()) {
            continue;
        }
        const S::SetMember& entry = set.allBoxEquip[i];
        // Only x is calculated; y stays as in the layout.
        member->setPosition({centres[i], member->getPosition().y});
        WidgetBinder memberPart = binderFor(*member, "set member");
        // The entry is captured by value, because sets_ is replaced when the data is refreshed and
        // a reference into it would not last.
        auto* picture = memberPart.onClick<engine::ui::ImageView>("//Image_pic", [this, entry] {
            const gamedata::AnqiBaseRow* row = BoxEquip_boxData::getOneCfgByDefineID(entry.defineid);
            if (row != nullptr) {
                showUI(eUI::BaseInfoAnqiMainUI, BaseInfoAnqiMainUI::Args{row->composeuse.id, 2});
            }
        });
        UIExtends::setImage(picture, S::getBoxImageFullPathByDefineid(entry.defineid), false);
        // Members that are not active appear grey.
        GlobalFun::SetImageViewGray(picture, nullptr, !entry.isActive);
        auto* name = memberPart.need<engine::ui::Text>("//Text_name");
        name->setString(S::getBoxEquipNameByDefineid(entry.defineid));
        const std::int64_t quality = S::getBoxEquipQualityByDefineid(entry.defineid);
        // A quality outside 1 to 8 takes the colour of quality 1.
        name->setTextColor(boxQualityColour(quality >= 1 && quality <= 8 ? quality : 1));
    }
    // The bonuses of an active set are green; otherwise they keep the template's colour.
    fillBonusLines(part.need<engine::ui::ListView>("//ListView_bonus"),
                   *part.need<engine::Node>("//Panel_bonusLine"), set.upvalues,
                   set.isActive ? std::optional(kBoxMainActiveGreen) : std::nullopt);
    // Hidden only after the lines have been cloned from it; the clones are made visible on their
    // own.
    part.need<engine::Node>("//Panel_bonusLine")->setVisible(false);
    return page;
}

// Finds the button that opens the menu of the n-th weapon, counting from 1, so n = 1 is row 0.
// Gives null when the table is missing, n is below 1 or the row has no cell at present.
engine::Node* BoxEquip_MainLayerUI::guide_Button1(int n) const {
    if (!weaponTable_ || n < 1) {
        return nullptr;
    }
    const auto* shown =
        CellTable<std::shared_ptr<WeaponCell>>::partsAt(*weaponTable_, static_cast<std::size_t>(n - 1));
    return shown == nullptr ? nullptr : (*shown)->show.get();
}

// Works like guide_Button1 but gives the strengthen button, which sits in the row's menu; it is
// returned whether or not that menu is open.
engine::Node* BoxEquip_MainLayerUI::guide_Button2(int n) const {
    if (!weaponTable_ || n < 1) {
        return nullptr;
    }
    const auto* shown =
        CellTable<std::shared_ptr<WeaponCell>>::partsAt(*weaponTable_, static_cast<std::size_t>(n - 1));
    return shown == nullptr ? nullptr : (*shown)->strengthen.get();
}
