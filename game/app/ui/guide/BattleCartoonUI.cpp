/*
 * Plays the comic in stages, each started by the one before. The `BATTLE_CARTOON` event picks a
 * set, `setUp` loads its pictures and effects and starts the frame animation, and that animation's
 * completion starts `playPanels`. There every fade and growth is queued at once with its own
 * delay, and the lettering's sequence, the last to end, calls `finish`. `finish` is also the way
 * out for a skill without a comic, so the end callback has a single exit.
 */
#include "app/ui/guide/BattleCartoonUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/PackagedArmatures.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>

HG_REGISTER_WINDOW(BattleCartoonUI);

namespace {

constexpr double kF = BattleCartoonUI::kTimeFactor;
// The comic page's design size.
constexpr float kPageWidth = 466;
constexpr float kPageHeight = 700;
constexpr const char* kFrameEffect = "effect_manhuakuang";

std::string effectFile(const std::string& name) {
    return std::string(config::dirRes::effect) + "effect_manhua/" + name + "/" + name + ".ExportJson";
}

std::string setImage(int set, const std::string& file) {
    return std::string(config::dirRes::ui) + "battle/" + std::to_string(set) + "/" + file + ".png";
}

engine::Armature::Ptr makeEffect(const std::string& name) {
    PackagedArmatures::addFile(effectFile(name));
    return engine::Armature::create(name);
}

// Delays on different nodes run side by side, so each is counted from the moment `playPanels`
// runs, not from the previous step.
std::shared_ptr<engine::Sequence> after(double delay, engine::FiniteTimeActionPtr action) {
    return engine::Sequence::create(engine::DelayTime::create(delay), std::move(action));
}

}  // namespace

// The set number selects the picture folder, the effect name and the placement row. A further set
// also needs a row in `kPlacements` and a higher bound in the cleanup loop of `build`.
std::optional<int> BattleCartoonUI::comicSet(int skillId) {
    switch (skillId) {
        case 7002:
            return 1;
        case 7010:
            return 2;
        case 3017:
            return 3;
        case 3036:
            return 4;
        default:
            return std::nullopt;
    }
}

void BattleCartoonUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    const auto& director = engine::Director::get();
    const float width = director.visibleWidth();
    const float height = director.visibleHeight();
    binder.need<engine::Node>("//Panel_Root")->setPosition(width / 2, height / 2);
    binder.need<engine::Node>("//Panel_Shadow")->setContentSize({width, height});
    widgets_ = Widgets{
        .manhua = binder.ref<engine::Node>("//Panel_Manhua"),
        .lettering = binder.ref<engine::Node>("//Image_Zi"),
        .frameHolder = binder.ref<engine::Node>("//ArmatureNode_kuang"),
        .pictures = refsOf<engine::Node, kPanels>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Image_Paper_" + std::to_string(i + 1));
        }),
        .balloons = refsOf<engine::Node, kPanels>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//Image_Duihua_" + std::to_string(i + 1));
        }),
        .effectHolders = refsOf<engine::Node, kPanels>([&](std::size_t i) -> auto& {
            return binder.ref<engine::Node>("//EffectNode_" + std::to_string(i + 1));
        }),
    };
    // The smaller ratio keeps the whole page on screen: at 960 by 640 the ratios are about 2.06
    // and 0.91, so the page is scaled by 0.91.
    widgets_->manhua->setScale(std::min(width / kPageWidth, height / kPageHeight));
    for (std::size_t i = 0; i < kPanels; ++i) {
        // Everything stays hidden while the frame animation runs; `playPanels` makes it visible.
        for (engine::Node* hidden :
             {widgets_->pictures[i], widgets_->balloons[i], widgets_->effectHolders[i]}) {
            hidden->setVisible(false);
        }
    }
    widgets_->lettering->setVisible(false);
    // Covers all four sets, whichever was played, plus the frame. The paths must come from
    // `effectFile`, as in `makeEffect`, to name the same data.
    binder.root().addCleanupHook([] {
        for (int set = 1; set <= 4; ++set) {
            GlobalFun::removeArmatureData(effectFile("effect_manhua" + std::to_string(set)));
        }
        GlobalFun::removeArmatureData(effectFile(kFrameEffect));
    });
    registMember<&BattleCartoonUI::onCartoon>();
}

// Drops the callback without calling it. `finish` moves it out before closing, so a teardown
// during `close` cannot lose it.
void BattleCartoonUI::teardown() {
    onEnd_ = nullptr;
}

void BattleCartoonUI::onCartoon(const evt::BATTLE_CARTOON& cartoon) {
    const int skillId = cartoon.skillId;
    // Stored before the set is looked up, because the early exit below needs it too.
    onEnd_ = cartoon.onEnd;
    set_ = comicSet(skillId);
    if (!set_) {
        // The battle waits for the callback; a skill without a comic must not stall it.
        engine::log::error("battle cartoon: skill {} has no comic; the skill goes on without one", skillId);
        finish();
        return;
    }
    setUp(*set_);
}

