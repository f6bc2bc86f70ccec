/*
 * Creates armature effects and runs ready-made action sequences on interface nodes: dialogs
 * opening and closing, attention loops, entrances, a card turn and a chest opening. Effects are
 * loaded from a file derived from their name, then created by that name. The animations are chains
 * of engine actions owned by the node they run on, so stopping its actions also drops callbacks
 * still waiting in them. Several functions do stop them first, and thereby end whatever else the
 * node was running. Some loops store the node's resting place or scale in its extras, so that a
 * restart does not begin from a half-finished state.
 */
#include "app/ui/helper/GlobalFunEffects.h"

#include "app/global/GlobaVar.h"
#include "app/global/PackagedArmatures.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/extends/NodeExtras.h"
#include "app/ui/extends/UIExtends.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureData.h"
#include "engine/base/Crash.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

#include <map>

namespace GlobalFun {
namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::FiniteTimeActionPtr;
using engine::RepeatForever;
using engine::Sequence;

// Accepts the end of a single run and the end of each pass of a loop, so a callback behind this
// test can run many times on a looping movement.
bool isCompletion(engine::MovementEventType type) {
    return type == engine::MovementEventType::COMPLETE || type == engine::MovementEventType::LOOP_COMPLETE;
}

// The home position of the bobbing animations: taken the first time one runs on the node.
engine::Vec2 homePosition(engine::Node& node) {
    NodeExtras& extras = NodeExtrasStore::of(node);
    // Stored once because a restart may find the node displaced: with home at y 100 and the node
    // stopped at 103, the next run still uses 100. A node moved elsewhere later returns to the
    // stored place when one of these loops starts.
    if (!extras.pos) {
        extras.pos = node.getPosition();
    }
    return *extras.pos;
}

void bob(engine::Node* node, double seconds, engine::Vec2 offset) {
    if (node == nullptr) {
        return;
    }
    // The old loop has to stop before the node is put home, or its move would carry on from there.
    node->stopAllActions();
    const engine::Vec2 home = homePosition(*node);
    node->setPosition(home);
    // One round fades in, moves, fades out and only then jumps home, so the jump back is not seen.
    node->runAction(RepeatForever::create(
        Sequence::create(engine::FadeTo::create(0.1, 255), engine::MoveTo::create(seconds, home + offset),
                         engine::FadeTo::create(0.2, 0), engine::Place::create(home))));
}

std::shared_ptr<engine::FiniteTimeAction> withDelay(double delay, FiniteTimeActionPtr action) {
    // A delay of zero or less returns the action itself, without a sequence around it.
    if (delay > 0) {
        return Sequence::create(DelayTime::create(delay), std::move(action));
    }
    return action;
}

// Moves the node so that its position point stands at a world x, keeping its world y.
void placeAtWorldX(engine::Node& node, float worldX) {
    const engine::Node* parent = node.getParent();
    // A position is in the parent's coordinates, so it goes to world space, gets its new x and is
    // converted back. Without a parent the two spaces are treated as the same.
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    const engine::Vec2 target{worldX, world.y};
    node.setPosition(parent ? parent->convertToNodeSpace(target) : target);
}

}  // namespace

// The name serves as both folder and file: "abc" gives "abc/abc.ExportJson" below the effect
// directory.
std::string effectFilePath(const std::string& name) {
    return std::string(config::dirRes::effect) + name + "/" + name + ".ExportJson";
}

// The file has to be added before the armature can be created by name. The effect is returned
// without a parent, so the caller attaches it. With autoPlay off the completion handler is still
// installed and works once the caller starts a movement.
engine::Armature::Ptr createUiEffect(const std::string& name, int index,
                                     std::function<void(engine::Armature*)> onComplete, bool autoPlay) {
    PackagedArmatures::addFile(effectFilePath(name));
    engine::Armature::Ptr effect = engine::Armature::create(name);
    if (autoPlay) {
        effect->getAnimation().playWithIndex(index);
    }
    if (onComplete) {
        effect->getAnimation().setMovementEventCallFunc(
            [onComplete = std::move(onComplete)](engine::Armature* armature, engine::MovementEventType type,
                                                 const std::string&) {
                if (isCompletion(type)) {
                    onComplete(armature);
                }
            });
    }
    return effect;
}

