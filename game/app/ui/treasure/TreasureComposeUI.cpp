/*
 * Runs the composing layer of the treasure window, from the fragments in the inventory to the
 * compose request and its answer. pages() turns held fragments and recipes into Page records,
 * rebuild() makes the strip and page widgets from them, and evaluate() sets the buttons and glows
 * for the current page. pages_, pageWidgets_ and strip_ are read with one shared index, kept in
 * kept().currentPage, so their order has to match. compose() plays the animation and then sends
 * the request; onComposed() redraws when the result event arrives. build() has to run before
 * onShow(), because it fills w_ and the two templates.
 */
#include "app/ui/treasure/TreasureComposeUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/EquipmentTables.h"
#include "app/public/config/FieldParsers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/treasure/AutoUseJLDTipsUI.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

HG_REGISTER_WINDOW(TreasureComposeUI);
// The callback replaces the whole kept state with a default one: page 0, no remembered treasure,
// nothing composable.
HG_REGISTER_POOL("TreasureComposeUI", [] { TreasureComposeUI::kept() = TreasureComposeUI::Kept(); });

namespace {

constexpr const char* kLightUp = "effect_treasure_lightup";
constexpr const char* kComposeEffect = "effect_treasure_hecheng";
constexpr const char* kButtonGlow = "effect_arround_button";

// The shared pointer is taken before the node leaves its parent, so the node survives the removal
// and can serve as a template to clone.
engine::Node::Ptr composeTakeOut(engine::Node* node) {
    engine::Node::Ptr kept = node->sharedPtr();
    node->removeFromParent(false);
    return kept;
}

engine::Color3B composeQualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::qualityColor(static_cast<int>(quality));
    return {colour.r, colour.g, colour.b};
}

// These two kinds form the leading group in the page order, whatever their colour.
bool composeKindFirst(const gamedata::EquipmentBaseRow& row) {
    return row.pos == "expfabao" || row.pos == "flfabao";
}

}  // namespace

TreasureComposeUI::Kept& TreasureComposeUI::kept() {
    // One state shared by every window instance, made on the first call. Closing a window does not
    // clear it.
    static Kept state;
    return state;
}

// Answers from the last evaluation without looking at the inventory, so the value can be older
// than the fragments now held.
bool TreasureComposeUI::treasureIsCanCompose() {
    return kept().lastCanCompose;
}

bool treasures::treasureIsCanCompose() {
    return TreasureComposeUI::treasureIsCanCompose();
}

void TreasureComposeUI::setTreasureIsCanCompose(bool canCompose) {
    kept().lastCanCompose = canCompose;
}

// Counts the different parts held, not the copies: held {3, 0, 1} gives 2. Comparing this with
// colour is what tells whether a recipe is complete.
int TreasureComposeUI::Page::heldParts() const {
    return static_cast<int>(std::count_if(held.begin(), held.end(), [](std::int64_t n) { return n > 0; }));
}

