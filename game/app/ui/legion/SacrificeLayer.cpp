/*
 * Runs the guild's sacrifice window: three kinds to choose from, four progress boxes and a board
 * that turns through the sacrifice log. Choosing a kind only marks it; confirm checks the money
 * and passes the kind to the guild state. The functions in namespace legion are the way back in:
 * one redraws the open window, the other stores the gains and plays the fire animation, which ends
 * in the gains popup. The choice, the started flag and the board flag are reset each time the
 * window is shown.
 */
#include "app/ui/legion/SacrificeLayer.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/knight/Knight.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionMain.h"
#include "app/ui/legion/LegionWindowIds.h"
#include "app/ui/legion/SacrificeTips.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <fmt/format.h>

#include <algorithm>

HG_REGISTER_WINDOW(SacrificeLayer);

namespace {

constexpr int kSacrificeTopBarStyle = 4;
constexpr const char* kBoxGlowEffect = "effect_baoxiang_normal";
constexpr std::int64_t kTextNoLog = 110309;
constexpr std::int64_t kTextSacrificed = 110310;
constexpr std::int64_t kTextVipShort = 110311;
// Indexed by kind - 1, so kind 3 reads 110314.
constexpr std::int64_t kTextKindChosen[3] = {110312, 110313, 110314};
constexpr std::int64_t kTextNoKind = 110315;
constexpr std::int64_t kTextSoulCoinsShort = 110036;
constexpr std::int64_t kTextProgress = 110285;
constexpr std::int64_t kTextGuildExp = 110286;
constexpr std::int64_t kTextContribution = 110287;
// The kind paid in soul coins; the others cost coupons.
constexpr std::int64_t kSoulCoinKind = 1;
constexpr float kOpenedPop = 1.3f;
// Time for each half of the pop: 0.15 seconds up to 1.3 times the size and 0.15 seconds back.
constexpr double kOpenedPopSeconds = 0.15;

using legion::actor;

// Null when there is no game scene, when the window is not found in it, or when the window found
// is of another type. The callers below then do nothing, so they may be called whether or not the
// window is open.
std::shared_ptr<SacrificeLayer> openLayer() {
    GameScene* scene = GameScene::current();
    return scene != nullptr ? std::dynamic_pointer_cast<SacrificeLayer>(scene->getUI(eUI::UI_SacrificeLayer))
                            : nullptr;
}

}  // namespace

namespace legion {

void updateSacrificeUI() {
    if (const auto layer = openLayer()) {
        layer->updateUI();
    }
}

void playSacrificeStart(std::int64_t kind) {
    if (const auto layer = openLayer()) {
        // The popup at the animation's end reads the kind's gains from here.
        knight::setAttrTipsTemp(legion::sacrificeTips(kind));
        layer->playStartAnim();
    }
}

// States are 0 closed, 1 ready to collect and 2 emptied. Box 3 in state 1 gives
// common/baoxiangjin_kai.png; boxes 3 and 4 share their pictures. Both arguments are clamped, so a
// number out of range picks the nearest picture instead of reading past the arrays.
std::string sacrificeBoxImage(int box, int state) {
    static constexpr const char* kFamilies[4] = {"tong", "yin", "jin", "jin"};
    static constexpr const char* kStates[3] = {"guan", "kai", "kong"};
    return fmt::format("common/baoxiang{}_{}.png", kFamilies[std::clamp(box, 1, 4) - 1],
                       kStates[std::clamp(state, 0, 2)]);
}

}  // namespace legion

