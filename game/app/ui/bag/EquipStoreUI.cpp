#include "app/ui/bag/EquipStoreUI.h"

#include "app/global/GlobaVar.h"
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
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/LoginModule/PlayerRecords.h"
#include "app/ui/bag/BagEvents.h"
#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/HeroStoreRules.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/bag/InventoryReactions.h"
#include "app/ui/bag/SellWindows.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/knight/EquipInfoUI.h"
#include "app/ui/knight/FormationStore.h"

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

std::int64_t starLevel(const bag::EquipRecord& piece) {
    return piece.data.exdata.empty() ? 0 : piece.data.exdata.front().upstarlevel;
}

}  // namespace

void EquipmentStoreUI::init(const UIArgs& args) {
    GameUI::init(args);
    const std::vector<BagTab> tabs =
        HeroStoreParts::readTabs(args, className(), ItemShowType::equipment, ItemShowType::equipmentsp);
    tab1_ = tabs[0];
    tab2_ = tabs[1];
    curTab_ = tab1_.itemtype;
    equipDefineidList_ = InventoryData::get().getCarryEquipDefineidList();
}

void EquipmentStoreUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    engine::Node& countPanel = binder.ref<engine::Node>("//Panel_count");
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_topbar"),
        .equipArea = binder.ref<engine::ui::Layout>("//Panel_equipList"),
        .fragmentArea = binder.ref<engine::ui::Layout>("//Panel_fragList"),
        .countPanel = countPanel,
        // The fragment row's template holds a count label too: the store's own is the count panel's.
        .count = binderFor(countPanel, binder.layout() + " count").ref<engine::ui::Text>("//Label_count"),
        .sellIcon = binder.ref<engine::ui::ImageView>("//Image_sellIcon"),
        .add = binder.onClickRef<engine::ui::Button>(
            "//Button_add",
            [this] {
                HeroStoreParts::offerBagExpansion(*this, ItemShowType::equipment, kEquipExpansionText);
            }),
    };
    binder.onClick("//Button_sell",
                   [this] { showUI(eUI::UI_BAGSELL, BagSellUI::Args{.showType = curTab_}); });
    binder.onClick("//Button_back", [this] { showUI(eUI::UI_Main); });
    engine::Node* equipCell = binder.need<engine::Node>("//Panel_equipCell");
    equipTemplate_ = equipCell->clone();
    equipCell->removeFromParent();
    engine::Node* fragmentCell = binder.need<engine::Node>("//Panel_fragCell");
    fragmentTemplate_ = fragmentCell->clone();
    fragmentCell->removeFromParent();
    widgets_->fragmentArea->setVisible(false);
    equipTable_ = UITableViewEx::create(*widgets_->equipArea, equipTemplate_->getContentSize());
    equipTable_->setDelegate(this);
    fragmentTable_ = UITableViewEx::create(*widgets_->fragmentArea, fragmentTemplate_->getContentSize());
    fragmentTable_->setDelegate(this);
    tabs_ = StoreListParts::createTabs(*this, *this, binder);
    registEvent([this](const evt::UPDATE_FRAGECOMPOSE& composed) {
        updateCompose(composed.defineid, composed.typeId);
    });
    registEvent([this](const evt::EQUIPSTORE_UPDATE_PAGE& turn) { tabs_->setShowPage(turn.page); });
    registEvent([this](const evt::EQUIP_SP_UPDATE& changed) { updatePage(changed.flag, 0); });
}

void EquipmentStoreUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
    widgets_->add->setVisible(HeroStoreParts::expansionVisible());
    if (!pageIndex_) {
        return;
    }
    if (!operatorGuid_) {
        updatePage(false, 0);
        return;
    }
    rebuildCurrent();
    const std::optional<std::size_t> row = equipList_.rowOf(*operatorGuid_);
    engine::ui::TableView* view = currentTable()->getTableView();
    view->reloadData();
    view->jumpToCellIndex(row.value_or(0));
    if (row && operatorMenuHidden_ == false) {
        equipList_.openActionRowUnder(*operatorGuid_, *equipTable_->getTableView(), operatorMenuHidden_);
        StoreListParts::refreshDrawnRows(*view);
    }
}

