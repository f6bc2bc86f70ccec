#pragma once

// Pieces the guild war's side windows share: list rows made from the list's first laid-out row, outlined
// texts, guild emblems, portraits and reward icons, and the names of the tower types.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/common/CheckPageUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gamedata {
struct RewardRecord;
}

namespace LegionWarInfoParts {

// Tower types 1 left, 2 right, 3 main, 4 central.
inline constexpr int kTowerTypes = 4;

// The list's first laid-out row becomes its row template; the list is left empty. Harmless twice.
void takeRowTemplate(engine::ui::ListView* list);
// Tab k (from 0) of the tabs below: its page "//Panel_tab<n>" and its list "//Panel_tab<n>//ListView_tab<n>",
// whose row template is taken.
engine::Node& tabPage(WidgetBinder& binder, std::size_t k);
engine::ui::ListView& tabList(WidgetBinder& binder, std::size_t k);
// Tabs 1 to count: each tab's button "//Button_tab<n>" with the check marks, grouped for `host`.
std::shared_ptr<CheckPageUI> bindTabs(CheckPageHost* host, WidgetBinder& binder, std::size_t count);
// Exactly `count` rows (at most what a list shows), those drawn before kept, and `draw` called for each with
// its binder and index from 0.
void fillRows(GameUI& window, engine::ui::ListView* list, std::size_t count,
              const std::function<void(WidgetBinder&, std::size_t)>& draw);
void setText(engine::ui::Text* label, const std::string& text, bool outlined = false, int width = 2);
// Emblem code: picture = code / 100, frame = code % 100.
void drawEmblem(engine::ui::ImageView* emblem, engine::ui::ImageView* border, std::int64_t code);
// A head: the quality background and frame of `color` around the icon.
void drawHead(engine::ui::ImageView* background, engine::ui::ImageView* icon, engine::ui::ImageView* frame,
              const std::string& iconPath, std::int64_t color);
// Text 151030-151033 of a tower type 1-4; "" for another.
std::string towerName(int towerType);
// Whole percent of part over whole, rounded down; 0 for a whole of 0.
int wholePercent(double part, double whole);
// The award icons of a row: every icon `prefix`1.. hidden, then one per entry shown, left to right, with
// its count as "x" and the number; a tap (not a drag) opens the item's info window.
void drawAwards(GameUI& window, WidgetBinder& row, const std::string& prefix, std::size_t slots,
                const std::vector<gamedata::RewardRecord>& awards);

}  // namespace LegionWarInfoParts