// Works from the inventory alone and touches no widget, so onComposed() can call it to compare a
// fresh list with the one on screen.
std::vector<TreasureComposeUI::Page> TreasureComposeUI::pages() {
    // Held fragments by treasure and part number.
    std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> parts;
    for (const auto& [defineid, stack] : InventoryData::get().stacks(ItemShowType::fabaosp)) {
        if (stack->row != nullptr && stack->row->sp_target != 0 && stack->data.count > 0) {
            parts[stack->row->sp_target][stack->row->sp_partid] = stack->data.count;
        }
    }
    // Indexing the map adds an empty entry when there is none, so a basic treasure gets a page
    // even with no fragment held. An entry that already has fragments stays as it is.
    for (const std::int64_t basic : GlobalFun::BASE_FABAO()) {
        parts[basic];
    }
    std::vector<Page> list;
    for (const auto& [treasure, held] : parts) {
        const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(treasure);
        const std::vector<std::int64_t>* recipe = gamedata::GetSpCompose(treasure);
        // Dropping such treasures here is what lets the sort below, rebuild() and drawPage() use
        // the equipment row without a null check.
        if (row == nullptr || recipe == nullptr) {
            engine::log::error(
                "treasure compose: treasure {} has no equipmentbase or sp_compose row; no page", treasure);
            continue;
        }
        Page page;
        page.treasure = treasure;
        // One slot per fragment of the recipe (as many as the colour in sound data), at most the layout's.
        page.colour = static_cast<int>(std::min<std::size_t>(recipe->size(), kMostSlots));
        // Part numbers start at 1 and recipe entries at 0. With a recipe of three and parts {1: 2
        // copies, 3: 1 copy}, held becomes {2, 0, 1}, so heldParts() is 2 and the page cannot be
        // composed.
        for (int part = 1; part <= page.colour; ++part) {
            page.fragments.push_back((*recipe)[static_cast<std::size_t>(part - 1)]);
            const auto found = held.find(part);
            page.held.push_back(found == held.end() ? 0 : found->second);
        }
        list.push_back(std::move(page));
    }
    // The treasure id settles ties, and ids are unique as map keys, so the order is the same on
    // each call for the same holdings. Within a group, colour 5 comes before colour 4, and at
    // equal colour 11020 comes before 11019.
    std::sort(list.begin(), list.end(), [](const Page& a, const Page& b) {
        const auto* ra = gamedata::loader().row<gamedata::EquipmentBaseRow>(a.treasure);
        const auto* rb = gamedata::loader().row<gamedata::EquipmentBaseRow>(b.treasure);
        if (composeKindFirst(*ra) != composeKindFirst(*rb)) {
            return composeKindFirst(*ra);
        }
        if (ra->color != rb->color) {
            return ra->color > rb->color;
        }
        return a.treasure > b.treasure;
    });
    return list;
}

void TreasureComposeUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    kept().currentPage = 0;
    // Forgetting the remembered treasure leaves the first composable one as the match that
    // onShow() looks for.
    if (args_.reselect) {
        kept().remembered = 0;
    }
    registMember<&TreasureComposeUI::onComposed>();
    registEvent(EVT::UPDATE_MIANZHANTIME, EventHandler([this](const EventArgs&) { updateTruce(); }), this);
    registMember<&TreasureComposeUI::onSmelted>();
    registMember<&TreasureComposeUI::onSmeltRefused>();
    // The coupon state belongs to the smelting layer, but its event is registered here with the
    // others because both layers share this window.
    registEvent(EVT::UPDATE_PRO, EventHandler([this](const EventArgs&) { recheckCoupons(); }), this);
    registEvent([this](const evt::DBTASK_UPDATE_CELLDATA&) { drawAchieveRed(); }, this);
    // Passing false makes rebuild() scroll the view itself, since no onShow() follows to choose a
    // page.
    registEvent(EVT::DBTASK_UPDATE_PAGEVIEW, EventHandler([this](const EventArgs&) { rebuild(false); }),
                this);
}

void TreasureComposeUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .pages = binder.ref<engine::ui::PageView>("//PageView_pages"),
        .strip = binder.ref<engine::ui::ListView>("//ListView_strip"),
        .compose = binder.onClickRef<engine::ui::Widget>("//Button_compose", [this] { compose(); }),
        .quickCompose =
            binder.onClickRef<engine::ui::Widget>("//Button_quickCompose", [this] { quickCompose(); }),
        .oneKey = binder.onClickRef<engine::ui::Widget>("//Button_onekey", [this] { oneKey(); }),
        .truce = binder.onClickRef<engine::ui::Widget>("//Button_mianzhan",
                                                       [this] { showUI(eUI::UI_TREASUREMIANZHANUI); }),
        .truceTime = binder.ref<engine::ui::Text>("//Label_mzTime"),
        .truceLabels = binder.ref<engine::Node>("//Panel_mianzhan"),
        .achieve = binder.onClickRef<engine::ui::Widget>("//Button_achieve",
                                                         [this] {
                                                             if (GlobalFun::funcIsOpen(kSnatchFunction)) {
                                                                 showUI(eUI::UI_TreasureAchieve);
                                                             }
                                                         }),
        .achieveRed = binder.ref<engine::Node>("//Button_achieve//Image_red"),
    };
    // Both samples are taken out of the layout before any page or strip item is made, so they are
    // not shown themselves and only their copies appear.
    pageTemplate_ = composeTakeOut(binder.need<engine::Node>("//Panel_page"));
    stripTemplate_ = composeTakeOut(binder.need<engine::Node>("//Panel_stripItem"));
    if (GlobalFun::isWideScene()) {
        w_->pages->setScale(0.8f);
    }
    // Handles page changes reported by the view. It updates the highlight and buttons but does not
    // scroll, as the view is already on that page.
    w_->pages->addEventListener([this](engine::ui::PageView* view, engine::ui::PageViewEventType) {
        const int index = static_cast<int>(view->getCurrentPageIndex());
        // The view's index is checked against pages_ because the two are filled at different
        // moments: rebuild() replaces pages_ before it refits the view.
        if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) {
            return;
        }
        kept().currentPage = index;
        // Remembering the treasure and not the index lets the next show find it again after the
        // order of pages has changed.
        kept().remembered = pages_[static_cast<std::size_t>(index)].treasure;
        highlight(index);
        evaluate();
    });
    w_->truceLabels->setVisible(false);
    // The layout positions are saved before onShow() can move the buttons, so they can return when
    // the one-key button is visible again.
    composeHome_ = w_->compose->getPosition();
    quickHome_ = w_->quickCompose->getPosition();
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { hide(); });
    binder.onClick<engine::ui::Widget>("//Button_help", [] { GlobalFun::showHelp(kHelpRow); });
    buildSmelt(binder);
}

