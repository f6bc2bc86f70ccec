/*
 * Lists the titles in folding sections and keeps each row's buttons, brightness and time left in
 * step with the title store. build() gives DropDownUI callbacks that read the section order from
 * DesignationData and clone the layout's header and row models; a row's bound parts travel in its
 * user data, so later updates need no new lookup. Changes reach a row through onCellChanged(),
 * called for the update event and for countdowns that run out. updateRowCellStatus() fills timeTab
 * and heartbeat() works it off, so each must allow for the other changing it.
 */
#include "app/ui/designation/DesignationUI.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/designation/DesignationActiveUI.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/designation/DesignationEvents.h"
#include "app/ui/designation/DesignationInfoUI.h"
#include "app/ui/designation/DesignationMsg.h"
#include "app/ui/designation/DesignationWindowIds.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/WholeNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>

HG_REGISTER_WINDOW(DesignationUI);

namespace designation {

namespace {
constexpr std::int64_t kSourceClosedTip = 110529;
}  // namespace

// A bound that is 0 or absent sets no limit, and both bounds are inclusive: with 1000 and 2000 the
// jump can run at 1000 and at 2000 but not at 999 or 2001. An empty JumpTo, or one whose first
// number is not positive, counts as having no source.
bool runSourceJump(const DesignationRow& row) {
    const std::int64_t now = GlobalFun::getServerTime();
    const std::int64_t start = row.JumpToTime.size() > 0 ? row.JumpToTime[0] : 0;
    const std::int64_t end = row.JumpToTime.size() > 1 ? row.JumpToTime[1] : 0;
    const bool early = start != 0 && now < start;
    const bool late = end != 0 && now > end;
    if (early || late || row.JumpTo.empty() || row.JumpTo.front() <= 0) {
        GlobalFun::showTips(kSourceClosedTip);
        return false;
    }
    GlobalFun::closePopView();
    TransitionManager::jumpToUI(row.JumpTo);
    return true;
}

// Qualities outside the range are clamped before indexing: 0 takes the first colour (index 0) and
// 12 the eighth (index 7).
engine::Color4B qualityColour(std::int64_t quality) {
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1);
    const auto colour = GlobaVar::COLOR_ARRAY[index];
    return {colour.r, colour.g, colour.b, 255};
}

}  // namespace designation

namespace {

using TitleState::kHoursText;

constexpr int kTopBarStyle = 4;
constexpr std::uint8_t kDimmed = 150;
constexpr std::uint8_t kFull = 255;
constexpr const char* kPlaceholderText = "定制独有自定义称号，称号名字造型随你心";
constexpr const char* kBaseImage = "designation/dizhuo_yin.png";
constexpr const char* kArrowOpen = "common/arrow_down.png";
constexpr const char* kArrowClosed = "common/arrow_up.png";

// Paths count sections and rows from 1 and the store's vectors from 0, so path {2, 1} reads
// order[1]->rows[0]. A path out of range gives null. The pointer belongs to the store; use it
// within the call and don't keep it.
const DesignationRow* rowAt(const DropDownUI::IndexPath& path) {
    const auto& order = DesignationData::get().getOrderData();
    if (path.section < 1 || path.section > order.size()) {
        return nullptr;
    }
    const auto& rows = order[path.section - 1]->rows;
    return path.row >= 1 && path.row <= rows.size() ? rows[path.row - 1].get() : nullptr;
}

}  // namespace

void DesignationUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args section = readArgs<Args>(args);
    // Sections count from 1, so 0 means the first. Other numbers pass unchecked; build() opens
    // nothing if they are out of range.
    _section = section == 0 ? 1 : section;
}

void DesignationUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    registHearbeat();
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
    };
    binder.onClick("//Button_back", [this] { close(); });
    auto* scroll = binder.need<engine::ui::ScrollView>("//ScrollView_1");
    auto* header = binder.need<engine::ui::Widget>("//Panel_item1");
    auto* row = binder.need<engine::ui::Widget>("//Panel_item2");
    auto* rowBg = binder.need<engine::ui::Widget>("//Panel_item3");
    auto* clipper = binder.need<engine::ui::Widget>("//Panel_item4");
    // The four panels serve as models. Clones may start hidden like them, so newHeader() and
    // newRow() make their copies visible.
    for (engine::Node* model : {static_cast<engine::Node*>(header), static_cast<engine::Node*>(row),
                                static_cast<engine::Node*>(rowBg), static_cast<engine::Node*>(clipper)}) {
        model->setVisible(false);
    }
    headerModel_ = header->sharedPtr();
    rowModel_ = row->sharedPtr();

    dropDownUI = DropDownUI::create(*scroll);
    DropDownUI::Delegate host;
    host.numberOfSections = [](DropDownUI&) {
        return static_cast<std::int64_t>(DesignationData::get().getOrderData().size());
    };
    host.numberOfRowsInSection = [](DropDownUI&, std::size_t section) {
        return static_cast<std::int64_t>(DesignationData::get().getOrderData()[section - 1]->rows.size());
    };
    host.cellForSection = [this](DropDownUI&, std::size_t section) { return newHeader(section); };
    host.cellForRowAtIndexPath = [this](DropDownUI&, const DropDownUI::IndexPath& path) {
        return newRow(path);
    };
    host.updateRowCell = [this](engine::Node& node, const DropDownUI::IndexPath& path) {
        updateRowCell(node, path);
    };
    dropDownUI->setDelegate(std::move(host));
    // Heights and models go in before reloadData(), which lays out the headers and builds the row
    // blocks from them.
    dropDownUI->setSectionCellHeight(header->getContentSize().height);
    dropDownUI->setRowCellHeight(row->getContentSize().height);
    dropDownUI->setRowBgModel(rowBg->sharedPtr());
    dropDownUI->setRowClipper(clipper->sharedPtr());
    dropDownUI->reloadData();
    if (_section >= 1 && static_cast<std::size_t>(_section) <= dropDownUI->sections()) {
        toggleSection(static_cast<std::size_t>(_section));
    }
    registEvent(EventHandler([this](const evt::UPDATE_DESIGNATION_CELL& event) {
                    if (event.titleId) {
                        onCellChanged(*event.titleId);
                    }
                }),
                this);
}

// The entries refer to labels of this window's rows, so they must not outlive them.
void DesignationUI::teardown() {
    timeTab.clear();
}

void DesignationUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, kTopBarStyle, false);
}

engine::Node::Ptr DesignationUI::newHeader(std::size_t section) {
    engine::Node::Ptr cell = headerModel_->clone();
    cell->setVisible(true);
    const DesignationSection& data = *DesignationData::get().getOrderData()[section - 1];
    WidgetBinder binder = binderFor(*cell, std::string(kLayout) + " header");
    binder.need<engine::ui::ImageView>("//Image_title")->loadTexture(data.titleImg);
    auto* accessory = binder.need<engine::ui::Button>("//Button_accessory");
    accessory->loadTextureNormal(kArrowClosed);
    // toggleSection() reads the button back with this exact type; storing another type would make
    // its any_cast give null and the arrow stay as it is.
    cell->setUserData(WidgetRef<engine::ui::Button>(*accessory));
    const auto toggle = [this, section] { toggleSection(section); };
    binder.onClick("//Button_accessory", toggle);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(cell.get())) {
        widget->setTouchEnabled(true);
        UIExtends::onClicked(widget, [toggle](engine::ui::Widget*) { toggle(); });
    }
    return cell;
}

// showSection() flips the section and returns its new state. For a number out of range it returns
// false and sectionCell() null, so nothing changes.
void DesignationUI::toggleSection(std::size_t section) {
    const bool open = dropDownUI->showSection(section);
    if (engine::Node* header = dropDownUI->sectionCell(section)) {
        if (const auto* accessory = std::any_cast<WidgetRef<engine::ui::Button>>(&header->getUserData())) {
            (*accessory)->loadTextureNormal(open ? kArrowOpen : kArrowClosed);
        }
    }
}

