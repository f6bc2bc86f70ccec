/*
 * Runs the window that develops one piece of equipment, with a tab for each kind of development
 * and a pager that walks between worn pieces. uuid_ names the piece and data_ holds its record;
 * showPageViewItem changes both for a worn piece and redraws all that depends on them, while
 * refreshDisplayInfo gives a bag item a single panel. Hero arrows and slots lead there directly or
 * through a turn of the pager, and the tab index decides which pieces the walk accepts. Registered
 * pages do the work of each tab, and animator callbacks reach them by tag. EquipmentDevelopData is
 * the shared index of worn pieces and of the hero position shown.
 */
#include "app/ui/bag/EquipDevUI.h"

#include "app/ui/bag/BagShared.h"
#include "app/ui/bag/EquipDevSkillUI.h"
#include "app/ui/bag/WingGemEvents.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/InventoryEvents.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(EquipmentDevelopUI);
// As the development jump opens it; "sample-weapon" is the weapon that the every-window test puts in the bag.
HG_WINDOW_SAMPLE(EquipmentDevelopUI, [] { return UIArgs::of(std::string("sample-weapon")); });
HG_REGISTER_GUIDE_TARGET(EquipmentDevelopUI, eUI::UI_EquipmentDevelopUI, "getBtn",
                         [](EquipmentDevelopUI& window, const GuideTargetArgs&) { return window.getBtn(); });
HG_REGISTER_GUIDE_TARGET(EquipmentDevelopUI, eUI::UI_EquipmentDevelopUI, "getBackBtn",
                         [](EquipmentDevelopUI& window, const GuideTargetArgs&) {
                             return window.getBackBtn();
                         });

namespace equipdev {

namespace {

// The map is a local static, so it exists from the first call on; registrations that run during
// start-up work in whatever order the source files are initialised.
std::map<int, PageFactory>& pageRegistry() {
    // kept across resets: registrations made when the program or a module loads
    static std::map<int, PageFactory> pages;
    return pages;
}

}  // namespace

// The parts are found by path below the given name, so a cost panel in the layout must carry
// exactly these child names.
CostSlot bindCostSlot(WidgetBinder& binder, const std::string& name) {
    return CostSlot{
        .panel = binder.ref<engine::Node>(name),
        .back = binder.ref<engine::ui::ImageView>(name + "/Image_bg"),
        .icon = binder.ref<engine::ui::ImageView>(name + "/Image_icon"),
        .frame = binder.ref<engine::ui::ImageView>(name + "/Image_frame"),
        .name = binder.ref<engine::ui::Text>(name + "/Text_name"),
        .count = binder.ref<engine::ui::Text>(name + "/Text_count"),
    };
}

// With either record null, all three maps come back empty. Otherwise the caller's function decides
// which attributes count, which lets each page compare its own kind of growth.
EquipDevAttrDiff attrDiff(const bag::EquipPtr& before, const bag::EquipPtr& after,
                          const std::function<gamedata::AttrMap(const bag::EquipRecord&)>& attributes) {
    EquipDevAttrDiff result;
    if (!before || !after) {
        return result;
    }
    result.before = attributes(*before);
    result.after = attributes(*after);
    // Goes by the keys of the old map: 100 before and 130 after gives 30, and a loss gives a
    // negative number. An attribute that exists only afterwards is found in result.after, not in
    // diff.
    for (const auto& [key, value] : result.before) {
        result.diff[key] = gamedata::attribute(result.after, key) - value;
    }
    return result;
}

// Null means that the line has no action of its own. Spawn runs both actions at once over the same
// time, so the note has faded out just as it reaches the top.
engine::FiniteTimeActionPtr risingNote(const std::string& lineTag, const std::string& tag) {
    if (lineTag != tag) {
        return nullptr;
    }
    return engine::Spawn::create(engine::MoveBy::create(bagShared::kRiseSeconds, {0, bagShared::kRise}),
                                 engine::FadeOut::create(bagShared::kRiseSeconds));
}

// A second registration under the same index replaces the first.
bool registerPage(int index, PageFactory factory) {
    pageRegistry()[index] = std::move(factory);
    return true;
}

const std::map<int, PageFactory>& registeredPages() {
    return pageRegistry();
}

}  // namespace equipdev

