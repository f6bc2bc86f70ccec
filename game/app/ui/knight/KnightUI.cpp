/*
 * Drives the lineup screen: a strip of heads and a page view that have to agree on one selected
 * position, with the hero's panels around them. Taps on battle heads and page turns both lead to
 * changeShowOne, which marks the head, redraws the page and stores selected_. Page numbers count
 * from 1 and page view indexes from 0, so conversions by one run through the code. The position is
 * also kept in KnightScreen::remembered(), outside the window, and onShowProcedure returns to it.
 * Lineup changes arrive as FORMATION_ONE_CHANGED and are drawn by updateLogic.
 */
#include "app/ui/knight/KnightUI.h"
#include "app/global/EVT.h"
#include "app/ui/knight/HeroInfoUI.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/knight/KnightEvents.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/enum/LineupEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/NightMarket/NightMarket.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/AttrTips.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/KnightShared.h"
#include "app/ui/knight/KnightWindowIds.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/knight/LineupPickRules.h"
#include "app/ui/knight/LineupScreenParts.h"
#include "app/ui/knight/StrengthenMasterData.h"
#include "app/ui/xinfaSystem/XinfaSystem.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <array>

HG_REGISTER_WINDOW(KnightUI);
HG_REGISTER_GUIDE_TARGET(KnightUI, eUI::UI_Knight, "getAddBtn",
                         [](KnightUI& screen, const GuideTargetArgs& args) {
                             return screen.getAddBtn(static_cast<int>(args.integer(0, 1)));
                         });
HG_REGISTER_GUIDE_TARGET(KnightUI, eUI::UI_Knight, "getEquipBtn",
                         [](KnightUI& screen, const GuideTargetArgs& args) {
                             return screen.getEquipBtn(
                                 static_cast<int>(args.integer(0, FormationPosType::weapon)));
                         });
HG_REGISTER_GUIDE_TARGET(KnightUI, eUI::UI_Knight, "getDressBtn",
                         [](KnightUI& screen, const GuideTargetArgs&) { return screen.getDressBtn(); });

namespace KnightScreen {

// A function-local static, built at first use, that outlives each window; the pool registration at
// the end of this file puts it back to its defaults.
Remembered& remembered() {
    static Remembered state;
    return state;
}

// Positions below 1 become 1, so a request for 0 selects the main hero's page. There is no upper
// limit here, which is why scrolling checks the page count itself.
void setSelectPos(int position, bool playEntrance) {
    remembered().position = std::max(position, 1);
    remembered().entrance = playEntrance;
}

void onModuleLoad() {
    // The handler and the owner address are static because the registration belongs to no window:
    // a position can be set before the screen is opened.
    static const int owner = 0;
    static const EventHandler handler(
        [](const evt::KNIGHT_SET_SELECTPOS& request) { setSelectPos(request.position, request.select); });
    EventManager::registEvent(handler, &owner);
}

}  // namespace KnightScreen

namespace {

using knight::playerLevel;
using KnightScreen::lockOpen;

constexpr float kWideSlotScale = 0.9f;
constexpr float kWideSlotAreaScale = 1.1f;
constexpr float kWideButtonScale = 0.8f;
constexpr float kWidePageGrowth = 1.1f;
constexpr float kPageDropRise = 80;
constexpr double kPageDropDelay = 0.6;
constexpr double kPageDropSeconds = 0.1;
constexpr float kStripLeft = 175;
constexpr float kStripRight = 402;
constexpr float kStripRightTarget = 375;
constexpr double kStripSeconds = 0.1;

// The level_limit rows that open battle positions 2 to 6.
std::int64_t lineupPositionFunction(int position) {
    static constexpr std::array<std::int64_t, 5> kRows{gamedata::FUNC_LINEUP_POS2, gamedata::FUNC_LINEUP_POS3,
                                                       gamedata::FUNC_LINEUP_POS4, gamedata::FUNC_LINEUP_POS5,
                                                       gamedata::FUNC_LINEUP_POS6};
    // The clamp keeps the index inside the table: position 2 reads entry 0, position 6 reads entry
    // 4, and a position outside that range takes the nearest end.
    return kRows[static_cast<std::size_t>(std::clamp(position, 2, 6) - 2)];
}
constexpr int kBoxWeaponLastLevel = 25;
constexpr const char* kAppearEffect = "effect_wjappear";
constexpr const char* kAppearFile = "uieffect/effect_wjappear/effect_wjappear.ExportJson";
constexpr const char* kTaskEffectFile = "uieffect/eff_ui_function_renwu_1/eff_ui_function_renwu_1.ExportJson";

// The model picture of a hero on its page: the outfit for the main hero wearing one, else the
// breakthrough model, the gold model for a promoted hero.
std::int64_t modelOf(const bag::HeroRecord& hero) {
    // The outfit is tried first and for the main hero alone; when the worn dress gives no face
    // model, the hero's own models below decide.
    if (isMainPlayer(hero.data.uuid)) {
        if (const auto outfit = GlobalFun::getFashionFaceMode(getCurDressID())) {
            return outfit->model;
        }
    }
    // A promoted hero whose row has no gold model (0) falls through to the breakthrough model.
    if (hero.data.jinjiang == 1 && hero.row->goldmodelID != 0) {
        return hero.row->goldmodelID;
    }
    return GlobalFun::getTuPoFaceModel(hero.data.defineid, hero.data.tplevel, hero.data.fslevel).model;
}

// When no picture name comes back, the path is built from the id: model 1203 loads
// icon/knight/model_1203.png.
void showModel(engine::ui::ImageView* image, std::int64_t model) {
    const std::string picture = GlobalFun::getKnightPictureByModelID(model);
    image->loadTexture(picture.empty() ? "icon/knight/model_" + std::to_string(model) + ".png" : picture);
}

}  // namespace

