/*
 * Registers the gold touch's page with the activity centre once the gate allows it, and keeps the
 * open page in step with the data pool. The module's event handlers look the live page up at each
 * event and do nothing when there is none. A finished use runs the animation, then the redraw and
 * the pulse of the base amount, and only then clears the pool's pending flag. Build must come
 * before the other page methods, since they use the widgets it binds.
 */
#include "app/ui/midas/MidasMain.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Checks.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/scene/GameScene.h"
#include "app/ui/common/ActivityPagePorts.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasEvents.h"
#include "app/ui/midas/MidasWindowIds.h"

#include "config/Config.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/armature/Armature.h"
#include "engine/base/StateReset.h"
#include "engine/ui/Controls.h"

namespace {

// Equals the last milestone, so the bar is full just when the third box is reached.
constexpr float kMidasProgressUses = 30;
constexpr double kMidasStep = 0.2;
constexpr float kMidasRise = 50;

ActivityPageSlot<MidasMain>& midasSlot() {
    static ActivityPageSlot<MidasMain> pages;
    return pages;
}

// A static inside a function is made on first use, so the flag is ready whatever order the modules
// load in.
bool& midasRegistered() {
    static bool registered = false;
    return registered;
}

// The answer can change during a run as the function opens, so it is asked again at each attempt
// until the page is registered.
bool midasMayShow() {
    return !Config::get().IOSTISHEN && GlobalFun::funcIsOpen(MidasDataPool::kFunction);
}

void midasRegister() {
    ActivityPagePorts::ports().regPage(
        ActivityType::MidasMain, [] { return MidasMainPage::create(); }, toInt(ActivityType::MidasMain),
        "点金手",
        [](std::int64_t id) {
            // The refresh call carries a page id; other ids are ignored.
            if (id == toInt(ActivityType::MidasMain)) {
                if (MidasMain* page = MidasMainPage::instance()) {
                    page->redraw();
                }
            }
        },
        false);
    midasRegistered() = true;
}

// Registers the page once the player may see it; a page that comes after the entry's list joins it itself.
void midasTryRegister() {
    // Makes repeated calls harmless: once registered, the page is not added to the list a second
    // time.
    if (midasRegistered() || !midasMayShow()) {
        return;
    }
    // The page is registered first, because the list entry and the tip update that follow refer to
    // it by its type.
    midasRegister();
    ActivityPagePorts::ports().addOneToList(ActivityType::MidasMain);
    ActivityPagePorts::ports().updateTipList(toInt(ActivityType::MidasMain));
}

void midasMainLoad() {
    // The handlers below are static so that they last for the whole run, while pages come and go.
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
        // Until the page is registered, each property change is another chance to pass the gate,
        // so a function that opens in mid-session needs no return to the main scene. Afterwards
        // the change may bring a new VIP or player level, which alters the allowed uses and the
        // base amount.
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
    WidgetBinder binder = ActivityPagePorts::ports().loadInto(*this, kLayout);
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    binder.onClick("//Button_info", [] { openWindow(eUI::UI_MidasRecordUI); });
    binder.onClick("//Button_play", [] { MidasDataPool::get().touchPlay(); });
    widgets_ = Widgets{
        .play = binder.ref<engine::Node>("//ArmatureNode_play"),
        .allMoney = binder.ref<engine::ui::Text>("//Text_allMoney"),
        .baseLabel = binder.ref<engine::Node>("//Text_basPro"),
        .baseLabel2 = binder.ref<engine::Node>("//Text_basPro_0"),
        .base = binder.ref<engine::ui::Text>("//BitmapFontLabel_bas"),
        .cost = binder.ref<engine::ui::Text>("//Text_cost"),
        .progress = binder.ref<engine::ui::LoadingBar>("//LoadingBar_progress"),
        .fanbeiImage = binder.ref<engine::ui::ImageView>("//Image_fanbei"),
        .fanbeiText = binder.ref<engine::ui::Text>("//Text_fanbei"),
        .getNum = binder.ref<engine::ui::Text>("//Text_getNum"),
        .boxes = refsOf<engine::ui::ImageView, 3>([&](std::size_t i) -> auto& {
            return binder.ref<engine::ui::ImageView>("//Image_box" + std::to_string(i + 1));
        }),
        .glows = refsOf<engine::Node, 3>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//ArmatureNode_" + std::to_string(i + 1));
        }),
    };
    // The effect is made once and kept hidden; playEnd shows and replays it for each use.
    playEffect_ = GlobalFun::createUiEffect(kPlayEffect, 0, {}, false);
    widgets_->play->addChild(playEffect_);
    widgets_->play->setVisible(false);
    // Taken before any animation has moved the texts, as floatText puts them back to these places.
    fanbeiStart_ = widgets_->fanbeiText->getPosition();
    getNumStart_ = widgets_->getNum->getPosition();
    for (engine::Node* node :
         {static_cast<engine::Node*>(widgets_->fanbeiImage), static_cast<engine::Node*>(widgets_->fanbeiText),
          static_cast<engine::Node*>(widgets_->getNum)}) {
        node->setVisible(false);
    }
    for (int i = 0; i < 3; ++i) {
        // The pool counts boxes from 1, so the first image, i = 0, calls touchBox(1). The index is
        // captured by value because the loop variable is gone by the time of a click.
        DialogParts::onClick(widgets_->boxes[i], [i] { MidasDataPool::get().touchBox(i + 1); });
        widgets_->glows[i]->setVisible(false);
    }
    if (GlobalFun::isWideScene()) {
        binder.need<engine::Node>("//Panel_middle")->setScale(0.8F);
    }
}