engine::Armature::Ptr addNamedUiEffect(engine::Node& parent, const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    PackagedArmatures::addFile(effectFilePath(name));
    // Checked after loading, since the file may lack an armature of this name; the caller then
    // gets null, as for an empty name.
    if (engine::ArmatureDataManager::get().getArmatureData(name) == nullptr) {
        engine::log::info("effect {} is in no animation file; none is shown", name);
        return nullptr;
    }
    engine::Armature::Ptr effect = createUiEffect(name, 0);
    parent.addChild(effect);
    return effect;
}

// Node and effect share a parent, so the node's position can be used unchanged. If the node has no
// parent, the effect is returned unattached. When not playing it is hidden, and playerUIEffect can
// show and start it later.
engine::Armature::Ptr createUiEffectOver(const std::string& name, engine::Node& node, bool playing) {
    engine::Armature::Ptr effect = createUiEffect(name, 0, {}, playing);
    effect->setVisible(playing);
    effect->setPosition(node.getPosition());
    if (engine::Node* parent = node.getParent()) {
        parent->addChild(effect);
    }
    return effect;
}

void playerUIEffect(engine::Armature* node, int index, std::function<void()> onComplete) {
    if (node == nullptr) {
        return;
    }
    node->setVisible(true);
    node->getAnimation().playWithIndex(index);
    // Without onComplete an earlier handler stays in place, and this call does not arrange for the
    // effect to be hidden at its end.
    if (onComplete) {
        node->getAnimation().setMovementEventCallFunc(
            [onComplete = std::move(onComplete)](engine::Armature* armature, engine::MovementEventType type,
                                                 const std::string&) {
                if (isCompletion(type)) {
                    // The callback runs before the armature is hidden, so it must leave the
                    // armature alive, and an effect it restarts on the same armature is hidden
                    // again right after.
                    onComplete();
                    armature->setVisible(false);
                }
            });
    }
}

// Movement numbers do not follow the order of qualities: 2 gives 4, 3 gives 1, 4 gives 3 and 6
// gives 2. Quality 5 has no case and shares movement 0 with all other values.
int qualityGlowMovement(std::int64_t quality) {
    switch (quality) {
        case 2:
            return 4;
        case 3:
            return 1;
        case 4:
            return 3;
        case 6:
            return 2;
        default:
            return 0;
    }
}

// The log line is written for every movement event, while `fn` runs only on completion. An empty
// `fn` is allowed.
void effectMovementEventCallFunc(engine::Armature* node, std::function<void()> fn) {
    if (node == nullptr) {
        return;
    }
    node->getAnimation().setMovementEventCallFunc(
        [fn = std::move(fn)](engine::Armature*, engine::MovementEventType type, const std::string&) {
            engine::log::info("effectMovementEventCallFunc {}", static_cast<int>(type));
            if (isCompletion(type) && fn) {
                fn();
            }
        });
}

void removeArmatureData(const std::string& fullPath) {
    engine::ArmatureDataManager::get().removeArmatureFileInfo(fullPath);
}

engine::Action* delayPerform(engine::Node* node, std::function<void()> fn, double seconds) {
    if (node == nullptr) {
        return nullptr;
    }
    // The wait belongs to the node: stopping all its actions, as many functions here do, means
    // `fn` is never called. The returned action lets the caller stop this wait alone.
    return node->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(fn))));
}

// --- Dialog animations ---