// The truce timer's callbacks hold this window and a plain pointer to its label, so the timer has
// to be stopped before either goes away.
void TreasureComposeUI::teardown() {
    TimerMgr::KillTimerMgr(truceTimer_);
    truceTimer_ = 0;
    args_.reselect = false;
}

// Runs after init() and build(). The page is chosen only after rebuild(), which resets the current
// page to 0 and replaces the list that is searched here.
void TreasureComposeUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    const bool oneKeyShown = GlobalFun::funcBtnVisible(kOneKeyFunction);
    w_->oneKey->setVisible(oneKeyShown);
    // Without the one-key button the compose buttons stand alone, in the middle of their panel.
    for (const auto& [button, home] :
         {std::pair{w_->compose.get(), composeHome_}, std::pair{w_->quickCompose.get(), quickHome_}}) {
        const engine::Node* panel = button->getParent();
        // Only x changes. With home {300, 40} in a panel 500 wide, the button stands at {250, 40}
        // without the one-key button and at {300, 40} with it.
        button->setPosition(
            oneKeyShown || panel == nullptr ? home : engine::Vec2{panel->getContentSize().width / 2, home.y});
    }
    w_->achieve->setVisible(!daytask::dbchengjiuIsAllDone() && GlobalFun::funcBtnVisible(kSnatchFunction));
    drawAchieveRed();
    const std::int64_t firstComposable = rebuild(true);
    int chosen = -1;
    // The first match in display order wins. The remembered treasure matches by id; the first
    // composable one counts only when reselect is set. With no match, chosen stays -1 and the
    // window keeps page 0, which rebuild() has already highlighted and evaluated.
    for (std::size_t i = 0; i < pages_.size() && chosen < 0; ++i) {
        const std::int64_t treasure = pages_[i].treasure;
        if ((kept().remembered != 0 && treasure == kept().remembered) ||
            (args_.reselect && firstComposable != 0 && treasure == firstComposable)) {
            chosen = static_cast<int>(i);
        }
    }
    if (chosen >= 0) {
        selectPage(chosen);
    }
    updateTruce();
}

// Puts the compose state back to rest. If animating_ stayed set after hiding in mid-animation,
// compose() would start nothing on the next show.
void TreasureComposeUI::onHide() {
    frameNode->stopAllActions();
    animating_ = false;
    flying_ = 0;
    UIExtends::setBtnStateEnable(w_->compose, true);
    args_.reselect = false;
}

