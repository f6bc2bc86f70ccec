/*
 * Turns a config reward entry into a drawn, tappable cell: bind() looks the child widgets up once,
 * and fill() can then redraw them from another entry. fillRewardCell() chains the two for a cell
 * that is drawn once.
 */
#include "app/ui/GroupDup/GroupDupRewardCells.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace groupdup {

std::string crownOf(std::int64_t rank) {
    if (rank < 1 || rank > 3) {
        return {};
    }
    return "common/huangguan_" + std::to_string(rank) + ".png";
}

RewardCell RewardCell::bind(WidgetBinder& cell) {
    return RewardCell{
        .background = cell.ref<engine::ui::ImageView>("//Image_bg"),
        .icon = cell.ref<engine::ui::ImageView>("//Image_icon"),
        .frame = cell.ref<engine::ui::ImageView>("//Image_frame"),
        .count = cell.maybeRef<engine::ui::Text>("//Text_count"),
    };
}

void RewardCell::fill(const gamedata::RewardEntry& entry, bool withCount) const {
    const auto [shownId, showType] = GlobalFun::rewardType2ItemShowType(entry.DefineID, entry.RewardType);
    const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(entry.RewardType, entry.DefineID);
    // The range check comes before the cast, so a colour of 0 cannot wrap round to a huge index.
    // Colour 5 gives index 4, while 0 or 9 falls back to index 0.
    const std::size_t quality =
        info.color >= 1 && info.color <= 8 ? static_cast<std::size_t>(info.color) - 1 : 0;
    background->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
    icon->loadTexture(info.icon);
    GlobalFun::showFragment(icon, entry.DefineID, entry.RewardType);
    frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
    if (count) {
        (*count)->setVisible(withCount);
        (*count)->setString("x" + std::to_string(entry.Count));
    }
    // Plain copies for the listener, which runs long after fill() has returned and must not depend
    // on the entry still existing.
    const std::int64_t id = shownId;
    const std::optional<std::int64_t> type = showType;
    icon->setTouchEnabled(true);
    icon->addClickEventListener([id, type](engine::ui::Widget*) { GlobalFun::showInfo(id, type); });
}

void fillRewardCell(WidgetBinder& cell, const gamedata::RewardEntry& entry, bool withCount) {
    RewardCell::bind(cell).fill(entry, withCount);
}

}  // namespace groupdup
