/*
 * Runs the equipment store window, with a list of pieces on one tab and a list of fragments on the
 * other. onFuncEvent selects the tab, getInvantoryData fills the rows through EquipStoreRules, and
 * tableCellAtIndex draws them into cells. The equipment list may also hold an action row, whose
 * five buttons lead to the development pages. operatorGuid_ remembers the piece last worked on, so
 * that onShow can bring the list back to it after another window was open.
 */
#include "app/ui/bag/EquipStoreUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/knight/Knight.h"

#include <functional>

HG_REGISTER_WINDOW(EquipmentStoreUI);
// Its tab records.
HG_WINDOW_SAMPLE(EquipmentStoreUI, [] {
    return UIArgs::of(StoreTabs{{"tab1", ItemShowType::equipment}, {"tab2", ItemShowType::equipmentsp}});
});

namespace {

using bagShared::kComposeSound;
using bagShared::kOpenLevelText;
using bagShared::kWearerText;

constexpr std::int64_t kEquipExpansionText = 110810;
constexpr std::int64_t kRefineText = 110238;
constexpr std::int64_t kNoStarUp = 110741;
constexpr std::int64_t kNoTemper = 110908;
constexpr std::int64_t kEquipRefineFunction = 18;
constexpr std::int64_t kStarUpFunction = 56;
constexpr std::int64_t kJewelFunction = 68;
constexpr std::int64_t kEquipDevelopJump = 33;

// An unknown kind gives an empty text, so the label stays blank.
std::string kindText(const std::string& pos) {
    if (pos == "weapon") {
        return "【武器】";
    }
    if (pos == "head") {
        return "【头盔】";
    }
    if (pos == "body") {
        return "【铠甲】";
    }
    return pos == "gridle" ? "【腰带】" : std::string();
}

// A piece without a star record counts as star 0.
std::int64_t starLevel(const bag::EquipRecord& piece) {
    return piece.data.exdata.empty() ? 0 : piece.data.exdata.front().upstarlevel;
}

}  // namespace

EquipmentStoreUI::EquipmentStoreUI()
    : ItemStoreWindow(eUI::UI_EQUIPMENTSTORE, ItemShowType::equipment, ItemShowType::equipmentsp) {}

void EquipmentStoreUI::init(const UIArgs& args) {
    GameUI::init(args);
    readTabs(args);
    // The worn definition ids are collected here and reused at each fragment rebuild in
    // getInvantoryData, where they decide which fragments come first among equal quality.
    equipDefineidList_ = InventoryData::get().getCarryEquipDefineidList();
}

void EquipmentStoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    bindFrame(binder, "//Panel_equipList", "//Panel_equipCell", kEquipExpansionText);
    layTables(binder);
    registEvent([this](const evt::EQUIPSTORE_UPDATE_PAGE& turn) { tabs_->setShowPage(turn.page); });
    registEvent([this](const evt::EQUIP_SP_UPDATE& changed) { updatePage(changed.flag, 0); });
}

void EquipmentStoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
    widgets_->add->setVisible(HeroStoreParts::expansionVisible());
    // No tab has been chosen until onFuncEvent has run, so there is no list to refresh yet.
    if (!pageIndex_) {
        return;
    }
    // Without a remembered piece a plain update is enough; the code below is for returning to one.
    if (!operatorGuid_) {
        updatePage(false, 0);
        return;
    }
    rebuildCurrent();
    // The row is looked up after the rebuild because the piece may have moved, for instance after
    // a level gain. If it has left the bag there is no row, and the list jumps to the top.
    const std::optional<std::size_t> row = list_.rowOf(*operatorGuid_);
    engine::ui::TableView* view = currentTable().view();
    view->reloadData();
    view->jumpToCellIndex(row.value_or(0));
    // The action row is opened again only if the piece is still listed and its menu was open
    // before. The rebuild has dropped the old action row, so it has to be put back, and the drawn
    // cells need a refresh to show it.
    if (row && operatorMenuHidden_ == false) {
        list_.openActionRowUnder(*operatorGuid_, *itemTable_.view(), operatorMenuHidden_);
        StoreListParts::refreshDrawnRows(*view);
    }
}

