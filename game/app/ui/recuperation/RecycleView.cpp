/*
 * Turns an item of the recycling windows into what is drawn for it. `lookOf` picks the name,
 * colour and pictures by the type the entry holds, and the quality helpers turn a quality number
 * into a text colour, frame or background through shared lookup tables. `fillGrid` builds the
 * preview from finished records instead, and uses the same quality helpers and `setPicture` for
 * each slot.
 */
#include "app/ui/recuperation/RecycleView.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/hunbing/Hunbing.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace RecycleView {
namespace {

// Maps a quality to a table index and clamps it first, so a bad value cannot read outside the
// arrays: 0 and 1 both give index 0, and anything above `kQualityCount` gives the last index. The
// tables indexed with it need at least `kQualityCount` entries.
std::size_t qualityIndex(std::int64_t quality) {
    return static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, GlobaVar::kQualityCount) - 1);
}

// Without a large picture the small icon serves for both, so the picture is empty only when the
// icon is empty too.
Look fromShowInfo(const GlobalFun::ShowInfo& info, std::string picture = {}) {
    Look look{info.name, info.color, info.icon, std::move(picture)};
    if (look.picture.empty()) {
        look.picture = look.icon;
    }
    return look;
}

}  // namespace

// A weapon without a shown index reads as step 0. The title row is looked up by the number of wash
// attributes, so a weapon named Blade at step 3 with two washes becomes "Blade+3" followed by the
// title of row 2, if that row exists and its title is not empty.
std::string soulWeaponName(const bag::SoulWpRecord& weapon, const std::string& name) {
    const auto shown = HunBingDataPool::getCurShowIndex(weapon.data.uuid);
    std::string text = name + "+" + std::to_string(shown ? shown->second : 0);
    const auto* title =
        gamedata::loader().row<bag::SoulwpTitleRow>(static_cast<std::int64_t>(weapon.data.washs.size()));
    if (title != nullptr && !title->swp_title.empty()) {
        text += " 【" + title->swp_title + "】";
    }
    return text;
}

// Tries the types an entry can hold one after another. Heroes, equipment and treasures read their
// own table row, while the other kinds go through `getShowInfoWithShowType` with a show type that
// must match the entry. An entry of none of these types gives an empty look with colour 0.
Look lookOf(const RecycleEntry& entry) {
    if (const auto* hero = entry.as<bag::HeroPtr>()) {
        const bag::HeroRecord& record = **hero;
        const GlobalFun::FsLevel shown = GlobalFun::getFsLevel(bag::colorOf(record), record.data.fslevel);
        const GlobalFun::ShowInfo info =
            GlobalFun::getPartnerIconName(record.data.defineid, record.data.fslevel, record.data.tplevel);
        // The gold model is used only when `jinjiang` is exactly 1 and the row has such a model;
        // otherwise the model follows from `tplevel` and `fslevel`.
        const std::int64_t model =
            record.data.jinjiang == 1 && record.row->goldmodelID > 0
                ? record.row->goldmodelID
                : GlobalFun::getTuPoFaceModel(record.data.defineid, record.data.tplevel, record.data.fslevel)
                      .model;
        // `jinjiang` raises the colour step by step, so colour 5 with `jinjiang` 1 shows as 6. A
        // negative value counts as 0 and cannot lower the colour.
        return {record.row->name, shown.color + std::max<std::int64_t>(0, record.data.jinjiang), info.icon,
                GlobalFun::getKnightPictureByModelID(model)};
    }
    if (const auto* piece = entry.as<bag::EquipPtr>()) {
        const std::string icon = std::to_string((*piece)->row->icon);
        return {(*piece)->row->name, bag::colorOf(**piece), GlobalFun::getEquipmentIcon(icon),
                GlobalFun::getEquipmentPictureByIconID(icon)};
    }
    if (const auto* treasure = entry.as<bag::FabaoPtr>()) {
        const std::string icon = std::to_string((*treasure)->row->icon);
        return {(*treasure)->row->name, bag::colorOf(**treasure), GlobalFun::getTreasureIcon(icon),
                GlobalFun::getTreasurePictureByIconID(icon)};
    }
    if (entry.as<bag::WingPtr>() != nullptr) {
        return fromShowInfo(GlobalFun::getShowInfoWithShowType(entry.defineid, ItemShowType::wing));
    }
    // The table's name and colour are only a start for a soul weapon: the name gains its step and
    // title, and the colour is replaced by the one `HunBingDataPool` gives for this uuid. The
    // picture is the big icon, or the small one when that path is empty.
    if (const auto* weapon = entry.as<bag::SoulWpPtr>()) {
        Look look = fromShowInfo(GlobalFun::getShowInfoWithShowType(entry.defineid, ItemShowType::soulwp),
                                 GlobalFun::getHbBigIcon(entry.defineid));
        look.name = soulWeaponName(**weapon, look.name);
        look.color = HunBingDataPool::getHunbingShowColor(entry.uuid);
        return look;
    }
    if (entry.as<bag::SoulToolPtr>() != nullptr) {
        return fromShowInfo(GlobalFun::getShowInfoWithShowType(entry.defineid, ItemShowType::soultool));
    }
    if (entry.as<pkt::AQItem>() != nullptr) {
        return fromShowInfo(GlobalFun::getShowInfoWithShowType(entry.defineid, ItemShowType::boxequip));
    }
    if (entry.as<bag::StackPtr>() != nullptr) {
        return fromShowInfo(GlobalFun::getShowInfoWithShowType(entry.defineid, ItemShowType::wingbaoshi));
    }
    return {};
}

