/*
 * Walks down an awakening item's material tree and sends compose requests. Each level is a view on
 * the shared DropinfoComposeData stack plus a head in the level list: walkDown pushes both, popTo
 * cuts both, and curItemIndex_ names the top level counted from 0, while the stack counts from 1.
 * displayLevel redraws from the top view, as a recipe or as a list of sources. A compose or mark
 * tap only sends a request; the counts and the tick follow when the result or notice event
 * arrives.
 */
#include "app/ui/common/dropinfo/DropinfoComposeUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/dropinfo/DropinfoEvents.h"
#include "app/ui/common/dropinfo/DropinfoMsg.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"

#include <algorithm>

HG_REGISTER_WINDOW(DropinfoComposeUI);
// An awakening item.
HG_WINDOW_SAMPLE(DropinfoComposeUI, [] { return UIArgs::of(DropinfoComposeUI::Args{.rootId = 41001}); });

namespace {

constexpr std::int64_t kTextMaterialsShort = 110114;
constexpr std::int64_t kTextCoinsShort = 110036;
constexpr std::int64_t kTextMarkMaterials = 110988;
constexpr float kLevelScrollSeconds = 0.3f;

std::string countText(std::int64_t owned, std::int64_t needed) {
    return std::to_string(owned) + "/" + std::to_string(needed);
}

}  // namespace

// Clears the stack before pushing the root, so that position 1 is this window's root and matches
// curItemIndex_ 0.
void DropinfoComposeUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args request = readArgs<Args>(args);
    rootId_ = request.rootId;
    enterType_ = request.enterType;
    curItemIndex_ = 0;
    DropinfoComposeData& stack = DropinfoComposeData::get();
    stack.clearData();
    stack.insert(DropinfoComposeData::makeData(rootId_, 1));
}

void DropinfoComposeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto& composePanel = binder.ref<engine::Node>("//Panel_compose");
    auto& sourcePanel = binder.ref<engine::Node>("//Panel_source");
    WidgetBinder compose = binderFor(composePanel, std::string(kLayout) + " compose panel");
    WidgetBinder source = binderFor(sourcePanel, std::string(kLayout) + " source panel");
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_Content"),
        .levels = binder.ref<engine::ui::ListView>("//ListView_level"),
        .composePanel = composePanel,
        .composeCount = compose.ref<engine::ui::Text>("//Label_item_count"),
        .price = compose.ref<engine::ui::Text>("//Label_price"),
        .sourcePanel = sourcePanel,
        .extraCaption = source.ref<engine::Node>("//Label_extra"),
        .rowTemplate = source.ref<engine::Node>("//Panel_sub"),
        .mark = binder.ref<engine::ui::CheckBox>("//CheckBox_mark"),
        .markLabel = binder.ref<engine::ui::Text>("//Label_mark"),
        .composeHead = DropinfoView::findHead(compose, "//Image_item_bg", "//Image_item_icon",
                                              "//Image_item_frame", "//Label_item_name"),
        .sourceHead = DropinfoView::findHead(source, "//Image_src_bg", "//Image_src_icon",
                                             "//Image_src_frame", "//Label_src_name"),
    };
    // The head that comes with the layout serves as level 0. It is cloned before bindHead runs, so
    // the template carries neither that level's user data nor its click listener. With an empty
    // list there is no template, and walkDown adds no heads.
    if (widgets_->levels->getItemCount() > 0) {
        headTemplate_ = widgets_->levels->getItem(0)->clone();
        bindHead(widgets_->levels->getItem(0), 0);
    }
    bindCompose(compose);
    bindSources(source);
    widgets_->mark->addEventListener(
        [this](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { toggleMark(); });
    binder.onClick("//Button_close",
                   [this] { closeAnimated([] { EventManager::sendEvent(evt::JUEXING_COMPOSE_PAGE{3}); }); });
    registEvent([this](const evt::JUEXING_COMPOSE_RESULT&) { onComposeResult(); });
    registEvent([this](const evt::TIANQIMARK_NOTICE& notice) { onMarkNotice(notice.marked); });
}