// Rebuilds the list, strip and pages from the inventory and goes back to page 0. Returns the first
// composable treasure in display order, or 0 if there is none; only onShow() uses the result.
std::int64_t TreasureComposeUI::rebuild(bool fromShow) {
    kept().currentPage = 0;
    pages_ = pages();
    w_->strip->removeAllItems();
    // The references in strip_ point at the items just removed from the list view, so both are
    // emptied together.
    strip_.clear();
    std::int64_t firstComposable = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const Page& page = pages_[i];
        const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(page.treasure);
        engine::Node::Ptr item = stripTemplate_->clone();
        WidgetBinder parts = binderFor(*item, std::string(kLayout) + " strip item");
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_icon"),
                            GlobalFun::getTreasureIcon(std::to_string(row->icon)), false);
        UIExtends::setImage(parts.need<engine::ui::ImageView>("//Image_frame"),
                            GlobalFun::getQuilityBorder(row->color), false);
        const StripWidgets widgets{.root = *item,
                                   .canCompose = parts.ref<engine::Node>("//Image_canCompose"),
                                   .selected = parts.ref<engine::Node>("//Image_selected")};
        widgets.canCompose->setVisible(page.canCompose());
        widgets.selected->setVisible(false);
        if (page.canCompose() && firstComposable == 0) {
            firstComposable = page.treasure;
        }
        // The handler keeps the position and looks up the treasure when tapped, so it reads pages_
        // as it is at that moment.
        const int index = static_cast<int>(i);
        parts.onClick<engine::ui::Widget>("//Panel_stripItem", [this, index] {
            // A tap on the strip also leaves the smelting layer, but is ignored while an animation
            // runs there.
            if (smelting_) {
                if (animating_) {
                    return;
                }
                showSmeltLayer(false);
            }
            kept().remembered = pages_[static_cast<std::size_t>(index)].treasure;
            selectPage(index);
        });
        strip_.push_back(widgets);
        w_->strip->pushBackCustomItem(item);
    }
    // The view needs its pages before drawPage() runs, as that asks for each page by index and
    // draws nothing when it gets null.
    GlobalFun::PageViewFitNum(w_->pages, pages_.size(), pageTemplate_.get());
    // Clearing the entries makes drawPage() bind every page again instead of using references from
    // the earlier set.
    pageWidgets_.assign(pages_.size(), std::nullopt);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        drawPage(static_cast<int>(i));
    }
    highlight(0);
    evaluate();
    if (!fromShow) {
        // The callback reads currentPage when it runs, so a page selected in the meantime is the
        // one scrolled to.
        GlobalFun::delayPerform(
            frameNode.get(), [this] { w_->pages->scrollToPage(kept().currentPage); }, 0);
    }
    return firstComposable;
}

// Binds the page's widgets on the first call and only refreshes their contents on later ones, so
// it can be repeated whenever counts change. The index has to be valid for both pages_ and
// pageWidgets_.
void TreasureComposeUI::drawPage(int index) {
    const Page& page = pages_[static_cast<std::size_t>(index)];
    engine::Node* root = w_->pages->getPage(static_cast<std::size_t>(index));
    if (root == nullptr) {
        return;
    }
    std::optional<PageWidgets>& widgets = pageWidgets_[static_cast<std::size_t>(index)];
    if (!widgets) {
        WidgetBinder parts = binderFor(*root, std::string(kLayout) + " page");
        std::vector<PageWidgets::Slot> slots;
        // All seven slots are bound whatever the recipe needs, so the slots vector has a fixed
        // size. The loop further down hides the spare ones: a recipe of three leaves slots 4 to 7
        // invisible.
        for (int slot = 1; slot <= kMostSlots; ++slot) {
            const std::string name = "//Slot_" + std::to_string(slot);
            slots.push_back({.root = parts.onClickRef(name, [this, slot] { touchSlot(slot); }),
                             .bg = parts.ref<engine::ui::ImageView>(name + "//Image_bg"),
                             .icon = parts.ref<engine::ui::ImageView>(name + "//Image_icon"),
                             .count = parts.ref<engine::ui::Text>(name + "//Label_count")});
        }
        widgets.emplace(PageWidgets{
            .kind = parts.ref<engine::ui::Text>("//Label_kind"),
            .name = parts.ref<engine::ui::Text>("//Label_name"),
            .icon = parts.onClickRef<engine::ui::ImageView>(
                "//Image_treasure",
                [this, index] {
                    GlobalFun::showInfo(pages_[static_cast<std::size_t>(index)].treasure,
                                        ItemShowType::fabao);
                }),
            .complete = parts.ref<engine::Node>("//Image_complete"),
            .light = nullptr,
            .slots = std::move(slots),
        });
    }
    const auto* row = gamedata::loader().row<gamedata::EquipmentBaseRow>(page.treasure);
    widgets->kind->setString(std::string(GlobaVar::treasureText(row->pos)));
    widgets->kind->enableOutline({0, 0, 0, 255});
    widgets->name->setString(row->name);
    UIExtends::setColor(widgets->name, composeQualityColour(row->color), true);
    UIExtends::setImage(widgets->icon, GlobalFun::getTreasurePictureByIconID(std::to_string(row->icon)),
                        false);
    for (int slot = 0; slot < kMostSlots; ++slot) {
        PageWidgets::Slot& s = widgets->slots[static_cast<std::size_t>(slot)];
        s.root->setVisible(slot < page.colour);
        if (slot >= page.colour) {
            continue;
        }
        const std::int64_t fragment = page.fragments[static_cast<std::size_t>(slot)];
        const std::int64_t count = page.held[static_cast<std::size_t>(slot)];
        // A fragment without a commodity row is still drawn, with icon number 0, instead of
        // stopping the page.
        const auto* commodity = gamedata::loader().row<gamedata::CommodityRow>(fragment);
        UIExtends::setImage(
            s.icon, GlobalFun::getTreasureFragmentIcon(std::to_string(commodity ? commodity->icon : 0)),
            false);
        // Missing fragments are greyed, icon and background alike, which matches the test in
        // touchSlot() for what a tap does.
        UIExtends::setGray(s.icon, count <= 0 ? 1 : 0);
        UIExtends::setGray(s.bg, count <= 0 ? 1 : 0);
        s.count->setString(std::to_string(std::max<std::int64_t>(count, 0)));
    }
    widgets->complete->setVisible(page.canCompose());
}

