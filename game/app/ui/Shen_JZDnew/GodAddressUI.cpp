/*
 * Runs a two-page tower window: a scrolling list of layers, and the stages of the layer being
 * played. AllSjzdInfo picks the page: with no current layer it shows the list, otherwise it asks
 * for that layer's detail, and the reply reaches LoadStage, which shows the stages. After a fight
 * redefinePage either moves on to the next stage, chaining the box and bonus windows by callbacks,
 * or opens the result window, whose callback requests all layers again. Run state is read from the
 * object behind tower(), while the window keeps the touched layer, the stage index and several
 * one-shot flags that carry a result over to the next page build.
 */
#include "app/ui/Shen_JZDnew/GodAddressUI.h"

#include "app/public/LayerTowerPacket.h"
#include "app/ui/Shen_JZDnew/SjzdBoxUI.h"
#include "app/ui/Shen_JZDnew/SjzdJieSuanUI.h"
#include "app/ui/Shen_JZDnew/SjzdSelectShuxingUI.h"
#include "app/ui/Shen_JZDnew/SjzdSweepUI.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/Shen_JZDnew/ShenJZDnewWindowIds.h"
#include "app/ui/Shen_JZDnew/Shen_JZDMsg.h"
#include "app/ui/Shen_JZDnew/Shen_JZDProtocol.h"
#include "app/ui/Shen_JZDnew/SjzdEvents.h"
#include "app/ui/common/Rankings.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/SjzdSecretArgs.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "config/Config.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WholeNumber.h"

#include <algorithm>
#include <cmath>

HG_REGISTER_WINDOW(GodAddressUI);

namespace {

constexpr std::int64_t kHelpId = 29;
constexpr std::int64_t kSweepFunction = 61;
constexpr std::int64_t kTipNothingToSweep = 110907;
constexpr std::int64_t kTipNoMorePurchases = 110904;
constexpr std::int64_t kTipReviewNoPurchase = 110906;
// Price step for bought attempts: onChallenge charges it times the number of the purchase, so the
// first costs 20 and the third 60.
constexpr std::int64_t kAttemptPrice = 20;
// Below this VIP level a player who has used up the purchases is offered a higher level; from it
// on only a tip is shown.
constexpr std::int64_t kTopVip = 8;
// Caps the highest selectable layer: awardindex 10 would otherwise open layer 11.
constexpr std::uint8_t kMaxLayer = 10;
constexpr float kStageMinScale = 0.3f;
constexpr float kLayerMinScale = 0.01f;
constexpr float kMonsterScale = 0.6f;
constexpr float kBubbleScale = 1.4f;
constexpr double kFlySeconds = 0.3;
constexpr double kAfterFightSeconds = 0.2;
// A run's stars after a fight stand for "right after a fight" in the box window; any value but 0 does.
constexpr int kAfterFightStars = 1;
constexpr const char* kSealEffect = "effect_sjzd_fengyin";
constexpr const char* kBoxEffect = "effect_sjzd_baoxiang";
constexpr const char* kGlowEffect = "effect_arround_icon";
constexpr const char* kTargetEffect = "effect_battle_target";

constexpr const char* kAttemptsLeft = "剩余挑战次数:";
constexpr const char* kAttemptsGone = "挑战次数已用完";
// The "%s" is filled by withValue with the price worked out in onChallenge.
constexpr const char* kBuyAttempt = "免费次数已用完，是否花费%s礼券购买次数？";
constexpr const char* kVipTooLow = "Vashtor，你当前VIP等级不足，是否提高VIP等级";
constexpr const char* kTooManyBoxes = "Vashtor，已超过最大宝箱堆叠数，是否放弃";
constexpr const char* kBoxAgain = "Vashtor，又到了开启宝箱的时刻，是否放弃以前的宝箱?";
constexpr const char* kGiveUpRun = "Vashtor，确定放弃本次挑战机会，重新选择关卡";
constexpr const char* kEveryEnemy = "敌方全灭";

// Indexed by layer minus one; numeral clamps to this range, so growing the table also raises the
// highest layer that can be named.
constexpr std::array<const char*, 15> kNumerals{"一", "二", "三",   "四",   "五",   "六",   "七",  "八",
                                                "九", "十", "十一", "十二", "十三", "十四", "十五"};

// Replaces the first "%s" only; a text without one comes back unchanged.
std::string withValue(std::string text, const std::string& value) {
    const auto at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

using shenJZD::tower;

// Purchases allowed at a VIP level. A missing row, a missing column or a value that is not a
// number counts as 0, so onChallenge then offers no purchase.
std::int64_t unfreeLimit(std::int64_t vipLevel) {
    const gamedata::Json* row = gamedata::loader().getConfigByID("viptimes", vipLevel);
    if (row == nullptr || !row->is_object()) {
        return 0;
    }
    const auto column = row->find("sjzd_unfree_count");
    return column != row->end() && column->is_number() ? column->get<std::int64_t>() : 0;
}

// Scales the widget while it is held and calls released only when the touch ends on it; a
// cancelled touch just restores the scale. The handler keeps the widget as a raw pointer, so it
// must not fire once the widget is gone.
void bindPress(engine::ui::Widget* widget, float pressed, float normal, std::function<void()> released) {
    UIExtends::onTouch(widget, [widget, pressed, normal,
                                released = std::move(released)](const UIExtends::TouchEvent& event) {
        if (event.name == "began") {
            widget->setScale(pressed);
        } else if (event.name == "ended") {
            widget->setScale(normal);
            released();
        } else if (event.name == "cancelled") {
            widget->setScale(normal);
        }
    });
}

// Builds one line per bonus, such as a name followed by "+15%", each ending in a newline. An empty
// list gives an empty string.
std::string bonusLines(const std::vector<pkt::SjzdAttr>& list) {
    std::string lines;
    for (const pkt::SjzdAttr& entry : list) {
        lines += GlobalFun::ProtyName(entry.attrtype) + "+" + std::to_string(entry.var) + "%\n";
    }
    return lines;
}

}  // namespace

// ---- rules ----

std::string GodAddressUI::numeral(std::int64_t layer) {
    // Out-of-range layers are clamped instead of reading past the table: 0 gives "一" and 20 gives
    // "十五".
    const std::int64_t at = std::clamp<std::int64_t>(layer, 1, static_cast<std::int64_t>(kNumerals.size()));
    return kNumerals[static_cast<std::size_t>(at - 1)];
}

// Names the discount picture after the rounded percentage: 0.8 gives "activity/80.png". Rounding
// matters because a product such as 0.29 * 100 lands just under 29 in floating point.
std::string GodAddressUI::getIconZhekou(double ratio) {
    const double percent = ratio * 100;
    if (percent < 100) {
        return "activity/" + std::to_string(engine::roundWhole(percent)) + ".png";
    }
    return "activity/75.png";
}

// The four numbers beside the progress bar: the first stage, then one third, two thirds and all of
// the stages, rounded down. 15 stages give 1, 5, 10, 15 and 10 stages give 1, 3, 6, 10. The tiny
// addition keeps the last from dropping to one stage less when three thirds come out just below a
// whole number.
std::array<int, 4> GodAddressUI::ticks(int stages) {
    const double step = static_cast<double>(stages) / 3;
    return {1, engine::floorWhole<int>(step), engine::floorWhole<int>(2 * step),
            engine::floorWhole<int>(3 * step + 1e-9)};
}

// Counts the unbroken run of three-star stages from the start, so stars of 3, 3, 2, 3 give 2. The
// result is a stage number only as long as the entries are in stage order.
int GodAddressUI::sweepTarget(const std::vector<pkt::SjzdLevelInfo>& everinfo) {
    int target = 0;
    for (const pkt::SjzdLevelInfo& entry : everinfo) {
        if (entry.star < 3) {
            break;
        }
        ++target;
    }
    return target;
}

// Chooses how far the layer list may be pulled past its end, by the number of layers beyond the
// open one. With 10 layers, awardindex 9 leaves none and gives 200, awardindex 8 leaves one and
// gives 600, and awardindex 5 gives the default.
float GodAddressUI::mainPageBounce(std::size_t layers, std::uint8_t awardindex) {
    const long long left = static_cast<long long>(layers) - (static_cast<long long>(awardindex) + 1);
    if (left == 0) {
        return 200;
    }
    return left == 1 ? 600 : VerticalLayout::kScrollBounce;
}

// ---- the window ----

void GodAddressUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The all-layer event and the one-layer event drive the pages: the first shows the list or
    // requests a layer's detail, the second shows the stages. The others only adjust what is
    // already on screen.
    registEvent(EventHandler([this](const evt::SJZD_GETALLINFO& e) { AllSjzdInfo(e.reply); }), this);
    registEvent(EventHandler([this](const evt::SJZD_BUYSJZDCS& e) { BuySJZDNum(e.reply); }), this);
    registEvent(EventHandler([this](const evt::SJZD_GETONEBYONE& e) { LoadStage(e.reply); }), this);
    registEvent(EventHandler([this](const evt::SJZD_BOXEVENT& e) { boxStateUpdata(e.reply); }), this);
    registEvent(EVT::SJZD_FIGHTENDOVER, EventHandler([this](const EventArgs&) { FightendOver(); }), this);
    registEvent(EventHandler([this](const evt::UI_CLOSE& e) { onUiClosed(e.window); }), this);
}

