/*
 * Leads the player into the hero or wing picker and turns into a result view when a conversion
 * succeeds. The two success events drive the change: the hero path looks up the stored result and
 * the converted hero in the bag, while the wing path works from the reply inside the event. Both
 * handlers write through widgets_, which build() fills. After a conversion, one of the four hero
 * and wing panels is left visible.
 */
#include "app/ui/mirror/MirrorFromKnightUI.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/MirrorPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mirror/MirrorEvents.h"
#include "app/ui/mirror/MirrorManager.h"
#include "app/ui/mirror/MirrorRules.h"
#include "app/ui/mirror/MirrorWindowIds.h"

HG_REGISTER_WINDOW(MirrorFromKnightUI);

void MirrorFromKnightUI::init(const UIArgs& args) {
    GameUI::init(args);
    // The hero event has no payload, so its handler fetches the result from MirrorManager. The
    // wing event brings its reply along.
    registEvent(EVT::MIRROR_SUCCESS, EventHandler([this](const EventArgs&) { showHeroResult(); }), this);
    registEvent([this](const evt::MIRROR_WING_SUCCESS& done) { showWingResult(done.reply); });
}

void MirrorFromKnightUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    GlobalFun::setBgAdapation(binder.need<engine::ui::Widget>("//Image_bg"));
    // The entry panel and the result panel of a kind share one opener, so a tap on a finished
    // result starts the next conversion.
    const auto openHeroes = [this] { showUI(eUI::UI_MIRROR_FROM_SELECT); };
    const auto openWings = [this] { showUI(eUI::UI_MIRROR_SELECT_WING); };
    widgets_ = Widgets{
        .heroPanel = binder.onClickRef<engine::ui::Widget>("//Panel_hero", openHeroes),
        .heroResult = binder.onClickRef<engine::ui::Widget>("//Panel_hero_result", openHeroes),
        .heroPicture = binder.ref<engine::ui::Widget>("//Image_hero_result"),
        .heroEffect = binder.ref<engine::Node>("//Node_hero_effect"),
        .wingPanel = binder.onClickRef<engine::ui::Widget>("//Panel_wing", openWings),
        .wingResult = binder.onClickRef<engine::ui::Widget>("//Panel_wing_result", openWings),
        .wingEffect = binder.ref<engine::Node>("//Node_wing_effect"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_top"),
    };
    binder.onClick<engine::ui::Widget>("//Button_back", [this] { close(); });
    binder.onClick<engine::ui::Widget>("//Button_help", [] { GlobalFun::showHelp(MirrorRules::kHelpEntry); });
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_add_hero"), 0.6);
    // Below the required level the wing panel is hidden and its add icon is not animated. Reaching
    // exactly that level opens it.
    const bool wingsOpen = PlayerData::get().getLevel() >= GlobalFun::getOpenLevel(MirrorRules::kFuncWing);
    widgets_->wingPanel->setVisible(wingsOpen);
    if (wingsOpen) {
        GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_add_wing"), 0.6);
    }
    widgets_->heroResult->setVisible(false);
    widgets_->wingResult->setVisible(false);
}

void MirrorFromKnightUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 1);
    GlobalFun::delayFadeIn(widgets_->heroPicture, 0, 0.2);
}

void MirrorFromKnightUI::showHeroResult() {
    // MirrorManager stores the result before it sends the event, so it is normally present here.
    // Without a result, or when the hero is no longer held, the current view stays.
    const auto& result = MirrorManager::getResult();
    if (!result) {
        return;
    }
    const bag::HeroPtr hero = InventoryData::get().GetHeroDataWithUUID(result->guid);
    if (!hero || hero->row == nullptr) {
        return;
    }
    // The bag entry has already been rewritten to the new definition, so this finds the new hero's
    // model. A gold hero uses the gold model of its row; others depend on breakthrough and fs
    // level.
    heroResultModel_ =
        hero->data.jinjiang == 1
            ? hero->row->goldmodelID
            : GlobalFun::getTuPoFaceModel(hero->data.defineid, hero->data.tplevel, hero->data.fslevel).model;
    GlobalFun::setHeroModle(widgets_->heroPicture, heroResultModel_);
    // The old glow is removed first, otherwise a second conversion in the same window would stack
    // another one on top.
    widgets_->heroEffect->removeAllChildren();
    if (engine::Armature::Ptr glow = GlobalFun::createUiEffect(kGlow)) {
        widgets_->heroEffect->addChild(glow);
    }
    // All four panels are set each time, since the previous view may have been the entry panels or
    // a result of either kind.
    widgets_->heroResult->setVisible(true);
    widgets_->heroPanel->setVisible(false);
    widgets_->wingPanel->setVisible(false);
    widgets_->wingResult->setVisible(false);
}

void MirrorFromKnightUI::showWingResult(const pkt::SC_WingMirrorCopy& reply) {
    widgets_->wingEffect->removeAllChildren();
    if (engine::Armature::Ptr glow = GlobalFun::createUiEffect(kGlow)) {
        widgets_->wingEffect->addChild(glow);
    }
    // A wing without a row or without an effect name still gets the glow and the result panel,
    // just no wing animation.
    if (const auto* row = gamedata::loader().row<bag::WingsRow>(reply.defineid);
        row != nullptr && !row->effect.empty()) {
        if (engine::Armature::Ptr wing = GlobalFun::createUiEffect(row->effect)) {
            widgets_->wingEffect->addChild(wing);
        }
    }
    widgets_->wingResult->setVisible(true);
    widgets_->heroPanel->setVisible(false);
    widgets_->heroResult->setVisible(false);
    widgets_->wingPanel->setVisible(false);
}

void MirrorFromKnightUI::teardown() {
    // Hero and wing results use the same glow, so this one release covers both.
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kGlow));
}
