#pragma once

// How the recycling windows show an item: its name and colour from the tables, its small icon and its large
// picture. Pictures come from table columns, so a path that is not a resource path is logged and not loaded.

#include "app/ui/recuperation/RecycleData.h"

#include "engine/base/Geometry.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace RecycleView {

struct Look {
    std::string name;
    std::int64_t color = 0;
    std::string icon;
    std::string picture;
};
Look lookOf(const RecycleEntry& entry);
// A soul weapon's shown name: its name, "+" and the advance step within its stage, and the title of its
// number of wash attributes in "【" "】" when the title table has one.
std::string soulWeaponName(const bag::SoulWpRecord& weapon, const std::string& name);

// The text colour of a quality 1 to 8 (out-of-range qualities read as white).
engine::Color4B qualityColour(std::int64_t quality);
void setName(engine::ui::Text* label, const std::string& name, std::int64_t quality);
// Loads the picture when its path is a resource path; false (logged) otherwise.
bool setPicture(engine::ui::ImageView* image, const std::string& path);
// The frame and the background of a quality, in the common folder.
std::string frameOf(std::int64_t quality);
std::string backgroundOf(std::int64_t quality);

// The armature file of a recycling effect: "uieffect/<name>/<name>.ExportJson".
inline std::string effectPath(const std::string& name) {
    return "uieffect/" + name + "/" + name + ".ExportJson";
}
// A count as the cells write it.
inline std::string num(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace RecycleView

#include "engine/ui/ScrollView.h"

#include <vector>

class GameUI;

namespace RecycleView {

// The preview grid: the records five to a row in their order, the empty slots of the last row hidden; each
// slot a copy of the template with its name, amount (text 110229, `GetWan`), frame, icon and background.
// Fragment commodities get the fragment badge when asked. Returns the slots made, visible or not.
std::vector<engine::Node*> fillGrid(GameUI& window, engine::ui::ScrollView& grid,
                                    const engine::Node& slotTemplate,
                                    const std::vector<RecyclePreviewRecord>& records, bool markFragments);

}  // namespace RecycleView