engine::Node::Ptr DesignationUI::newRow(const DropDownUI::IndexPath& path) {
    engine::Node::Ptr cell = rowModel_->clone();
    cell->setVisible(true);
    // Lets the opacity set in updateRowCellStatus() dim the row's children with it.
    cell->setCascadeOpacityEnabled(true);
    WidgetBinder parts = binderFor(*cell, std::string(kLayout) + " row");
    cell->setUserData(std::make_shared<const RowParts>(RowParts{
        .jumpPanel = parts.ref<engine::Node>("//Panel_Jump"),
        .jump = parts.ref<engine::ui::Text>("//Text_jump"),
        .attrs = {parts.ref<engine::ui::Text>("//Text_attr_1"), parts.ref<engine::ui::Text>("//Text_attr_2")},
        .rank = parts.ref<engine::Node>("//Image_rank"),
        .base = parts.ref<engine::ui::ImageView>("//Image_title_dizuo"),
        .image = parts.ref<engine::ui::ImageView>("//Image_title"),
        .caption = parts.ref<engine::ui::Text>("//Text_title"),
        .name = parts.ref<engine::ui::Text>("//Text_name"),
        .server = parts.ref<engine::ui::Text>("//Text_name//Text_server"),
        .afterName = parts.ref<engine::Node>("//Text_name//Text_2_0"),
        .timeTitle = parts.ref<engine::Node>("//Text_timeTitle"),
        .timeValue = parts.ref<engine::ui::Text>("//Text_timeValue"),
        .gotoButton = parts.ref<engine::Node>("//Button_goto"),
        .activeButton = parts.ref<engine::Node>("//Button_active"),
        .already = parts.ref<engine::Node>("//Image_already"),
        .dressButton = parts.ref<engine::Node>("//Button_dress"),
    }));
    updateRowCell(*cell, path);
    const DesignationRow* row = rowAt(path);
    // A placeholder row ends here and gets no click handlers.
    if (row == nullptr || row->USE) {
        return cell;
    }
    // The handlers keep the id, not the row pointer, and the source jump looks the row up afresh
    // on each click.
    const std::int64_t titleId = row->defineid;
    parts.onClick("//Button_goto", [titleId] {
        if (const DesignationRow* live = DesignationData::get().rowOf(titleId)) {
            designation::runSourceJump(*live);
        }
    });
    parts.onClick("//Button_dress",
                  [titleId] { DesignationMsg::SendC2S_TitleOperate(titleId, TitleOperate::Wear); });
    parts.onClick("//Button_active", [this, titleId] { showUI(eUI::UI_DesignationActive, titleId); });
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(cell.get())) {
        widget->setTouchEnabled(true);
        UIExtends::onClicked(widget, [this, titleId](engine::ui::Widget*) {
            // Checked at the time of the tap, so the same row can lead to either window as its
            // title's state changes.
            if (DesignationData::get().isCanActiveWithTitleID(titleId)) {
                showUI(eUI::UI_DesignationActive, titleId);
            } else {
                showUI(eUI::UI_DesignationInfo, DesignationInfoUI::Args{titleId, false});
            }
        });
    }
    return cell;
}

// any_cast on a pointer gives null for another type, so a plain node, such as the empty one
// DropDownUI puts in for a missing row, is refused without an exception.
const DesignationUI::RowParts* DesignationUI::partsOf(const engine::Node& cell) {
    const auto* parts = std::any_cast<std::shared_ptr<const RowParts>>(&cell.getUserData());
    return parts != nullptr ? parts->get() : nullptr;
}

// Draws the whole row: status first, then the bonuses, picture and caption. onCellChanged()
// repeats just the status part, so whatever can change while the window is open belongs in
// updateRowCellStatus().
void DesignationUI::updateRowCell(engine::Node& cell, const DropDownUI::IndexPath& path) {
    const DesignationRow* row = rowAt(path);
    const RowParts* found = partsOf(cell);
    if (row == nullptr || found == nullptr) {
        return;
    }
    const RowParts& parts = *found;
    if (row->USE) {
        for (const engine::Node::Ptr& part : cell.getChildren()) {
            part->setVisible(part.get() == parts.jumpPanel.get());
        }
        parts.jump->setString(kPlaceholderText);
        return;
    }
    updateRowCellStatus(row->defineid, cell);
    // There are two labels, so a third bonus is not shown. A title HP with value 50 gives HP+50;
    // an entry with an empty title leaves its label untouched.
    for (std::size_t i = 0; i < 2 && i < row->attrText.size(); ++i) {
        const gamedata::TitleText& entry = row->attrText[i];
        if (entry.title.empty()) {
            continue;
        }
        parts.attrs[i]->setString(entry.title + "+" + entry.value);
    }
    parts.rank->setVisible(false);
    parts.base->loadTexture(kBaseImage);
    parts.image->loadTexture(row->Icon);
    parts.caption->setString(row->Game);
}