// These values are the baseline for later changes: onShowProcedure rebuilds the strip when the
// unlock total rises above unlockTotal_, and updateLogic passes domainLevel_ on as the old level.
void KnightUI::init(const UIArgs& args) {
    GameUI::init(args);
    fate_ = calcAllPartnerYuanFen();
    unlockTotal_ = LineupPick::unlockTotal(playerLevel());
    domainLevel_ = getLingYuLevel();
    selected_ = KnightScreen::remembered().position;
}

// The order matters: widgets are bound before w_ is used, the heads and the page template exist
// before showToolbar places and clones them, and rest positions are recorded before an entrance
// moves a node.
void KnightUI::build() {
    registEvent(EVT::UPDATE_MAIN_HERO_MODEL, EventHandler([this](const EventArgs&) { onMainHeroModel(); }),
                this);
    registEvent(EVT::KNIGHT_UI_UPDATE, EventHandler([this](const EventArgs&) { onShowProcedure(); }), this);
    // Once the domain window reports its close, the next show no longer brings it back.
    registEvent(EVT::REPORT_LINGYU_LAYER_CLOSE,
                EventHandler([this](const EventArgs&) { domainOpen_ = false; }), this);
    registEvent(EVT::UPDATE_LINGYU_LAYER, EventHandler([this](const EventArgs&) { updateYuanJunLevel(); }),
                this);
    // The heart-method reply for this screen: its record goes on to the heart-method window with the
    // position.
    registEvent([this](const evt::XinFa_MAIN_KNIGHT& reply) {
        showUI(eUI::UI_XINFA_MAINUI, xinfa::DetailArgs{.record = reply.record, .position = selected_});
    });
    registEvent([this](const evt::on_box_battle_on& change) { onBoxBattleOn(change); });
    registEvent(EVT::UPDATE_FOODBUFF, EventHandler([this](const EventArgs&) { refreshBuffIcon(); }), this);
    registEvent([this](const evt::NIGHTFAIR_BUFFTIME& tick) { foodBuffCountDown(tick.index); }, this);
    registEvent([this](const evt::FORMATION_ONE_CHANGED& change) {
        updateLogic(change.position, change.slot, change.uuid);
    });

    WidgetBinder binder = bindLayout(kLayout);
    bindWidgets(binder);
    w_->pages->setCustomScrollThreshold(kTurnThreshold);
    w_->pages->addEventListener(
        [this](engine::ui::PageView*, engine::ui::PageViewEventType) { onPageTurn(); });
    w_->appear->setVisible(false);
    bindHeads(binder);
    {
        WidgetBinder page = bindLayout(kPageLayout);
        // The shared pointer keeps the laid-out panel alive while it is cloned and then taken off
        // the window.
        engine::Node::Ptr root = page.need<engine::Node>("//Panel_Root")->sharedPtr();
        pageTemplate_ = root->clone();
        // Only the template's copies become pages.
        removeCCNode(root);
    }
    bindPanel(binder);
    binder.onClick("//Button_buzhen", [this] { showUI(eUI::UI_BuZhen); });
    binder.onClick("//Button_left", [this] { w_->heads->jumpToLeft(); });
    binder.onClick("//Button_right", [this] { w_->heads->jumpToRight(); });

    // Each attribute has two value texts, one on the hero panel and one on the hidden-weapon
    // panel, told apart by the suffix: atk and atk_bw. teardown removes them all by the window id.
    for (const char* key : {"atk", "def", "maxhp", "mdef"}) {
        AttrTips::regWidget(eUI::UI_Knight, key, w_->attributes.at(key));
        AttrTips::regWidget(eUI::UI_Knight, std::string(key) + "_bw", w_->boxValues.at(key));
    }
    AttrTips::regWidget(eUI::UI_Knight, "base_right", w_->right);
    AttrTips::regWidget(eUI::UI_Knight, "base_anqiright", w_->boxFlyIns[1]);

    if (GlobalFun::isWideScene()) {
        w_->slotPanel->setScale(kWideSlotScale);
        w_->slotArea->setScale(kWideSlotAreaScale);
        const engine::Size size = w_->pages->getContentSize();
        // The width alone grows, from 600 to 660 for example, and it does so before showToolbar
        // inserts the first page.
        w_->pages->setContentSize({size.width * kWidePageGrowth, size.height});
        w_->awake->setScale(kWideButtonScale);
        for (const int slot : {FormationPosType::wing, FormationPosType::soulwp}) {
            slotWidgets(slot).button->setScale(kWideButtonScale);
        }
        w_->bless->setScale(kWideButtonScale);
    }
    // Entrances put these nodes back to the recorded place before they start. A position read in
    // the middle of a movement would become the new rest place, and the panels would drift.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             w_->slotPanel, w_->baseInfo, w_->left, w_->right, w_->fatePanel, w_->strip, w_->pages,
             w_->master, w_->dress, w_->change, w_->mainHead.root.get()}) {
        keepRest(*node);
    }
    for (const auto& [slot, widgets] : slots_) {
        keepRest(*widgets.button);
    }
    for (engine::Node* node : w_->boxFlyIns) {
        keepRest(*node);
    }
    keepRest(*w_->boxChange);
    w_->boxInfo->setVisible(false);

    showToolbar();
    // Without animation changeShowOne leaves the strip where it is, so the head is brought into
    // view by the separate call below.
    changeShowOne(selected_, false);
    moveFoucsToView(selected_);
}