// Fills row3_ and row4_, of which drawCompose later shows one. Slot i in either row stands for
// material i of the current view, so the tap handler passes only the index and walkDown looks the
// material up at that moment.
void DropinfoComposeUI::bindCompose(WidgetBinder& panel) {
    for (auto [row, name, count] : {std::tuple{&row3_, "//Panel_slot3", std::size_t{3}},
                                    std::tuple{&row4_, "//Panel_slot4", std::size_t{4}}}) {
        auto& rowRoot = panel.ref<engine::Node>(name);
        WidgetBinder rowBinder = binderFor(rowRoot, std::string(kLayout) + " material row");
        std::vector<Slot> slots;
        for (std::size_t i = 0; i < count; ++i) {
            auto& slotRoot = rowBinder.ref<engine::Node>("//Panel_slot_" + std::to_string(i + 1));
            WidgetBinder slotBinder = binderFor(slotRoot, std::string(kLayout) + " material slot");
            // A material shows no name, only its count.
            Slot slot{
                .root = slotRoot,
                .head = DropinfoView::findHead(slotBinder, "//Image_slot_bg", "//Image_slot_icon",
                                               "//Image_slot_frame", ""),
                .count = slotBinder.ref<engine::ui::Text>("//Label_slot_count"),
            };
            if (auto* touch = dynamic_cast<engine::ui::Widget*>(&slotRoot)) {
                touch->setTouchEnabled(true);
                GlobalFun::BindClickEventWithCtrl(touch, [this, i] { walkDown(i); });
            }
            slots.push_back(slot);
        }
        row->emplace(SlotRow{.root = rowRoot, .slots = std::move(slots)});
    }
    panel.onClick("//Button_compose", [this] { compose(); });
    // Only the kind is passed, so DropinfoAcquireUI derives the reward type itself.
    panel.onClick("//Button_get", [this] {
        if (const ComposeView* view = current()) {
            showUI(eUI::UI_DropinfoAcquire,
                   DropinfoAcquireUI::Args{.defineid = view->item.defineid, .showType = ItemShowType::jxcom});
        }
    });
}

// Builds the source table once; drawSources swaps the list behind it. Each button closure copies
// its arguments, so it does not depend on the list that was shown when it was made.
void DropinfoComposeUI::bindSources(WidgetBinder& panel) {
    widgets_->rowTemplate->setVisible(false);
    panel.onClick("//Button_back", [this] {
        if (curItemIndex_ > 0) {
            popTo(curItemIndex_ - 1);
        }
    });
    table_ = GlobalFun::addTableView(panel.need<engine::Node>("//Panel_Tailor"));
    rows_ = DropinfoView::sourceTable(
        *this, *widgets_->rowTemplate, [this] { return sources_.size(); },
        [this](DropinfoView::SourceRow& row, std::size_t index) {
            const TransitionManager::GetWayItem& source = sources_[index];
            DropinfoView::drawSourceRow(row, source,
                                        [args = source.args] { DropinfoView::followSource(args); });
        });
    table_->setDelegate(rows_);
}

// Stores the head's widgets as its user data, where drawHeads finds them, and fixes the level in
// the click listener. That level stays right because heads are added and removed only at the end
// of the list.
void DropinfoComposeUI::bindHead(engine::Node* head, std::size_t level) {
    WidgetBinder binder = binderFor(*head, std::string(kLayout) + " level head");
    head->setUserData(Head{
        .item =
            DropinfoView::findHead(binder, "//Image_head_bg", "//Image_head_icon", "//Image_head_frame", ""),
        .selected = binder.ref<engine::Node>("//Image_head_select"),
    });
    auto* touch = dynamic_cast<engine::ui::Widget*>(head);
    if (touch == nullptr) {
        return;
    }
    touch->setTouchEnabled(true);
    touch->addClickEventListener([this, level](engine::ui::Widget*) {
        if (level != curItemIndex_) {
            popTo(level);
        }
    });
}

void DropinfoComposeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    displayLevel();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

// Leaves the stack empty, after which current() returns null and the handlers that check it do
// nothing.
void DropinfoComposeUI::teardown() {
    DropinfoComposeData::get().clearData();
}

std::size_t DropinfoComposeUI::headCount() const {
    return widgets_->levels->getItemCount();
}

// Turns the 0-based level into the stack's 1-based position: level 2 reads position 3. The pointer
// is good only until the stack changes, and it is null when the level has no view.
ComposeView* DropinfoComposeUI::current() {
    return DropinfoComposeData::get().getData(curItemIndex_ + 1);
}

// Equality is enough for the price: 500 needed with 500 from getBind() passes. The stack is asked
// directly because current() is not const.
bool DropinfoComposeUI::isComposeWithCommoditys() const {
    const ComposeView* view = DropinfoComposeData::get().getData(curItemIndex_ + 1);
    return view != nullptr && view->materialsEnough() &&
           static_cast<double>(view->price) <= PlayerData::get().getBind();
}

// Redraws the window for curItemIndex_, so the index and the stack must agree before the call.
// Without a view it logs an error and leaves the widgets as they were.
void DropinfoComposeUI::displayLevel() {
    const ComposeView* view = current();
    if (view == nullptr) {
        engine::log::error("compose window at level {} without a view", curItemIndex_);
        return;
    }
    drawHeads();
    widgets_->composePanel->setVisible(view->isCompose);
    widgets_->sourcePanel->setVisible(!view->isCompose);
    if (view->isCompose) {
        drawCompose(*view);
    } else {
        drawSources(*view);
    }
    drawMark(*view);
}