void EquipmentStoreUI::onHide() {
    if (GameScene* scene = getScene()) {
        scene->hideUI(eUI::UI_NoGoods);
    }
}

void EquipmentStoreUI::onFuncEvent(int page) {
    pageIndex_ = page == 2 ? 2 : 1;
    operatorGuid_.reset();
    const bool equipment = *pageIndex_ == 1;
    widgets_->equipArea->setVisible(equipment);
    widgets_->fragmentArea->setVisible(!equipment);
    widgets_->countPanel->setVisible(equipment);
    if (equipment) {
        fragmentAnimation_.stop(*frameNode);
    } else {
        operatorMenuHidden_ = true;
        equipAnimation_.stop(*frameNode);
    }
    UIExtends::setImage(widgets_->sellIcon,
                        GlobalFun::getMoneyTypeMiniIcon(equipment ? RewardType::bind : RewardType::wm, 0),
                        false);
    updatePage(true, 0);
}

std::optional<bool> EquipmentStoreUI::onRedPoineEvent(int tab) {
    return tab == 2 && InventoryReactions::ProcessBagCompose(ItemShowType::equipmentsp);
}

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
            return worn.found && worn.position >= 1 && worn.position <= 6 ? worn.position : 0;
        });
    equipList_.rows.assign(list.begin(), list.end());
    equipList_.actionRow.reset();
    widgets_->count->setString(std::to_string(list.size()) + "/" +
                               std::to_string(InventoryData::get().getBagLimit(ItemShowType::equipment)));
    GlobalFun::showNoGoodsUI(2, static_cast<std::int64_t>(list.size()));
}

void EquipmentStoreUI::rebuildCurrent() {
    getInvantoryData(pageIndex_ == 2 ? tab2_.itemtype : tab1_.itemtype);
}

UITableViewEx* EquipmentStoreUI::currentTable() const {
    return pageIndex_ == 2 ? fragmentTable_.get() : equipTable_.get();
}

void EquipmentStoreUI::updatePage(bool animate, std::size_t row) {
    if (!pageIndex_) {
        return;
    }
    rebuildCurrent();
    engine::ui::TableView* view = currentTable()->getTableView();
    view->reloadData();
    if (row > 0) {
        view->jumpToCellIndex(row);
    }
    HeroStoreParts::EntryAnimation& animation = pageIndex_ == 2 ? fragmentAnimation_ : equipAnimation_;
    if (animate) {
        animation.start(*frameNode);
    } else {
        animation.stop(*frameNode);
    }
}

void EquipmentStoreUI::updateCompose(std::int64_t /*defineid*/, const std::string& typeId) {
    if (typeId != "equip") {
        return;
    }
    GlobalFun::PlaySoundEffect(kComposeSound);
    updatePage(false, 0);
}

void EquipmentStoreUI::toggleActionRow(std::size_t row) {
    if (equipList_.toggleActionRow(row, *equipTable_->getTableView(), operatorGuid_, operatorMenuHidden_)) {
        BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_EQUIPMENTSTORE));
    }
}

const bag::EquipRecord* EquipmentStoreUI::actionPiece() const {
    const EquipStoreRules::EquipEntry* entry = equipList_.actionEntry();
    return entry != nullptr ? entry->equip.get() : nullptr;
}

const bag::StackRecord* EquipmentStoreUI::fragmentAt(std::size_t row) const {
    return row < fragments_.size() ? fragments_[row].get() : nullptr;
}

void EquipmentStoreUI::pressCompose(std::size_t row) {
    const bag::StackRecord* fragment = fragmentAt(row);
    if (fragment == nullptr || fragmentAnimation_.running()) {
        return;
    }
    operatorGuid_.reset();
    StoreListParts::composeFrom(*fragment, ItemShowType::equipment);
}

void EquipmentStoreUI::pressQuickCompose(std::size_t row) {
    if (const bag::StackRecord* fragment = fragmentAt(row)) {
        showUI(eUI::UI_QuickCompose,
               QuickComposeUI::Args{.kind = ItemShowType::equipmentsp, .defineid = fragment->data.defineid});
    }
}