void EquipmentStoreUI::onFuncEvent(int page) {
    // Any page other than 2 falls back to the equipment page.
    pageIndex_ = page == 2 ? 2 : 1;
    // A remembered piece belongs to the tab being left. Kept, it would make the next onShow search
    // for it in the wrong list.
    operatorGuid_.reset();
    const bool equipment = *pageIndex_ == 1;
    widgets_->itemArea->setVisible(equipment);
    widgets_->fragmentArea->setVisible(!equipment);
    widgets_->countPanel->setVisible(equipment);
    if (equipment) {
        fragmentAnimation_.stop(*frameNode);
    } else {
        // Marking the menu hidden keeps onShow from opening an action row in the equipment table
        // while the fragments are on screen.
        operatorMenuHidden_ = true;
        itemAnimation_.stop(*frameNode);
    }
    UIExtends::setImage(widgets_->sellIcon,
                        GlobalFun::getMoneyTypeMiniIcon(equipment ? RewardType::bind : RewardType::wm, 0),
                        false);
    updatePage(true, 0);
}

// Fills the data for one tab only: `fragments_` for fragments, `list_.rows` for anything else.
// Drawing reads these members, so a table has to be reloaded after this for the change to be seen.
void EquipmentStoreUI::getInvantoryData(std::int64_t kind) {
    curTab_ = kind;
    if (kind == ItemShowType::equipmentsp) {
        fragments_ = EquipStoreRules::buildFragmentList(
            InventoryData::get().stacks(ItemShowType::equipmentsp), equipDefineidList_);
        GlobalFun::showNoGoodsUI(3, static_cast<std::int64_t>(fragments_.size()));
        return;
    }
    const std::vector<EquipStoreRules::EquipEntry> list =
        EquipStoreRules::buildEquipList(InventoryData::get().equipment(), [](const std::string& uuid) {
            const WornAt worn = isFormationEquipment(uuid);
            // Only lineup positions 1 to 6 count as worn. A piece found at position 7 yields 0 and
            // is listed with the unworn ones.
            return worn.found && worn.position >= 1 && worn.position <= 6 ? worn.position : 0;
        });
    list_.rows.assign(list.begin(), list.end());
    // The rows have just been replaced and contain no action row, so the old index would mark an
    // unrelated piece as expanded.
    list_.actionRow.reset();
    widgets_->count->setString(std::to_string(list.size()) + "/" +
                               std::to_string(InventoryData::get().getBagLimit(ItemShowType::equipment)));
    GlobalFun::showNoGoodsUI(2, static_cast<std::int64_t>(list.size()));
}

// Composing results of other types are ignored, so the sound and the refresh happen for equipment
// alone.
void EquipmentStoreUI::updateCompose(std::int64_t /*defineid*/, const std::string& typeId) {
    if (typeId != "equip") {
        return;
    }
    GlobalFun::PlaySoundEffect(kComposeSound);
    updatePage(false, 0);
}

// The pointer is borrowed from the list entry and gives no ownership, so it must not be kept
// across a rebuild of the list. It is null when there is no action entry.
const bag::EquipRecord* EquipmentStoreUI::actionPiece() const {
    const EquipStoreRules::EquipEntry* entry = actionEntry();
    return entry != nullptr ? entry->equip.get() : nullptr;
}

void EquipmentStoreUI::pressCompose(std::size_t row) {
    const bag::StackRecord* fragment = pressedFragment(row);
    if (fragment == nullptr) {
        return;
    }
    // With the remembered piece cleared, a later onShow does a plain update instead of looking for
    // a row.
    operatorGuid_.reset();
    StoreListParts::composeFrom(*fragment, ItemShowType::equipment);
}

void EquipmentStoreUI::pressSource(std::size_t row) {
    const bag::StackRecord* fragment = pressedFragment(row);
    if (fragment == nullptr) {
        return;
    }
    showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = fragment->data.defineid,
                                                            .showType = ItemShowType::equipmentsp});
}

