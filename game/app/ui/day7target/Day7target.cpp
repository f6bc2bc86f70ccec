#include "app/ui/day7target/Day7target.h"

#include "app/ui/day7target/Day7TargetDataPool.h"

#include "engine/ui/Button.h"

#include <string>
#include <utility>

namespace day7target {

std::optional<std::int64_t> kindAt(std::size_t slot) {
    const auto& events = Day7TargetDataPool::get().getShowUITypeList();
    if (slot == 0 || slot > events.size()) {
        return std::nullopt;
    }
    return events[slot - 1].openintype;
}

void opened(std::int64_t kind) {
    Day7TargetDataPool& pool = Day7TargetDataPool::get();
    pool.openTypeUISetRedPoint(kind);
    pool.sendCS_WeekTargetRank(kind);
}

void setMainUINode(std::vector<engine::ui::Widget*> buttons) {
    if (buttons.empty()) {
        Day7TargetDataPool::get().setMainSlots(0, {});
        return;
    }
    const std::size_t count = buttons.size();
    Day7TargetDataPool::get().setMainSlots(
        count, [buttons = std::move(buttons)](std::size_t slot, const std::string& image) {
            if (auto* button = dynamic_cast<engine::ui::Button*>(buttons[slot - 1])) {
                button->loadTextureNormal(image);
            }
        });
}

}  // namespace day7target
