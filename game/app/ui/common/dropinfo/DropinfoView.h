#pragma once

// Drawing shared by the item-source, item info and awakening windows: an item's head (quality background,
// icon with its fragment mark, quality frame, name in its quality colour) and an item source row.

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DropinfoView {

struct ItemHead {
    engine::ui::ImageView* background = nullptr;
    engine::ui::ImageView* icon = nullptr;
    engine::ui::ImageView* frame = nullptr;
    engine::ui::Text* name = nullptr;
};
// The head's widgets by name below the root; a missing one stays null and is skipped when drawn.
ItemHead findHead(const engine::Node* root, const std::string& background, const std::string& icon,
                  const std::string& frame, const std::string& name);
void drawHead(const ItemHead& head, const GlobalFun::ShowInfo& info, std::int64_t defineid,
              std::int64_t rewardType, std::int64_t showType);
// The text in the quality colour; colour 8 and above cycles through the quality colours for ever.
void setQualityName(engine::ui::Text* label, const std::string& text, std::int64_t color);

// A source row: icon at its natural size, title, description, and the go button when the source is open,
// else the lock. The go button runs `onGo`.
void drawSourceRow(engine::Node& row, const TransitionManager::GetWayItem& source,
                   std::function<void()> onGo);

// Closes the pop-ups that a jump closes, then jumps with a source row's arguments.
void followSource(const std::vector<std::int64_t>& args);

}  // namespace DropinfoView