void EquipmentStoreUI::pressSource(std::size_t row) {
    const bag::StackRecord* fragment = fragmentAt(row);
    if (fragment == nullptr || fragmentAnimation_.running()) {
        return;
    }
    showUI(eUI::UI_DropinfoAcquire, DropinfoAcquireUI::Args{.defineid = fragment->data.defineid,
                                                            .showType = ItemShowType::equipmentsp});
}

void EquipmentStoreUI::pressSubMenu(int n) {
    const bag::EquipRecord* piece = actionPiece();
    if (piece == nullptr || n < 1 || n > 5) {
        return;
    }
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
            BagServices::get().guideTouchEnd(static_cast<int>(eUI::UI_EQUIPMENTSTORE));
            return;
        case 3:
            if (!GlobalFun::funcIsOpen(kStarUpFunction, true)) {
                return;
            }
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
        default:
            if (GlobalFun::isCanDj(uuid, true).first) {
                develop(5);
            }
    }
}

engine::ui::Widget* EquipmentStoreUI::getMenuBtn(int n) const {
    const auto found = menuTb_.find(n);
    return found == menuTb_.end() ? nullptr : found->second.get();
}

engine::ui::Widget* EquipmentStoreUI::getSubMenuBtn(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) <= subMenu_.size()
               ? subMenu_[static_cast<std::size_t>(n - 1)].get()
               : nullptr;
}

std::optional<std::size_t> EquipmentStoreUI::numberOfCellsInTableView(engine::ui::TableView* table) {
    const std::size_t rows =
        table == equipTable_->getTableView() ? equipList_.rows.size() : fragments_.size();
    return rows == 0 ? 0 : rows + 1;
}

std::optional<engine::Size> EquipmentStoreUI::cellSizeForTable(engine::ui::TableView* table,
                                                               std::size_t index) {
    const bool pieces = table == equipTable_->getTableView();
    const std::size_t rows = pieces ? equipList_.rows.size() : fragments_.size();
    const engine::Size size = (pieces ? equipTemplate_ : fragmentTemplate_)->getContentSize();
    return index >= rows ? engine::Size{size.width, kBlankRowHeight} : size;
}