// Handles the action row's buttons, numbered from 1; the number is also the development page that
// opens. Buttons 2 to 4 first ask whether their function is open, and buttons 3 to 5 then ask
// whether this piece qualifies.
void EquipmentStoreUI::pressSubMenu(int n) {
    const bag::EquipRecord* piece = actionPiece();
    if (piece == nullptr || n < 1 || n > 5) {
        return;
    }
    // The uuid is copied, so the jump does not depend on the borrowed record staying in the list.
    const std::string uuid = piece->data.uuid;
    const auto develop = [&](std::int64_t page) {
        TransitionManager::jump_(kEquipDevelopJump, TransitionManager::DevelopJump{uuid, page});
    };
    switch (n) {
        case 1:
            develop(1);
            return;
        case 2:
            if (GlobalFun::funcIsOpen(kEquipRefineFunction, true)) {
                develop(2);
            }
            // The guide is told of the touch whether or not the function is open, unlike the other
            // buttons, which do not report here.
            BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_EQUIPMENTSTORE));
            return;
        case 3:
            if (!GlobalFun::funcIsOpen(kStarUpFunction, true)) {
                return;
            }
            // The function being open is not enough: a piece that cannot gain stars gets a tip
            // instead of the page.
            if (GlobalFun::isCanSx(uuid)) {
                develop(3);
            } else {
                GlobalFun::showTips(kNoStarUp);
            }
            return;
        case 4:
            if (!GlobalFun::funcIsOpen(kJewelFunction, true)) {
                return;
            }
            if (GlobalFun::isCanCl(uuid)) {
                develop(4);
            } else {
                GlobalFun::showTips(kNoTemper);
            }
            return;
        // The range check above leaves only 5 for this branch. A refusal shows no tip from here.
        default:
            if (GlobalFun::isCanDj(uuid, true).first) {
                develop(5);
            }
    }
}

// Serves both tables. The table passed in decides which list is read, and each branch hands over
// its own row count along with the functions that bind and draw a cell.
engine::ui::TableViewCell::Ptr EquipmentStoreUI::tableCellAtIndex(engine::ui::TableView* table,
                                                                  std::size_t index) {
    if (itemTable_.shows(table)) {
        return itemTable_.cellAt<EquipCell>(
            *this, std::string(kLayout) + " equipment row", index, list_.rows.size(),
            [this](WidgetBinder& binder) { return bindEquipCell(binder); },
            [this](EquipCell& cell, std::size_t row) {
                drawEquipCell(cell, row);
                return true;
            });
    }
    return fragmentTable_.cellAt<FragmentCell>(
        *this, std::string(kLayout) + " fragment row", index, fragments_.size(),
        [this](WidgetBinder& binder) { return bindFragmentCell(binder); },
        [this](FragmentCell& cell, std::size_t row) {
            drawFragmentRow(cell, *fragments_[row]);
            return true;
        });
}