namespace {

using bagShared::colourIndex;

constexpr std::int64_t kFunctionRefine = 18;
constexpr std::int64_t kFunctionStarUp = 56;
constexpr std::int64_t kFunctionTemper = 68;
// Both colours are compared with "greater than", so the temper badge starts at colour 5 and the
// refine skill button at colour 6.
constexpr std::int64_t kTemperBadgeColour = 4;
constexpr std::int64_t kRefineSkillColour = 5;
// First of eight tags, 7100 to 7107, that mark the stars drawSlot adds; it can remove those and
// leave the panel's other children alone.
constexpr int kStarTag = 7100;
// Indexed by colour minus 2, for the colours 2 to 7; drawSlot checks that range before it reads.
constexpr std::array<const char*, 6> kLevelBadges{"zhengrong/di-lvse.png",   "zhengrong/di-lanse.png",
                                                  "zhengrong/di-zise.png",   "zhengrong/di-cengse.png",
                                                  "zhengrong/di-hongse.png", "zhengrong/di-jinse.png"};
// The effects whose armature data teardown releases. An effect that is not listed here is not
// released by this window.
constexpr std::array<const char*, 10> kEffects{"effect_equip_jlfly",
                                               "eff_ui_ui_huolu_2",
                                               "eff_ui_ui_huolu_3",
                                               "effect_equip_qianghua",
                                               "effect_equip_jinglian",
                                               "eff_ui_function_jinglian_1",
                                               "eff_ui_baoshi/eff_ui_baoshi_jiemian",
                                               "eff_ui_baoshi/eff_ui_baoshi_jihuo",
                                               "eff_ui_baoshi/eff_ui_baoshi_shengji",
                                               "eff_ui_baoshi/effect_cuilian_huoyan2"};

engine::Color4B colourOf(std::int64_t colour) {
    const Color3B drawn = GlobaVar::COLOR_ARRAY[colourIndex(colour)];
    return {drawn.r, drawn.g, drawn.b, 255};
}

// The animators' records: the equipment before the change and after it.
bag::EquipPtr recordBefore(const AttrTipsChange& args) {
    return AttrTipsUIDelegate::before<bag::EquipPtr>(args).value_or(nullptr);
}
bag::EquipPtr recordAfter(const AttrTipsChange& args) {
    return AttrTipsUIDelegate::after<bag::EquipPtr>(args).value_or(nullptr);
}

bool canForgeNow(const bag::EquipRecord& piece) {
    return GlobalFun::isCanDj(piece.data.uuid).first;
}

}  // namespace

void EquipmentDevelopUI::init(const UIArgs& args) {
    // The equipment's uuid.
    uuid_ = readArgs<std::string>(args);
    // The window opens on the first tab, whichever one was open before.
    curPageIdx_ = 1;
    // Comes before updatePos, which stores the hero position of the piece in this same object.
    equipdev::EquipmentDevelopData::get().initData();
    data_ = InventoryData::get().GetEquipDataWithUUID(uuid_);
    // The window still opens without a record; data_ stays null, and displayPage and redrawPanels
    // then skip what needs it.
    if (!data_) {
        engine::log::error("EquipmentDevelopUI: no equipment {} in the inventory", uuid_);
    }
    updatePos();
}