// The table colours carry no alpha, so full opacity is added here.
engine::Color4B qualityColour(std::int64_t quality) {
    const Color3B colour = GlobaVar::COLOR_ARRAY[qualityIndex(quality)];
    return {colour.r, colour.g, colour.b, 255};
}

void setName(engine::ui::Text* label, const std::string& name, std::int64_t quality) {
    label->setString(name);
    label->setTextColor(qualityColour(quality));
}

// An empty path is skipped without a log line, since an item may simply have no picture. In both
// false cases nothing is loaded, so the widget keeps the image it had.
bool setPicture(engine::ui::ImageView* image, const std::string& path) {
    if (path.empty()) {
        return false;
    }
    if (!SafeMarkup::isResourcePath(path)) {
        engine::log::error("RecycleView: picture '{}' is not a resource path; not loaded", path);
        return false;
    }
    image->loadTexture(path);
    return true;
}

// The frame table holds bare file names, so the folder is added here; `backgroundOf` uses its
// table's entries as they stand.
std::string frameOf(std::int64_t quality) {
    return "common/" + std::string(GlobaVar::COLOR_FRAM[qualityIndex(quality)]);
}

std::string backgroundOf(std::int64_t quality) {
    return std::string(GlobaVar::icon_equip_bg[qualityIndex(quality)]);
}

}  // namespace RecycleView

#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/ui/ListView.h"

namespace RecycleView {

// Clones the template into the grid's inner container and fills the clones in record order.
// Nothing is removed first, so a grid that is filled again must be emptied by the caller, or old
// and new slots overlap under the same names. The returned pointers do not own the slots and must
// not be used after the container drops them.
std::vector<engine::Node*> fillGrid(GameUI& window, engine::ui::ScrollView& grid,
                                    const engine::Node& slotTemplate,
                                    const std::vector<RecyclePreviewRecord>& records, bool markFragments) {
    constexpr std::size_t kPerRow = 5;
    const std::size_t shown = engine::ui::ListView::shownRows(records.size(), "recycle preview");
    // Rounds up to whole rows: 7 records give (7 + 4) / 5 = 2 rows, so 10 slots of which the last
    // 3 are hidden. No records give no slots.
    const std::size_t rows = (shown + kPerRow - 1) / kPerRow;
    const engine::Size slotSize = slotTemplate.getContentSize();
    const float width = grid.getContentSize().width;
    // The inner area is never lower than the grid itself, so a few rows still start at the top
    // edge.
    const float height = std::max(grid.getContentSize().height, static_cast<float>(rows) * slotSize.height);
    grid.setInnerContainerSize({width, height});
    const float columnWidth = width / kPerRow;
    std::vector<engine::Node*> slots;
    for (std::size_t index = 0; index < rows * kPerRow; ++index) {
        engine::Node::Ptr slot = slotTemplate.clone();
        slot->setName("Panel_item" + std::to_string(index + 1));
        const std::size_t row = index / kPerRow;
        const std::size_t column = index % kPerRow;
        // Slots are placed by their centres. With a grid 500 wide a column is 100 wide, so column
        // 2 sits at x 250. Since y grows upwards, rows are counted down from the full height, and
        // row 0 lies half a slot below the top.
        slot->setPosition(columnWidth * (static_cast<float>(column) + 0.5f),
                          height - slotSize.height * (static_cast<float>(row) + 0.5f));
        grid.getInnerContainer()->addChild(slot);
        slots.push_back(slot.get());
        if (index >= shown) {
            slot->setVisible(false);
            continue;
        }
        slot->setVisible(true);
        const RecyclePreviewRecord& record = records[index];
        WidgetBinder binder(window, *slot, "preview slot");
        auto* name = binder.need<engine::ui::Text>("//Text_name");
        GlobalFun::FitLabelHeight(name, record.name, slotSize.width);
        name->setTextColor(qualityColour(record.color));
        binder.need<engine::ui::Text>("//Text_count")
            ->setString(GlobalFun::getConsStr(110229, GlobalFun::GetWan(static_cast<double>(record.count))));
        auto* icon = binder.need<engine::ui::ImageView>("//Image_icon");
        // A colour below 1 has no frame of its own show type and takes the plain frame of quality
        // 1.
        setPicture(binder.need<engine::ui::ImageView>("//Image_frame"),
                   record.color >= 1 ? GlobalFun::getFrameImgWithShowType(record.color, record.showtype)
                                     : frameOf(1));
        setPicture(icon, record.icon);
        setPicture(binder.need<engine::ui::ImageView>("//Image_bg"), backgroundOf(record.color));
        if (markFragments) {
            GlobalFun::showFragment(icon, record.defineid, record.rewardType);
        }
    }
    return slots;
}

}  // namespace RecycleView