void SacrificeLayer::init(const UIArgs& args) {
    GameUI::init(args);
    // This event redraws only the guild summary at the top; boxes and progress are redrawn through
    // legion::updateSacrificeUI.
    registEvent(EVT::LEGION_UPDATE_INFO, EventHandler([this](const EventArgs&) { updateTop(); }), this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void SacrificeLayer::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // Back hides the window, while LEGION_CLOSE_UI closes it. That is why onShow, not build,
    // resets the state of a visit.
    binder.onClick("//Button_back", [this] { hide(); });
    binder.onClick("//Button_help", [this] { showUI(eUI::UI_LegionHelp, LegionHelpType::SFC); });
    for (int kind = 1; kind <= 3; ++kind) {
        binder.onClick("//Button_kind" + std::to_string(kind), [this, kind] { chooseKind(kind); });
    }
    // All widgets are bound in one go and the drawing methods dereference w_ without a check, so
    // none of them may run before build. Designated initialisers must follow the order in which
    // the fields are declared.
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_topBar"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .expBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_exp"),
        .expText = binder.ref<engine::ui::Text>("//Label_exp"),
        .contribution = binder.ref<engine::ui::Text>("//Label_gongxian"),
        .progress = binder.ref<engine::ui::Text>("//Label_progress"),
        .count = binder.ref<engine::ui::Text>("//Label_count"),
        .progressBar = binder.ref<engine::ui::LoadingBar>("//LoadingBar_progress"),
        .board = binder.ref<engine::ui::Text>("//Label_board"),
        .confirm = binder.onClickRef("//Button_confirm", [this] { confirm(); }),
        .fire = binder.ref<engine::Node>("//Image_fire"),
        .boxes = partsOf<Box, 4>([&](std::size_t n) {
            // Box numbers count from 1 in the layout names, the guild state and the box window's
            // argument, while the arrays count from 0.
            const int box = static_cast<int>(n) + 1;
            const std::string k = std::to_string(box);
            return Box{
                .image = binder.onClickRef<engine::ui::ImageView>(
                    "//Image_box" + k, [this, box] { showUI(eUI::UI_SacrificeBox, box); }),
                .need = binder.ref<engine::ui::Text>("//Label_need" + k),
            };
        }),
        .kinds = partsOf<Kind, 3>([&](std::size_t n) {
            const std::string k = std::to_string(n + 1);
            return Kind{
                .progress = binder.ref<engine::ui::Text>("//Label_pro" + k),
                .exp = binder.ref<engine::ui::Text>("//Label_exp" + k),
                .contribution = binder.ref<engine::ui::Text>("//Label_gx" + k),
                .price = binder.ref<engine::ui::Text>("//Label_price" + k),
            };
        }),
    };
    for (std::size_t n = 0; n < w_->boxes.size(); ++n) {
        engine::ui::ImageView* image = w_->boxes[n].image;
        image->setTouchEnabled(true);
        // The glow is the box's child, made once and shown only while the box waits to be collected.
        if ((glows_[n] = GlobalFun::createUiEffect(kBoxGlowEffect))) {
            // Reached only if the effect could be made. Otherwise glows_[n] stays null and
            // updateUI works without a glow.
            glows_[n]->setName("Armature_boxGlow");
            // A child's position is measured inside its parent, so this puts the glow on the
            // image's anchor point.
            glows_[n]->setPosition(image->getAnchorPointInPoints());
            glows_[n]->setVisible(false);
            image->addChild(glows_[n]);
        }
    }
    // The board turns to the next log entry on its own clock, which closing the window stops.
    w_->board->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kBoardSeconds), engine::CallFunc::create([this] { nextBoardLine(); }))));
}

void SacrificeLayer::teardown() {
    // Uses the same effect name as build, so the data released is that of the glow created there.
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kBoxGlowEffect));
}

void SacrificeLayer::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, kSacrificeTopBarStyle, true);
    // These resets must come before updateUI, which fills the board only when no kind is chosen
    // and no entry is showing.
    chosen_ = 0;
    started_ = false;
    boardEntry_ = false;
    w_->confirm->setVisible(false);
    // Stops a fire animation left from an earlier visit, so its last step cannot open the gains
    // popup now.
    w_->fire->stopAllActions();
    w_->fire->setVisible(false);
    actor().openSacrificeUI();
    updateTop();
    updateKinds();
    updateUI();
    // Comes last, after the window has been drawn from what the guild state already holds.
    actor().getSfcBaseInfo();
}