void KnightUI::bindHeads(WidgetBinder& binder) {
    UIExtends::onTouch(w_->mainHead.touch, [this](const UIExtends::TouchEvent& event) {
        if (event.name != "ended") {
            return;
        }
        if (selected_ != 1) {
            closeAttrTips();
        }
        // changeShowOne stores selected_ before the scroll starts, so the page turn that follows
        // finds its number already selected and does not draw the page a second time.
        markHead(1);
        changeShowOne(1, true);
        scrollToPage(0);
    });
    const std::array<std::pair<int, const char*>, 7> names{
        {{2, "//Panel_head2"},
         {3, "//Panel_head3"},
         {4, "//Panel_head4"},
         {5, "//Panel_head5"},
         {6, "//Panel_head6"},
         {LineupPick::kReinforcementHead, "//Panel_headYuanJun"},
         {LineupPick::kHiddenWeaponHead, "//Panel_headBox"}}};
    for (const auto& [index, name] : names) {
        heads_.emplace(index, bindHead(binder.ref<engine::Node>(name), name));
    }
    // The templates live with the window; the strip build puts back the ones it needs.
    w_->heads->removeAllItems();
    UIExtends::onTouch(heads_.at(LineupPick::kReinforcementHead).touch,
                       [this](const UIExtends::TouchEvent& event) {
                           if (event.name == "ended") {
                               onYuanJunHead();
                           }
                       });
    UIExtends::onTouch(heads_.at(LineupPick::kHiddenWeaponHead).touch,
                       [this](const UIExtends::TouchEvent& event) {
                           if (event.name == "ended") {
                               onBoxHead();
                           }
                       });
    // A tap has three outcomes: a filled position shows its page, a locked one tells what opens
    // it, and an empty open one leads to the hero picker.
    for (int position = 2; position <= FormationTable::kBattlePositions; ++position) {
        UIExtends::onTouch(heads_.at(position).touch, [this, position](const UIExtends::TouchEvent& event) {
            if (event.name != "ended") {
                return;
            }
            if (getPosIsHave(position)) {
                // A tap on the head already selected leaves the attribute tips alone.
                if (position != selected_) {
                    closeAttrTips();
                }
                markHead(position);
                changeShowOne(position, true);
                scrollToPage(position - 1);
                return;
            }
            if (!lockOpen(position)) {
                // A locked head only says what opens it.
                GlobalFun::funcIsOpen(lineupPositionFunction(position), true);
                return;
            }
            // The picker opens for the position named here, which need not be the head that was
            // tapped; 0 ends the tap without a window.
            const int next = getNextNeedUpPos();
            if (next == 0) {
                return;
            }
            showUI(eUI::UI_KnightSelectPartner,
                   KnightSelectPartnerUI::Args{.position = next, .operate = "up"});
            scrollToPage(next - 1);
            // Reached on the picker path alone, so a tap on a filled or locked head does not end
            // the guide touch here.
            guide::touchEnd(eUI::UI_Knight);
        });
    }
}

// The head shares ownership of its root node, because the strip drops its items in bindHeads and
// in each showToolbar and later gets the same nodes back.
KnightUI::Head KnightUI::bindHead(engine::Node& root, const std::string& name) {
    WidgetBinder parts = binderFor(root, std::string(kLayout) + " " + name);
    Head head{
        .root = root.sharedPtr(),
        .background = parts.ref<engine::ui::ImageView>("//Image_bg"),
        .icon = parts.ref<engine::ui::ImageView>("//Image_icon"),
        .touch = parts.ref<engine::ui::ImageView>("//Image_touch"),
        .add = parts.ref<engine::ui::ImageView>("//Image_add"),
        .lock = parts.ref<engine::ui::ImageView>("//Image_lock"),
        .lockText = parts.ref<engine::ui::Text>("//Text_lock"),
        .level = parts.ref<engine::ui::Text>("//Text_level"),
        .select = parts.ref<engine::ui::ImageView>("//Image_select"),
        .dot = parts.ref<engine::ui::ImageView>("//Image_dot"),
    };
    head.dot->setVisible(false);
    return head;
}