// Makes a page current and redraws it from pages_, ignoring an index out of range. It does not
// change the remembered treasure; callers that want the page found again on the next show set that
// themselves.
void TreasureComposeUI::selectPage(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) {
        return;
    }
    kept().currentPage = index;
    highlight(index);
    // Drawing comes before evaluate(), which needs the page's widgets bound to put the light on
    // the treasure icon.
    drawPage(index);
    GlobalFun::delayPerform(
        frameNode.get(), [this, index] { w_->pages->scrollToPage(index); }, 0);
    evaluate();
}

void TreasureComposeUI::highlight(int index) {
    for (std::size_t i = 0; i < strip_.size(); ++i) {
        strip_[i].selected->setVisible(static_cast<int>(i) == index);
    }
}

// Derives everything that depends on whether the current page can be composed: canCompose_, the
// kept flag, the two buttons and the glows. It has to run after each change of page or of held
// counts.
void TreasureComposeUI::evaluate() {
    const int index = kept().currentPage;
    // This covers an empty list too: the plain compose button stays visible, and pressing it gives
    // only the tip.
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) {
        canCompose_ = false;
        setTreasureIsCanCompose(false);
        w_->compose->setVisible(true);
        w_->quickCompose->setVisible(false);
        return;
    }
    const Page& page = pages_[static_cast<std::size_t>(index)];
    canCompose_ = page.canCompose();
    // Exactly one of the two buttons shows. Three possible copies show quick compose; one, zero or
    // no value shows the plain button.
    const std::int64_t copies = GlobalFun::getTreasureComposeMaxNum(page.treasure).value_or(0);
    w_->quickCompose->setVisible(copies > 1);
    w_->compose->setVisible(copies <= 1);
    std::optional<PageWidgets>& widgets = pageWidgets_[static_cast<std::size_t>(index)];
    strip_[static_cast<std::size_t>(index)].canCompose->setVisible(canCompose_);
    // The button glow is made once and afterwards only shown or hidden, as the one button serves
    // all pages. The light on the treasure icon belongs to its page and is made and removed with
    // the state.
    if (!composeGlow_ && canCompose_) {
        composeGlow_ = GlobalFun::createUiEffect(kButtonGlow);
        composeGlow_->setName(kButtonGlow);
        const engine::Size size = w_->compose->getContentSize();
        composeGlow_->setPosition({size.width / 2, size.height / 2});
        w_->compose->addChild(composeGlow_);
    }
    if (composeGlow_) {
        composeGlow_->setVisible(canCompose_);
    }
    if (canCompose_) {
        // Kept apart from the current page so that the request sent after the animation names this
        // treasure. It changes only when a composable page is evaluated.
        composeTarget_ = page.treasure;
        // The null check stops repeated evaluations of the same page from stacking a second light
        // on the icon.
        if (widgets && widgets->light == nullptr) {
            engine::Armature::Ptr effect = GlobalFun::createUiEffect(kLightUp);
            effect->setName(kLightUp);
            const engine::Size size = widgets->icon->getContentSize();
            effect->setPosition({size.width / 2, size.height / 2});
            widgets->icon->addChild(effect);
            widgets->light = effect;
        }
    } else {
        w_->compose->stopAllActions();
        w_->compose->setScale(1);
        if (widgets && widgets->light != nullptr) {
            widgets->light->removeFromParent();
            widgets->light.reset();
        }
    }
    setTreasureIsCanCompose(canCompose_);
}