void AttachMsgBoxAni(engine::Node* panel, std::function<void()> fn) {
    if (panel == nullptr) {
        return;
    }
    // The current scale is taken as the resting one, so this must not be started while a scale
    // animation is under way. From scale 1 the panel jumps to 0.8, grows to 1.05 in 0.04 s and
    // settles at 1 in another 0.08 s.
    const float scaleX = panel->getScaleX();
    const float scaleY = panel->getScaleY();
    panel->setScaleX(scaleX * 0.8f);
    panel->setScaleY(scaleY * 0.8f);
    std::vector<FiniteTimeActionPtr> steps{engine::ScaleTo::create(0.04, scaleX * 1.05f, scaleY * 1.05f),
                                           engine::ScaleTo::create(0.08, scaleX, scaleY)};
    if (fn) {
        steps.push_back(CallFunc::create(std::move(fn)));
    }
    panel->runAction(Sequence::create(std::move(steps)));
}

// Unlike the other functions here, a null argument throws instead of returning quietly.
void closeMsgBoxAni(GameUI* window, engine::Node* panel, std::function<void()> fn) {
    if (window == nullptr || panel == nullptr) {
        throw engine::ScriptError("hostUI和ctrl不能为nil.");
    }
    UIExtends::setAllChildrenOpacity(panel, panel->getOpacity());
    // Ends an opening animation that may still be running, which would otherwise compete for the
    // scale.
    panel->stopAllActions();
    panel->runAction(Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.1, 0.2f), engine::FadeOut::create(0.09)),
        CallFunc::create([weak = window->weak_from_this(), fn = std::move(fn)] {
            // The window may be gone by the time the animation ends, so only a weak pointer is
            // kept. `fn` runs in either case, and after close().
            if (const std::shared_ptr<GameUI> host = weak.lock()) {
                host->close();
            }
            if (fn) {
                fn();
            }
        })));
}

void popDialogBoxAni(engine::Node* node, float scale) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    // Scaled to 0 before it becomes visible, so it does not flash at full size. The whole run
    // takes 0.8 + 1 + 0.8 = 2.6 s and leaves the node hidden.
    node->setScale(0);
    node->setVisible(true);
    node->runAction(Sequence::create(engine::EaseBounceOut::create(engine::ScaleTo::create(0.8, scale)),
                                     DelayTime::create(1), engine::ScaleTo::create(0.8, 0.0f),
                                     engine::Hide::create()));
}

void closeDialogBoxAni(engine::Node* node) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    // Leaves the node hidden at scale 0, so showing it again needs the scale set as well, as
    // popDialogBoxAni does.
    node->runAction(Sequence::create(engine::ScaleTo::create(0.2, 0.0f), engine::Hide::create()));
}

// --- Looping attention animations ---

void BlinkAni(engine::Node* node, double seconds) {
    if (node == nullptr) {
        return;
    }
    // Running actions are not stopped, so a second call adds a second loop on the same opacity.
    // One blink lasts twice `seconds`.
    node->runAction(RepeatForever::create(
        Sequence::create(engine::FadeTo::create(seconds, 0), engine::FadeTo::create(seconds, 255))));
}

void clickContinueAni(engine::Node* node) {
    BlinkAni(node, 0.7);
}

void UpAndDownAni(engine::Node* node, double seconds, float distance) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    const engine::Vec2 home = homePosition(*node);
    node->setPosition(home);
    // With home at y 100 and distance 5 the node goes to 105, then swings between 95 and 105. The
    // first leg covers half the way of the later ones in the same time, so it looks slower.
    node->runAction(RepeatForever::create(
        Sequence::create(engine::MoveTo::create(seconds, home + engine::Vec2(0, distance)),
                         engine::MoveTo::create(seconds, home - engine::Vec2(0, distance)))));
}

void UpAni(engine::Node* node, double seconds) {
    bob(node, seconds, {0, 5});
}

void DownAni(engine::Node* node, double seconds) {
    bob(node, seconds, {0, -5});
}

void breatheAni(engine::Node* node, float base, float amplitude) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    NodeExtras& extras = NodeExtrasStore::of(*node);
    // The scale found on the first run is kept and restored on each restart. The loop itself uses
    // absolute scales: base 1 and amplitude 0.1 swing between 1.1 and 1, one second each way.
    if (!extras.scale) {
        extras.scale = node->getScale();
    }
    node->setScale(*extras.scale);
    node->runAction(RepeatForever::create(
        Sequence::create(engine::ScaleTo::create(1, base + amplitude), engine::ScaleTo::create(1, base))));
}

