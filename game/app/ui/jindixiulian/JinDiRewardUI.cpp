/*
 * Shows a list of rewards in rows of four and carries out the collect action its opener chose. The
 * opener's arguments are stored in init; build clones one row template per row and fills it from a
 * slice of the rewards. The OK button runs the action for the stored mode and then closes the
 * window, while the close button leaves without collecting.
 */
#include "app/ui/jindixiulian/JinDiRewardUI.h"

#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/jindixiulian/JinDiCells.h"
#include "app/ui/jindixiulian/JinDiData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <span>

HG_REGISTER_WINDOW(JinDiXunLuoRewardUI);

void JinDiXunLuoRewardUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void JinDiXunLuoRewardUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.onClick<engine::ui::Button>("//Button_ok", [this] { confirm(); });
    binder.onClick<engine::ui::Button>("//Button_close", [this] { close(); });
    if (args_.mode == CollectType::none) {
        binder.need<engine::ui::ImageView>("//ImageView_5336")->loadTexture(kConfirmCaption);
    }
    auto* list = binder.need<engine::ui::ListView>("//Panel_list");
    const engine::Node::Ptr row =
        JinDiCells::cloneTemplate(*this, JinDiCells::kRowLayout, JinDiCells::kRowNode);
    const std::span<const gamedata::RewardRecord> all(args_.rewards);
    const std::size_t shown = engine::ui::ListView::shownRows(rowCount(all.size()), "jindi reward rows");
    for (std::size_t r = 0; r < shown; ++r) {
        engine::Node::Ptr cell = row->clone();
        // The last row may be short: 10 rewards give (10 + 3) / 4 = 3 rows, and for r = 2 the
        // slice starts at 8 and holds min(4, 10 - 8) = 2 entries.
        JinDiCells::fillRow(*this, *cell, all.subspan(r * 4, std::min<std::size_t>(4, all.size() - r * 4)));
        list->pushBackCustomItem(cell);
    }
}

void JinDiXunLuoRewardUI::confirm() {
    switch (args_.mode) {
        case CollectType::none:
            break;
        case CollectType::one:
            JinDiData::getPatrolReward();
            JinDiData::setCollectingRwdData(args_.rewards);
            JinDiData::setIsCollecting(true);
            break;
        case CollectType::all:
            JinDiData::getAllReward();
            break;
    }
    close();
}