// Binds the widgets and hides both pages; isPage later shows the parts of one of them. The layer,
// stage and bubble panels and the three pictures hidden below serve only as sources for clones,
// which get their own visibility.
void GodAddressUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick("//Button_back", [this] { close(); });
    widgets_ = Widgets{
        .shop = binder.onClickRef<engine::ui::Button>(
            "//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::chuangguan)); }),
        .shopRed = binder.ref<engine::Node>("//Image_shopRed"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .mainTitle = binder.ref<engine::Node>("//Panel_mainTitle"),
        .maxLayer = binder.ref<engine::ui::Text>("//Text_maxLayer"),
        .maxStar = binder.ref<engine::ui::Text>("//Text_maxStar"),
        .renown = binder.ref<engine::Node>("//Panel_renown"),
        .renownText = binder.ref<engine::ui::Text>("//Text_renown"),
        .secret = binder.ref<engine::ui::Layout>("//Panel_secret"),
        .secretBg = binder.ref<engine::ui::ImageView>("//Image_secretBg"),
        .secretIcon = binder.ref<engine::ui::ImageView>("//Image_secretIcon"),
        .secretFrame = binder.ref<engine::ui::ImageView>("//Image_secretFrame"),
        .secretZhekou = binder.ref<engine::ui::ImageView>("//Image_secretZhekou"),
        .secretGlow = binder.ref<engine::Node>("//Panel_secretGlow"),
        .layerPanel = binder.ref<engine::ui::Layout>("//Panel_layerList"),
        .stageTitle = binder.ref<engine::Node>("//Panel_stageTitle"),
        .layerName = binder.ref<engine::ui::Text>("//Text_layerName"),
        .runStar = binder.ref<engine::ui::Text>("//Text_runStar"),
        .stagePanel = binder.ref<engine::ui::Layout>("//Panel_stageList"),
        .progress = binder.ref<engine::Node>("//Panel_progress"),
        .bar = binder.ref<engine::Node>("//Image_bar"),
        .marker = binder.ref<engine::Node>("//Image_marker"),
        .tick = refsOf<engine::ui::Text, 4>([&](std::size_t i) -> engine::ui::Text& {
            return binder.ref<engine::ui::Text>("//Text_tick" + std::to_string(i + 1));
        }),
        .bonus = binder.ref<engine::Node>("//Panel_bonus"),
        .bonusText = binder.ref<engine::ui::Text>("//Text_bonus"),
        .giveUp = binder.onClickRef<engine::ui::Button>("//Button_giveUp", [this] { onGiveUp(); }),
        .rank = binder.onClickRef<engine::ui::Button>(
            "//Button_rank", [] { Rankings::requestSortData(SortType::SJZD, false); }),
        .sweep = binder.onClickRef<engine::ui::Button>("//Button_sweep", [this] { onSweep(); }),
        .heldBox = binder.onClickRef<engine::ui::Button>(
            "//Button_heldBox",
            [this] {
                SjzdJSBoxUI::Args box;
                box.page = LocBox::LOCBOX_FX;
                box.layer = static_cast<std::uint8_t>(TouchNum_);
                box.callback = [this](std::optional<std::int64_t> count, bool kept) {
                    // A reported count of 0 means no box is left, so the button goes. With another
                    // count, or none reported, RefBoxx decides from the tower state, and kept
                    // makes the box fly in.
                    if (count && *count == 0) {
                        widgets_->heldBox->setVisible(false);
                    } else {
                        RefBoxx(kept, {});
                    }
                };
                showUI(eUI::UI_SJZDNEW_JSBOX, box);
            }),
        .layerTemplates = {binder.ref<engine::Node>("//Panel_layerBase"),
                           binder.ref<engine::Node>("//Panel_layerMiddle"),
                           binder.ref<engine::Node>("//Panel_layerTop")},
        .stageTemplate = binder.ref<engine::Node>("//Panel_stageItem"),
        .bubbleTemplate = binder.ref<engine::Node>("//Panel_bubble"),
        .listBg = binder.ref<engine::Node>("//Image_listBg"),
        .clouds = binder.ref<engine::Node>("//Image_clouds"),
        .stageBg = binder.ref<engine::Node>("//Image_stageBg"),
    };
    UIExtends::onClicked(binder.need<engine::ui::ImageView>("//Image_help"),
                         [](engine::ui::Widget*) { GlobalFun::showHelp(kHelpId); });
    UIExtends::onTouch(widgets_->secret, [this](const UIExtends::TouchEvent& event) {
        if (event.name == "ended") {
            openSecret();
        }
    });
    // The resting place has to be read before any flight: RefBoxx moves the button to the middle
    // of the screen and flies it back to this position.
    BoxPosition = widgets_->heldBox->getPosition();
    for (engine::Node* hidden : {widgets_->stageTemplate, widgets_->bubbleTemplate, widgets_->listBg,
                                 widgets_->clouds, widgets_->stageBg}) {
        hidden->setVisible(false);
    }
    for (engine::Node* hidden : widgets_->layerTemplates) {
        hidden->setVisible(false);
    }
    // Nothing is shown before the all-layer event picks a page.
    for (engine::Node* part : std::initializer_list<engine::Node*>{
             widgets_->mainTitle, widgets_->renown, widgets_->secret, widgets_->layerPanel,
             widgets_->stageTitle, widgets_->stagePanel, widgets_->progress, widgets_->bonus,
             widgets_->giveUp, widgets_->rank, widgets_->sweep, widgets_->heldBox}) {
        part->setVisible(false);
    }
}

void GodAddressUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 5, false);
}