void MidasMain::onEnter() {
    // The redraw on each entry picks up what changed in the pool before the page was shown.
    engine::ui::Layout::onEnter();
    redraw();
}

void MidasMain::onExit() {
    // Leaving during the animation or the pulse can keep the step that clears the flag from
    // running, and presses would then stay held on the next visit.
    MidasDataPool::get().setPlayState(false);
    engine::ui::Layout::onExit();
}

void MidasMain::redraw() {
    const MidasDataPool& pool = MidasDataPool::get();
    const auto& info = pool.getInfoData();
    if (!info) {
        return;
    }
    // 15 uses fill half the bar, and anything above 30 is held at 100.
    widgets_->progress->setPercent(std::min(1.0F, static_cast<float>(info->Count) / kMidasProgressUses) *
                                   100);
    // With 20 uses and only the first box claimed, box 1 shows its open picture without a glow,
    // box 2 glows, and box 3 keeps the hidden glow it got in build.
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t milestone = MidasDataPool::kMilestones[i];
        const bool claimed = pool.getBoxState(milestone);
        if (claimed) {
            widgets_->boxes[i]->loadTexture(kOpenBoxes[i]);
        }
        if (info->Count >= milestone) {
            widgets_->glows[i]->setVisible(!claimed);
        }
    }
    widgets_->allMoney->setString(std::to_string(info->Bind));
    // Counts against the whole table, so a player at the VIP limit still sees the base and price
    // of the next use.
    const bool allUsed = static_cast<std::int64_t>(info->Count) >= pool.getCfgMax();
    for (engine::Node* node : {widgets_->baseLabel.get(), widgets_->baseLabel2.get(),
                               static_cast<engine::Node*>(widgets_->base)}) {
        node->setVisible(!allUsed);
    }
    if (allUsed) {
        widgets_->cost->setString(gamedata::getConsStr(MidasDataPool::kAllUsedText));
    } else {
        widgets_->base->setString(std::to_string(pool.getBaseBind()));
        const std::int64_t cost = pool.getCost();
        // A price of 20 after 5 uses with 12 allowed reads "20(5/12)"; a price of zero shows the
        // free text without the count.
        widgets_->cost->setString(cost > 0 ? std::to_string(cost) + "(" + std::to_string(info->Count) + "/" +
                                                 std::to_string(pool.getMaxNum()) + ")"
                                           : gamedata::getConsStr(kFreeText));
    }
    // Every redraw with a record also renews the red point, so a use or claim shows at the
    // activity centre too.
    MidasMain_checkShowRedPoint();
}

void MidasMain::playEnd() {
    // Shared by both ways out, with or without an animation, so that the flag is cleared in either
    // case.
    const auto finish = [this] {
        widgets_->play->setVisible(false);
        // Comes before the pulse so that the amount which swells is already that of the next use.
        redraw();
        widgets_->base->stopAllActions();
        // The flag falls 0.4 seconds after the animation's end, when both scale steps are done.
        // Both scales are absolute, so a pulse cut short leaves no lasting change of size.
        widgets_->base->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kMidasStep, 1.9F), engine::ScaleTo::create(kMidasStep, 1.0F),
            engine::CallFunc::create([] { MidasDataPool::get().setPlayState(false); })));
    };
    if (playEffect_->getAnimation().getMovementCount() == 0) {
        // Without its animation the page must not stay held.
        finish();
        return;
    }
    widgets_->play->setVisible(true);
    GlobalFun::playerUIEffect(playEffect_.get(), 0, finish);
}

void MidasMain::floatText(engine::ui::Text* text, engine::Vec2 start) {
    // A gain may arrive while the last one still floats. Its actions are stopped and place,
    // opacity and scale set anew, or MoveBy, which is relative, would start from wherever the text
    // had got to.
    text->stopAllActions();
    text->setPosition(start);
    text->setOpacity(255);
    text->setScale(1);
    text->setVisible(true);
    text->enableOutline({0, 0, 0, 255});
    // Swells and shrinks for 0.4 seconds, then rises 50 while fading for 0.5, about 0.9 seconds in
    // all.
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
    // A plain use, with multiplier 1, floats only the gain; the picture and multiplier text are
    // left alone.
    if (multiple > 1) {
        widgets_->fanbeiImage->stopAllActions();
        widgets_->fanbeiImage->setVisible(true);
        widgets_->fanbeiImage->setScale(1);
        widgets_->fanbeiImage->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kMidasStep, 2.0F), engine::ScaleTo::create(kMidasStep, 1.0F),
            engine::DelayTime::create(kMidasStep),
            engine::CallFunc::create([this] { widgets_->fanbeiImage->setVisible(false); })));
        widgets_->fanbeiText->setString(gamedata::getConsStr(kMultipleText, {multiple}));
        floatText(widgets_->fanbeiText, fanbeiStart_);
    }
    widgets_->getNum->setString(gamedata::getConsStr(kGainText, {bind}));
    floatText(widgets_->getNum, getNumStart_);
}

namespace MidasMainPage {

std::shared_ptr<MidasMain> create() {
    return midasSlot().create();
}

// Null while no page is open, so callers test it at each event and do not store it.
MidasMain* instance() {
    return midasSlot().instance().get();
}

bool registered() {
    return midasRegistered();
}

}  // namespace MidasMainPage

HG_REGISTER_MODULE("app/ui/midas/MidasMain", midasMainLoad);

// Clears the flag along with the page, so the next entry to the main scene registers again. The
// event handlers are not touched here.
HG_REGISTER_STATE("MidasMain", [] {
    midasSlot().drop();
    midasRegistered() = false;
});