// The order matters: widgets, pager and animators come first, because each page receives this
// window as its frame in its own build and may use them. The tabs are created last, with the
// window as their receiver.
void EquipmentDevelopUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    Widgets w{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .topView = binder.ref<engine::ui::Layout>("//Panel_topView"),
        .heroBack = binder.ref<engine::ui::ImageView>("//Image_heroBg"),
        .heroIcon = binder.ref<engine::ui::ImageView>("//Image_heroIcon"),
        .heroFrame = binder.ref<engine::ui::ImageView>("//Image_heroFrame"),
        .slots = partsOf<SlotIcon, equipdev::kSlots>([&](std::size_t index) {
            // Slots count from 1 in the layout's names, in pressSlot and in the formation index,
            // while the widget array counts from 0.
            const int slot = static_cast<int>(index) + 1;
            auto& panel = *binder.onClick<engine::ui::Layout>("//Panel_slot" + std::to_string(slot),
                                                              [this, slot] { pressSlot(slot); });
            // Each slot repeats the same child names, so the parts are looked up within their own
            // panel and not in the whole layout.
            WidgetBinder part = binderFor(panel, binder.layout() + " slot " + std::to_string(slot));
            return SlotIcon{
                .panel = panel,
                .back = part.ref<engine::ui::ImageView>("//Image_bg"),
                .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
                .frame = part.ref<engine::ui::ImageView>("//Image_frame"),
                .levelBadge = part.ref<engine::ui::ImageView>("//Image_level"),
                .level = part.ref<engine::ui::Text>("//Text_level"),
                .temperBadge = part.ref<engine::ui::ImageView>("//Image_cl"),
                .temper = part.ref<engine::ui::Text>("//Text_cl"),
                .stars = part.ref<engine::ui::Layout>("//Panel_star"),
                .select = part.ref<engine::Node>("//Image_select"),
            };
        }),
        .heroLeft =
            binder.onClickRef<engine::ui::Button>("//Button_heroLeft", [this] { pressHeroArrow(false); }),
        .heroRight =
            binder.onClickRef<engine::ui::Button>("//Button_heroRight", [this] { pressHeroArrow(true); }),
        .panelLeft =
            binder.onClickRef<engine::ui::Button>("//Button_panelLeft", [this] { pressPanelArrow(false); }),
        .panelRight =
            binder.onClickRef<engine::ui::Button>("//Button_panelRight", [this] { pressPanelArrow(true); }),
        .name = binder.ref<engine::ui::Text>("//Text_name"),
        .pagerBox = binder.ref<engine::ui::Layout>("//Panel_pager"),
        .panelTemplate = binder.ref<engine::ui::Layout>("//Panel_pager/Panel_item"),
        .refineSkill = binder.onClickRef<engine::ui::Button>(
            "//Button_jlSkill",
            [this] {
                // The skill list gets the levels as they are at the moment of the press, not a
                // link to the record. Without a record the press does nothing.
                if (data_) {
                    showUI(eUI::UI_EquipmentSBSkill, EquipSkillListUI::Args{.defineid = data_->data.defineid,
                                                                            .jllevel = data_->data.jllevel,
                                                                            .djlevel = data_->data.djlevel});
                }
            }),
        .tips = binder.ref<engine::ui::Layout>("//Panel_tips"),
        .back = binder.onClickRef<engine::ui::Button>("//Button_back",
                                                      [this] {
                                                          close();
                                                          guide::touchEnd(eUI::UI_EquipmentDevelopUI);
                                                      }),
        .blocker = binder.ref<engine::ui::Layout>("//Panel_block"),
        .root = binder.root(),
        .guideButton = binder.ref<engine::ui::Button>("//Panel_qh/Button_qh5"),
    };
    // The position in this array is the page number minus one. displayPage shows all nodes of one
    // entry and hides those of the others.
    const std::array<std::vector<const char*>, equipdev::kPages> panelNames{{{"Panel_qh", "Image_qhTai"},
                                                                             {"Panel_jl", "Image_jlTai"},
                                                                             {"Panel_sx", "Image_sxTai"},
                                                                             {"Panel_cl", "Panel_clAttr"},
                                                                             {"Panel_dj"}}};
    for (std::size_t page = 0; page < panelNames.size(); ++page) {
        for (const char* name : panelNames[page]) {
            w.pagePanels[page].push_back(binder.ref<engine::Node>(std::string("//") + name));
        }
    }
    widgets_ = w;

    // The template stays in the layout, hidden, as the source of the pager's panels.
    widgets_->panelTemplate->setVisible(false);
    pager_ =
        SSPageView::create(std::static_pointer_cast<engine::ui::Layout>(widgets_->pagerBox->sharedPtr()));
    pager_->setDirection(SSPageView::Direction::HORIZONTAL);
    pager_->setClippingEnabled(false);
    pager_->setUsingCustomScrollThreshold(true);
    // A drag turns the page after a fifth of the box's width: 500 wide gives 100. The lower bound
    // of 1 keeps the threshold positive when the box has no width.
    pager_->setCustomScrollThreshold(std::max(1.0f, widgets_->pagerBox->getContentSize().width / 5));
    // A finished drag and a scrollToPage call both end in this event, so the piece changes in one
    // place, onPageTurned.
    pager_->addEventListener([this](const SSPageView::Event& event) {
        if (event.name == "TURNING") {
            onPageTurned();
        }
    });

    std::vector<CheckPageBtn> buttons;
    for (int i = 1; i <= equipdev::kPages; ++i) {
        auto* tab = binder.need<engine::ui::Widget>("//Button_tab" + std::to_string(i));
        WidgetBinder part = binderFor(*tab, binder.layout() + " tab " + std::to_string(i));
        buttons.push_back({tab, part.need<engine::Node>("//Image_check"),
                           part.need<engine::Node>("//Image_uncheck"), nullptr,
                           part.need<engine::Node>("//Image_disable")});
    }
    // Created before the pages, so that a page can already ask for its animator while it is built.
    buildAnimators();

    // Indexes outside the tabs and empty factories are skipped. A tab without a page still shows
    // its panels; page() then returns null, which the callers check.
    for (const auto& [index, factory] : equipdev::registeredPages()) {
        if (index < 1 || index > equipdev::kPages || !factory) {
            continue;
        }
        std::unique_ptr<EquipDevPage> made = factory();
        if (made) {
            // The page is stored after its build, so page(index) still returns null while that
            // build runs.
            made->build(*this, binder);
            pages_[index] = std::move(made);
        }
    }

    registEvent([this](const evt::EQUIPMENTDEV_UPDATE_PAGE& asked) {
        updateShowPageIdx(static_cast<int>(asked.page));
    });
    registEvent(EVT::EQUI_DJ_BACK, EventHandler([this](const EventArgs&) { setClickBlocker(false); }));
    // A wait that ends without its reply leaves the pages' request buttons locked; they are released a frame
    // later, after any reply that ended the wait has been handled.
    registEvent([this](const evt::UI_HIDE& hidden) {
        if (hidden.window != static_cast<int>(eUI::UI_WAITINGLAYER)) {
            return;
        }
        // The window may be gone by the next frame. The weak pointer keeps the scheduled call from
        // touching it then, and does not keep the window alive either.
        std::weak_ptr<GameUI> weak = weak_from_this();
        widgets_->root->scheduleOnce(
            [weak] {
                if (const auto self = weak.lock()) {
                    for (auto& [index, page] : static_cast<EquipmentDevelopUI&>(*self).pages_) {
                        page->waitEnded();
                    }
                }
            },
            0);
    });

    tabs_ = CheckPageUI::create(this, std::move(buttons));
    setClickBlocker(false);
}

