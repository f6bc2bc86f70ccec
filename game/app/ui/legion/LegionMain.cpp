/*
 * Draws the guild hub and routes its buttons to the guild features. build binds the layout's
 * widgets into w_, which must be filled before the drawing methods dereference it, and then wires
 * clicks and guild events. onShow adds the top bar and calls getLegionInfo on the guild state; the
 * fields are drawn when LEGION_UPDATE_INFO runs updateBaseInfo. That method reads the shared
 * LegionActor and ends in updateLegionBat, which also runs alone when the battle state changes.
 * The window keeps no copy of guild data, so a change shows only after a matching event.
 */
#include "app/ui/legion/LegionMain.h"
#include "app/global/EVT.h"
#include "app/ui/legion/LegionDrawDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionSkillMsg.h"
#include "app/ui/legion/LegionWindowIds.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"
#include "app/ui/shopscore/Shopscore.h"

#include "engine/actions/Actions.h"

HG_REGISTER_WINDOW(LegionMain);

namespace {

constexpr int kLegionMainTopBarStyle = 4;
constexpr double kNoticeSeconds = 0.1;
// Must stay below 1: toggleNotice takes a scale under 1 to mean that the board is folded.
constexpr float kNoticeFolded = 0.01f;
constexpr float kPressedScale = 1.01f;
constexpr const char* kSkillsLocked = "公会等级达到4级，点击可以进入公会魂技的学习、研究界面";

using legion::actor;

}  // namespace

void LegionMain::build() {
    WidgetBinder binder = bindLayout(kLayout);
    w_ = Widgets{
        .topBar = binder.ref<engine::Node>("//Panel_top//ProjectNode_1"),
        .name = binder.ref<engine::ui::Text>("//Label_name"),
        .level = binder.ref<engine::ui::Text>("//Label_level"),
        .progress = binder.ref<engine::ui::LoadingBar>("//ProgressBar_progrss"),
        .progressText = binder.ref<engine::ui::Text>("//Label_progress"),
        .contribution = binder.ref<engine::ui::Text>("//Label_gongxian_value"),
        .noticeBoard = binder.ref<engine::Node>("//Image_tip"),
        .notice = binder.ref<engine::ui::Text>("//Image_tip//Label_notice_content"),
        .hallDot = binder.ref<engine::Node>("//Button_hall//Image_141"),
        .shopDot = binder.ref<engine::Node>("//Button_shop//Image_142"),
        .shopReward = binder.ref<engine::Node>("//Image_142//Button_shop_copy"),
        .shopNew = binder.ref<engine::Node>("//Image_142//Image_49_2_0"),
        .drawDot = binder.ref<engine::Node>("//Button_Sacrifice//Image_119"),
        .sacrificeDot = binder.ref<engine::Node>("//Button_Sacrifice//Image_115"),
        .dungeonDot = binder.ref<engine::Node>("//Button_dungeon//Image_120"),
        .attackAni = binder.ref<engine::Node>("//Button_dungeon//attackAni"),
        .battle = binder.ref<engine::ui::ImageView>("//imgBattle"),
        .join = binder.ref<engine::Node>("//imgBattle//imgJoin"),
        .setFormat = binder.ref<engine::Node>("//imgBattle//imgSetFormat"),
        .fight = binder.ref<engine::Node>("//imgBattle//imgFight"),
        .award = binder.ref<engine::Node>("//imgBattle//imgBatAward"),
    };

    // A locked war entry is only greyed. The touch listener below is attached either way, so a
    // press still reaches pressBattle, which tells the player the level needed.
    if (!GlobalFun::funcIsOpen(kWarFunction)) {
        UIExtends::setGray(w_->battle, 1);
        w_->battle->setGrayed(true);
    }
    // No store-review build exists here, so the skills button always shows.
    binder.onClick("//Button_tipBtn", [this] { toggleNotice(); });
    binder.onClick("//Button_help", [this] { showUI(eUI::UI_LegionHelp, LegionHelpType::LEG); });
    binder.onClick("//Button_back", [this] { hide(); });
    binder.onClick("//Button_order_list", [this] { showUI(eUI::UI_LegionRanking); });
    binder.onClick("//Button_hall", [this] { showUI(eUI::UI_LegionHallUI); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::juntuan)); });
    binder.onClick("//Button_Sacrifice", [] { sendGetDrawInfoEvent(); });
    binder.onClick("//Button_dungeon", [] { actor().openDungeonUI(); });
    binder.onClick("//btnSkill", [this] { pressSkills(); });
    w_->battle->setTouchEnabled(true);
    // Both ways a touch can finish restore the scale, or the picture would stay enlarged after a
    // finger slides off. Only Ended counts as a press.
    w_->battle->addTouchEventListener([this](engine::ui::Widget* widget, engine::ui::TouchEventType type) {
        switch (type) {
            case engine::ui::TouchEventType::Began:
                widget->setScale(kPressedScale);
                break;
            case engine::ui::TouchEventType::Moved:
                break;
            case engine::ui::TouchEventType::Canceled:
                widget->setScale(1);
                break;
            case engine::ui::TouchEventType::Ended:
                widget->setScale(1);
                pressBattle();
                break;
        }
    });

    // The handlers capture this and are registered with the window as their owner. LEGION_CLOSE_UI
    // is raised when the guild is left or dissolved, and also when an application is turned down.
    registEvent(EVT::LEGION_UPDATE_INFO, EventHandler([this](const EventArgs&) { updateBaseInfo(); }), this);
    registEvent(EventHandler([this](const evt::LEGION_CHANGE_BAT_STATE&) { updateLegionBat(); }), this);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionMain::teardown() {
    // Releases the armature data by full file name, for example
    // "uieffect/effect_battle_target.ExportJson". An effect added to this window needs its name in
    // this list to be released with it.
    for (const char* effect :
         {"eff_ui_function_gonghui_1", "eff_ui_function_gonghui_2", "effect_battle_target"}) {
        GlobalFun::removeArmatureData(std::string("uieffect/") + effect + ".ExportJson");
    }
}