// Releases the armature data of the box and seal effects only; the glow and target effects are
// left loaded.
void GodAddressUI::teardown() {
    for (const char* effect : {kBoxEffect, kSealEffect}) {
        GlobalFun::removeArmatureData(GlobalFun::effectFilePath(effect));
    }
}

// Switches every page part first and builds the page after. The order matters because the build
// refines the visibility: dazhenBox hides the secret panel without an offer, showBonuses hides an
// empty bonus panel, and initStagePage hides the held box. Building first would have these undone.
void GodAddressUI::isPage(int page) {
    page_ = page;
    const bool main = page == MAIN_PAGE;
    widgets_->mainTitle->setVisible(main);
    widgets_->renown->setVisible(main);
    widgets_->secret->setVisible(main);
    widgets_->layerPanel->setVisible(main);
    widgets_->stageTitle->setVisible(!main);
    widgets_->stagePanel->setVisible(!main);
    widgets_->progress->setVisible(!main);
    widgets_->bonus->setVisible(!main);
    widgets_->giveUp->setVisible(!main);
    widgets_->rank->setVisible(!main);
    widgets_->sweep->setVisible(!main);
    widgets_->heldBox->setVisible(!main);
    if (main) {
        initMainPage();
    } else {
        initStagePage();
    }
}

// Recomputed whenever a page is built, after a fight and when the score shop closes, since nothing
// here keeps the dot up to date in between.
void GodAddressUI::refRedPoint() {
    widgets_->shopRed->setVisible(MainCity::ports().currencyShopAward(Enum_Shop::chuangguan));
}

void GodAddressUI::onUiClosed(int window) {
    if (window == static_cast<int>(eUI::UI_SHOPSCORE)) {
        refRedPoint();
    }
}

// The first layer's challenge button, or null until the layer list has been built.
engine::ui::Button* GodAddressUI::getMainTiaozhanBtn() const {
    return cells_.empty() ? nullptr : cells_.front().button.get();
}

// The first stage's monster, or null until the stage page has been built.
engine::ui::Widget* GodAddressUI::getStageTiaozhanBtn() const {
    return stages_.empty() ? nullptr : stages_.front().monster.get();
}

// Layers count from 1 while cells_ counts from 0; a layer of 0 or past the end gives null.
engine::ui::Button* GodAddressUI::challengeButton(std::size_t layer) const {
    return layer >= 1 && layer <= cells_.size() ? cells_[layer - 1].button.get() : nullptr;
}

engine::ui::Widget* GodAddressUI::stageMonster(std::size_t stage) const {
    return stage >= 1 && stage <= stages_.size() ? stages_[stage - 1].monster.get() : nullptr;
}

engine::Node* GodAddressUI::stagePanel(std::size_t stage) const {
    return stage >= 1 && stage <= stages_.size() ? stages_[stage - 1].panel.get() : nullptr;
}

engine::Node* GodAddressUI::seal(std::size_t layer) const {
    return layer >= 1 && layer <= cells_.size() ? cells_[layer - 1].fengyin.get() : nullptr;
}

// Also null for a stage whose bubble does not exist yet, because setModleState creates bubbles on
// its first pass and not when the stages are built.
engine::Node* GodAddressUI::stageBubble(std::size_t stage) const {
    return stage >= 1 && stage <= bubbles_.size() && bubbles_[stage - 1] ? bubbles_[stage - 1]->node.get()
                                                                         : nullptr;
}

// ---- the layer list ----

void GodAddressUI::AllSjzdInfo(const pkt::SC_Sjzd_GetAllLayerInfo& reply) {
    // The stored tower data is preferred and the reply only fills in when nothing is stored, so
    // this method agrees with the other methods, which read the stored data.
    const auto& data = tower().getSJZDData();
    tiaozhancishu = data ? data->freetimes : reply.freetimes;
    const std::uint8_t curlayer = data ? data->curlayer : reply.curlayer;
    if (curlayer == 0) {
        isPage(MAIN_PAGE);
    } else {
        // TouchNum_ is set to the running layer before its detail is requested, because stageCount
        // and CreateStageItem look up the monsters of TouchNum_ when the reply builds the page.
        TouchNum_ = curlayer;
        Msg_GetLayerDetailInfo(curlayer);
    }
    // Does nothing if the layer list has not been built yet, as when the window opens straight
    // into a running layer.
    updateMainPageBounce();
}

void GodAddressUI::BuySJZDNum(const pkt::SC_Sjzd_BuyCount& reply) {
    // Updates the label of every layer, hidden ones included, so scrolling to another layer shows
    // the new number. The count is also kept for onChallenge, which tests it before joining.
    for (const LayerCell& cell : cells_) {
        cell.cishu->setString(kAttemptsLeft + std::to_string(reply.freetimes));
    }
    tiaozhancishu = reply.freetimes;
}

// Missing data counts as no attempts left and gives the used-up text.
std::string GodAddressUI::attemptsText() const {
    const auto& data = tower().getSJZDData();
    const std::uint8_t left = data ? data->freetimes : 0;
    return left > 0 ? kAttemptsLeft + std::to_string(left) : std::string(kAttemptsGone);
}

