#pragma once

// Drawing shared by the item-source, item info and awakening windows: an item's head (quality background,
// icon with its fragment mark, quality frame, name in its quality colour) and an item source row.

#include "app/global/helper/ItemDisplay.h"
#include "app/ui/GameUI/CellTable.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/base/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace DropinfoView {

struct ItemHead {
    WidgetRef<engine::ui::ImageView> background;
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::ImageView> frame;
    // None for a head that shows no name (a material slot, a level of the compose chain).
    std::optional<WidgetRef<engine::ui::Text>> name;
};
// The head's widgets by name through the binder; an empty name binds no name label.
ItemHead findHead(WidgetBinder& binder, const std::string& background, const std::string& icon,
                  const std::string& frame, const std::string& name);
void drawHead(const ItemHead& head, const GlobalFun::ShowInfo& info, std::int64_t defineid,
              std::int64_t rewardType, std::int64_t showType);
// The text in the quality colour; colour 8 and above cycles through the quality colours for ever.
void setQualityName(engine::ui::Text* label, const std::string& text, std::int64_t color);

// A source row: icon at its natural size, title, description, and the go button when the source is open,
// else the lock. Bound once per row copy; the go button runs `onGo`.
struct SourceRow {
    WidgetRef<engine::ui::ImageView> icon;
    WidgetRef<engine::ui::Text> title;
    WidgetRef<engine::ui::Text> desc;
    WidgetRef<engine::ui::Widget> go;
    WidgetRef<engine::Node> lock;
};
SourceRow bindSourceRow(WidgetBinder& row);
void drawSourceRow(const SourceRow& row, const TransitionManager::GetWayItem& source,
                   std::function<void()> onGo);
// The rows of a source list, copies of the template bound once when a cell is made.
std::shared_ptr<CellTable<SourceRow>> sourceTable(GameUI& window, const engine::Node& rowTemplate,
                                                  std::function<std::size_t()> count,
                                                  std::function<void(SourceRow&, std::size_t)> fill,
                                                  std::function<void(SourceRow&, std::size_t)> touched = {});

// Closes the pop-ups that a jump closes, then jumps with a source row's arguments.
void followSource(const std::vector<std::int64_t>& args);

}  // namespace DropinfoView