void SacrificeLayer::updateTop() {
    legionmain::drawGuildSummary(*w_->name, *w_->level, *w_->expBar, *w_->expText, *w_->contribution);
}

// Called from onShow alone: these values come from configuration and the VIP level, not from the
// sacrifice progress that updateUI follows.
void SacrificeLayer::updateKinds() {
    const bool vipPrice = PlayerData::get().getVipLevel() >= LegionActor::getSfcNedVip(3);
    for (std::int64_t kind = 1; kind <= 3; ++kind) {
        const Kind& row = w_->kinds[static_cast<std::size_t>(kind - 1)];
        row.progress->setString(GlobalFun::getConsStr(kTextProgress, LegionActor::getSfcAddPro(kind)));
        row.exp->setString(GlobalFun::getConsStr(kTextGuildExp, LegionActor::getSfcAddExp(kind)));
        row.contribution->setString(GlobalFun::getConsStr(kTextContribution, LegionActor::getSfcAddGX(kind)));
        // Kind 1 takes its price from the soul coin amount and kinds 2 and 3 from the coupon
        // amount, the same split that confirm uses for its check.
        row.price->setString(kind == kSoulCoinKind
                                 ? std::to_string(LegionActor::getSfcNedBind(kind)) + "银币"
                                 : std::to_string(LegionActor::getSfcNedUnbind(kind)) + "礼券");
        // The price of kind 3 shows only from the VIP level that kind needs; the prices of kinds 1
        // and 2 always show.
        row.price->setVisible(kind != 3 || vipPrice);
    }
}

void SacrificeLayer::updateUI() {
    LegionActor& legion = actor();
    const std::int64_t progress = legion.getCurSfcProgress();
    for (std::size_t n = 0; n < w_->boxes.size(); ++n) {
        const int box = static_cast<int>(n) + 1;
        const Box& slot = w_->boxes[n];
        const bool collected = legion.isCollectedSfcRwd(box);
        // A collected box never counts as openable, so picture and glow agree: emptied without
        // glow, ready with glow, or closed without glow.
        const bool openable = !collected && legion.isCanCollectSfcRwd(box);
        slot.need->setString(std::to_string(legion.getSfcRewardNeed(box)) + "点");
        slot.image->loadTexture(legion::sacrificeBoxImage(box, collected ? 2 : openable ? 1 : 0));
        if (glows_[n]) {
            glows_[n]->setVisible(openable);
        }
        // Opened while the window shows: the emptied box pops once.
        if (collected && collected_[n] == false) {
            // Runs only when the last draw recorded the box as not collected. Stopping older
            // actions first lets the pop end at scale 1.
            slot.image->stopAllActions();
            slot.image->runAction(
                engine::Sequence::create(engine::ScaleTo::create(kOpenedPopSeconds, kOpenedPop),
                                         engine::ScaleTo::create(kOpenedPopSeconds, 1)));
        }
        // Recorded after the comparison above; without this the pop would repeat on every redraw.
        collected_[n] = collected;
    }
    w_->progress->setString("当前进度：" + std::to_string(progress));
    w_->count->setString("今日祭祀：" + std::to_string(legion.getCurSfcMemCnt()) + "次");
    // Keeps the bar between empty and full, so a value of 112.5 is drawn as 100.
    w_->progressBar->setPercent(static_cast<float>(std::clamp(legion.getCurSfcPercent(), 0.0, 100.0)));
    // The board keeps its own clock: a redraw only fills it while it shows no entry.
    if (chosen_ == 0 && !boardEntry_) {
        // Skipped while a kind is chosen, so a redraw does not replace the text about that kind
        // with a log entry.
        nextBoardLine();
    }
}