// One delegate serves all the animators. Each callback brings the tag of its animator, and
// pageOfTag turns that into the page to call; with no page for the tag, the call is dropped.
void EquipmentDevelopUI::buildAnimators() {
    delegate_ = std::make_shared<AttrTipsUIDelegate>();
    delegate_->attrTipsUI_updatePage = [this](const std::string& tag, const AttrTipsValue& data) {
        if (EquipDevPage* page = pageOfTag(tag)) {
            // Data that holds no equipment pointer arrives at the page as null, so updatePage must
            // accept a null record.
            page->updatePage(AttrTipsUIDelegate::held<bag::EquipPtr>(data).value_or(nullptr));
        }
    };
    delegate_->attrTipsUI_beganAni = [this](const std::string& tag, const AttrTipsChange& args) {
        if (EquipDevPage* page = pageOfTag(tag)) {
            page->beganAni(recordBefore(args), recordAfter(args));
        }
    };
    delegate_->attrTipsUI_middleAni = [this](const std::string& tag, const AttrTipsChange& args) {
        if (EquipDevPage* page = pageOfTag(tag)) {
            page->middleAni(recordBefore(args), recordAfter(args));
        }
    };
    delegate_->attrTipsUI_endAni = [this](const std::string& tag,
                                          const AttrTipsChange& args) -> AttrTipsUIDelegate::EndResult {
        EquipDevPage* page = pageOfTag(tag);
        const bag::EquipPtr after = recordAfter(args);
        if (page == nullptr) {
            return {std::nullopt, false};
        }
        // The second value tells whether the changed piece is still the one shown. It is false
        // after a walk to another piece, and also when there is no record. attrTipsUI_needUpdate
        // makes the same test.
        return {page->endAni(recordBefore(args), after), after && after->data.uuid == uuid_};
    };
    delegate_->attrTipsUI_getAction = [this](const std::string& tag,
                                             const std::string& lineTag) -> engine::FiniteTimeActionPtr {
        EquipDevPage* page = pageOfTag(tag);
        return page == nullptr ? nullptr : page->getAction(lineTag);
    };
    delegate_->attrTipsUI_needUpdate = [this](const std::string&, const AttrTipsChange& args) {
        const bag::EquipPtr after = recordAfter(args);
        return after && after->data.uuid == uuid_;
    };
    // The animators share the one tips panel and differ by their tag alone.
    for (const char* tag : kTags) {
        animators_[tag] = AttrTipsUI_new::create(widgets_->tips, delegate_, tag);
    }
}

void EquipmentDevelopUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    pager_->onUpdate();
    TopBarUI::entrance(widgets_->topBar, this, 1, false);
    refreshDisplayInfo();
    setClickBlocker(false);
    // The pages hear of the opening after refreshDisplayInfo, when the piece, its panels and the
    // current tab are already drawn.
    for (auto& [index, page] : pages_) {
        page->shown();
    }
    if (GlobalFun::isUiVisible(eUI::UI_KnightSelectEquipment)) {
        close(eUI::UI_KnightSelectEquipment);
    }
}

// Animators and pages stop first, since a running effect still needs the armature data that is
// removed afterwards.
void EquipmentDevelopUI::teardown() {
    stopAllAnimators();
    stopPages();
    for (const char* effect : kEffects) {
        GlobalFun::removeArmatureData(std::string("effect/") + effect);
    }
}

EquipDevPage* EquipmentDevelopUI::page(int index) const {
    const auto found = pages_.find(index);
    return found == pages_.end() ? nullptr : found->second.get();
}

// The order of kTags is the order of the pages: the tag at index 0 belongs to page 1. A tag moved
// within the array would send its callbacks to another page.
EquipDevPage* EquipmentDevelopUI::pageOfTag(const std::string& tag) const {
    for (std::size_t index = 0; index < kTags.size(); ++index) {
        if (tag == kTags[index]) {
            return page(static_cast<int>(index) + 1);
        }
    }
    return nullptr;
}

AttrTipsUI_new* EquipmentDevelopUI::animator(const std::string& tag) {
    const auto found = animators_.find(tag);
    return found == animators_.end() ? nullptr : found->second.get();
}

// The guide points at the strengthen page's five-times button, whichever tab is open.
engine::ui::Button* EquipmentDevelopUI::getBtn() const {
    return widgets_->guideButton;
}

// Visibility and touch change together, so that a hidden blocker does not swallow taps.
void EquipmentDevelopUI::setClickBlocker(bool blocking) {
    widgets_->blocker->setVisible(blocking);
    widgets_->blocker->setTouchEnabled(blocking);
}

bool EquipmentDevelopUI::blockerTouchable() const {
    return widgets_->blocker->isTouchEnabled();
}

// Fetches the record again by uuid, so data_ becomes null if the inventory no longer has the
// piece.
void EquipmentDevelopUI::updateData() {
    data_ = InventoryData::get().GetEquipDataWithUUID(uuid_);
}