// Runs at build and again from onShowProcedure, so it has to be repeatable: the strip is emptied
// and refilled, while ensureBattlePage keeps the pages that already exist.
void KnightUI::showToolbar() {
    // Refreshed before the heads are drawn; without a main hero the player's level stands in.
    KnightScreen::remembered().lockLevel = [] {
        const bag::HeroPtr main = getMainPartner();
        return main ? static_cast<std::int64_t>(main->data.level) : playerLevel();
    }();
    w_->heads->removeAllItems();
    const bool boxOpen = playerLevel() >= LineupPick::hiddenWeaponBattleLevel();
    const LineupPick::StripLayout layout = LineupPick::stripLayout(unlockTotal_, boxOpen);
    stripHeads_ = layout.heads;
    for (const int head : layout.heads) {
        w_->heads->pushBackCustomItem(heads_.at(head).root);
    }
    for (int position = 1; position <= std::min(unlockTotal_, FormationTable::kBattlePositions); ++position) {
        drawHead(position);
        // Heads run one further than pages: with unlockTotal_ 4, heads 1 to 4 are drawn but
        // positions 1 to 3 get a page. With 7, all six battle positions have both.
        if (position < unlockTotal_) {
            ensureBattlePage(position);
        }
    }
    if (boxOpen) {
        addBoxWeaponPage();
    }
    // The flag makes this a one-time setup, done when unlockTotal_ first reaches 7. Repeating it
    // at each rebuild would also wipe the select mark of a reinforcement head in use.
    if (unlockTotal_ > FormationTable::kBattlePositions && !partnerHeadEnabled_) {
        partnerHeadEnabled_ = true;
        Head& head = heads_.at(LineupPick::kReinforcementHead);
        head.root->setVisible(true);
        head.touch->setTouchEnabled(true);
        head.lockText->setVisible(false);
        head.select->setVisible(false);
        head.add->setVisible(false);
        head.lock->setVisible(false);
        head.level->setVisible(false);
    }
    w_->heads->refreshView();
}

// Position 1 has its own widgets outside the strip; the others must be bound already, since at()
// throws for a missing key.
void KnightUI::drawHead(int position) {
    Head& head = position == 1 ? w_->mainHead : heads_.at(position);
    const bag::HeroPtr hero = getOnePartner(position);
    if (!hero) {
        // An empty position shows either the add mark or the lock with its level, depending on
        // whether it is open. The level text is written just for the locked case.
        const bool open = lockOpen(position);
        head.add->setVisible(open);
        head.icon->setVisible(false);
        head.select->setVisible(false);
        head.lock->setVisible(!open);
        head.lockText->setVisible(!open);
        head.level->setVisible(!open);
        if (!open) {
            // The table is indexed by the position itself, not by position - 1.
            head.level->setString(std::to_string(FormationLockLevel[static_cast<std::size_t>(position)]));
        }
        return;
    }
    head.add->setVisible(false);
    head.lock->setVisible(false);
    head.lockText->setVisible(false);
    head.level->setVisible(false);
    head.icon->setVisible(true);
    // Promotion (jinjiang 1) does two things: it swaps in the gold face where the row has one, and
    // it raises the quality by one, so a look of colour 5 gets the background of 6.
    const bool promoted = hero->data.jinjiang == 1;
    const GlobalFun::ShowInfo look =
        GlobalFun::getPartnerIconName(hero->data.defineid, hero->data.fslevel, hero->data.tplevel);
    if (promoted && hero->row->goldfaceID != 0) {
        head.icon->loadTexture("icon/knight/" + std::to_string(hero->row->goldfaceID) + ".png");
    } else {
        head.icon->loadTexture(look.icon);
    }
    // The frame of the main hero takes its colour from bag::colorOf, while the background below
    // goes by the look for every position.
    const std::int64_t colour = position == 1 ? bag::colorOf(*hero) : look.color + (promoted ? 1 : 0);
    head.background->loadTexture(LineupParts::qualityBackground(look.color + (promoted ? 1 : 0)));
    head.touch->loadTexture(LineupParts::heroFrame(colour));
}

void KnightUI::markHead(int page) {
    w_->mainHead.select->setVisible(page == 1);
    for (std::size_t i = 0; i < stripHeads_.size(); ++i) {
        // Entry i of the strip belongs to page i + 2, because page 1 is the main head: page 4
        // marks entry 2. Marks follow the place in the strip and not the head number, so they fit
        // whatever order stripLayout gives.
        heads_.at(stripHeads_[i]).select->setVisible(static_cast<int>(i) == page - 2);
    }
}

void KnightUI::moveFoucsToView(int page) {
    // The main head stands outside the list, so page 2 is item 0; page 1 and pages past the last
    // item have nothing to bring into view.
    if (page <= 1 || page - 2 >= static_cast<int>(w_->heads->getItemCount())) {
        return;
    }
    engine::Node* item = w_->heads->getItem(static_cast<std::size_t>(page - 2));
    // World x of the head's left edge, taking its position as the centre.
    const float x =
        item->getParent()->convertToWorldSpace(item->getPosition()).x - item->getContentSize().width / 2;
    float shift = 0;
    // The shift is what the head lacks to its target: x 100 moves the strip right by 75, x 500
    // moves it left by 125. Since the right target (375) lies inside the right limit (402), a head
    // moved there is not moved again by the next call.
    if (x < kStripLeft) {
        shift = kStripLeft - x;
    } else if (x > kStripRight) {
        shift = kStripRightTarget - x;
    } else {
        return;
    }
    engine::Node* inner = w_->heads->getInnerContainer();
    // A movement still running is stopped first, because two MoveBy actions at once would add up
    // and carry the head past its target.
    inner->stopAllActions();
    inner->runAction(engine::MoveBy::create(kStripSeconds, {shift, 0}));
}