engine::ui::TableViewCell::Ptr EquipmentStoreUI::tableCellAtIndex(engine::ui::TableView* table,
                                                                  std::size_t index) {
    const bool pieces = table == equipTable_->getTableView();
    engine::ui::TableViewCell::Ptr cell = table->dequeueCell();
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
        const engine::Node::Ptr content = (pieces ? equipTemplate_ : fragmentTemplate_)->clone();
        content->setPosition({0, 0});
        WidgetBinder binder =
            binderFor(*content, std::string(kLayout) + (pieces ? " equipment row" : " fragment row"));
        if (pieces) {
            const auto handles = std::make_shared<EquipCell>(EquipCell{
                .equipPart = binder.need<engine::Node>("//Panel_equip"),
                .actionPart = binder.need<engine::Node>("//Panel_action"),
                .iconBg = binder.need<engine::ui::ImageView>("//Image_iconBg"),
                .icon = binder.need<engine::ui::ImageView>("//Image_icon"),
                .frame = binder.need<engine::ui::ImageView>("//Image_frame"),
                .name = binder.need<engine::ui::Text>("//Label_name"),
                .kind = binder.need<engine::ui::Text>("//Label_kind"),
                .level = binder.need<engine::ui::Text>("//Label_level"),
                .wearer = binder.need<engine::ui::Text>("//Label_wearer"),
                .stars = binder.need<engine::Node>("//Panel_stars"),
                .jewel = binder.need<engine::ui::ImageView>("//Image_jewel"),
                .jewelLevel = binder.need<engine::ui::Text>("//Label_jewel"),
                .attr1 = binder.need<engine::Node>("//Panel_attr1"),
                .attrName = binder.need<engine::ui::Text>("//Label_attrName"),
                .attrValue = binder.need<engine::ui::Text>("//Label_attrValue"),
                .attr2 = binder.need<engine::Node>("//Panel_attr2"),
                .attrNames = {binder.need<engine::ui::Text>("//Label_attrName1"),
                              binder.need<engine::ui::Text>("//Label_attrName2")},
                .attrValues = {binder.need<engine::ui::Text>("//Label_attrValue1"),
                               binder.need<engine::ui::Text>("//Label_attrValue2")},
                .refine = binder.need<engine::ui::Text>("//Label_refine"),
                .forge = binder.need<engine::ui::Text>("//Label_forge"),
                .expand = binder.need<engine::ui::Button>("//Button_expand"),
                .collapse = binder.need<engine::ui::Button>("//Button_collapse"),
            });
            for (std::size_t i = 0; i < handles->sub.size(); ++i) {
                handles->sub[i] = binder.need<engine::ui::Button>("//Button_sub" + std::to_string(i + 1));
                WidgetBinder button =
                    binderFor(*handles->sub[i], binder.layout() + " button " + std::to_string(i + 1));
                handles->status[i] = button.need<engine::ui::Text>("//Label_status");
                const int n = static_cast<int>(i + 1);
                handles->sub[i]->addClickEventListener([this, n](engine::ui::Widget*) { pressSubMenu(n); });
            }
            handles->expand->addTouchEventListener(
                StoreListParts::onTouchEnd([this, handles] { toggleActionRow(handles->row); }));
            handles->collapse->addTouchEventListener(
                StoreListParts::onTouchEnd([this, handles] { toggleActionRow(handles->row); }));
            handles->icon->setTouchEnabled(true);
            handles->icon->addClickEventListener([this, handles](engine::ui::Widget*) {
                const auto* entry =
                    handles->row < equipList_.rows.size()
                        ? std::get_if<EquipStoreRules::EquipEntry>(&equipList_.rows[handles->row])
                        : nullptr;
                if (entry != nullptr) {
                    operatorGuid_ = entry->equip->data.uuid;
                    showUI(eUI::UI_EquipmentInfo, EquipmentInfo::Args{.uuid = entry->equip->data.uuid});
                }
            });
            content->setUserData(handles);
        } else {
            const auto handles = std::make_shared<FragmentCell>(StoreListParts::bindFragmentCell(binder));
            handles->compose->addTouchEventListener(
                StoreListParts::onTouchEnd([this, handles] { pressCompose(handles->row); }));
            handles->source->addTouchEventListener(
                StoreListParts::onTouchEnd([this, handles] { pressSource(handles->row); }));
            handles->quick->addClickEventListener(
                [this, handles](engine::ui::Widget*) { pressQuickCompose(handles->row); });
            handles->icon->setTouchEnabled(true);
            handles->icon->addClickEventListener([this, handles](engine::ui::Widget*) {
                if (const bag::StackRecord* fragment = fragmentAt(handles->row)) {
                    GlobalFun::showInfo(fragment->data.defineid, ItemShowType::equipmentsp);
                }
            });
            content->setUserData(handles);
        }
        cell->addChild(content);
    }
    engine::Node* content = cell->getChildren().front().get();
    if (pieces) {
        const auto handles = std::any_cast<std::shared_ptr<EquipCell>>(content->getUserData());
        handles->row = index;
        content->setVisible(index < equipList_.rows.size());
        if (index < equipList_.rows.size()) {
            if (const auto* entry = std::get_if<EquipStoreRules::EquipEntry>(&equipList_.rows[index])) {
                drawEquipRow(*handles, *entry, index);
            } else if (const bag::EquipRecord* piece = actionPiece()) {
                handles->equipPart->setVisible(false);
                handles->actionPart->setVisible(true);
                drawActionRow(*handles, *piece);
            }
        }
    } else {
        const auto handles = std::any_cast<std::shared_ptr<FragmentCell>>(content->getUserData());
        handles->row = index;
        content->setVisible(index < fragments_.size());
        if (index < fragments_.size()) {
            drawFragmentRow(*handles, *fragments_[index]);
        }
    }
    return cell;
}

