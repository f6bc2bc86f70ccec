#pragma once

// Drawing the academy pass's windows share: the season number in digit images, a reward cell, a button's
// on and off look, and the question that sends a player without a badge to the badge window.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/velkaris/VelkarisTables.h"

#include "engine/base/Node.h"
#include "engine/ui/Widget.h"

#include <string>

namespace VelkarisViews {

inline constexpr float kRewardGap = 5;
inline constexpr std::int64_t kHelpRow = 67;
inline constexpr const char* kBadgeQuestion = "Vashtor，是否前往购买学院徽章？";

// A template taken out of its layout: a copy of it, the original removed.
engine::Node::Ptr takeOut(engine::Node* node);
// The container's children are replaced by one clone of the template per digit, "velkaris/<digit>.png", left
// to right from x 0 at half the container's height; the container takes their total width.
void setXueQiNumImg(engine::Node* container, const engine::Node* digitTemplate, int number);
// Fills a reward cell ("Image_iconbg", "Image_color", "Image_icon", "Text_num"); nothing without either.
void velkarisSetRewardItem(GameUI& window, engine::Node* node, const VlkReward* reward);
// Bright, touchable and children not grey; or the reverse.
void setButtonOn(engine::ui::Widget* button, bool on);
// The two-choice box whose second button opens the badge window.
void askForBadge(GameUI& window);
// Lays the rewards into the strip from its left edge, 5 points apart, centred in height, in clones of the
// cell; the visible width is the content's, at most `maxWidth`, and wider content scrolls.
void fillRewardStrip(GameUI& window, engine::Node* strip, const engine::Node* cell,
                     const std::vector<VlkReward>& rewards, float maxWidth);

}  // namespace VelkarisViews