// Takes a page number from 1. It also uses up dragging_ and entering_, so whoever needs their
// effect has to set them before the call.
void KnightUI::changeShowOne(int page, bool animate) {
    markHead(page);
    // A drag hid the panels, so they fly in again on the new page. During a show or a lineup
    // change entering_ is set and this replay is skipped.
    if (dragging_ && !entering_) {
        if (getPosIsHave(page) && page != LineupPick::kReinforcementHead) {
            playSlotFlyIn();
        } else if (boxWeaponInBattle() && onBoxPage()) {
            playBoxFlyIn();
        }
    }
    dragging_ = false;
    if (page <= FormationTable::kBattlePositions) {
        showone(page);
    }
    // Not an else of the test above: with few battle positions open, the hidden-weapon page can
    // have a number of 6 or less. It is therefore recognised by its place in the page view.
    if (boxPage_ && page - 1 == boxPageIndex()) {
        updateBoxWeaponUI();
    }
    selected_ = page;
    // battlePages_ is indexed by the position itself, and its entry is tested because a position
    // can be there without a page.
    if (page <= FormationTable::kBattlePositions && getPosIsHave(page) &&
        battlePages_[static_cast<std::size_t>(page)]) {
        GlobalFun::breatheAni(battlePages_[static_cast<std::size_t>(page)]->hero, 1.0f);
    }
    if (page > 1 && page <= LineupPick::kReinforcementHead && animate) {
        // moveFoucsToView reads world positions, which an entrance still under way may shift, so
        // the scroll waits in that case.
        if (entering_) {
            runAction(
                engine::Sequence::create(engine::DelayTime::create(kEnteringScrollDelay),
                                         engine::CallFunc::create([this, page] { moveFoucsToView(page); })));
        } else {
            moveFoucsToView(page);
        }
    }
    // Cleared last, since the fly-in test and the scroll delay above both read it.
    entering_ = false;
}

// An index without a page is a normal case: with unlockTotal_ 4 and no further pages, position 4
// has a head but index 3 does not exist, and the view stays where it is.
void KnightUI::scrollToPage(long index) {
    if (index < 0 || index >= static_cast<long>(w_->pages->getPageCount())) {
        return;
    }
    w_->pages->scrollToPage(index);
}

void KnightUI::onPageTurn() {
    turnedTo(w_->pages->getCurrentPageIndex());
}

// Called for page turns and, when the wanted page is already shown, directly by onShowProcedure.
// currentPage_ is set before anything else because onBoxPage compares against it; an index without
// a page leaves it null and ends here.
void KnightUI::turnedTo(long index) {
    engine::Node* page = index >= 0 ? w_->pages->getPage(static_cast<std::size_t>(index)) : nullptr;
    currentPage_ = page;
    if (page == nullptr) {
        return;
    }
    const int number = static_cast<int>(index) + 1;
    // Keeps the page for the next show and withdraws an entrance request that is still waiting.
    KnightScreen::setSelectPos(number, false);
    const std::int64_t level = playerLevel();
    const bool lastPage = number == static_cast<int>(w_->pages->getPageCount());
    // From the hidden-weapon level up to level 25 the last page counts as the hidden-weapon page
    // whatever its number. With three battle pages it is page 4, which the test against the battle
    // positions would miss.
    const bool boxLast =
        level >= LineupPick::hiddenWeaponBattleLevel() && level <= kBoxWeaponLastLevel && lastPage;
    if (number > FormationTable::kBattlePositions || boxLast) {
        setHeroPanelsVisible(false);
        w_->boxInfo->setVisible(onBoxPage());
        if (onBoxPage()) {
            w_->titleIcon->setVisible(false);
        }
        refreshDomainButton();
    } else {
        setHeroPanelsVisible(true);
        w_->awake->setVisible(getPosAwakeIsOpen(selected_));
        w_->boxInfo->setVisible(false);
    }
    // The shadow was hidden together with the hero panels above; a hidden weapon in battle needs
    // it back.
    if (boxWeaponInBattle() && onBoxPage()) {
        w_->shadow->setVisible(true);
    }
    // Equal numbers mean that a head tap has already drawn this page. entering_ forces the redraw
    // when a show returns to the same page.
    if (number != selected_ || entering_) {
        closeAttrTips();
        changeShowOne(number, true);
    }
    // The reinforcement layer is created when its page is first reached. The zero delay moves that
    // work out of the page view's turn event into a later action step.
    if (number == LineupPick::kReinforcementHead && !partnerPage_) {
        runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] {
                                               // Tested again because a second turn can queue this
                                               // callback before the first one has run.
                                               if (!partnerPage_) {
                                                   createYuanJunLayer();
                                               }
                                           })));
    }
}

void KnightUI::setHeroPanelsVisible(bool visible) {
    w_->slotPanel->setVisible(visible);
    w_->baseInfo->setVisible(visible);
    // The awake button needs an open position as well, so it can stay hidden while the other
    // panels are shown.
    w_->awake->setVisible(visible && getPosAwakeIsOpen(selected_));
    w_->shadow->setVisible(visible);
}

bool KnightUI::heroPanelsShown() const {
    return w_->slotPanel->isVisible() && w_->baseInfo->isVisible();
}