void DropinfoComposeUI::drawHeads() {
    for (std::size_t level = 0; level < widgets_->levels->getItemCount(); ++level) {
        // The cast gives null for a head that bindHead never filled, and such a head is skipped.
        const auto* head = std::any_cast<Head>(&widgets_->levels->getItem(level)->getUserData());
        if (head == nullptr) {
            continue;
        }
        const ComposeView* view = DropinfoComposeData::get().getData(level + 1);
        if (view != nullptr) {
            const GlobalFun::ShowInfo info =
                GlobalFun::getRewardUiInfo(RewardType::commodity, view->item.defineid);
            DropinfoView::drawHead(head->item, info, view->item.defineid, RewardType::commodity,
                                   ItemShowType::jxcom);
        }
        head->selected->setVisible(level == curItemIndex_);
    }
}

// Uses the three-slot row up to three materials and the four-slot row above that. With two
// materials row3_ is shown and its third slot hidden. Unused slots are skipped before materials is
// indexed, which keeps the access in range.
void DropinfoComposeUI::drawCompose(const ComposeView& view) {
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, view.item.defineid);
    DropinfoView::drawHead(widgets_->composeHead, info, view.item.defineid, RewardType::commodity,
                           ItemShowType::jxcom);
    widgets_->composeCount->setString(countText(view.item.haveCount, view.item.shouldCount));
    widgets_->price->setString(std::to_string(view.price));
    const bool four = view.materials.size() > 3;
    row3_->root->setVisible(!four);
    row4_->root->setVisible(four);
    const SlotRow& row = four ? *row4_ : *row3_;
    for (std::size_t i = 0; i < row.slots.size(); ++i) {
        const Slot& slot = row.slots[i];
        const bool used = i < view.materials.size();
        slot.root->setVisible(used);
        if (!used) {
            continue;
        }
        const ComposeItem& material = view.materials[i];
        const GlobalFun::ShowInfo materialInfo =
            GlobalFun::getRewardUiInfo(RewardType::commodity, material.defineid);
        DropinfoView::drawHead(slot.head, materialInfo, material.defineid, RewardType::commodity,
                               ItemShowType::jxcom);
        slot.count->setString(countText(material.haveCount, material.shouldCount));
        // Holding exactly the needed number is enough: 2/2 is white, 1/2 is red.
        const auto colour =
            material.haveCount >= material.shouldCount ? GlobaVar::COLOR_3B::WHITE : GlobaVar::COLOR_3B::RED;
        UIExtends::setColor(slot.count, {colour.r, colour.g, colour.b});
    }
    widgets_->extraCaption->setVisible(false);
    // drawSources writes an item name in its quality colour to this same label, so actions, text
    // and colour are all set back here.
    widgets_->markLabel->stopAllActions();
    widgets_->markLabel->setString(GlobalFun::getConsStr(kTextMarkMaterials));
    UIExtends::setColor(widgets_->markLabel, {255, 255, 255});
}

void DropinfoComposeUI::drawSources(const ComposeView& view) {
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(RewardType::commodity, view.item.defineid);
    DropinfoView::drawHead(widgets_->sourceHead, info, view.item.defineid, RewardType::commodity,
                           ItemShowType::jxcom);
    // The list is replaced before the reload, because the row callbacks read sources_ by index.
    sources_ = TransitionManager::getWayList(view.item.defineid, RewardType::commodity);
    if (table_) {
        table_->reloadData();
    }
    widgets_->extraCaption->setVisible(true);
    DropinfoView::setQualityName(widgets_->markLabel, info.name, info.color);
}

// Cuts the materials at kMaxSlots. drawMark and toggleMark both use it, so the box reports on the
// same materials that a tap marks.
std::vector<std::int64_t> DropinfoComposeUI::shownMaterials(const ComposeView& view) const {
    std::vector<std::int64_t> shown;
    for (std::size_t i = 0; i < view.materials.size() && i < kMaxSlots; ++i) {
        shown.push_back(view.materials[i].defineid);
    }
    return shown;
}

// At a source level the box follows the item itself. At a recipe level it follows the materials,
// and one unmarked material leaves it clear: two marked out of three is not a tick.
void DropinfoComposeUI::drawMark(const ComposeView& view) {
    const CommonServices::ShopPort& marks = CommonServices::shop();
    if (!view.isCompose) {
        widgets_->mark->setSelected(marks.isItemMarked(view.item.defineid));
        return;
    }
    const std::vector<std::int64_t> materials = shownMaterials(view);
    widgets_->mark->setSelected(std::all_of(materials.begin(), materials.end(),
                                            [&marks](std::int64_t id) { return marks.isItemMarked(id); }));
}