// Passes a changed record on to the formation and then updates the strengthen master for that
// hero. The record goes in first, so the master update finds the new values. A bag item has no
// positions, and the call does nothing.
void EquipmentDevelopUI::updateAttr() {
    if (!partnerPos_ || !equipmentPos_ || !data_) {
        return;
    }
    FormationRuntimeMgr::get().syncitem(*partnerPos_, *equipmentPos_, data_);
    knight::masterChangeUpdate(*partnerPos_);
}

// Both positions are cleared first, so a piece that has been taken off does not keep its old
// place. Hero positions outside 1 to 6 count as none: a piece found at 7 leaves both empty.
void EquipmentDevelopUI::updatePos() {
    partnerPos_.reset();
    equipmentPos_.reset();
    if (const auto worn = getEquipPos(uuid_); worn && worn->first >= 1 && worn->first <= 6) {
        partnerPos_ = worn->first;
        equipmentPos_ = worn->second;
        equipdev::EquipmentDevelopData::get().setCurShowPos(worn->first);
    }
}

// Built anew at each call, because it depends on the open tab: a neighbour accepted on one page
// can be passed over on another. The result can be empty, which pressSlot reads as "accept all".
equipdev::PieceFilter EquipmentDevelopUI::filter() const {
    return equipdev::pageFilter(curPageIdx_, canForgeNow);
}

// Entry i stands for tab i + 1. The first tab is open at all times and the second depends on its
// function; the third and fourth need both a suitable piece and an open function, the fifth a
// suitable piece alone.
std::optional<std::vector<bool>> EquipmentDevelopUI::onStatusEvent() {
    std::vector<bool> enabled(equipdev::kPages, true);
    enabled[1] = GlobalFun::funcIsOpen(kFunctionRefine);
    enabled[2] = GlobalFun::isCanSx(uuid_) && GlobalFun::funcIsOpen(kFunctionStarUp);
    enabled[3] = GlobalFun::isCanCl(uuid_) && GlobalFun::funcIsOpen(kFunctionTemper);
    enabled[4] = GlobalFun::isCanDj(uuid_).first;
    return enabled;
}

void EquipmentDevelopUI::updateShowPageIdx(int page) {
    // A page number from an event is forced into the valid range, so 0 opens the first tab.
    curPageIdx_ = std::clamp(page, 1, equipdev::kPages);
    tabs_->setShowPage(curPageIdx_);
}

void EquipmentDevelopUI::onFuncEvent(int index) {
    const int previous = curPageIdx_;
    curPageIdx_ = std::clamp(index, 1, equipdev::kPages);
    // Leaving a tab stops its page and its animator. A tap on the tab already open stops neither
    // here.
    if (previous != curPageIdx_) {
        if (EquipDevPage* left = page(previous)) {
            left->stop();
        }
        if (AttrTipsUI_new* running = animator(kTags[static_cast<std::size_t>(previous - 1)])) {
            running->stopAllAni();
        }
    }
    // The filter depends on the tab, so a worn piece needs new neighbours, panels and arrows. A
    // bag item has no neighbours and needs just its page and its panel redrawn.
    if (isWorn()) {
        showPageViewItem(uuid_);
    } else {
        displayPage(curPageIdx_);
        redrawPanels();
    }
}

// Fetches the record first, so that the page draws the current levels and not those from before a
// change.
void EquipmentDevelopUI::displayPage(int pageIndex) {
    updateData();
    for (std::size_t index = 0; index < widgets_->pagePanels.size(); ++index) {
        for (engine::Node* panel : widgets_->pagePanels[index]) {
            panel->setVisible(static_cast<int>(index) + 1 == pageIndex);
        }
    }
    // The button belongs to the second page and to pieces above colour 5; without a record it is
    // hidden.
    widgets_->refineSkill->setVisible(pageIndex == 2 && data_ && bag::colorOf(*data_) > kRefineSkillColour);
    if (EquipDevPage* shown = page(pageIndex); shown != nullptr && data_) {
        shown->redraw(data_);
    }
}

void EquipmentDevelopUI::stopAllAnimators() {
    for (auto& [tag, running] : animators_) {
        running->stopAllAni();
    }
}

void EquipmentDevelopUI::stopPages() {
    for (auto& [index, shown] : pages_) {
        shown->stop();
    }
}

// Decides between the two forms of the window. A worn piece gets the hero bar and the walk through
// showPageViewItem, which also corrects the arrows made visible here; other pieces take the rest
// of this method.
void EquipmentDevelopUI::refreshDisplayInfo() {
    updatePos();
    widgets_->topView->setVisible(isWorn());
    widgets_->panelLeft->setVisible(isWorn());
    widgets_->panelRight->setVisible(isWorn());
    widgets_->heroLeft->setVisible(isWorn());
    widgets_->heroRight->setVisible(isWorn());
    if (isWorn()) {
        showPageViewItem(uuid_);
        return;
    }
    // A bag item: one panel with its picture, its name, no walk.
    pageViewData_ = {};
    // Pager pages count from 1. Surplus panels are removed until one is left, and the next step
    // makes one if there was none.
    while (pager_->getPageCount() > 1) {
        pager_->removePageAtIndex(1);
    }
    if (pager_->getPageCount() == 0) {
        pager_->addPage(makePanel());
    }
    pager_->getPages().front()->setVisible(true);
    pager_->setCurPageIndex(1);
    tabs_->updateStatus();
    displayPage(curPageIdx_);
    redrawPanels();
    if (data_) {
        widgets_->name->setString(data_->row->name);
        widgets_->name->setTextColor(colourOf(bag::colorOf(*data_)));
    }
    widgets_->heroLeft->setVisible(false);
    widgets_->heroRight->setVisible(false);
    widgets_->panelLeft->setVisible(false);
    widgets_->panelRight->setVisible(false);
}