// Rebuilds the whole list on each call. The cells must exist before the page is chosen, the seals
// are set or the bounce is worked out, since those steps go through cells_.
void GodAddressUI::initMainPage() {
    dazhenBox();
    refRedPoint();
    const auto& data = tower().getSJZDData();
    const std::uint8_t maxlayer = data ? data->maxlayer : 0;
    // A player without a best layer is shown as being on layer one.
    widgets_->maxLayer->setString(numeral(maxlayer == 0 ? 1 : maxlayer) + "层塔" +
                                  std::to_string(data ? data->maxlevel : 0) + "关");
    widgets_->maxStar->setString(std::to_string(data ? data->maxstar : 0));
    widgets_->renownText->setString(
        std::to_string(static_cast<long long>(PlayerData::get().getMoney(MoneyType::wm))));

    main_panel = VerticalScrolView::create(
        std::static_pointer_cast<engine::ui::Layout>(widgets_->layerPanel->sharedPtr()));
    main_panel->removeAllItems();
    main_panel->setVisibleMinScale(kLayerMinScale);
    main_panel->setMaxBounceLenght(VerticalLayout::kScrollBounce);
    // Layers up to one past awardindex can be selected, with 10 as the ceiling: awardindex 3
    // allows layers 1 to 4.
    main_panel->setCanSelectFunc([](VerticalPageView&, int layer) {
        const auto& held = tower().getSJZDData();
        const int open = std::min<int>((held ? held->awardindex : 0) + 1, kMaxLayer);
        return layer <= open;
    });
    // Runs when the list settles on a layer: it moves the challenge button there and plays the
    // seal animation if this is the newly opened layer.
    main_panel->addEventListener([this](int layer) {
        setMianCs(layer);
        unlockFengyin(layer);
    });
    // Old entries point at cells of the previous build, so they are dropped before new ones are
    // pushed in layer order.
    cells_.clear();
    const std::size_t layers = tower().getloadLayerCsv().size();
    for (std::size_t layer = 1; layer <= layers; ++layer) {
        CreateItemMain(layer);
    }

    // The list opens at the best layer reached, or at layer 1 for a new player. A layer just
    // played, noted by initStagePage, takes precedence once and is then cleared.
    int start = maxlayer == 0 ? 1 : maxlayer;
    if (last_attack_floor > 0) {
        start = last_attack_floor;
        last_attack_floor = 0;
    }
    main_panel->setCurPageIndex(start);
    setMianCs(start);
    const auto& battle = tower().getBattleInfo();
    // A run that ended with the first clear of its layer scrolls on to the layer it opened:
    // awardindex 4 leads to layer 5. unlock_fengyin_idx marks that layer so that unlockFengyin
    // plays its seal animation once.
    if (istongceng && battle && battle->firstdownlayer) {
        const int opened = std::min<int>((data ? data->awardindex : 0) + 1, kMaxLayer);
        main_panel->scrollToPage(opened);
        setMianCs(opened);
        unlock_fengyin_idx = opened;
    }
    updateFengyin();
    // The list background and the clouds are cloned from hidden templates, so each copy has to be
    // made visible.
    main_panel->setBackground(widgets_->listBg->clone());
    main_panel->background()->setVisible(true);
    main_panel->setFrontground(widgets_->clouds->clone());
    main_panel->frontground()->setVisible(true);
    // Comes last because the bounce depends on the number of cells just created.
    updateMainPageBounce();
}

void GodAddressUI::CreateItemMain(std::size_t layer) {
    const std::size_t layers = tower().getloadLayerCsv().size();
    // The first layer uses the base of the tower, the last one the top, and those between share
    // the middle piece.
    engine::Node* source = layer == 1        ? widgets_->layerTemplates[0]
                           : layer == layers ? widgets_->layerTemplates[2]
                                             : widgets_->layerTemplates[1];
    engine::Node::Ptr copy = source->clone();
    copy->setVisible(true);
    copy->setPosition(0, 0);
    WidgetBinder cell = binderFor(*copy, std::string(kLayout) + " layer cell");
    const auto& data = tower().getSJZDData();
    const std::uint8_t awardindex = data ? data->awardindex : 0;

    auto* button = cell.need<engine::ui::Button>("//Button_tiaozhan");
    // The guide is told of the touch before onChallenge runs, as that may send a request or open
    // another window.
    bindPress(button, 1.1f, 1, [this, layer] {
        guide::touchEnd(eUI::UI_SJZDNEW_GODADDRESSUI);
        onChallenge(layer);
    });
    auto* box = cell.need<engine::ui::ImageView>("//Image_box");
    // Lets a drag that starts on the box reach the layer list, so the list can still be scrolled
    // from there.
    box->setSwallowTouches(false);
    box->loadTexture(layer <= awardindex ? "sjzdicon/selectgk/null.png" : "sjzdicon/selectgk/open.png");
    // The box rests at scale 0.6, so 0.8 makes it grow under the finger.
    bindPress(box, 0.8f, 0.6f, [this, layer] {
        showUI(eUI::UI_SJZDNEW_JIANGLIYULAN, SjzdJiangLiYulanUI::Args{static_cast<std::uint8_t>(layer)});
    });
    cell.need<engine::ui::ImageView>("//Image_layer")
        ->loadTexture("sjzdicon/selectgk/" + std::to_string(layer) + ".png");
    // The entries are indexed by layer minus one; a layer without an entry shows no stars. The
    // total allows three stars per stage, so 15 stages without stars read "0/45".
    const std::uint16_t stars = data && layer <= data->info.size() ? data->info[layer - 1].star : 0;
    const std::size_t stages = tower().getloadMonsterCsv(static_cast<std::int64_t>(layer)).size();
    cell.need<engine::ui::Text>("//Text_star")
        ->setString(std::to_string(stars) + "/" + std::to_string(3 * stages));
    auto* cishu = cell.need<engine::ui::Text>("//Text_cishu");
    cishu->setString(attemptsText());
    cishu->enableOutline({0, 0, 0, 255});

    engine::Node* place = cell.need<engine::Node>("//Panel_fengyin");
    // The seal is added beside its placeholder panel, at the same position, and so is placed in
    // the coordinates of the shared parent. The first layer is never sealed.
    engine::Armature::Ptr seal = GlobalFun::createUiEffect(kSealEffect, 0, {}, false);
    seal->setName(kSealEffect);
    seal->setPosition(place->getPosition());
    place->getParent()->addChild(seal);
    if (layer == 1) {
        seal->setVisible(false);
    }
    // Pushed once per layer in ascending order, which is what makes cells_[layer - 1] the right
    // cell elsewhere.
    cells_.push_back({*button, *cishu, *seal});

    main_panel->addItem(VerticalScrolView::createItem(copy));
}