void breatheAniEx(engine::Node* node, float base) {
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    // Starts from `base` rather than a stored scale, so the result does not depend on the node's
    // earlier scale.
    node->setScale(base);
    node->runAction(RepeatForever::create(
        Sequence::create(engine::ScaleTo::create(1, base + 0.01f), engine::ScaleTo::create(1, base))));
}

// --- Entrances ---

void leftEaseEnterAction(engine::Node* node, double delay, double seconds) {
    if (node == nullptr) {
        return;
    }
    // Read before the node is moved away, as it is the target of the move. Starting again during
    // the entrance would take a point on the way as the target.
    const engine::Vec2 home = node->getPosition();
    placeAtWorldX(*node, -node->getContentSize().width);
    node->runAction(withDelay(delay, engine::EaseBackInOut::create(engine::MoveTo::create(seconds, home))));
}

void rightEaseEnterAction(engine::Node* node, double delay, double seconds) {
    if (node == nullptr) {
        return;
    }
    const engine::Vec2 home = node->getPosition();
    const float screenWidth = engine::Director::get().visibleWidth();
    // Half a width past the screen edge hides a node anchored at its centre: at screen width 1000
    // and node width 200 it stands at 1100, with its left edge at 1000.
    placeAtWorldX(*node, screenWidth + node->getContentSize().width / 2);
    node->runAction(withDelay(delay, engine::EaseBackInOut::create(engine::MoveTo::create(seconds, home))));
}

void delayFadeIn(engine::Node* node, double delay, double seconds) {
    if (node == nullptr) {
        return;
    }
    // Fades from the opacity the node has now, so the caller sets it low beforehand; at 255
    // nothing visible happens.
    node->runAction(withDelay(delay, engine::FadeTo::create(seconds, 255)));
}

// --- Other animations ---

void cardTurnAni(engine::Node* face, engine::Node* back, std::function<void()> onEnd) {
    if (face == nullptr || back == nullptr) {
        return;
    }
    // The engine has no camera orbit; a turn about the vertical axis is a horizontal scale through 0.
    const float faceScaleX = face->getScaleX();
    const float faceScaleY = face->getScaleY();
    face->setVisible(false);
    back->setVisible(true);
    // The back narrows to nothing in the first half second, then is hidden. It keeps a horizontal
    // scale of 0, which has to be restored before it is shown again.
    back->runAction(
        Sequence::create(engine::ScaleTo::create(0.5, 0.0f, back->getScaleY()), engine::Hide::create()));
    // The face waits out the back's half second and is set to zero width before it is shown, so it
    // does not appear at full width first. The turn takes 1 s in all.
    std::vector<FiniteTimeActionPtr> steps{
        DelayTime::create(0.5), engine::ScaleTo::create(0, 0.0f, faceScaleY), engine::Show::create(),
        engine::ScaleTo::create(0.5, faceScaleX, faceScaleY)};
    if (onEnd) {
        steps.push_back(CallFunc::create(std::move(onEnd)));
    }
    face->runAction(Sequence::create(std::move(steps)));
}

void setLableTintAction(engine::ui::Text* label) {
    if (label == nullptr) {
        return;
    }
    std::vector<FiniteTimeActionPtr> tints;
    for (int quality = 2; quality <= 7; ++quality) {
        // Quality q has its colour at index q - 1, so 2 to 7 read entries 1 to 6. Six tints of 2 s
        // make a round of 12 s.
        const Color3B colour = GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(quality - 1)];
        tints.push_back(engine::TintTo::create(2, colour.r, colour.g, colour.b));
    }
    label->enableOutline({0, 0, 0, 255});
    label->runAction(RepeatForever::create(Sequence::create(std::move(tints))));
}