// Shows a worn piece. With animate set and the new piece in the slot next to the old one, it
// merely starts the scroll, and onPageTurned calls it again once the turn is done. In all other
// cases it swaps the content at once.
void EquipmentDevelopUI::showPageViewItem(const std::string& uuid, bool animate) {
    stopAllAnimators();
    // A raise shows the same piece again: a hold or an automatic mode of the page goes on.
    if (uuid != uuid_) {
        stopPages();
    }
    // The old uuid, slot and position are read before uuid_ changes; they decide below whether the
    // step can be shown as a turn.
    const std::string oldUuid = uuid_;
    const std::optional<int> oldSlot = equipdev::EquipmentDevelopData::get().slotOf(oldUuid);
    const std::optional<int> oldPos = partnerPos_;
    uuid_ = uuid;
    updateData();
    // Must come after uuid_ is set, because onStatusEvent tests that piece to decide which tabs
    // are open.
    tabs_->updateStatus();
    updatePos();
    updateTopView();
    auto& index = equipdev::EquipmentDevelopData::get();
    if (animate && oldSlot && oldPos == partnerPos_ && pager_->getPageCount() > 1) {
        const std::optional<int> newSlot = index.slotOf(uuid);
        const int current = pager_->getCurPageIndex();
        // Only a step of one slot scrolls. From slot 3 to 4 with panel 2 in front, the target is
        // panel 3; from slot 3 to 5 the content is replaced without a scroll.
        if (newSlot && (*newSlot == *oldSlot - 1 || *newSlot == *oldSlot + 1)) {
            const int target = *newSlot < *oldSlot ? current - 1 : current + 1;
            // At the end of the walk there is no panel to turn to, and the code goes on with the
            // direct redraw.
            if (target >= 1 && target <= pager_->getPageCount()) {
                // Back to the old item until the turn ends; the turn handler shows the new one.
                uuid_ = oldUuid;
                updateData();
                pager_->scrollToPage(target);
                return;
            }
        }
    }
    // The neighbours come first: fillPanels takes the number of panels from them, and updateArrows
    // takes the arrows.
    updatePageViewData();
    fillPanels();
    displayPage(curPageIdx_);
    updateArrows();
    if (data_) {
        widgets_->name->setString(data_->row->name);
        widgets_->name->setTextColor(colourOf(bag::colorOf(*data_)));
    }
}

void EquipmentDevelopUI::updatePageViewData() {
    pageViewData_ = equipdev::EquipmentDevelopData::get().previousAndNextDataWithEquipUUID(uuid_, filter());
}

void EquipmentDevelopUI::fillPanels() {
    // One panel for the piece and one for each neighbour, so 1 to 3.
    const int wanted = 1 + (pageViewData_.previous ? 1 : 0) + (pageViewData_.next ? 1 : 0);
    while (pager_->getPageCount() > wanted) {
        pager_->removePageAtIndex(1);
    }
    while (pager_->getPageCount() < wanted) {
        engine::ui::Widget::Ptr panel = makePanel();
        // The clone inherits the template's hidden state, so it has to be made visible.
        panel->setVisible(true);
        pager_->addPage(panel);
    }
    // The current piece sits behind its previous one. With both neighbours it is panel 2 of 3;
    // with just a next piece it is panel 1 of 2.
    pager_->setCurPageIndex(pageViewData_.previous ? 2 : 1);
    redrawPanels();
}

engine::ui::Widget::Ptr EquipmentDevelopUI::makePanel() {
    auto panel = std::static_pointer_cast<engine::ui::Widget>(widgets_->panelTemplate->clone());
    // Each panel keeps its picture in its user data.
    WidgetBinder parts = binderFor(*panel, std::string(kLayout) + " item panel");
    panel->setUserData(WidgetRef<engine::ui::ImageView>(parts.ref<engine::ui::ImageView>("Image_picture")));
    // Each page may add its own parts to a new panel, also the pages whose tab is not open, since
    // redrawPanels later lets them all draw on it.
    for (auto& [pageIndex, each] : pages_) {
        each->panelMade(*panel, parts);
    }
    return panel;
}

