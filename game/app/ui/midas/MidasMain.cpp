#include "app/ui/midas/MidasMain.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityPage.h"
#include "app/ui/activity/d_activity.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasEvents.h"

#include "config/Config.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/StateReset.h"
#include "engine/ui/Controls.h"

namespace {

constexpr float kMidasProgressUses = 30;
constexpr double kMidasStep = 0.2;
constexpr float kMidasRise = 50;

ActivityPageSlot<MidasMain>& midasSlot() {
    static ActivityPageSlot<MidasMain> pages;
    return pages;
}

bool& midasRegistered() {
    static bool registered = false;
    return registered;
}

bool midasMayShow() {
    return !Config::get().IOSTISHEN && GlobalFun::funcIsOpen(MidasDataPool::kFunction);
}

void midasRegister() {
    g_regActivityPage(
        ActivityType::MidasMain, [] { return MidasMainPage::create(); }, toInt(ActivityType::MidasMain),
        "点金手",
        [](std::int64_t id) {
            if (id == toInt(ActivityType::MidasMain)) {
                if (MidasMain* page = MidasMainPage::instance()) {
                    page->redraw();
                }
            }
        });
    midasRegistered() = true;
}

// Registers the page once the player may see it; a page that comes after the entry's list joins it itself.
void midasTryRegister() {
    if (midasRegistered() || !midasMayShow()) {
        return;
    }
    midasRegister();
    g_addOneActivityToList(ActivityType::MidasMain);
    ActivityDataPool::get().updateTipList(toInt(ActivityType::MidasMain));
}

void midasMainLoad() {
    midasSlot().listen();
    // Not at load: the function's gate needs the player and the tables.
    static const EventHandler enterMain([](const EventArgs&) { midasTryRegister(); });
    EventManager::registEvent(EVT::ENTER_MAIN, enterMain);
    static const EventHandler playEnd([](const EventArgs&) {
        if (MidasMain* page = MidasMainPage::instance()) {
            page->playEnd();
        }
    });
    EventManager::registEvent(EVT::MIDAS_PLAYEND, playEnd);
    static const EventHandler updateUi([](const EventArgs&) {
        if (MidasMain* page = MidasMainPage::instance()) {
            page->redraw();
        }
    });
    EventManager::registEvent(EVT::MIDAS_UPDATEUI, updateUi);
    static const EventHandler showTips([](const evt::MIDAS_SHOWTIPS& shown) {
        if (MidasMain* page = MidasMainPage::instance()) {
            page->showTips(shown.multiple, shown.bind);
        }
    });
    EventManager::registEvent(showTips);
    static const EventHandler propsChanged([](const EventArgs&) {
        if (!midasRegistered()) {
            midasTryRegister();
            return;
        }
        if (MidasMain* page = MidasMainPage::instance()) {
            page->redraw();
        }
    });
    EventManager::registEvent(EVT::UPDATE_PRO, propsChanged);
}

}  // namespace

void MidasMain::build() {
    WidgetBinder binder = ActivityPages::loadInto(*this, kLayout);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_info", [] { openWindow(eUI::UI_MidasRecordUI); });
    binder.onClick("//Button_play", [] { MidasDataPool::get().touchPlay(); });
    play_ = binder.need<engine::Node>("//ArmatureNode_play");
    playEffect_ = GlobalFun::createUiEffect(kPlayEffect, 0, {}, false);
    play_->addChild(playEffect_);
    play_->setVisible(false);
    allMoney_ = binder.need<engine::ui::Text>("//Text_allMoney");
    baseLabel_ = binder.need<engine::Node>("//Text_basPro");
    baseLabel2_ = binder.need<engine::Node>("//Text_basPro_0");
    base_ = binder.need<engine::ui::Text>("//BitmapFontLabel_bas");
    cost_ = binder.need<engine::ui::Text>("//Text_cost");
    progress_ = binder.need<engine::ui::LoadingBar>("//LoadingBar_progress");
    fanbeiImage_ = binder.need<engine::ui::ImageView>("//Image_fanbei");
    fanbeiText_ = binder.need<engine::ui::Text>("//Text_fanbei");
    getNum_ = binder.need<engine::ui::Text>("//Text_getNum");
    fanbeiStart_ = fanbeiText_->getPosition();
    getNumStart_ = getNum_->getPosition();
    for (engine::Node* node :
         {static_cast<engine::Node*>(fanbeiImage_), static_cast<engine::Node*>(fanbeiText_),
          static_cast<engine::Node*>(getNum_)}) {
        node->setVisible(false);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        boxes_[i] = binder.need<engine::ui::ImageView>("//Image_box" + n);
        DialogParts::onClick(boxes_[i], [i] { MidasDataPool::get().touchBox(i + 1); });
        glows_[i] = binder.need<engine::Node>("//ArmatureNode_" + n);
        glows_[i]->setVisible(false);
    }
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_middle")->setScale(0.8F);
    }
}