void GodAddressUI::onChallenge(std::size_t layer) {
    // Leads to one of three results: start or resume a run, offer to buy an attempt, or explain
    // why none can be bought. Without tower data the press is ignored.
    const auto& data = tower().getSJZDData();
    if (!data) {
        return;
    }
    if (TouchNum_ <= data->maxlayer + 1 && tiaozhancishu != 0) {
        // Only one run is open at a time: with one in progress the press reopens that layer's
        // stages and joins nothing, whichever layer was pressed.
        if (data->curlayer == 0) {
            Msg_JoinLevel(static_cast<std::uint8_t>(layer));
            TouchNum_ = static_cast<int>(layer);
        } else {
            Msg_GetLayerDetailInfo(data->curlayer);
        }
        return;
    }
    const std::int64_t vip = PlayerData::get().getVipLevel();
    if (data->unfreetimes < unfreeLimit(vip)) {
        // Each further purchase costs one step more: with two already made the next is (2 + 1) *
        // 20 = 60.
        const std::int64_t price = (data->unfreetimes + 1) * kAttemptPrice;
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = withValue(kBuyAttempt, std::to_string(price)),
                                   .kind = CommonUIMsBox::kYesNo,
                                   .confirm = [price] {
                                       // The balance is tested when the player confirms, not when
                                       // the question appears, while the price stays the one that
                                       // was shown.
                                       if (PlayerData::get().UnbindEnough(static_cast<double>(price))) {
                                           Msg_GouMaiCishu();
                                       }
                                   }});
    } else if (vip < kTopVip) {
        // With this setting on, a tip replaces the offer that leads to the charge window.
        if (Config::get().IOSTISHEN) {
            GlobalFun::showTips(kTipReviewNoPurchase);
        } else {
            showUI(eUI::UI_CommonUIMsgBox,
                   CommonUIMsBox::Args{.text = kVipTooLow, .kind = CommonUIMsBox::kYesNo, .confirm = [] {
                                           openWindow(eUI::UI_CHARGE);
                                       }});
        }
    } else {
        GlobalFun::showTips(kTipNoMorePurchases);
    }
}

// Shows the button and attempt label of one layer and hides all others. A layer beyond awardindex
// + 1 gets neither: with awardindex 2, choosing layer 4 leaves every button hidden.
void GodAddressUI::setMianCs(int layer) {
    const auto& data = tower().getSJZDData();
    const int open = (data ? data->awardindex : 0) + 1;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const bool shown = static_cast<int>(i) + 1 == layer && layer <= open;
        cells_[i].button->setVisible(shown);
        cells_[i].cishu->setVisible(shown);
        if (data && data->freetimes > 0) {
            cells_[i].cishu->setString(kAttemptsLeft + std::to_string(data->freetimes));
        }
    }
}

// Seals every layer past the open one: with awardindex 2, layers 1 to 3 are free and the seals
// start at layer 4.
void GodAddressUI::updateFengyin() {
    const auto& data = tower().getSJZDData();
    const std::size_t open = static_cast<std::size_t>(data ? data->awardindex : 0) + 1;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i].fengyin->setVisible(i + 1 > open && i != 0);
    }
}

// Plays the seal animation for the layer marked by initMainPage and ignores every other layer. The
// bound on cells_ protects the lookup if the mark names a layer that is not listed.
void GodAddressUI::unlockFengyin(int layer) {
    if (unlock_fengyin_idx <= 0 || unlock_fengyin_idx != layer ||
        static_cast<std::size_t>(layer) > cells_.size()) {
        return;
    }
    auto* seal = dynamic_cast<engine::Armature*>(cells_[static_cast<std::size_t>(layer - 1)].fengyin.get());
    if (seal != nullptr) {
        GlobalFun::playerUIEffect(seal, 0, [] {});
    }
    // Both marks are used up here; otherwise each return to this layer would replay the animation
    // and the next list build could scroll again.
    unlock_fengyin_idx = -1;
    istongceng = false;
}

void GodAddressUI::updateMainPageBounce() {
    if (!main_panel) {
        return;
    }
    const auto& data = tower().getSJZDData();
    main_panel->setMaxBounceLenght(mainPageBounce(cells_.size(), data ? data->awardindex : 0));
}

// Shows the secret offer only while one exists that has a type and has not been bought.
void GodAddressUI::dazhenBox() {
    const std::optional<pkt::SjzdSecret> held = ShenJZD::ports().sharedSecret();
    const bool offer = held && held->enctype != 0 && held->buyalready == 0;
    widgets_->secret->setVisible(offer);
    if (!offer) {
        return;
    }
    const pkt::SjzdSecret& secret = *held;
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(secret.enctype, secret.id);
    widgets_->secretFrame->loadTexture(GlobalFun::getQuilityBorder(shown.color));
    // Colours 1 to 8 map to entries 0 to 7 of the background table; anything else uses the first
    // entry.
    const std::size_t colour =
        shown.color >= 1 && shown.color <= 8 ? static_cast<std::size_t>(shown.color - 1) : 0;
    widgets_->secretBg->loadTexture(std::string(GlobaVar::icon_equip_bg[colour]));
    widgets_->secretIcon->loadTexture(shown.icon);
    // The old glow is removed first, since this runs on each build of the list and the effects
    // would pile up.
    widgets_->secretGlow->removeAllChildren();
    widgets_->secretGlow->addChild(
        GlobalFun::createUiEffect(kGlowEffect, GlobalFun::qualityGlowMovement(shown.color)));
    // A price of 200 reduced to 150 gives 0.75 and so "activity/75.png". A price of 0 is passed on
    // as ratio 1, which avoids a division by zero.
    widgets_->secretZhekou->loadTexture(
        getIconZhekou(secret.price > 0 ? static_cast<double>(secret.priceoff) / secret.price : 1));
    // Set by a failed or abandoned run, this opens the offer by itself once. Without an offer the
    // method has already returned, so the flag waits for a later build.
    if (tanzhekou) {
        openSecret();
        tanzhekou = false;
    }
}

void GodAddressUI::openSecret() {
    showUI(eUI::UI_SJZDSecret, SjzdSecretArgs{[this] { widgets_->secret->setVisible(false); }});
}

// ---- the stage page ----

std::uint8_t GodAddressUI::shownLayer() const {
    // The layer of the run in progress comes first. When no run is recorded, as after one has
    // ended, the last touched layer stands in.
    const auto& data = tower().getSJZDData();
    return data && data->curlayer > 0 ? data->curlayer : static_cast<std::uint8_t>(TouchNum_);
}

int GodAddressUI::stageCount() const {
    return static_cast<int>(tower().getloadMonsterCsv(TouchNum_).size());
}

// The stage that can be fought now. After a fight it is one past the last one in the battle
// record, so curlevel 4 gives 5; before that it is the number of entries in the loaded layer
// detail. isBattle_ selects the source.
int GodAddressUI::getLevely() const {
    if (isBattle_) {
        const auto& battle = tower().getBattleInfo();
        return battle ? battle->curlevel + 1 : 1;
    }
    return Lftdata ? static_cast<int>(Lftdata->info.size()) : 0;
}

void GodAddressUI::LoadStage(const pkt::SC_Sjzd_GetLayerDetailInfo& reply) {
    // The detail is stored before isPage runs, because initStagePage reads the stars, the bonuses
    // and the current stage from it.
    Lftdata = tower().getNowLeiFengTa().value_or(reply);
    stageIdx_ = static_cast<int>(Lftdata->info.size());
    isPage(STAGE_PAGE);
}