// The gain shown is worked out from the entry's kind, not read from the entry. A critical one,
// with baoji above 0, counts one and a half times: 100 experience becomes 150.
std::string SacrificeLayer::boardLine(const pkt::OneSfcLog& entry) {
    const std::string kind = LegionActor::getSfcTypeName(entry.praytype);
    const std::int64_t exp = LegionActor::getSfcAddExp(entry.praytype);
    if (entry.baoji > 0) {
        return fmt::format("成员{}在{}仪式中感动上天,触发暴击,为公会增加了{}点经验", entry.name, kind,
                           1.5 * static_cast<double>(exp));
    }
    return fmt::format("成员{}进行了{}仪式，为公会增加了{}点经验", entry.name, kind, exp);
}

void SacrificeLayer::nextBoardLine() {
    const std::optional<pkt::OneSfcLog> entry = actor().getSfcMemData();
    // Remembers whether a real entry is showing. While only the no-log text stands there, updateUI
    // tries again at each redraw.
    boardEntry_ = entry.has_value();
    w_->board->setString(entry ? boardLine(*entry) : GlobalFun::getConsStr(kTextNoLog));
}

// A refused tap changes nothing, so an earlier choice and its confirm button stay. A valid second
// choice simply replaces the first; nothing is paid until confirm.
void SacrificeLayer::chooseKind(std::int64_t kind) {
    LegionActor& legion = actor();
    if (legion.isSacrifice()) {
        GlobalFun::showTips(kTextSacrificed);
        return;
    }
    if (kind == 3 && PlayerData::get().getVipLevel() < LegionActor::getSfcNedVip(kind)) {
        GlobalFun::showTips(kTextVipShort);
        return;
    }
    chosen_ = kind;
    // The kind must be 1 to 3 here, as it is used unchecked as an array index. The buttons bound
    // in build pass just these values.
    w_->board->setString(GlobalFun::getConsStr(kTextKindChosen[kind - 1]));
    w_->confirm->setVisible(true);
}

// The checks run in the order choice, money, already started. A shortage returns before started_
// is set, so the player can confirm again after getting more.
void SacrificeLayer::confirm() {
    if (chosen_ == 0) {
        GlobalFun::showTips(kTextNoKind);
        return;
    }
    const PlayerData& player = PlayerData::get();
    if (chosen_ == kSoulCoinKind) {
        if (player.getBind() < static_cast<double>(LegionActor::getSfcNedBind(chosen_))) {
            // The tip about missing coins appears only when the shortcut reports that it did not
            // open.
            if (!CommonServices::shop().openMidasShortcut()) {
                GlobalFun::showTips(kTextSoulCoinsShort);
            }
            return;
        }
    } else if (player.getUnbind() < static_cast<double>(LegionActor::getSfcNedUnbind(chosen_))) {
        showUI(eUI::UI_ShopGoldNotEnough);
        return;
    }
    // Stops a second tap from starting another sacrifice. The flag is set before startSfc is
    // called, and onShow clears it.
    if (started_) {
        return;
    }
    started_ = true;
    actor().startSfc(chosen_);
}

void SacrificeLayer::playStartAnim() {
    // Dropping the choice lets updateUI fill the board with log entries again.
    chosen_ = 0;
    w_->confirm->setVisible(false);
    engine::Node* fire = w_->fire;
    // Ends an earlier run together with its final callback, so a restart does not open the popup
    // twice.
    fire->stopAllActions();
    fire->setVisible(true);
    // The fire grows from a fifth of its size to full size over kStartSeconds.
    fire->setScale(0.2f);
    fire->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kStartSeconds, 1), engine::CallFunc::create([this, fire] {
            fire->setVisible(false);
            // Opened only after the fire has gone. The gains it shows were stored by
            // playSacrificeStart before the animation began, so calling playStartAnim directly
            // would skip that step.
            showUI(eUI::UI_AttrTips, knight::AttrTipsArgs{.window = eUI::UI_SacrificeLayer});
        })));
}
