#pragma once

#include "engine/armature/Armature.h"
#include "engine/base/Action.h"
#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class GameUI;

// The helper library `GlobalFun`: the shared animations and effects. Every one is an action on its node (on
// the action clock), so stopping the node's actions or removing the node ends it.
namespace GlobalFun {

// Skeletal effects: "uieffect/<name>/<name>.ExportJson", loaded into the animation data cache.
std::string effectFilePath(const std::string& name);
// Plays movement `index` when autoPlay; onComplete(node) at every movement completion (every loop too).
engine::Armature::Ptr createUiEffect(const std::string& name, int index = 0,
                                     std::function<void(engine::Armature*)> onComplete = {},
                                     bool autoPlay = true);
// The effect a config row names, added to `parent` and playing movement 0: from its own file or the
// packaged armatures; none when the name is empty or neither holds it (logged).
engine::Armature::Ptr addNamedUiEffect(engine::Node& parent, const std::string& name);
// An effect standing over `node`, in its parent: playing movement 0 and shown when `playing`, else hidden
// until it is played.
engine::Armature::Ptr createUiEffectOver(const std::string& name, engine::Node& node, bool playing = false);
// Shows the node and plays the movement; at each completion onComplete() runs and the node hides again.
void playerUIEffect(engine::Armature* node, int index = 0, std::function<void()> onComplete = {});
// Logs "effectMovementEventCallFunc <type>" for every movement event; fn() at completions.
void effectMovementEventCallFunc(engine::Armature* node, std::function<void()> fn);
void removeArmatureData(const std::string& fullPath);
// The movement of the glow effect that circles an icon of this quality (colour 1-8): 0 when it has none.
int qualityGlowMovement(std::int64_t quality);
// Opens the full-screen flash window with the optional callback.
void showFullLight(std::function<void()> callback = {});
engine::Action* delayPerform(engine::Node* node, std::function<void()> fn, double seconds);

// Dialog animations.
// From 0.8 of the panel's scale up to 1.05 of it in 0.04 s and back in 0.08 s, then fn; a null panel:
// nothing.
void AttachMsgBoxAni(engine::Node* panel, std::function<void()> fn = {});
// Shrinks the panel to scale 0.2 in 0.1 s while it fades out in 0.09 s, then closes the window and runs fn.
void closeMsgBoxAni(GameUI* window, engine::Node* panel, std::function<void()> fn = {});
void popDialogBoxAni(engine::Node* node, float scale = 1);
void closeDialogBoxAni(engine::Node* node);

// Looping attention animations.
void BlinkAni(engine::Node* node, double seconds = 1);
void clickContinueAni(engine::Node* node);
void UpAndDownAni(engine::Node* node, double seconds = 0.8, float distance = 5);
void UpAni(engine::Node* node, double seconds = 0.8);
void DownAni(engine::Node* node, double seconds = 0.8);
void breatheAni(engine::Node* node, float base = 0.8f, float amplitude = 0.01f);
void breatheAniEx(engine::Node* node, float base = 0.8f);

// Entrances.
void leftEaseEnterAction(engine::Node* node, double delay = 0, double seconds = 0.2);
void rightEaseEnterAction(engine::Node* node, double delay = 0, double seconds = 0.2);
void delayFadeIn(engine::Node* node, double delay = 0, double seconds = 0.2);

// Flips a card from its back to its face in 1 s, then onEnd.
void cardTurnAni(engine::Node* face, engine::Node* back, std::function<void()> onEnd = {});
// Tints the label through the quality colours green to gold, 2 s each, for ever, with a black outline.
void setLableTintAction(engine::ui::Text* label);
// The chest-opening animation of a quality colour (purple 4 to multicolour 8); null for other colours.
engine::ui::ImageView::Ptr showUseBaoXiangAni(int colour);

// Gray drawing of a sprite, of an image view, and of the image views and buttons directly in a container.
void SetSpriteGray(engine::ui::Sprite* sprite, bool gray);
void SetImageViewGray(engine::ui::ImageView* image, engine::Node* container, bool gray);

}  // namespace GlobalFun