void DesignationUI::updateRowCellStatus(std::int64_t titleId, engine::Node& cell) {
    DesignationData& data = DesignationData::get();
    const DesignationRow* row = data.rowOf(titleId);
    const RowParts* found = partsOf(cell);
    if (row == nullptr || found == nullptr) {
        return;
    }
    const RowParts& parts = *found;
    parts.jumpPanel->setVisible(false);
    parts.name->setVisible(false);
    // Drops the title's old countdown before a new one may be added, so repeated redraws leave at
    // most one entry per title.
    std::erase_if(timeTab, [titleId](const CountDown& entry) { return entry.titleid == titleId; });
    const int state = row->State.value_or(TitleState::NotOwned);
    const bool exclusive = row->TitleType == gamedata::kExclusiveTitleType;
    engine::ui::Text* timeValue = parts.timeValue;
    const bool timed = state == TitleState::InUse && !exclusive;
    parts.timeTitle->setVisible(timed);
    timeValue->setVisible(timed);
    if (timed) {
        // With an end of 5000 and a server time of 4400, left is 600 seconds. If titleTimeText()
        // marks the text as counting, that number goes into timeTab and heartbeat() lowers it from
        // there without asking for the server time again.
        const auto left = engine::saturatingWhole(row->UseEndTime) - GlobalFun::getServerTime();
        const TitleTimeText text = titleTimeText(left);
        timeValue->setString(text.text);
        if (text.counting) {
            timeTab.push_back(CountDown{left, titleId, *timeValue});
        }
    }
    engine::Node* image = parts.image;
    // Ends the floating animation of an earlier draw; without this a worn title would gain one
    // more on each redraw, and one taken off would go on moving.
    image->stopAllActions();
    cell.setOpacity(kDimmed);
    const bool worn = data.isCurTitleID(titleId);
    // Each state shows one of these four: not owned the source button, ready the activate button,
    // in use the worn mark or the wear button. Any other state shows none.
    parts.gotoButton->setVisible(state == TitleState::NotOwned);
    parts.activeButton->setVisible(state == TitleState::Ready);
    parts.already->setVisible(state == TitleState::InUse && worn);
    parts.dressButton->setVisible(state == TitleState::InUse && !worn);
    if (state == TitleState::InUse) {
        cell.setOpacity(kFull);
        if (worn) {
            GlobalFun::UpAndDownAni(image, 1, 3);
        }
    }
    if (exclusive) {
        if (const auto holder = data.getExclusiveData(titleId)) {
            engine::ui::Text* name = parts.name;
            name->setVisible(true);
            name->setString("\"" + holder->playername + "\"");
            parts.server->setString(holder->servername);
            // The width is read after the text is set, so the part behind the name follows names
            // of any length.
            parts.afterName->setPositionX(name->getContentSize().width);
        }
    }
}

engine::Node* DesignationUI::rowOfTitle(std::int64_t titleId) const {
    const auto path = DesignationData::get().getIndexPathWithTitleID(titleId);
    if (!path || !dropDownUI) {
        return nullptr;
    }
    return dropDownUI->getRowCellWithIndexPath(DropDownUI::IndexPath{path->section, path->row});
}

void DesignationUI::onCellChanged(std::int64_t titleId) {
    if (engine::Node* cell = rowOfTitle(titleId)) {
        updateRowCellStatus(titleId, *cell);
    }
}

void DesignationUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (timeTab.empty()) {
        return;
    }
    timing += seconds;
    if (timing < 1) {
        return;
    }
    timing = 0;
    // Redrawing a row changes the list, so walk a copy.
    const std::vector<CountDown> entries = timeTab;
    for (const CountDown& entry : entries) {
        // The copy may name a title whose entry an earlier turn of this loop removed, and the
        // vector may have moved, so the live entry is looked up by id each time.
        auto kept = std::find_if(timeTab.begin(), timeTab.end(),
                                 [&entry](const CountDown& e) { return e.titleid == entry.titleid; });
        if (kept == timeTab.end()) {
            continue;
        }
        // An entry at 2 shows 1, then 0, and expires on the third pass: the zero stays visible for
        // one pass before the title runs out.
        if (kept->deltaTime > 0) {
            kept->deltaTime -= 1;
            const GlobalFun::Section left = GlobalFun::formatSection(kept->deltaTime);
            kept->timeLabel->setString(
                GlobalFun::getConsStr(kHoursText, left.hours, left.minutes, left.seconds));
            continue;
        }
        // The iterator kept is invalid after this; the code below uses entry, which comes from the
        // copy.
        timeTab.erase(kept);
        DesignationData& data = DesignationData::get();
        if (data.isCurTitleID(entry.titleid)) {
            // As the store's own expiry: the lineup loses the bonus too.
            data.expireTitle(entry.titleid);
        } else {
            data.setTitleStateWithTitleID(entry.titleid, TitleState::NotOwned);
        }
        // Must follow the state change, since the redraw takes the state from the store.
        onCellChanged(entry.titleid);
    }
}