void EquipmentDevelopUI::redrawPanels() {
    std::vector<bag::EquipPtr> shown;
    auto& index = equipdev::EquipmentDevelopData::get();
    if (isWorn()) {
        // The order previous, current, next has to match the panels in the pager, because the loop
        // below pairs them by index.
        for (const auto& entry :
             {pageViewData_.previous, std::optional(pageViewData_.current), pageViewData_.next}) {
            if (entry) {
                shown.push_back(index.getEquipDataWithPos(entry->position, entry->slot));
            }
        }
    } else {
        shown.push_back(data_);
    }
    const auto& panels = pager_->getPages();
    // Bounded by both lists, so a difference between the number of panels and of records does not
    // read past either.
    for (std::size_t at = 0; at < panels.size() && at < shown.size(); ++at) {
        engine::ui::Widget& panel = *panels[at];
        const bag::EquipPtr record = shown[at];
        if (!record) {
            continue;
        }
        // Given a pointer, any_cast returns null for user data of another type and does not throw;
        // such a panel just gets no picture.
        if (const auto* kept = std::any_cast<WidgetRef<engine::ui::ImageView>>(&panel.getUserData())) {
            engine::ui::ImageView* picture = *kept;
            UIExtends::setImage(
                picture, GlobalFun::getEquipmentPictureByIconID(std::to_string(record->row->icon)), false);
            picture->setTouchEnabled(true);
            // The record is held by value and so belongs to this panel, while the page is looked
            // up at the tap, so the tap goes to the tab open at that moment.
            picture->addClickEventListener([this, record](engine::ui::Widget*) {
                if (EquipDevPage* shownPage = page(curPageIdx_)) {
                    shownPage->pictureTapped(record);
                }
            });
        }
        for (auto& [pageIndex, each] : pages_) {
            each->drawPanel(panel, record);
        }
    }
}

// Hero arrows ask the index for another hero with an accepted piece; panel arrows read
// pageViewData_, so updatePageViewData has to run before this.
void EquipmentDevelopUI::updateArrows() {
    auto& index = equipdev::EquipmentDevelopData::get();
    const int position = index.getCurShowPos();
    widgets_->heroLeft->setVisible(isWorn() && index.getPreviousKnightData(position, filter()).has_value());
    widgets_->heroRight->setVisible(isWorn() && index.getNextKnightData(position, filter()).has_value());
    widgets_->panelLeft->setVisible(isWorn() && pageViewData_.previous.has_value());
    widgets_->panelRight->setVisible(isWorn() && pageViewData_.next.has_value());
}

void EquipmentDevelopUI::updateTopView() {
    if (!isWorn()) {
        return;
    }
    auto& index = equipdev::EquipmentDevelopData::get();
    const auto [pieces, hero] = index.getCurPosEquipData();
    // The hero's pictures need his record and its table row. Without them the old pictures stay,
    // but the slots below are still drawn.
    if (hero && hero->row != nullptr) {
        const std::size_t colour = colourIndex(hero->row->color);
        UIExtends::setImage(widgets_->heroBack, std::string(GlobaVar::icon_equip_bg[colour]), false);
        const GlobalFun::FaceModel face =
            GlobalFun::getKnightIconAndModel(hero->data.uuid, hero->data.defineid, hero->data.tplevel);
        UIExtends::setImage(widgets_->heroIcon, GlobalFun::getKnightIcon(std::to_string(face.face)), false);
        UIExtends::setImage(widgets_->heroFrame, std::string(GlobaVar::hero_color[colour]), false);
    }
    const std::optional<int> current = index.slotOf(uuid_);
    for (std::size_t slot = 0; slot < widgets_->slots.size(); ++slot) {
        drawSlot(widgets_->slots[slot], (*pieces)[slot], current && *current == static_cast<int>(slot) + 1);
    }
}

void EquipmentDevelopUI::drawSlot(SlotIcon& icon, const bag::EquipPtr& piece, bool selected) {
    icon.select->setVisible(selected);
    const bool filled = piece != nullptr;
    // An empty slot takes no taps, so pressSlot is not reached from it.
    icon.panel->setTouchEnabled(filled);
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             icon.back, icon.icon, icon.frame, icon.levelBadge, icon.temperBadge, icon.stars}) {
        part->setVisible(filled);
    }
    if (!filled) {
        return;
    }
    const std::int64_t colour = bag::colorOf(*piece);
    UIExtends::setImage(icon.back, std::string(GlobaVar::icon_equip_bg[colourIndex(colour)]), false);
    UIExtends::setImage(icon.icon, GlobalFun::getEquipmentIcon(std::to_string(piece->row->icon)), false);
    GlobalFun::setFrameImg(icon.frame, colour, ItemShowType::equipment);
    if (colour >= 2 && colour <= 7) {
        UIExtends::setImage(icon.levelBadge, kLevelBadges[static_cast<std::size_t>(colour - 2)], false);
    }
    icon.level->setString(std::to_string(piece->data.level));
    const bool temper = colour > kTemperBadgeColour && GlobalFun::funcIsOpen(kFunctionTemper);
    icon.temperBadge->setVisible(temper);
    if (temper) {
        icon.temper->setString(std::to_string(piece->data.jewel.upgradelevel));
    }
    // The slot is drawn again and again on the same widgets, so the stars of the last drawing go
    // first; otherwise they would pile up.
    for (int tag = kStarTag; tag < kStarTag + 8; ++tag) {
        icon.stars->removeChildByTag(tag);
    }
    // A piece without extra data counts as having no stars.
    const std::int64_t stars = piece->data.exdata.empty() ? 0 : piece->data.exdata.front().upstarlevel;
    const equipdev::SlotStars drawn = equipdev::slotStars(stars);
    const float width = icon.stars->getContentSize().width;
    constexpr float kStarWidth = 14;
    // Centres the row of stars, 14 apart. With a width of 112 and 3 stars it starts at 56 - 14 =
    // 42, and the stars stand at 42, 56 and 70.
    const float start = width / 2 - kStarWidth * static_cast<float>(drawn.shown - 1) / 2;
    // The first secondTier stars get the one picture and the rest the other, so both tiers share a
    // single row.
    for (int star = 1; star <= drawn.shown; ++star) {
        auto image = engine::ui::ImageView::create(star <= drawn.secondTier ? "common/xing02.png"
                                                                            : "yangcheng/xingxing.png");
        image->setPosition(
            {start + kStarWidth * static_cast<float>(star - 1), icon.stars->getContentSize().height / 2});
        image->setTag(kStarTag + star - 1);
        icon.stars->addChild(image);
    }
}