void KnightUI::closeAttrTips() {
    EventManager::sendEvent(evt::CLOSE_ATTR_TIPS_UI{eUI::UI_Knight});
}

// Builds the page at the first call and just redraws it afterwards, so callers may repeat it.
void KnightUI::ensureBattlePage(int position) {
    std::optional<BattlePage>& page = battlePages_[static_cast<std::size_t>(position)];
    if (!page) {
        engine::Node::Ptr root = pageTemplate_->clone();
        root->setName(kHeroTag);
        WidgetBinder parts = binderFor(*root, std::string(kPageLayout) + " page");
        page = BattlePage{
            .root = root,
            .hero = parts.ref<engine::ui::ImageView>("//ImageView_hero"),
            .effect = parts.ref<engine::Node>("//Panel_effect"),
        };
        // A root that is not a widget gives null here, and the page is then shown without touch
        // handling.
        if (auto* touch = dynamic_cast<engine::ui::Widget*>(root.get())) {
            UIExtends::onTouch(
                touch,
                [this, position](const UIExtends::TouchEvent& event) {
                    onBattlePageTouch(position, event.name);
                },
                true);
        }
        // Inserting by position keeps the battle pages in front: when position 4 opens later, its
        // page goes to index 3 and pushes a hidden-weapon page standing there back by one.
        w_->pages->insertPage(root, static_cast<std::size_t>(position - 1));
    }
    drawBattlePage(position);
}

// A position without a page is skipped, so updateHeroIcon can run through all six. An empty
// position keeps its page and just hides the picture.
void KnightUI::drawBattlePage(int position) {
    const std::optional<BattlePage>& page = battlePages_[static_cast<std::size_t>(position)];
    if (!page) {
        return;
    }
    const bag::HeroPtr hero = getOnePartner(position);
    page->hero->setVisible(hero != nullptr);
    if (hero) {
        showModel(page->hero, modelOf(*hero));
        page->hero->setScale(1.0f);
        GlobalFun::breatheAni(page->hero, 1.0f);
    }
}

void KnightUI::onBattlePageTouch(int position, const std::string& phase) {
    if (phase == "moved") {
        // On the first page a drag counts once the inner container has moved left of 0; pulling
        // right at the edge turns no page and leaves the panels visible.
        const bool moved = position != 1 || w_->pages->getInnerContainer()->getPosition().x < 0;
        if (moved) {
            setHeroPanelsVisible(false);
            // Tells the end of the touch that this was no tap, and changeShowOne that the panels
            // have to fly in.
            dragging_ = true;
        }
        return;
    }
    if (phase != "ended") {
        return;
    }
    const bag::HeroPtr hero = getOnePartner(position);
    // The drag is forgotten for an empty position, so a page turn that follows plays no fly-in,
    // and no hero window opens.
    if (!hero) {
        dragging_ = false;
        return;
    }
    // After a drag the panels come back but no window opens; dragging_ stays set until
    // changeShowOne uses it.
    setHeroPanelsVisible(true);
    if (!dragging_) {
        showUI(eUI::UI_KnightInfo,
               KnightInfoUI::Args{.guid = hero->data.uuid, .isShowDown = true, .pagePos = selected_});
    }
}

// Redraws heads and pages in place, without rebuilding the strip. Heads beyond unlockTotal_ are
// left out, and drawBattlePage skips missing pages itself.
void KnightUI::updateHeroIcon() {
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        if (position <= std::min(unlockTotal_, FormationTable::kBattlePositions)) {
            drawHead(position);
        }
        drawBattlePage(position);
    }
}

void KnightUI::onMainHeroModel() {
    const bag::HeroPtr main = getMainPartner();
    if (!main) {
        return;
    }
    // Asked with the hero's id alone and not through modelOf, so neither the outfit nor the gold
    // model comes into this picture.
    const GlobalFun::FaceModel base = GlobalFun::getTuPoFaceModel(main->data.defineid);
    w_->mainHead.icon->loadTexture("icon/knight/" + std::to_string(base.face) + ".png");
    w_->mainHead.touch->loadTexture(LineupParts::heroFrame(bag::colorOf(*main)));
    if (const std::optional<BattlePage>& page = battlePages_[1]) {
        showModel(page->hero, base.model);
        GlobalFun::breatheAni(page->hero, 1.0f);
    }
}

void KnightUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    onShowProcedure();
}