void GodAddressUI::initStagePage() {
    refRedPoint();
    const std::uint8_t layer = shownLayer();
    // Remembered so that the layer list opens at this layer the next time it is built.
    last_attack_floor = layer;
    widgets_->layerName->setString("神禁之地" + numeral(layer) + "层");
    refXingXing(Lftdata ? Lftdata->sumstar : 0);
    showBonuses(Lftdata ? Lftdata->attrlist : std::vector<pkt::SjzdAttr>{});

    stage_panel = VerticalPageView::create(
        std::static_pointer_cast<engine::ui::Layout>(widgets_->stagePanel->sharedPtr()));
    stage_panel->removeAllItems();
    stage_panel->setVisibleMinScale(kStageMinScale);
    // The current stage and the two before it can be scrolled to: with stage 5 current these are
    // 3, 4 and 5. Only the current one can be fought, which onStageClick checks.
    stage_panel->setCanSelectFunc([this](VerticalPageView&, int stage) {
        const int current = getLevely();
        return current - 2 <= stage && stage <= current;
    });
    stage_panel->addEventListener([this](int stage) {
        stageIdx_ = stage;
        setModleState(stage);
    });
    // These four lists run in parallel, with index stage - 1 in each. They have to be cleared and
    // filled together, or setModleState would mix up stages.
    stages_.clear();
    minDefineiflist.clear();
    targetMarks_.clear();
    bubbles_.clear();
    const int stages = stageCount();
    for (int stage = 1; stage <= stages; ++stage) {
        CreateStageItem(static_cast<std::size_t>(stage));
    }
    if (tower().curLevel > 0) {
        // The number of entries is the current stage and one less is what has been cleared: with 4
        // entries the list stands at stage 4 and the marker three steps up.
        const int k = Lftdata ? static_cast<int>(Lftdata->info.size()) : 0;
        stage_panel->setCurPageIndex(k);
        RefLeft(k - 1);
        setModleState(k);
        stageIdx_ = k;
    }
    const std::array<int, 4> marks = ticks(stages);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        widgets_->tick[i]->setString(std::to_string(marks[i]));
    }
    // isPage has just made the held box visible with the rest of the page; it stays hidden until a
    // box reply or RefBoxx shows it.
    widgets_->heldBox->setVisible(false);
    engine::Node::Ptr background = widgets_->stageBg->clone();
    background->setVisible(true);
    const float panelHeight = widgets_->stagePanel->getContentSize().height;
    // The background is 20 higher than the panel and 30 higher from a panel height of 1024 on: 900
    // gives 920 and 1100 gives 1130.
    background->setContentSize({640, panelHeight + 20 + (panelHeight >= 1024 ? 10 : 0)});
    background->setAnchorPoint({0.5f, 0});
    stage_panel->setBackground(background);
}

void GodAddressUI::CreateStageItem(std::size_t stage) {
    // Rows are taken in stage order for TouchNum_, so the stage must lie between 1 and stageCount,
    // as it does in the loop of initStagePage.
    const auto rows = tower().getloadMonsterCsv(TouchNum_);
    const gamedata::SjzdMonsterRow& row = *rows[stage - 1];
    engine::Node::Ptr copy = widgets_->stageTemplate->clone();
    copy->setVisible(true);
    WidgetBinder cell = binderFor(*copy, std::string(kLayout) + " stage cell");
    PageItem::Ptr item = VerticalPageView::createItem(copy->getContentSize(), copy);
    stage_panel->addItem(item);

    cell.need<engine::ui::Text>("//Text_num")->setString(std::to_string(stage));
    auto* monster = cell.need<engine::ui::Layout>("//Panel_monster");
    // A monster missing from the table leaves the stage without a model and with an empty name,
    // but the stage is still created.
    const gamedata::MonsterRow* define = tower().getMonsterByID(row.monsterid);
    if (define != nullptr) {
        GlobalFun::setHeroModle(monster, define->modelID);
    }
    monster->setScale(kMonsterScale);
    auto* name = cell.need<engine::ui::Text>("//Text_monsterName");
    name->setString(define != nullptr ? define->name : std::string());
    name->enableOutline({0, 0, 0, 255});
    const auto& colour = GlobaVar::COLOR_ARRAY[row.color >= 1 && row.color <= 8 ? row.color - 1 : 0];
    name->setTextColor({colour.r, colour.g, colour.b, 255});

    engine::Node* panel = cell.need<engine::Node>("//Panel_stage");
    if (stage % 2 == 0) {
        // Even stages mirrored: the stages zig-zag up the tower.
        panel->setScaleX(-1);
        // A scale of -1 flips the panel around its left edge, so it is moved right by its width to
        // cover the same area: at x 0 with width 300 it would span -300 to 0, and moving it to 300
        // brings it back to 0 to 300.
        panel->setPositionX(panel->getPositionX() + panel->getContentSize().width);
        // The path image flips with its panel; the name is mirrored back so that it reads.
        cell.need<engine::ui::ImageView>("//Image_path")->setScaleX(-1);
        name->setScaleX(-1);
    }
    monster->setTouchEnabled(true);
    // Touches pass on to the stage list, so a drag can begin on a monster.
    monster->setSwallowTouches(false);
    GlobalFun::minMoveClick(monster, [this, stage](engine::ui::Widget*) { onStageClick(stage); });

    // One entry goes into each parallel list. The target mark and the bubble start empty and are
    // created by setModleState.
    stages_.push_back({*panel, *name, *monster});
    minDefineiflist.push_back(row.defineid);
    targetMarks_.push_back(nullptr);
    bubbles_.emplace_back();
}

void GodAddressUI::onStageClick(std::size_t stage) {
    // Two held boxes block the next fight until the player gives them up or opens the box window.
    // The layer is copied into the callbacks, so a later change of TouchNum_ cannot redirect the
    // answer.
    if (tower().BoxDuidieNum >= 2) {
        const std::uint8_t layer = static_cast<std::uint8_t>(TouchNum_);
        showUI(eUI::UI_CommonUIMsgBox,
               CommonUIMsBox::Args{.text = kTooManyBoxes,
                                   .kind = CommonUIMsBox::kYesNo,
                                   .confirm = [layer] { Msg_CancelBoxAward(layer); },
                                   .cancel =
                                       [this, layer] {
                                           SjzdJSBoxUI::Args box;
                                           box.page = LocBox::LOCBOX_FX;
                                           box.layer = layer;
                                           box.callback = [](std::optional<std::int64_t>, bool) {};
                                           showUI(eUI::UI_SJZDNEW_JSBOX, box);
                                       }});
        return;
    }
    // While the box flies to its place a click is ignored, so no fight can be started before the
    // chained bonus step.
    if (isrunActionMove) {
        return;
    }
    if (static_cast<int>(stage) != getLevely()) {
        return;
    }
    // Kept beyond this click: after the fight redefinePage uses it to find out whether the stage
    // awards a box.
    MinDefineid = minDefineiflist[stage - 1];
    showUI(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI,
           SjzdSelectDefficulty::Args{static_cast<std::uint8_t>(TouchNum_), MinDefineid, stageIdx_});
}