void EquipmentDevelopUI::updateCurEquipIconAttr() {
    if (!isWorn()) {
        return;
    }
    auto& index = equipdev::EquipmentDevelopData::get();
    // The index has to reload the hero's pieces first; otherwise the slot would be drawn from the
    // record before the change.
    index.updateEquipData(index.getCurShowPos());
    if (const std::optional<int> slot = index.slotOf(uuid_)) {
        drawSlot(widgets_->slots[static_cast<std::size_t>(*slot - 1)],
                 index.getEquipDataWithPos(index.getCurShowPos(), *slot), true);
    }
}

// Ends a turn of the pager by making the piece on the reached panel the current one. A bag item or
// a single panel has nothing to turn to.
void EquipmentDevelopUI::onPageTurned() {
    const int count = pager_->getPageCount();
    if (!isWorn() || count < 2) {
        return;
    }
    stopAllAnimators();
    stopPages();
    const int reached = pager_->getCurPageIndex();
    std::optional<equipdev::PieceAt> target;
    // Panel 1 is the previous piece only if there is one. The next piece is panel 3 of three, or
    // panel 2 when no previous piece stands before it.
    if (reached == 1 && pageViewData_.previous) {
        target = pageViewData_.previous;
    } else if (reached == 3 || (reached == 2 && count == 2 && !pageViewData_.previous)) {
        target = pageViewData_.next;
    }
    // The turn ended on the panel of the current piece, for example on panel 2 of 3, so the piece
    // stays.
    if (!target) {
        return;
    }
    const bag::EquipPtr piece =
        equipdev::EquipmentDevelopData::get().getEquipDataWithPos(target->position, target->slot);
    if (!piece) {
        return;
    }
    equipdev::EquipmentDevelopData::get().setCurShowPos(target->position);
    // Called without animate, as the scroll is over: the panels are filled anew around the reached
    // piece.
    showPageViewItem(piece->data.uuid);
}

// Goes to another hero's piece that the open tab accepts. The content is replaced directly, with
// no turn of the pager.
void EquipmentDevelopUI::pressHeroArrow(bool later) {
    auto& index = equipdev::EquipmentDevelopData::get();
    const int position = index.getCurShowPos();
    const std::optional<equipdev::PieceAt> found =
        later ? index.getNextKnightData(position, filter()) : index.getPreviousKnightData(position, filter());
    if (!found) {
        return;
    }
    const bag::EquipPtr piece = index.getEquipDataWithPos(found->position, found->slot);
    if (!piece) {
        return;
    }
    index.setCurShowPos(found->position);
    showPageViewItem(piece->data.uuid);
}

// Only starts the scroll. The piece changes when the turn ends and onPageTurned runs.
void EquipmentDevelopUI::pressPanelArrow(bool later) {
    const int target = pager_->getCurPageIndex() + (later ? 1 : -1);
    pager_->scrollToPage(target);
}

void EquipmentDevelopUI::pressSlot(int slot) {
    auto& index = equipdev::EquipmentDevelopData::get();
    const bag::EquipPtr piece = index.getEquipDataWithPos(index.getCurShowPos(), slot);
    // An empty slot or the piece already shown changes nothing, so a running animation is not
    // interrupted by such a tap.
    if (!piece || piece->data.uuid == uuid_) {
        return;
    }
    // A tap must respect the same filter as the arrows; otherwise it could show a piece that the
    // open tab cannot develop.
    const equipdev::PieceFilter accepts = filter();
    if (accepts && !accepts(*piece)) {
        return;
    }
    showPageViewItem(piece->data.uuid, true);
}

bool EquipmentDevelopUI::heroArrowShown(bool later) const {
    return (later ? widgets_->heroRight : widgets_->heroLeft)->isVisible();
}

bool EquipmentDevelopUI::panelArrowShown(bool later) const {
    return (later ? widgets_->panelRight : widgets_->panelLeft)->isVisible();
}

bool EquipmentDevelopUI::topViewShown() const {
    return widgets_->topView->isVisible();
}