// Runs at each show and also on KNIGHT_UI_UPDATE, so it has to work on a window that is already
// open.
void KnightUI::onShowProcedure() {
    KnightScreen::Remembered& state = KnightScreen::remembered();
    state.lockLevel = playerLevel();
    const int total = LineupPick::unlockTotal(playerLevel());
    const bool boxDue = playerLevel() >= LineupPick::hiddenWeaponBattleLevel() && !boxPage_;
    // A rebuild is due when more positions have opened, when the hidden-weapon level is reached
    // without its page, or whenever a reinforcement page exists.
    if (total > unlockTotal_ || boxDue || partnerPage_) {
        // The larger value is kept, so the strip does not shrink while the window lives.
        unlockTotal_ = std::max(total, unlockTotal_);
        showToolbar();
        if (unlockTotal_ > FormationTable::kBattlePositions && partnerPage_) {
            showYuanJunLayer();
        }
    }
    // The remembered position replaces the one last shown, because KNIGHT_SET_SELECTPOS may have
    // changed it since.
    selected_ = state.position;
    updateHeroIcon();
    // With this set, turnedTo redraws the page even if its number equals selected_.
    entering_ = true;
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    ItemTempMgr::get().sycnFormation(runtime);
    // While a lineup change is being applied, the refresh and the scroll are left out; updateLogic
    // shows the changed position and clears the flag at its end.
    if (!FormationTable::get().getIsUpdating()) {
        runtime.getruntime();
        // Copied for the callback, because a page turn during the delay would overwrite
        // state.position.
        const long target = state.position - 1;
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kShowScrollDelay), engine::CallFunc::create([this, target] {
                // The range is checked when the callback runs, as the remembered position may have
                // no page.
                if (target < 0 || target >= static_cast<long>(w_->pages->getPageCount())) {
                    return;
                }
                // Scrolling to the page already shown raises no turn: redraw here instead.
                if (target == w_->pages->getCurrentPageIndex()) {
                    turnedTo(target);
                } else {
                    w_->pages->scrollToPage(target);
                }
            })));
    }
    // A one-time request: it is cleared before the entrance plays, so the next show stays still
    // unless setSelectPos asks again.
    if (state.entrance) {
        state.entrance = false;
        playEntrance();
    }
    // The domain window comes back when the show returns to the reinforcement page, wherever that page
    // stands (behind the hidden-weapon page it is the eighth, not the seventh).
    if (domainOpen_ && partnerPage_ && state.position - 1 == partnerPageIndex()) {
        showUI(eUI::UI_KnightLingYu);
    }
    refreshBuffIcon();
}

void KnightUI::onHide() {
    closeAttrTips();
    // playPageDrop keeps the pages hidden until its delay has passed; a hide in between must not
    // leave them that way.
    w_->pages->setVisible(true);
}

void KnightUI::teardown() {
    closeAttrTips();
    AttrTips::removeWigetByUiType(eUI::UI_Knight);
    // The template has no parent node, so this pointer is what keeps it alive.
    pageTemplate_.reset();
    if (boxPage_ && !boxPage_->figureFile.empty()) {
        GlobalFun::removeArmatureData(boxPage_->figureFile);
    }
    GlobalFun::removeArmatureData(kAppearFile);
    GlobalFun::removeArmatureData(kTaskEffectFile);
}

// Draws one lineup change. entering_ is set first so that changeShowOne skips the drag fly-in and
// delays the strip movement; the uuid is not used, since heroes are read again by position.
void KnightUI::updateLogic(int position, int slot, const std::string&) {
    entering_ = true;
    StrengthenMasterData::get().changeUpdate(position);
    // A new hero needs a new head and page picture and the drop animation. A change in another
    // slot leaves them as they are and goes on to changeShowOne.
    if (slot == FormationPosType::partner && position <= FormationTable::kBattlePositions) {
        if (position <= std::min(unlockTotal_, FormationTable::kBattlePositions)) {
            drawHead(position);
        }
        drawBattlePage(position);
        playPageDrop(true);
    }
    // Worked out again for the whole lineup, before the reinforcement layer and the page are drawn
    // below.
    fate_ = calcAllPartnerYuanFen();
    if (unlockTotal_ > FormationTable::kBattlePositions && partnerPage_) {
        showYuanJunLayer();
        // The layer counts its own positions from 1: lineup position 8 is sent as 2. A battle
        // position gives 0 or less, such as -3 for position 3.
        EventManager::sendEvent(evt::UPDATE_LINGYU_LAYER{position - FormationTable::kBattlePositions});
    }
    if (position > FormationTable::kBattlePositions) {
        moveFoucsToView(LineupPick::kReinforcementHead);
        const std::int64_t level = getLingYuLevel();
        // The old level goes out before domainLevel_ takes the new one; the other way round, both
        // would be equal and a rise could not be seen.
        ItemTempMgr::get().setTempData(KnightLingYuTemp{domainLevel_, level, domainOpen_});
        domainLevel_ = level;
    } else {
        // Clears domain levels left by an earlier reinforcement change, so they are not taken for
        // part of this one.
        ItemTempMgr::get().setTempData(std::monostate{});
        changeShowOne(position, true);
    }
    showUI(eUI::UI_AttrTips, AttrTips::Args{.window = eUI::UI_Knight, .slotOrType = position});
    // Cleared at the very end, because onShowProcedure holds back its refresh and scroll while the
    // flag is set.
    FormationTable::get().setIsUpdating(false);
}

// Goes by head number and not by place in the strip: 1 is the main head, 2 to 8 come from the
// heads bound in bindHeads, even if the strip does not hold them now. Other numbers give null.
engine::ui::Widget* KnightUI::getAddBtn(int index) const {
    if (index == 1) {
        return w_->mainHead.touch;
    }
    if (index >= 2 && index <= 8) {
        return heads_.at(index).touch;
    }
    return nullptr;
}

// Searched anew at each call because battle pages inserted in front move this page back. The
// result is -1 both without a page and for a page not in the view, which matches no page number
// from 1 up.
long KnightUI::boxPageIndex() const {
    if (!boxPage_) {
        return -1;
    }
    const auto& pages = w_->pages->getPages();
    const auto found = std::find(pages.begin(), pages.end(), boxPage_->root);
    return found == pages.end() ? -1 : static_cast<long>(found - pages.begin());
}