// Slots count from 1, so slot 3 reads entry 2 of fragments and held. A held fragment opens its
// information, a missing one sends the request for its list.
void TreasureComposeUI::touchSlot(int slot) {
    const int index = kept().currentPage;
    if (index >= 0 && static_cast<std::size_t>(index) < pages_.size()) {
        const Page& page = pages_[static_cast<std::size_t>(index)];
        if (slot >= 1 && slot <= page.colour) {
            const std::int64_t fragment = page.fragments[static_cast<std::size_t>(slot - 1)];
            if (page.held[static_cast<std::size_t>(slot - 1)] > 0) {
                GlobalFun::showInfo(fragment, ItemShowType::fabaosp);
            } else {
                TreasureMsg::sendRequestList(static_cast<std::uint32_t>(fragment));
            }
        }
    }
    // The guide is told of the touch even when the slot or page was out of range.
    guide::touchEnd(eUI::UI_TREASURECOMPOSE);
}

// Starts the animation for one copy; the request itself goes out only when the animation has
// finished.
void TreasureComposeUI::compose() {
    if (!canCompose_) {
        GlobalFun::showTips(kTextCannotCompose);
    } else if (!GlobalFun::bagIsFull(ItemShowType::fabao) && !animating_) {
        // The flag, the disabled button and the empty window hold off further input during the
        // animation. The last step in flyToTreasure() undoes all three, so a new way out of that
        // path has to do the same.
        animating_ = true;
        UIExtends::setBtnStateEnable(w_->compose, false);
        showUI(eUI::UI_Empty);
        flyToTreasure();
    }
    guide::touchEnd(eUI::UI_TREASURECOMPOSE);
}