// Binds one cell that contains both the piece part and the action part, so the same cell can serve
// either kind of row. The designated initialisers have to follow the member order of EquipCell, or
// the code will not compile.
std::shared_ptr<EquipmentStoreUI::EquipCell> EquipmentStoreUI::bindEquipCell(WidgetBinder& binder) {
    const auto cell = std::make_shared<EquipCell>(EquipCell{
        .equipPart = binder.ref<engine::Node>("//Panel_equip"),
        .actionPart = binder.ref<engine::Node>("//Panel_action"),
        .face = StoreListParts::bindItemFace(binder),
        .kind = binder.ref<engine::ui::Text>("//Label_kind"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .wearer = binder.ref<engine::ui::Text>("//Label_wearer"),
        .stars = binder.ref<engine::Node>("//Panel_stars"),
        .jewel = binder.ref<engine::ui::ImageView>("//Image_jewel"),
        .jewelLevel = binder.ref<engine::ui::Text>("//Label_jewel"),
        .attr1 = binder.ref<engine::Node>("//Panel_attr1"),
        .attrName = binder.ref<engine::ui::Text>("//Label_attrName"),
        .attrValue = binder.ref<engine::ui::Text>("//Label_attrValue"),
        .attr2 = binder.ref<engine::Node>("//Panel_attr2"),
        .attrNames = refsOf<engine::ui::Text, 2>([&binder](std::size_t i) -> engine::ui::Text& {
            // Widget names count from 1 and the array from 0, so index 0 binds
            // `//Label_attrName1`. The name without a number belongs to the single-attribute
            // panel.
            return binder.ref<engine::ui::Text>("//Label_attrName" + std::to_string(i + 1));
        }),
        .attrValues = refsOf<engine::ui::Text, 2>([&binder](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Label_attrValue" + std::to_string(i + 1));
        }),
        .refine = binder.ref<engine::ui::Text>("//Label_refine"),
        .forge = binder.ref<engine::ui::Text>("//Label_forge"),
        .arrows = StoreListParts::bindArrows(binder),
        .sub = StoreListParts::bindActions<5>(
            *this, binder, [](std::size_t i) { return "//Button_sub" + std::to_string(i + 1); },
            "//Label_status"),
    });
    // Index 0 to 4 becomes button 1 to 5, the numbering pressSubMenu expects.
    StoreListParts::onPress(cell->sub, [this](std::size_t i) { pressSubMenu(static_cast<int>(i + 1)); });
    // The callbacks hold a plain pointer and so do not add an owner to the cell. They read `row`
    // at the moment of the tap, not at binding, because a cell can be reused for another row.
    EquipCell* shown = cell.get();
    cell->arrows.onToggle([this, shown] { toggleActionRow(shown->row); });
    cell->face.icon->setTouchEnabled(true);
    cell->face.icon->addClickEventListener([this, shown](engine::ui::Widget*) {
        // The list may have become shorter since the cell was drawn, and the row may be the action
        // row, which is not an EquipEntry. In both cases the tap does nothing.
        const auto* entry = shown->row < list_.rows.size()
                                ? std::get_if<EquipStoreRules::EquipEntry>(&list_.rows[shown->row])
                                : nullptr;
        if (entry != nullptr) {
            // Remembered before the information window opens, so that onShow returns to this piece
            // afterwards.
            operatorGuid_ = entry->equip->data.uuid;
            showUI(eUI::UI_EquipmentInfo, knight::EquipInfoArgs{.uuid = entry->equip->data.uuid});
        }
    });
    return cell;
}

std::shared_ptr<StoreListParts::FragmentCell> EquipmentStoreUI::bindFragmentCell(WidgetBinder& binder) {
    return bindFragmentRow(binder, [](const bag::StackRecord& fragment) {
        GlobalFun::showInfo(fragment.data.defineid, ItemShowType::equipmentsp);
    });
}

// The type held by the row decides which part of the cell is drawn. An action row carries no piece
// for drawing, so it is fetched through actionPiece.
void EquipmentStoreUI::drawEquipCell(EquipCell& cell, std::size_t row) {
    if (const auto* entry = std::get_if<EquipStoreRules::EquipEntry>(&list_.rows[row])) {
        drawEquipRow(cell, *entry, row);
    } else if (const bag::EquipRecord* piece = actionPiece()) {
        cell.equipPart->setVisible(false);
        cell.actionPart->setVisible(true);
        drawActionRow(cell, *piece);
    }
}

void EquipmentStoreUI::drawEquipRow(EquipCell& cell, const EquipStoreRules::EquipEntry& entry,
                                    std::size_t row) {
    // Both parts are set each time, since the cell may have shown an action row before.
    cell.equipPart->setVisible(true);
    cell.actionPart->setVisible(false);
    const bag::EquipRecord& piece = *entry.equip;
    const std::int64_t quality = bag::colorOf(piece);
    // When no action row is open the optional is empty and equals no row, so the arrow shows as
    // closed.
    cell.arrows.show(list_.actionRow == row);
    guide_.arrow(row, *cell.arrows.expand);
    cell.face.name->setString(piece.row != nullptr ? piece.row->name : std::string());
    HeroStoreParts::setQualityColor(cell.face.name, quality);
    cell.kind->setString(kindText(piece.row != nullptr ? piece.row->pos : std::string()));
    UIExtends::setImage(cell.face.iconBg, HeroStoreParts::qualityBackground(quality), false);
    UIExtends::setImage(
        cell.face.icon,
        GlobalFun::getEquipmentIcon(std::to_string(piece.row != nullptr ? piece.row->icon : 0)), false);
    GlobalFun::setFrameImg(cell.face.frame, quality, std::nullopt);
    // Below quality 5 the star count is passed as 0, whatever the record says.
    GlobalFun::setEqXingxing(cell.stars, 1, 0, 0, quality >= 5 ? starLevel(piece) : 0);
    const bool jewelShown = quality >= 5 && GlobalFun::funcIsOpen(kJewelFunction);
    cell.jewel->setVisible(jewelShown);
    cell.jewelLevel->setString(std::to_string(piece.data.jewel.upgradelevel));
    cell.level->setString(std::to_string(piece.data.level) + "级");
    cell.wearer->setVisible(entry.isFind);
    if (entry.isFind) {
        cell.wearer->setString(gamedata::getConsStr(kWearerText, {getOnePartnerName(entry.findpos)}));
    }
    const itemloader::ItemValue value =
        itemloader::GetItemValueAndFactor(piece.data.defineid, piece.data.level, 0);
    // Copied into a vector so that the attributes can be reached by index below.
    std::vector<std::pair<std::string, double>> attributes(value.attributes.begin(), value.attributes.end());
    // There is a panel for exactly one attribute and another for exactly two. With none, or with
    // three or more, both stay hidden.
    cell.attr1->setVisible(attributes.size() == 1);
    cell.attr2->setVisible(attributes.size() == 2);
    const auto shown = GlobalFun::getAttributeShowValue(value.attributes);
    const auto valueOf = [&](const std::string& key) {
        const auto found = shown.find(key);
        // An attribute without a display value shows a bare "+".
        return "+" + (found != shown.end() ? found->second : std::string());
    };
    if (attributes.size() == 1) {
        cell.attrName->setString(GlobalFun::ProtyName(attributes[0].first));
        cell.attrValue->setString(valueOf(attributes[0].first));
    } else if (attributes.size() == 2) {
        for (std::size_t i = 0; i < 2; ++i) {
            cell.attrNames[i]->setString(GlobalFun::ProtyName(attributes[i].first));
            cell.attrValues[i]->setString(valueOf(attributes[i].first));
        }
    }
    cell.refine->setVisible(piece.data.jllevel > 0);
    cell.refine->setString(gamedata::getConsStr(kRefineText, {piece.data.jllevel}));
    cell.forge->setVisible(piece.data.djlevel > 0);
    const auto [stage, step] = GlobalFun::getEquipmentDjLevel(piece.data.djlevel);
    cell.forge->setString("锻金" + std::to_string(stage) + "阶" + std::to_string(step) + "级");
}

// Writes on each button why it cannot be used yet, following the conditions pressSubMenu checks.
// Array index i is button i + 1, and the first button gets no such label.
void EquipmentStoreUI::drawActionRow(EquipCell& cell, const bag::EquipRecord& piece) {
    const std::int64_t playerLevel = PlayerData::get().getLevel();
    guide_.actions(cell.sub);
    // Labels are hidden first because the code below only ever shows them; a reused cell would
    // otherwise keep the messages of another piece.
    for (const StoreListParts::ActionButton& sub : cell.sub) {
        sub.label->setVisible(false);
    }
    const auto openLevelTip = [&](std::size_t i, std::int64_t functionId) {
        cell.sub[i].label->setVisible(true);
        cell.sub[i].label->setString(
            gamedata::getConsStr(kOpenLevelText, {GlobalFun::getOpenLevel(functionId)}));
    };
    if (playerLevel < GlobalFun::getOpenLevel(kEquipRefineFunction)) {
        openLevelTip(1, kEquipRefineFunction);
    }
    // A closed function takes precedence: the opening level is shown, and whether the piece
    // qualifies is asked only once the function is open.
    if (!GlobalFun::funcIsOpen(kStarUpFunction)) {
        openLevelTip(2, kStarUpFunction);
    } else if (!GlobalFun::isCanSx(piece.data.uuid)) {
        cell.sub[2].label->setVisible(true);
        cell.sub[2].label->setString(gamedata::getConsStr(kNoStarUp));
    }
    if (!GlobalFun::funcIsOpen(kJewelFunction)) {
        openLevelTip(3, kJewelFunction);
    } else if (!GlobalFun::isCanCl(piece.data.uuid)) {
        cell.sub[3].label->setVisible(true);
        cell.sub[3].label->setString("不可淬炼");
    }
    const std::int64_t quality = bag::colorOf(piece);
    // Quality is tested before stars, so a quality 5 piece is refused outright. A quality 6 piece
    // with 4 stars shows the five-star condition, and with 5 stars no label.
    if (quality < 6) {
        cell.sub[4].label->setVisible(true);
        cell.sub[4].label->setString("不可煅金");
    } else if (starLevel(piece) < 5) {
        cell.sub[4].label->setVisible(true);
        cell.sub[4].label->setString("5星开放");
    }
}

// A fragment without a config row is still drawn, with icon id 0 and an empty name.
void EquipmentStoreUI::drawFragmentRow(FragmentCell& cell, const bag::StackRecord& fragment) {
    const std::int64_t quality = bag::colorOf(fragment);
    StoreListParts::drawItemFace(
        cell.face, quality,
        GlobalFun::getEquipmentIcon(std::to_string(fragment.row != nullptr ? fragment.row->icon : 0)),
        StoreListParts::qualityFrame(quality), fragment.row != nullptr ? fragment.row->name : std::string());
    // This is the same need that buildFragmentList uses, so the count drawn agrees with the group
    // the fragment was sorted into.
    const std::int64_t need = HeroStoreRules::fragmentNeed(ItemShowType::equipmentsp, quality);
    StoreListParts::drawFragmentCount(cell, HeroStoreRules::FragmentRow::equipment, fragment.data.count,
                                      need);
}