// Works with two stages that can differ: the current one, which gets the target mark, and the
// selected page, which gets the speech bubble. Stages before the current one are hidden.
void GodAddressUI::setModleState(int page) {
    const int current = getLevely();
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        const int stage = static_cast<int>(i) + 1;
        stages_[i].panel->setVisible(stage >= current);
        // The mark is created once per stage and afterwards only shown or hidden, so repeated
        // calls add no further effects.
        if (!targetMarks_[i]) {
            targetMarks_[i] = GlobalFun::createUiEffect(kTargetEffect);
            targetMarks_[i]->setName(kTargetEffect);
            stages_[i].name->addChild(targetMarks_[i]);
        }
        targetMarks_[i]->setVisible(stage == current);
        if (!bubbles_[i]) {
            engine::Node::Ptr node = widgets_->bubbleTemplate->clone();
            node->setScale(kBubbleScale);
            bubbles_[i].emplace(StageBubble{
                .node = node,
                .text =
                    binderFor(*node, std::string(kLayout) + " bubble").ref<engine::ui::Text>("//Text_bubble"),
            });
            StageBubble& bubble = *bubbles_[i];
            engine::ui::Widget* monster = stages_[i].monster.get();
            const engine::Size size = monster->getContentSize();
            // On odd stages the bubble itself is flipped and sits at the monster's left edge. The
            // text reads correctly in both cases because the flips cancel: -1.4 * -1 for an odd
            // stage, and -1 * 1.4 * -1 with the mirrored panel for an even one.
            if (stage % 2 == 1) {
                bubble.node->setScaleX(-kBubbleScale);
                bubble.text->setScaleX(-1);
                bubble.node->setPosition(0, size.height);
            } else {
                // The stage's panel is mirrored: the text is mirrored back so that it reads.
                bubble.text->setScaleX(-1);
                bubble.node->setPosition(size.width, size.height);
            }
            monster->addChild(bubble.node);
        }
        StageBubble& bubble = *bubbles_[i];
        const bool shown = stage == page;
        bubble.node->setVisible(shown);
        if (shown) {
            // A stage without a text of its own shows the default goal of defeating every enemy.
            std::string text = tower().getqiPao(minDefineiflist[i]);
            bubble.text->setString(text.empty() ? kEveryEnemy : text);
        }
    }
}

// Moves the marker up by one equal step per cleared stage: a bar 600 high with 15 stages has steps
// of 40, so 4 cleared stages put it at 160. The lower limit catches the -1 that initStagePage
// passes when the detail has no entries.
void GodAddressUI::RefLeft(int cleared) {
    const int stages = static_cast<int>(tower().getloadMonsterCsv(shownLayer()).size());
    const float height = widgets_->bar->getContentSize().height;
    const float step = stages > 0 ? height / static_cast<float>(stages) : 0;
    widgets_->marker->setPositionY(static_cast<float>(std::max(cleared, 0)) * step);
}

// Three stars per stage form the total, so 12 stars on a layer of 15 stages read "12/45".
void GodAddressUI::refXingXing(std::uint32_t stars) {
    widgets_->runStar->setString(std::to_string(stars) + "/" + std::to_string(3 * stageCount()));
}

void GodAddressUI::showBonuses(const std::vector<pkt::SjzdAttr>& list) {
    widgets_->bonus->setVisible(!list.empty());
    widgets_->bonusText->setString(bonusLines(list));
}

// Shows or hides the held box and calls arrived once, if given: after the landing when the box
// flies in, otherwise before this method returns. jsBoxOpenStart relies on that to reach the bonus
// step in every case.
void GodAddressUI::RefBoxx(bool fly, std::function<void()> arrived) {
    const Shen_JZDProtocol& state = tower();
    if (state.BoxNumberCount < Shen_JZDProtocol::kBoxOpenings && state.BoxDuidieNum > 0) {
        if (fly) {
            // Blocks stage clicks during the flight. It is cleared after arrived has run, so the
            // block also covers whatever that callback does.
            isrunActionMove = true;
            const engine::Vec2 middle{engine::Director::get().visibleWidth() / 2,
                                      engine::Director::get().visibleHeight() / 2};
            const engine::Node* parent = widgets_->heldBox->getParent();
            // The middle of the screen is converted to the parent's coordinates, because a node's
            // position is relative to its parent.
            widgets_->heldBox->setPosition(parent != nullptr ? parent->convertToNodeSpace(middle) : middle);
            widgets_->heldBox->runAction(engine::Sequence::create(
                engine::MoveTo::create(kFlySeconds, BoxPosition), engine::CallFunc::create([this, arrived] {
                    if (arrived) {
                        arrived();
                    }
                    isrunActionMove = false;
                })));
        }
        widgets_->heldBox->setVisible(true);
        if (!fly && arrived) {
            arrived();
        }
    } else {
        widgets_->heldBox->setVisible(false);
        // Nothing to fly in (every opening bought): what waits for the landing follows at once rather
        // than never.
        if (arrived) {
            arrived();
        }
    }
    widgets_->renownText->setString(
        std::to_string(static_cast<long long>(PlayerData::get().getMoney(MoneyType::wm))));
}

void GodAddressUI::boxStateUpdata(const pkt::SC_Sjzd_BoxAwardInfo& reply) {
    // While the box window is open the reply leaves the button alone; the window's own callback
    // settles it.
    if (GlobalFun::isUiVisible(eUI::UI_SJZDNEW_JSBOX)) {
        return;
    }
    widgets_->heldBox->setVisible(reply.type > 0);
}

// ---- the run ----

void GodAddressUI::FightendOver() {
    // The difficulty window is closed first; the page is brought up to date after a short wait
    // that runs on the window's frame node.
    close(eUI::UI_SJZDNEW_SELECTDEFFICULTYUI);
    GlobalFun::delayPerform(
        frameNode.get(), [this] { redefinePage(); }, kAfterFightSeconds);
}