// Sends a copy of each slot's icon along a curve to the treasure, then plays the compose effect,
// then sends the request. The current page must be valid and already drawn, as its widgets are
// used without a check.
void TreasureComposeUI::flyToTreasure() {
    PageWidgets& widgets = *pageWidgets_[static_cast<std::size_t>(kept().currentPage)];
    const Page& page = pages_[static_cast<std::size_t>(kept().currentPage)];
    const engine::Size iconSize = widgets.icon->getContentSize();
    // The icons sit in different parents, so their centres go through world space into frameNode's
    // space, where the copies are placed.
    const engine::Vec2 target = frameNode->convertToNodeSpace(
        widgets.icon->convertToWorldSpace({iconSize.width / 2, iconSize.height / 2}));
    // Runs once for each copy that lands. With five slots the first four calls return early and
    // the fifth goes on to the effect.
    const auto arrived = [this] {
        if (--flying_ > 0) {
            return;
        }
        // The widgets are looked up again, not captured, because this runs after the flight and a
        // rebuild may have replaced them by then.
        std::optional<PageWidgets>& shown = pageWidgets_[static_cast<std::size_t>(kept().currentPage)];
        if (shown && shown->light != nullptr) {
            shown->light->removeFromParent();
            shown->light.reset();
        }
        // Shared by both endings, with the effect and without it, so the request and the release
        // of the button stay the same in each.
        const auto done = [this] {
            sendMsg_ItemSPCompose(composeTarget_, 1);
            GlobalFun::delayPerform(
                frameNode.get(),
                [this] {
                    UIExtends::setBtnStateEnable(w_->compose, true);
                    animating_ = false;
                    close(eUI::UI_Empty);
                },
                0);
        };
        engine::Armature::Ptr effect =
            GlobalFun::createUiEffect(kComposeEffect, 0, [done](engine::Armature* node) {
                node->removeFromParent();
                done();
            });
        if (effect->getAnimation().getMovementCount() == 0) {
            // Without its effect the compose must still happen.
            engine::log::error("treasure compose: the effect {} has no animation; composing without it",
                               kComposeEffect);
            done();
            return;
        }
        const engine::Size size = shown->icon->getContentSize();
        effect->setPosition({size.width / 2, size.height / 2});
        shown->icon->addChild(effect);
    };
    // The full count is set before any copy starts, so that no landing can be taken for the last
    // one too early.
    flying_ = page.colour;
    for (int slot = 0; slot < page.colour; ++slot) {
        engine::ui::ImageView* icon = widgets.slots[static_cast<std::size_t>(slot)].icon;
        // A copy flies, so the slot's own icon stays in place.
        engine::Node::Ptr copy = icon->clone();
        const engine::Size size = icon->getContentSize();
        const engine::Vec2 start =
            frameNode->convertToNodeSpace(icon->convertToWorldSpace({size.width / 2, size.height / 2}));
        copy->setPosition(start);
        frameNode->addChild(copy);
        // The curve bulges to one side of the line from the treasure to the slot.
        const engine::Vec2 along{start.x - target.x, start.y - target.y};
        // With the slot exactly on the treasure the distance is 0; the fixed direction {1, 0} then
        // avoids a division by zero.
        const float distance = std::hypot(along.x, along.y);
        const engine::Vec2 unit =
            distance > 0 ? engine::Vec2{along.x / distance, along.y / distance} : engine::Vec2{1, 0};
        const engine::Vec2 normal{-unit.y, unit.x};
        // Turns a distance along the line and an offset beside it into a point. With the target at
        // {0, 0} and the start at {100, 0}, unit is {1, 0} and normal {0, 1}, so the control
        // points are {67, -250} and {33, -50}.
        const auto at = [&](float x, float y) {
            return engine::Vec2{target.x + unit.x * x + normal.x * y, target.y + unit.y * x + normal.y * y};
        };
        engine::BezierConfig curve{at(0.67f * distance, -250), at(0.33f * distance, -50), target};
        // The callback gets a plain pointer because a shared one would make the copy's own action
        // keep the copy alive.
        engine::Node* flying = copy.get();
        copy->runAction(engine::Sequence::create(engine::BezierTo::create(kFlySeconds, curve),
                                                 engine::CallFunc::create([flying, arrived] {
                                                     flying->removeFromParent();
                                                     arrived();
                                                 })));
    }
    // Without slots no copy would land to continue the sequence. Setting the count to 1 makes this
    // direct call the last landing.
    if (page.colour == 0) {
        flying_ = 1;
        arrived();
    }
}

// Redraws after a treasure was composed and then shows the new treasure. Results of other kinds
// are ignored.
void TreasureComposeUI::onComposed(const evt::UPDATE_FRAGECOMPOSE& composed) {
    if (composed.typeId != "fabao") {
        return;
    }
    GlobalFun::PlaySoundEffect(300);
    const int index = kept().currentPage;
    // The treasure on screen is noted before pages_ is replaced, as the same index may mean
    // another treasure in the new list.
    const std::int64_t shownTreasure = index >= 0 && static_cast<std::size_t>(index) < pages_.size()
                                           ? pages_[static_cast<std::size_t>(index)].treasure
                                           : 0;
    std::vector<Page> fresh = pages();
    const auto still = std::find_if(fresh.begin(), fresh.end(), [shownTreasure](const Page& p) {
        return p.treasure == shownTreasure && p.heldParts() > 0;
    });
    // The page is kept only if its treasure still has a fragment and the same position. A treasure
    // still at index 2 with one part left is just redrawn; if it moved, or its last part was used,
    // everything is rebuilt and the window returns to page 0. A basic treasure with no parts left
    // takes the second way too, though it still has a page.
    if (still != fresh.end() && static_cast<std::size_t>(index) < fresh.size() &&
        fresh[static_cast<std::size_t>(index)].treasure == shownTreasure) {
        pages_ = std::move(fresh);
        selectPage(index);
    } else {
        rebuild(false);
    }
    GlobalFun::showInfo(composed.defineid, ItemShowType::fabao);
}