void EquipmentStoreUI::drawEquipRow(EquipCell& cell, const EquipStoreRules::EquipEntry& entry,
                                    std::size_t row) {
    cell.equipPart->setVisible(true);
    cell.actionPart->setVisible(false);
    const bag::EquipRecord& piece = *entry.equip;
    const std::int64_t quality = bag::colorOf(piece);
    const bool actionBelow = equipList_.actionRow == row;
    cell.expand->setVisible(!actionBelow);
    cell.collapse->setVisible(actionBelow);
    menuTb_.insert_or_assign(static_cast<int>(row + 1), *cell.expand);
    cell.name->setString(piece.row != nullptr ? piece.row->name : std::string());
    HeroStoreParts::setQualityColor(cell.name, quality);
    cell.kind->setString(kindText(piece.row != nullptr ? piece.row->pos : std::string()));
    UIExtends::setImage(cell.iconBg, HeroStoreParts::qualityBackground(quality), false);
    UIExtends::setImage(
        cell.icon, GlobalFun::getEquipmentIcon(std::to_string(piece.row != nullptr ? piece.row->icon : 0)),
        false);
    GlobalFun::setFrameImg(cell.frame, quality, std::nullopt);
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
    std::vector<std::pair<std::string, double>> attributes(value.attributes.begin(), value.attributes.end());
    cell.attr1->setVisible(attributes.size() == 1);
    cell.attr2->setVisible(attributes.size() == 2);
    const auto shown = GlobalFun::getAttributeShowValue(value.attributes);
    const auto valueOf = [&](const std::string& key) {
        const auto found = shown.find(key);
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

void EquipmentStoreUI::drawActionRow(EquipCell& cell, const bag::EquipRecord& piece) {
    const std::int64_t playerLevel = PlayerData::get().getLevel();
    subMenu_.clear();
    for (std::size_t i = 0; i < cell.sub.size(); ++i) {
        subMenu_.emplace_back(*cell.sub[i]);
        cell.status[i]->setVisible(false);
    }
    const auto openLevelTip = [&](std::size_t i, std::int64_t functionId) {
        cell.status[i]->setVisible(true);
        cell.status[i]->setString(
            gamedata::getConsStr(kOpenLevelText, {GlobalFun::getOpenLevel(functionId)}));
    };
    if (playerLevel < GlobalFun::getOpenLevel(kEquipRefineFunction)) {
        openLevelTip(1, kEquipRefineFunction);
    }
    if (!GlobalFun::funcIsOpen(kStarUpFunction)) {
        openLevelTip(2, kStarUpFunction);
    } else if (!GlobalFun::isCanSx(piece.data.uuid)) {
        cell.status[2]->setVisible(true);
        cell.status[2]->setString(gamedata::getConsStr(kNoStarUp));
    }
    if (!GlobalFun::funcIsOpen(kJewelFunction)) {
        openLevelTip(3, kJewelFunction);
    } else if (!GlobalFun::isCanCl(piece.data.uuid)) {
        cell.status[3]->setVisible(true);
        cell.status[3]->setString("不可淬炼");
    }
    const std::int64_t quality = bag::colorOf(piece);
    if (quality < 6) {
        cell.status[4]->setVisible(true);
        cell.status[4]->setString("不可煅金");
    } else if (starLevel(piece) < 5) {
        cell.status[4]->setVisible(true);
        cell.status[4]->setString("5星开放");
    }
}

void EquipmentStoreUI::drawFragmentRow(FragmentCell& cell, const bag::StackRecord& fragment) {
    const std::int64_t quality = bag::colorOf(fragment);
    UIExtends::setImage(cell.iconBg, HeroStoreParts::qualityBackground(quality), false);
    UIExtends::setImage(
        cell.icon,
        GlobalFun::getEquipmentIcon(std::to_string(fragment.row != nullptr ? fragment.row->icon : 0)), false);
    UIExtends::setImage(
        cell.frame,
        quality >= 1 && quality <= 8
            ? "common/" + std::string(GlobaVar::COLOR_FRAM[static_cast<std::size_t>(quality - 1)])
            : std::string(),
        false);
    cell.name->setString(fragment.row != nullptr ? fragment.row->name : std::string());
    HeroStoreParts::setQualityColor(cell.name, quality);
    const std::int64_t need = HeroStoreRules::fragmentNeed(ItemShowType::equipmentsp, quality);
    StoreListParts::drawFragmentCount({cell.count, cell.quick, cell.compose, cell.notEnough, cell.source},
                                      HeroStoreRules::FragmentRow::equipment, fragment.data.count, need);
}