// The same search for the reinforcement page, whose place depends on whether the hidden-weapon
// page stands before it.
long KnightUI::partnerPageIndex() const {
    if (!partnerPage_) {
        return -1;
    }
    const auto& pages = w_->pages->getPages();
    const auto found = std::find(pages.begin(), pages.end(), partnerPage_->root);
    return found == pages.end() ? -1 : static_cast<long>(found - pages.begin());
}

// Compares nodes instead of numbers, so it holds wherever the page stands; it is as current as the
// last turnedTo, which sets currentPage_.
bool KnightUI::onBoxPage() const {
    return boxPage_ && currentPage_ != nullptr && currentPage_ == boxPage_->root.get();
}

void KnightUI::keepRest(engine::Node& node) {
    rest_.insert_or_assign(&node, Rest{node, node.getPosition()});
}

// A node that was not passed to keepRest gives the origin, so a node animated from its rest place
// has to be recorded in build first.
engine::Vec2 KnightUI::restOf(const engine::Node* node) const {
    const auto found = rest_.find(node);
    return found == rest_.end() ? engine::Vec2{} : found->second.position;
}

// Puts all recorded nodes back first, so an entrance cut short by a new one leaves no offset
// behind. The strip then starts from its left end.
void KnightUI::playEntrance() {
    for (const auto& [key, rest] : rest_) {
        rest.node->stopAllActions();
        rest.node->setPosition(rest.position);
    }
    w_->heads->jumpToLeft();
    GlobalFun::leftEaseEnterAction(w_->mainHead.root.get(), 0, kMoveSeconds);
    GlobalFun::rightEaseEnterAction(w_->strip, 0, kMoveSeconds);
    playSlotFlyIn();
    playPageDrop(false);
}

void KnightUI::playSlotFlyIn() {
    struct FlyIn {
        WidgetRef<engine::Node> node;
        bool fromLeft;
        double delay;
    };
    // The size goes with the list: a shorter list would leave entries with an unset node for the
    // loop below. Delays step by 0.1 seconds, so the slots of a side arrive one after another.
    const std::array<FlyIn, 15> moves{{
        {slotWidgets(FormationPosType::weapon).button, true, 0},
        {slotWidgets(FormationPosType::gridle).button, true, 0.1},
        {slotWidgets(FormationPosType::atkfabao).button, true, 0.2},
        {slotWidgets(FormationPosType::head).button, false, 0},
        {slotWidgets(FormationPosType::body).button, false, 0.1},
        {slotWidgets(FormationPosType::deffabao).button, false, 0.2},
        {slotWidgets(FormationPosType::soulwp).button, false, 0.2},
        {slotWidgets(FormationPosType::wing).button, false, 0.2},
        {w_->master, true, 0.25},
        {w_->dress, false, 0.25},
        {w_->change, false, 0.25},
        {w_->left, true, 0},
        {w_->baseInfo, true, 0},
        {w_->right, false, 0},
        {w_->fatePanel, false, 0},
    }};
    for (const FlyIn& move : moves) {
        // Each node returns to its rest place before it flies in; one without a recorded place
        // starts from where it stands.
        if (const auto rest = rest_.find(move.node); rest != rest_.end()) {
            move.node->stopAllActions();
            move.node->setPosition(rest->second.position);
        }
        if (move.fromLeft) {
            GlobalFun::leftEaseEnterAction(move.node, move.delay, kMoveSeconds);
        } else {
            GlobalFun::rightEaseEnterAction(move.node, move.delay, kMoveSeconds);
        }
    }
}

void KnightUI::playPageDrop(bool atOnce) {
    // Either test ends it: selected_ is a page number, where values above 6 lie past the battle
    // pages, while the page view's index 6 is already the seventh page.
    if (selected_ > FormationTable::kBattlePositions ||
        w_->pages->getCurrentPageIndex() == FormationTable::kBattlePositions) {
        return;
    }
    engine::Node* pages = w_->pages;
    // Taken from the record and not from the node, which may still be in the middle of an earlier
    // drop. The pages start 80 above this point, stay hidden through the delay and then fall to it
    // in 0.1 seconds.
    const engine::Vec2 rest = restOf(pages);
    pages->stopAllActions();
    pages->setPosition(rest + engine::Vec2{0, kPageDropRise});
    pages->setVisible(false);
    engine::Node* appear = w_->appear;
    pages->runAction(engine::Sequence::create(
        engine::DelayTime::create(atOnce ? 0 : kPageDropDelay), engine::CallFunc::create([pages, appear] {
            pages->setVisible(true);
            appear->setVisible(true);
            // The effect of the previous drop is removed first, so that repeated drops do not pile
            // up; if no effect can be created, the pages drop without one.
            appear->removeAllChildren();
            if (engine::Armature::Ptr effect = GlobalFun::createUiEffect(kAppearEffect)) {
                appear->addChild(effect);
            }
        }),
        engine::MoveTo::create(kPageDropSeconds, rest),
        engine::CallFunc::create([appear] { appear->setVisible(false); })));
}

// The remembered state is static and outlives the window, so it is reset through the pool;
// otherwise the last position and entrance request would carry over.
HG_REGISTER_POOL("KnightScreen", [] { KnightScreen::remembered() = {}; });