void TreasureComposeUI::quickCompose() {
    const int index = kept().currentPage;
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) {
        return;
    }
    // Remembered so that this page is found again when the window is next shown.
    kept().remembered = pages_[static_cast<std::size_t>(index)].treasure;
    showUI(eUI::UI_QuickCompose,
           QuickComposeUI::Args{.kind = ItemShowType::fabao, .defineid = kept().remembered});
}

void TreasureComposeUI::oneKey() {
    if (!GlobalFun::funcIsOpen(kOneKeyFunction, true)) {
        return;
    }
    const int index = kept().currentPage;
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) {
        return;
    }
    // With every part already held there is nothing left to gather, so the player gets a tip
    // instead of the dialog.
    if (canCompose_) {
        GlobalFun::showTips(kTextAlreadyComposable);
        return;
    }
    kept().remembered = pages_[static_cast<std::size_t>(index)].treasure;
    showUI(eUI::UI_AutoUseJLDTips, AutoUseJLDTipsUI::Args{.defineid = kept().remembered});
}

// Shows either the truce button or the countdown, never both. Runs on show, on the truce event and
// when the countdown ends.
void TreasureComposeUI::updateTruce() {
    const auto& slots = PlayerData::get().comData;
    std::int64_t end = 0;
    if (const auto found = slots.find(COMDATA_ENUM::mz); found != slots.end()) {
        // A missing entry or one of another type leaves end at 0, which counts as no truce.
        if (const auto* value = std::get_if<std::int64_t>(&found->second)) {
            end = *value;
        }
    }
    // An end of 1000 at server time 940 leaves 60, so the countdown starts. At 1000 or later the
    // result is 0 and the button returns.
    const std::int64_t remaining = std::max<std::int64_t>(0, end - GlobalFun::getServerTime());
    // The old timer is stopped first, so repeated calls never leave two countdowns writing to the
    // same label.
    TimerMgr::KillTimerMgr(truceTimer_);
    truceTimer_ = 0;
    w_->truce->setVisible(remaining == 0);
    w_->truceTime->setVisible(remaining > 0);
    if (remaining == 0) {
        return;
    }
    auto timer = TimerData::create();
    timer->elapse = static_cast<double>(remaining);
    engine::ui::Text* label = w_->truceTime;
    timer->ctrl = [label](const std::string& text) { label->setString(text); };
    timer->TimerMgrFunc = [this](int) {
        // This timer has just run out, so its id is cleared before updateTruce() would try to stop
        // it again. The second call then reads the server time anew, and starts another countdown
        // if any time remains.
        truceTimer_ = 0;
        updateTruce();
    };
    truceTimer_ = TimerMgr::SetTimer(timer);
}

void TreasureComposeUI::drawAchieveRed() {
    w_->achieveRed->setVisible(daytask::checkDbChengJiuHaveGetReward());
}

// Gives null for a slot outside 1 to 7, a page out of range or a page not yet bound. A slot beyond
// the page's recipe still returns its widget, though that one is hidden.
engine::Node* TreasureComposeUI::getCircleFirstBtn(int slot) const {
    const int index = kept().currentPage;
    if (index < 0 || static_cast<std::size_t>(index) >= pageWidgets_.size() || slot < 1 ||
        slot > kMostSlots) {
        return nullptr;
    }
    const std::optional<PageWidgets>& widgets = pageWidgets_[static_cast<std::size_t>(index)];
    return widgets ? widgets->slots[static_cast<std::size_t>(slot - 1)].root.get() : nullptr;
}

// No value means there is no current page. True needs treasure 11009 on the page with its first
// part missing; any other page, or that part held, gives false.
std::optional<bool> TreasureComposeUI::getListIndexBy() const {
    const int index = kept().currentPage;
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) {
        return std::nullopt;
    }
    const Page& page = pages_[static_cast<std::size_t>(index)];
    return page.treasure == 11009 && !page.held.empty() && page.held[0] <= 0;
}