void MidasMain::onEnter() {
    engine::ui::Layout::onEnter();
    redraw();
}

void MidasMain::onExit() {
    MidasDataPool::get().setPlayState(false);
    engine::ui::Layout::onExit();
}

void MidasMain::redraw() {
    const MidasDataPool& pool = MidasDataPool::get();
    const auto& info = pool.getInfoData();
    if (!info) {
        return;
    }
    progress_->setPercent(std::min(1.0F, static_cast<float>(info->Count) / kMidasProgressUses) * 100);
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t milestone = MidasDataPool::kMilestones[i];
        const bool claimed = pool.getBoxState(milestone);
        if (claimed) {
            boxes_[i]->loadTexture(kOpenBoxes[i]);
        }
        if (info->Count >= milestone) {
            glows_[i]->setVisible(!claimed);
        }
    }
    allMoney_->setString(std::to_string(info->Bind));
    const bool allUsed = static_cast<std::int64_t>(info->Count) >= pool.getCfgMax();
    for (engine::Node* node : {baseLabel_, baseLabel2_, static_cast<engine::Node*>(base_)}) {
        node->setVisible(!allUsed);
    }
    if (allUsed) {
        cost_->setString(gamedata::getConsStr(MidasDataPool::kAllUsedText));
    } else {
        base_->setString(std::to_string(pool.getBaseBind()));
        const std::int64_t cost = pool.getCost();
        cost_->setString(cost > 0 ? std::to_string(cost) + "(" + std::to_string(info->Count) + "/" +
                                        std::to_string(pool.getMaxNum()) + ")"
                                  : gamedata::getConsStr(kFreeText));
    }
    MidasMain_checkShowRedPoint();
}

void MidasMain::playEnd() {
    const auto finish = [this] {
        play_->setVisible(false);
        redraw();
        base_->stopAllActions();
        base_->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kMidasStep, 1.9F), engine::ScaleTo::create(kMidasStep, 1.0F),
            engine::CallFunc::create([] { MidasDataPool::get().setPlayState(false); })));
    };
    if (playEffect_->getAnimation().getMovementCount() == 0) {
        // Without its animation the page must not stay held.
        finish();
        return;
    }
    play_->setVisible(true);
    GlobalFun::playerUIEffect(playEffect_.get(), 0, finish);
}

void MidasMain::floatText(engine::ui::Text* text, engine::Vec2 start) {
    text->stopAllActions();
    text->setPosition(start);
    text->setOpacity(255);
    text->setScale(1);
    text->setVisible(true);
    text->enableOutline({0, 0, 0, 255});
    text->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kMidasStep, 2.0F), engine::ScaleTo::create(kMidasStep, 1.0F),
        engine::Spawn::create(engine::MoveBy::create(0.5, {0, kMidasRise}), engine::FadeOut::create(0.5)),
        engine::CallFunc::create([text, start] {
            text->setVisible(false);
            text->setOpacity(255);
            text->setPosition(start);
        })));
}

void MidasMain::showTips(std::uint32_t multiple, std::uint32_t bind) {
    if (multiple > 1) {
        fanbeiImage_->stopAllActions();
        fanbeiImage_->setVisible(true);
        fanbeiImage_->setScale(1);
        fanbeiImage_->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kMidasStep, 2.0F), engine::ScaleTo::create(kMidasStep, 1.0F),
            engine::DelayTime::create(kMidasStep),
            engine::CallFunc::create([this] { fanbeiImage_->setVisible(false); })));
        fanbeiText_->setString(gamedata::getConsStr(kMultipleText, {multiple}));
        floatText(fanbeiText_, fanbeiStart_);
    }
    getNum_->setString(gamedata::getConsStr(kGainText, {bind}));
    floatText(getNum_, getNumStart_);
}

namespace MidasMainPage {

std::shared_ptr<MidasMain> create() {
    return midasSlot().create();
}

MidasMain* instance() {
    return midasSlot().instance().get();
}

bool registered() {
    return midasRegistered();
}

}  // namespace MidasMainPage

HG_REGISTER_MODULE("app/ui/midas/MidasMain", midasMainLoad);

HG_REGISTER_STATE("MidasMain", [] {
    midasSlot().drop();
    midasRegistered() = false;
});