// Opens the material in the given slot as a new level. The index is checked against the view,
// since slots are bound without regard to how many materials a recipe has.
void DropinfoComposeUI::walkDown(std::size_t slot) {
    const ComposeView* view = current();
    if (view == nullptr || !view->isCompose || slot >= view->materials.size()) {
        return;
    }
    // Copied, not referenced: the insert below can move the vector's storage and leave view and
    // references into it dangling.
    const ComposeItem material = view->materials[slot];
    if (headTemplate_) {
        engine::Node::Ptr head = headTemplate_->clone();
        widgets_->levels->pushBackCustomItem(head);
        // The new head is the last one, so its index is its level: as the third head it gets level
        // 2.
        bindHead(head.get(), widgets_->levels->getItemCount() - 1);
    }
    DropinfoComposeData::get().insert(DropinfoComposeData::makeData(material.defineid, material.shouldCount));
    curItemIndex_ += 1;
    displayLevel();
    widgets_->levels->refreshView();
    widgets_->levels->scrollToRight(kLevelScrollSeconds);
}

// Makes the given level the top one and redraws it. With levels 0 to 3 open, popTo(1) keeps two
// views and two heads. A level outside the stack is refused. A tapped head survives, as only those
// after it are removed.
void DropinfoComposeUI::popTo(std::size_t level) {
    DropinfoComposeData& stack = DropinfoComposeData::get();
    if (level >= stack.size()) {
        return;
    }
    curItemIndex_ = level;
    stack.remove(level + 1);
    while (widgets_->levels->getItemCount() > level + 1) {
        widgets_->levels->removeLastItem();
    }
    displayLevel();
}

// Only sends the request; the window changes later, in onComposeResult. Missing materials are
// reported first, so the coin branch is reached only when the materials suffice and the price is
// not covered.
void DropinfoComposeUI::compose() {
    const ComposeView* view = current();
    if (view == nullptr || !view->isCompose) {
        return;
    }
    if (isComposeWithCommoditys()) {
        DropinfoMsg::SendCS_JxItemCOmpose(view->item.defineid);
        return;
    }
    if (!view->materialsEnough()) {
        GlobalFun::showTips(kTextMaterialsShort);
        return;
    }
    if (!CommonServices::shop().openMidasShortcut()) {
        GlobalFun::showTips(kTextCoinsShort);
    }
}

// Enter type 2 stays on the same level and refreshes its counts. Otherwise a composed root closes
// the window, with page 2 sent from the closing callback, and a composed material returns to the
// level above.
void DropinfoComposeUI::onComposeResult() {
    DropinfoComposeData& stack = DropinfoComposeData::get();
    if (enterType_ == 2) {
        GlobalFun::showErroTips("合成成功");
        stack.updateData(curItemIndex_ + 1);
        displayLevel();
        EventManager::sendEvent(EVT::OPEN_WJJX_DATA);
        return;
    }
    if (curItemIndex_ == 0) {
        closeAnimated([] { EventManager::sendEvent(evt::JUEXING_COMPOSE_PAGE{2}); });
        return;
    }
    // The level that needed the material now holds one more of it.
    stack.updateData(curItemIndex_);
    // Used as a 1-based position, curItemIndex_ names the parent: at level 2 it refreshes position
    // 2, which is level 1. That has to come before the pop, which changes the index and draws the
    // counts.
    popTo(curItemIndex_ - 1);
}

void DropinfoComposeUI::toggleMark() {
    const ComposeView* view = current();
    // The engine has flipped the box already; it shows the mark list, so it waits for the notice.
    const bool wasTicked = !widgets_->mark->isSelected();
    // A clear box arrives here selected, so wasTicked is false, the box is cleared again and
    // wanted becomes true. This comes before the null check, so the box is restored without a view
    // too.
    widgets_->mark->setSelected(wasTicked);
    if (view == nullptr) {
        return;
    }
    const bool wanted = !wasTicked;
    if (!view->isCompose) {
        CommonServices::shop().markItem(view->item.defineid, wanted);
        return;
    }
    for (const std::int64_t material : shownMaterials(*view)) {
        CommonServices::shop().markItem(material, wanted);
    }
}

// False clears the box at once, since one unmarked material is enough to untick a recipe. True
// says nothing about the other materials, so a recipe level checks all of them again through
// drawMark.
void DropinfoComposeUI::onMarkNotice(bool marked) {
    if (!marked) {
        widgets_->mark->setSelected(false);
        return;
    }
    const ComposeView* view = current();
    if (view == nullptr) {
        return;
    }
    if (view->isCompose) {
        drawMark(*view);
    } else {
        widgets_->mark->setSelected(true);
    }
}

void DropinfoComposeUI::closeAnimated(std::function<void()> then) {
    GlobalFun::closeMsgBoxAni(this, widgets_->content, std::move(then));
}