// Takes the result of a fight from the battle record. A current layer above 0 means the run goes
// on, with a possible box and then the next stage; 0 means the run is over and the result window
// follows.
void GodAddressUI::redefinePage() {
    refRedPoint();
    const auto& stored = tower().getBattleInfo();
    if (!stored || !stage_panel) {
        engine::log::error("GodAddressUI: a fight ended without its battle record or off the stage page");
        return;
    }
    // A copy, so that the windows and requests started below cannot change the record while it is
    // being used.
    const pkt::SC_Sjzd_BattleEnd r = *stored;
    const int stages = stageCount();
    if (r.curlayer > 0) {
        // Only stages with a row in this table award a box. The id is the one onStageClick stored
        // before the fight.
        if (gamedata::loader().getConfigByID("sjzdBoxAward", MinDefineid) != nullptr) {
            // With two boxes already held the player chooses first: confirming gives up the old
            // ones and fetches the new one, cancelling opens the box window on the held ones.
            if (tower().BoxDuidieNum >= 2) {
                const std::uint8_t layer = static_cast<std::uint8_t>(TouchNum_);
                showUI(eUI::UI_CommonUIMsgBox,
                       CommonUIMsBox::Args{.text = kBoxAgain,
                                           .kind = CommonUIMsBox::kYesNo,
                                           .confirm =
                                               [this, layer] {
                                                   Msg_CancelBoxAward(layer);
                                                   jsBoxOpenStart(LocBox::LOCBOX_GET);
                                               },
                                           .cancel = [this] { jsBoxOpenStart(LocBox::LOCBOX_FX); }});
            } else {
                jsBoxOpenStart(LocBox::LOCBOX_GET);
            }
        }
        // Moves to the next stage but not past the last: with 15 stages, curlevel 4 leads to 5 and
        // curlevel 15 stays at 15.
        const int next = stages <= r.curlevel ? r.curlevel : r.curlevel + 1;
        // Must be set before setModleState, since getLevely would otherwise take the current stage
        // from the detail loaded before the fight.
        isBattle_ = true;
        istongceng = false;
        stage_panel->setCurPageIndex(next);
        RefLeft(r.curlevel);
        setModleState(next);
        stageIdx_ = next;
        refXingXing(r.sumstar);
        return;
    }
    // Marks that a run has ended; initMainPage scrolls to a new layer only if the battle record
    // also reports a first clear.
    istongceng = true;
    isBattle_ = true;
    showUI(eUI::UI_SJZDNEW_JIESUANUI,
           SjzdJieSuanUI::Args{static_cast<std::uint8_t>(TouchNum_), [this] { afterRunResult(); }});
    // A failed run makes the secret offer open by itself on the next layer list.
    if (!r.success) {
        tanzhekou = true;
    }
    stage_panel->setCurPageIndex(r.curlevel + 1);
    setModleState(r.curlevel + 1);
    refXingXing(r.sumstar);
    RefLeft(r.curlevel);
}

void GodAddressUI::afterRunResult() {
    // The reply comes back through AllSjzdInfo, which shows the layer list once no layer is
    // current. Clearing isBattle_ makes getLevely use the layer detail again for the next run.
    Msg_getAllInfo();
    isBattle_ = false;
}

// Starts the chain after a fight: the box window, then the flight of a box that is still held,
// then the bonus choice. The held box is hidden first so that it can reappear with the flight.
void GodAddressUI::jsBoxOpenStart(int page) {
    widgets_->heldBox->setVisible(false);
    SjzdJSBoxUI::Args box;
    box.page = page;
    box.layer = static_cast<std::uint8_t>(TouchNum_);
    box.afterFight = kAfterFightStars;
    box.callback = [this](std::optional<std::int64_t>, bool) {
        // With no box left there is nothing to land, so the bonus choice follows directly.
        if (tower().BoxDuidieNum > 0) {
            RefBoxx(true, [this] { bonusStep(); });
        } else {
            bonusStep();
        }
    };
    showUI(eUI::UI_SJZDNEW_JSBOX, box);
}

void GodAddressUI::bonusStep() {
    const std::uint8_t layer = static_cast<std::uint8_t>(TouchNum_);
    // The choices are requested before the window that presents them is opened.
    Msg_GetChoosePropInfo(layer);
    showUI(eUI::UI_SJZDNEW_SELECTSHUXING,
           SJZDSelcectShuxing::Args{
               layer, [this](const std::optional<pkt::SC_Sjzd_ChooseProp>& reply, const std::vector<int>&) {
                   // The window may close without a reply; the bonuses shown so far then stay as
                   // they are.
                   if (reply) {
                       showBonuses(reply->attrlist);
                   }
                   if (tower().BoxNumberCount > 0) {
                       widgets_->heldBox->setVisible(true);
                   }
               }});
}

void GodAddressUI::onGiveUp() {
    showUI(eUI::UI_CommonUIMsgBox,
           CommonUIMsBox::Args{.text = kGiveUpRun, .kind = CommonUIMsBox::kYesNo, .confirm = [this] {
                                   Msg_GiveUp();
                                   isBattle_ = false;
                                   tanzhekou = true;
                                   // The stored layer is cleared along with the request, because
                                   // AllSjzdInfo trusts the stored data over the reply and would
                                   // otherwise reopen the abandoned layer.
                                   if (auto& data = tower().SJZDdata) {
                                       data->curlayer = 0;
                                   }
                               }});
}

void GodAddressUI::onSweep() {
    if (!GlobalFun::funcIsOpen(kSweepFunction, true)) {
        return;
    }
    const int target = Lftdata ? sweepTarget(Lftdata->everinfo) : 0;
    // Only the leading three-star stages can be swept, so a run that has already reached the last
    // of them has nothing to gain: target 5 with curLevel 5 shows the tip, with curLevel 3 it goes
    // on.
    if (tower().curLevel >= target) {
        GlobalFun::showTips(kTipNothingToSweep);
        return;
    }
    showUI(eUI::UI_SJZDNEW_SAODANGSETUP,
           SjzdSaoDangSetUp::Args{target, [this](bool autoSweep, std::int64_t boxes) {
                                      // The choices from the set-up window are kept in the window
                                      // and also passed to the sweep window, which reports its
                                      // last stage to onSweepDone.
                                      autoSaoDang = autoSweep;
                                      autoOpenBoxNum = static_cast<int>(boxes);
                                      showUI(eUI::UI_SJZDNEW_SHAODANGUI,
                                             SjzdShaodangUI::Args{
                                                 shownLayer(), autoSweep, boxes,
                                                 [this](std::int64_t stage,
                                                        const std::optional<pkt::SC_Sjzd_ChooseProp>& reply) {
                                                     onSweepDone(static_cast<int>(stage), reply);
                                                 }});
                                  }});
}

// Brings the page to the state after a sweep, where stage is the last one swept. If that was the
// last of the layer, the result window opens as well and leads back to the layer list.
void GodAddressUI::onSweepDone(int stage, const std::optional<pkt::SC_Sjzd_ChooseProp>& reply) {
    const std::uint8_t layer = shownLayer();
    const int stages = static_cast<int>(tower().getloadMonsterCsv(layer).size());
    if (stages <= stage) {
        showUI(eUI::UI_SJZDNEW_JIESUANUI, SjzdJieSuanUI::Args{layer, [this] { afterRunResult(); }});
    }
    isBattle_ = true;
    stage_panel->setCurPageIndex(stage + 1);
    RefLeft(stage);
    setModleState(stage + 1);
    stageIdx_ = stage + 1;
    // The box is shown in place without a flight, and no step waits for it.
    RefBoxx(false, {});
    // Swept stages count as three stars each: stage 5 of 15 reads "15/45".
    widgets_->runStar->setString(std::to_string(3 * stage) + "/" + std::to_string(3 * stages));
    if (reply) {
        showBonuses(reply->attrlist);
    }
    if (tower().BoxNumberCount > 0) {
        widgets_->heldBox->setVisible(true);
    }
}