void LegionMain::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(w_->topBar, this, kLegionMainTopBarStyle, true);
    // Nothing is drawn from the guild state at this point; updateBaseInfo runs once the update
    // event comes.
    actor().getLegionInfo();
}

void LegionMain::updateBaseInfo() {
    LegionActor& legion = actor();
    legionmain::drawGuildSummary(*w_->name, *w_->level, *w_->progress, *w_->progressText, *w_->contribution);
    DialogParts::setText(w_->notice, legion.getInnerTips());

    DialogParts::setVisible(w_->drawDot, LegionDrawDataPool::get().isCanPlay());
    DialogParts::setVisible(w_->sacrificeDot, legion.checkSfcBox());
    // Pending applications light the hall only for the owner or a deputy; other members get no dot
    // for them.
    DialogParts::setVisible(w_->hallDot, legion.isHaveApply() && legion.isOwnerOrDeputy());

    const bool dungeonDot = legion.checkCanCollectRwd() || legion.checkIsCanOpenBox();
    DialogParts::setVisible(w_->dungeonDot, dungeonDot);
    // The attack animation gives way to the dungeon dot: with a reward to collect or a box to open
    // it stays hidden, even if attacks are left.
    DialogParts::setVisible(w_->attackAni,
                            !dungeonDot && legion.getCanAtkTimes() > 0 && legion.dgnIsActivated());

    const bool shopDot = legion.checkShopRedPoint();
    DialogParts::setVisible(w_->shopDot, shopDot);
    // Both marks lie under Image_142, the shop dot itself, so they need setting only while the dot
    // shows. Exactly one is then visible: the reward mark if an award can be taken, otherwise the
    // mark for new goods.
    if (shopDot) {
        const bool reward = ShopScore::CanGetAward(Enum_Shop::juntuan);
        DialogParts::setVisible(w_->shopReward, reward);
        DialogParts::setVisible(w_->shopNew, !reward);
    }
    updateLegionBat();
}

void LegionMain::updateLegionBat() {
    // All four badges are hidden first, so a badge from an earlier state cannot remain beside the
    // new one, and a locked war function leaves none showing.
    for (engine::Node* badge : {w_->join, w_->award, w_->fight, w_->setFormat}) {
        DialogParts::setVisible(badge, false);
    }
    if (!GlobalFun::funcIsOpen(kWarFunction)) {
        return;
    }
    const LegionActor& legion = actor();
    const bool going = !legion.isLastBatFinish();
    // The order of the branches is the priority: join, award, fight, set formation. If an award is
    // waiting during a fight, only the award badge shows. The award branch is the one that does
    // not depend on going, so it can still appear after the last battle has finished.
    if (legion.isJoinTime() && legion.canJoinBattle(false) && going) {
        DialogParts::setVisible(w_->join, true);
    } else if (legion.checkAwardRedPoint()) {
        DialogParts::setVisible(w_->award, true);
    } else if (legion.isFight() && going) {
        DialogParts::setVisible(w_->fight, true);
    } else if (legion.isReSetFormation() && going && !legion.isMatchLegionTime()) {
        DialogParts::setVisible(w_->setFormat, true);
    }
}

void LegionMain::pressSkills() {
    // Guild level 4 is enough, since the test is inclusive; at level 3 the player gets the locked
    // text and no request is sent.
    if (actor().getLv() >= kSkillGuildLevel) {
        LegionSkillMsg::sendFactionGetSkillInfo(true);
    } else {
        GlobalFun::showErroTips(kSkillsLocked);
    }
}

void LegionMain::pressBattle() {
    if (GlobalFun::funcIsOpen(kWarFunction)) {
        showUI(eUI::UI_LegionBattleEnter);
    } else {
        // The tip's text takes the opening level as its parameter.
        GlobalFun::showTips(151042, {GlobalFun::getOpenLevel(kWarFunction)});
    }
}

void LegionMain::toggleNotice() {
    // The direction comes from the current scale, not from a stored flag. At rest, 1 folds to 0.01
    // and 0.01 unfolds to 1; a tap during folding, at 0.5 for example, turns the board back to 1.
    const float target = w_->noticeBoard->getScale() < 1 ? 1.0f : kNoticeFolded;
    // Without this stop, a running scale action and the new one would both drive the board's
    // scale.
    w_->noticeBoard->stopAllActions();
    w_->noticeBoard->runAction(engine::ScaleTo::create(kNoticeSeconds, target));
}

namespace legionmain {

void drawGuildSummary(engine::ui::Text& name, engine::ui::Text& level, engine::ui::LoadingBar& expBar,
                      engine::ui::Text& expText, engine::ui::Text& contribution) {
    const LegionActor& legion = actor();
    DialogParts::setText(&name, legion.getName());
    DialogParts::setText(&level, std::to_string(legion.getLv()));
    // Keeps the bar within its range: 104.5 is drawn as 100 and a negative value as 0. The text
    // beside it comes from getCurExpText and is not clamped here.
    expBar.setPercent(static_cast<float>(std::clamp(legion.getExpPercent(), 0.0, 100.0)));
    DialogParts::setText(&expText, legion.getCurExpText());
    // Contribution belongs to the player, not the guild, so it is read from PlayerData.
    DialogParts::setText(&contribution, DialogParts::plainNumber(PlayerData::get().getJTGX()));
}

}  // namespace legionmain
