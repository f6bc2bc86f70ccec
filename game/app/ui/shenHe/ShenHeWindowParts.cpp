/*
 * Turns reward types, qualities and attribute maps into what the card windows display. drawItem
 * builds on lookOf for the picture and on qualityColour for the name, and attrLines takes its
 * order from byWeight. Cells are looked up leniently, so layouts that lack some of the widgets can
 * share the code. addCell and clearCells are a pair that hides which kind of container holds the
 * cells. No state is kept here; only drawNeedMarks reads the data pool.
 */
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/AttributeWeight.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/shenHe/ShenHeDataPool.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace shenhe {

// Quality counts from 1 and the array from 0, so quality 5 reads index 4, while 0 or 9 falls back
// to index 0.
engine::Color4B qualityColour(std::int64_t quality) {
    const std::size_t index = quality >= 1 && quality <= 8 ? static_cast<std::size_t>(quality) - 1 : 0;
    const auto& colour = GlobaVar::COLOR_ARRAY[index];
    return {colour.r, colour.g, colour.b, 255};
}

std::optional<ItemLook> lookOf(std::int64_t rewardType, std::int64_t defineId) {
    // Filtered up front so that getRewardUiInfo is asked only about types that have a picture.
    const bool pictured = rewardType == RewardType::commodity || rewardType == RewardType::partner ||
                          rewardType == RewardType::equip ||
                          SpecialRewardTypeDefineid(rewardType).has_value();
    if (!pictured) {
        engine::log::info("soul-master cards: reward type {} has no picture; shown as its count only",
                          rewardType);
        return std::nullopt;
    }
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(rewardType, defineId);
    return ItemLook{info.icon, info.name, info.color};
}

std::optional<ItemLook> drawItem(WidgetBinder& cell, std::int64_t rewardType, std::int64_t defineId,
                                 const char* nameLabel) {
    const std::optional<ItemLook> look = lookOf(rewardType, defineId);
    // The cell is left untouched here, so a reused cell keeps its earlier pictures and name.
    if (!look) {
        return look;
    }
    // Same fallback as in qualityColour: a quality outside 1 to 8 takes the first background.
    const std::size_t quality =
        look->color >= 1 && look->color <= 8 ? static_cast<std::size_t>(look->color) - 1 : 0;
    if (auto* bg = cell.maybe<engine::ui::ImageView>("//Image_bg")) {
        bg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    }
    if (auto* icon = cell.maybe<engine::ui::ImageView>("//Image_icon")) {
        icon->loadTexture(look->icon);
    }
    if (auto* frame = cell.maybe<engine::ui::ImageView>("//Image_frame")) {
        const auto shown = GlobalFun::rewardType2ItemShowType(defineId, rewardType).second;
        if (shown == ItemShowType::shenhe) {
            frame->loadTexture(GlobalFun::getShenHeBorder(look->color));
        } else {
            // When the reward type gives no show type, the item's own id decides which frame it
            // gets.
            GlobalFun::setFrameImg(frame, look->color,
                                   shown ? shown : GlobalFun::getShowTypeWithCommodity(defineId));
        }
    }
    if (auto* name = cell.maybe<engine::ui::Text>(nameLabel)) {
        name->setString(look->name);
        name->setTextColor(qualityColour(look->color));
    }
    return look;
}

// Same thresholds as the shop's slots: 1 or 2 is needed, 3 or more is urgent, 0 hides both.
void drawNeedMarks(WidgetBinder& cell, std::int64_t cardId) {
    const std::int64_t need = ShenHeDataPool::get().getShenHeItemIsUrgentNeed(cardId);
    if (auto* urgent = cell.maybe<engine::Node>("//Image_urgent")) {
        urgent->setVisible(need >= 3);
    }
    if (auto* needed = cell.maybe<engine::Node>("//Image_need")) {
        needed->setVisible(need >= 1 && need <= 2);
    }
}

std::vector<std::string> byWeight(const gamedata::AttrMap& attributes) {
    std::vector<std::string> keys;
    for (const auto& entry : attributes) {
        keys.emplace_back(entry.first);
    }
    return AttributeWeight::order(std::move(keys));
}

// The break is added before an entry, not after, so the text never ends in one. With perLine 2,
// three attributes give "a:1  b:2", a break, then "c:3". perLine must be at least 1.
std::string attrLines(const gamedata::AttrMap& attributes, int perLine, const std::string& separator) {
    std::string text;
    int onLine = 0;
    for (const std::string& key : byWeight(attributes)) {
        // The find is not checked, because the keys were taken from this same map.
        const auto shown = GlobalFun::getEveryAttrShowValue(key, attributes.find(key)->second);
        if (onLine == perLine) {
            text += "\n";
            onLine = 0;
        } else if (onLine > 0) {
            text += "  ";
        }
        text += shown.first + separator + shown.second;
        ++onLine;
    }
    return text;
}

// The returned pointer is for filling the cell and is not owned by the caller; the list holds the
// cell. Null means the template is no widget, and callers must test for it.
engine::ui::Widget* addCell(engine::Node& list, const engine::Node& cellTemplate) {
    auto cell = engine::ui::cloneAs<engine::ui::Widget>(cellTemplate);
    if (!cell) {
        engine::log::error("soul-master cards: the cell template '{}' is not a widget",
                           cellTemplate.getName());
        return nullptr;
    }
    cell->setVisible(true);
    // The list view is tested before the scroll view so that a container that is both still gets
    // its items through pushBackCustomItem. clearCells keeps the same order.
    if (auto* listView = dynamic_cast<engine::ui::ListView*>(&list)) {
        listView->pushBackCustomItem(cell);
    } else if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&list)) {
        scroll->addChild(cell);
    } else {
        list.addChild(cell);
    }
    return cell.get();
}

void clearCells(engine::Node& list) {
    if (auto* listView = dynamic_cast<engine::ui::ListView*>(&list)) {
        listView->removeAllItems();
    } else if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(&list)) {
        scroll->removeAllChildren();
    } else {
        list.removeAllChildren();
    }
}

}  // namespace shenhe