engine::ui::ImageView::Ptr showUseBaoXiangAni(int colour) {
    static const std::map<int, std::string> codes{{4, "zs"}, {5, "chengs"}, {6, "hs"}, {7, "js"}, {8, "cs"}};
    // Colours outside 4 to 8 have no effect name and give null, which the caller must expect.
    const auto code = codes.find(colour);
    if (code == codes.end()) {
        return nullptr;
    }
    auto container = engine::ui::ImageView::create("common/empty.png");
    const engine::Size size = container->getContentSize();
    const engine::Vec2 centre{size.width / 2, size.height / 2};

    auto box = engine::ui::ImageView::create("baoxiang/xiangzi_guan.png");
    box->setPosition(centre);
    container->addChild(box, 1);

    const auto makeEffect = [&](const std::string& kind, int zOrder) {
        // Colour 6 with kind "baozha" gives "effect_smbx_hs_baozha". Both effects are made in
        // advance, paused on their first frame and hidden, until the box opens.
        engine::Armature::Ptr effect =
            createUiEffect("effect_smbx_" + code->second + "_" + kind, 0, {}, false);
        effect->getAnimation().gotoAndPause(0);
        effect->setVisible(false);
        effect->setPosition(centre - engine::Vec2(0, 40));
        container->addChild(effect, zOrder);
        return effect;
    };
    // The burst is drawn over the glow, and the glow over the box, by z-orders 3, 2 and 1.
    engine::Armature::Ptr burst = makeEffect("baozha", 3);
    engine::Armature::Ptr glow = makeEffect("xunhuan", 2);

    // Raw pointers: the actions run on the box, which dies with the container and its effects.
    engine::Node* containerNode = container.get();
    engine::ui::ImageView* boxNode = box.get();
    engine::Armature* burstNode = burst.get();
    engine::Armature* glowNode = glow.get();
    box->stopAllActions();
    // The shake takes 5 × 0.06 + 0.03 = 0.33 s, then the box opens. The burst is hidden 0.5 s
    // later, and after 1 s more the container shrinks away, about 2 s from the start.
    box->runAction(Sequence::create(
        engine::RotateTo::create(0.06, -10), engine::RotateTo::create(0.06, 10),
        engine::RotateTo::create(0.06, -10), engine::RotateTo::create(0.06, 10),
        engine::RotateTo::create(0.06, -10), engine::RotateTo::create(0.03, 0),
        CallFunc::create([boxNode, burstNode, glowNode] {
            boxNode->loadTexture("baoxiang/xiangzi_kai.png");
            glowNode->setVisible(true);
            glowNode->getAnimation().playWithIndex(0);
            burstNode->setVisible(true);
            burstNode->getAnimation().playWithIndex(0);
            // Grows from nothing in 0.1 s while the movement is already playing.
            burstNode->setScale(0);
            burstNode->runAction(engine::ScaleTo::create(0.1, 1.0f));
        }),
        DelayTime::create(0.5), CallFunc::create([burstNode] { burstNode->setVisible(false); }),
        DelayTime::create(1), CallFunc::create([containerNode] {
            // Run on the container, not on the box, so that box and effects shrink together and
            // leave the parent with it.
            containerNode->runAction(Sequence::create(engine::ScaleTo::create(0.1, 0.0f),
                                                      DelayTime::create(0.1), engine::RemoveSelf::create()));
        })));
    return container;
}

// --- Gray drawing ---

void SetSpriteGray(engine::ui::Sprite* sprite, bool gray) {
    if (sprite != nullptr) {
        sprite->setGrayed(gray);
    }
}

// `image` and `container` are handled independently and either may be null. Only direct children
// are visited: images are grayed, buttons are switched through their enabled state, other kinds
// stay as they are.
void SetImageViewGray(engine::ui::ImageView* image, engine::Node* container, bool gray) {
    if (image != nullptr) {
        image->setGrayed(gray);
    }
    if (container == nullptr) {
        return;
    }
    for (const engine::Node::Ptr& child : container->getChildren()) {
        if (auto* childImage = dynamic_cast<engine::ui::ImageView*>(child.get())) {
            childImage->setGrayed(gray);
        } else if (auto* button = dynamic_cast<engine::ui::Button*>(child.get())) {
            UIExtends::setBtnStateEnable(button, !gray);
        }
    }
}

}  // namespace GlobalFun