void BattleCartoonUI::setUp(int set) {
    // Balloon and lettering positions for sets 2 to 4. Set 1 has no row and keeps the positions of
    // the layout.
    static const Placement kPlacements[] = {
        {{engine::Vec2{165, 398}, engine::Vec2{235, 200}, engine::Vec2{359, 604}}, {387, 224}},
        {{engine::Vec2{200, 594}, engine::Vec2{72, 382}, engine::Vec2{162, 110}}, {393, 505}},
        {{engine::Vec2{192, 359}, engine::Vec2{212, 158}, engine::Vec2{366, 564}}, {379, 277}},
    };
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(widgets_->lettering.get())) {
        UIExtends::setImage(image, setImage(set, "zi"));
    }
    for (int i = 0; i < kPanels; ++i) {
        const std::string number = std::to_string(i + 1);
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(widgets_->pictures[i].get())) {
            UIExtends::setImage(image, setImage(set, "paper" + number));
        }
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(widgets_->balloons[i].get())) {
            UIExtends::setImage(image, setImage(set, "duihua" + number));
        }
    }
    if (set > 1) {
        // Set 2 reads row 0 and set 4 reads row 2.
        const Placement& placement = kPlacements[set - 2];
        for (int i = 0; i < kPanels; ++i) {
            widgets_->balloons[i]->setPosition(placement.balloons[i]);
        }
        widgets_->lettering->setPosition(placement.lettering);
    }
    const std::string effectName = "effect_manhua" + std::to_string(set);
    for (int i = 0; i < kPanels; ++i) {
        // Playing the same set again replaces its effect instead of stacking a second one.
        widgets_->effectHolders[i]->removeChildByName(effectName);
        engine::Armature::Ptr effect = makeEffect(effectName);
        effect->setName(effectName);
        widgets_->effectHolders[i]->addChild(effect);
        // One armature serves all panels; its animations are named "1" to "3", one for each panel.
        effect->getAnimation().play(std::to_string(i + 1));
    }
    frameDone_ = false;
    engine::Node* host = widgets_->frameHolder;
    engine::Armature::Ptr frame = makeEffect(kFrameEffect);
    host->addChild(frame);
    frame->getAnimation().setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string&) {
            // The flag lets the panels start once per `setUp`, even if completion is reported
            // again.
            if (type == engine::MovementEventType::COMPLETE && !frameDone_) {
                frameDone_ = true;
                playPanels();
            }
        });
    frame->getAnimation().playWithIndex(0, -1, 0);
}

// Nodes are made visible but transparent or tiny first, so nothing shows before its delay ends.
// With the time factor, the pictures begin at 0.375, 4.125 and 7.875 seconds.
void BattleCartoonUI::playPanels() {
    for (int i = 0; i < kPanels; ++i) {
        engine::Node* picture = widgets_->pictures[i];
        picture->setVisible(true);
        picture->setOpacity(0);
        picture->runAction(after((0.5 + i * 5) * kF, engine::FadeIn::create(0.5 * kF)));
        engine::Node* holder = widgets_->effectHolders[i];
        holder->setVisible(true);
        // The effect is a child of the holder, so the holder's fade reaches it only with cascading
        // opacity.
        holder->setCascadeOpacityEnabled(true);
        holder->setOpacity(0);
        holder->runAction(after((1 + i * 5.1) * kF, engine::FadeIn::create(0.5 * kF)));
        engine::Node* balloon = widgets_->balloons[i];
        balloon->setVisible(true);
        balloon->setScale(0.01f);
        balloon->runAction(after((2.5 + i * 5.1) * kF, engine::ScaleTo::create(0.6 * kF, 1)));
    }
    engine::Node* lettering = widgets_->lettering;
    lettering->setVisible(true);
    lettering->setScale(3);
    lettering->setOpacity(0);
    // These steps run in turn: 16.5 + 0.5 + 1 + 1 = 19 units, or 14.25 seconds, until `finish`.
    // The last balloon is full size after 13.3 units, so the lettering starts on a completed page.
    lettering->runAction(engine::Sequence::create(
        engine::DelayTime::create(16.5 * kF), engine::FadeIn::create(0.5 * kF),
        engine::EaseElasticOut::create(engine::ScaleTo::create(1 * kF, 1)), engine::DelayTime::create(1 * kF),
        engine::CallFunc::create([this] { finish(); })));
}

void BattleCartoonUI::finish() {
    // Taken into a local because `teardown` clears the member; the callback can then run after the
    // window has closed.
    UICallback onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    // Holds the window until this function returns, since `close` may release the last other
    // reference to it.
    const auto keepAlive = shared_from_this();
    close();
    if (onEnd) {
        onEnd();
    }
}
