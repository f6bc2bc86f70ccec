#pragma once

// The rows of the water list and the log: a button and a rich-text line naming another player. Names are
// escaped before they enter the markup, so a name cannot add runs or pictures.

#include "app/ui/GameUI/GameUI.h"

#include "engine/ui/ListView.h"

#include <functional>
#include <string>

namespace WellRows {

inline constexpr float kRichWidth = 328;
inline constexpr float kRichHeight = 70;
inline constexpr int kRichSize = 22;

// "Vashtor", the name in red, then the text.
std::string line(const std::string& name, const std::string& text);
// A clone of the model added to the list, its button wired; the row's binder comes back for more.
WidgetBinder addRow(GameUI& host, engine::ui::ListView& list, const engine::Node& model,
                    const std::string& markup, std::function<void()> pressed);

}  // namespace WellRows
