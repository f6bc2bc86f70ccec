/*
 * Lists the rewards of the last ten-draw in a grid four cells wide. The window takes kind, results
 * and pool share from MatchDataPool once, while it is built, so the pool must have finished
 * handling the reply by then. Drawing again goes back through the pool, which checks the balance
 * and sends the request.
 */
#include "app/ui/mystery/match/MatchRewardUI.h"

#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchTables.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

HG_REGISTER_WINDOW(MatchRewardUI);

// Joins entries with the same type and defineid, in order of first appearance. For results 103, 2,
// 2 and 105 with share 8, it returns one currency entry of 8 and one entry with twice the num of
// prize 2.
std::vector<RewardEntry> MatchRewardUI::merge(int kind, const std::vector<std::uint32_t>& results,
                                              std::uint32_t share) {
    std::vector<RewardEntry> entries;
    for (const std::uint32_t result : results) {
        RewardEntry entry;
        if (result > 100) {
            // The count is left at 0 here, since a single result does not set it; the last loop
            // fills in the whole share.
            entry = CommonAwardTips::make(static_cast<int>(RewardType::unbind), 0, 0);
        } else if (const HsdbRow* row = MatchTables::prizeRow(kind, result)) {
            entry =
                CommonAwardTips::make(static_cast<int>(row->enctype), static_cast<int>(row->id), row->num);
        } else {
            // A result without a prize row is skipped, so the list may stand for fewer draws than
            // were made.
            continue;
        }
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const RewardEntry& held) {
            return held.type == entry.type && held.defineid == entry.defineid;
        });
        if (same == entries.end()) {
            entries.push_back(entry);
        } else {
            same->count += entry.count;
        }
    }
    // The share is already the total of all draws, so it is assigned once after merging and not
    // added per result.
    for (RewardEntry& entry : entries) {
        if (entry.type == static_cast<int>(RewardType::unbind)) {
            entry.count = share;
        }
    }
    return entries;
}

void MatchRewardUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .base = binder.ref<engine::Node>("//Panel_base"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_close1", [this] { close(); });
    binder.onClick("//Button_again", [this] {
        // The window closes before the new request goes out, and the call after it uses only the
        // pool, nothing of this window.
        close();
        MatchDataPool::get().againRandom();
    });
    engine::Node* area = binder.need<engine::Node>("//Panel_itemPanel");
    engine::Node* model = binder.need<engine::Node>("//Panel_model");
    model->setVisible(false);
    const MatchDataPool& pool = MatchDataPool::get();
    entries_ = merge(pool.getCurType(), pool.getTenResult(), pool.getAllCum());
    const engine::Size cellSize = model->getContentSize();
    const engine::Size areaSize = area->getContentSize();
    // Four cells leave five equal gaps: an area 500 wide with cells of 100 gives (500 - 400) / 5 =
    // 20, so columns start at 20, 140, 260 and 380. If the cells are too wide, the gap stops at 0
    // instead of going negative.
    const double gap = std::max(0.0, static_cast<double>(areaSize.width - 4 * cellSize.width) / 5);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        engine::Node::Ptr cell = model->clone();
        cell->setVisible(true);
        // Fills left to right, then down: entry 5 lands in column 1 of row 1.
        const double column = static_cast<double>(k % 4);
        const double row = static_cast<double>(k / 4);
        // Y grows upwards, so rows are measured down from the area's top: with height 300 and
        // cells of 120, row 0 sits at 180 and row 1 at 60.
        cell->setPosition({static_cast<float>(gap + column * (cellSize.width + gap)),
                           static_cast<float>(areaSize.height - (row + 1) * cellSize.height)});
        area->addChild(cell);
        // Each clone gets its own binder, so the same widget paths resolve inside that cell.
        WidgetBinder part = binderFor(*cell, std::string(kLayout) + " cell");
        const RewardEntry& entry = entries_[k];
        DialogParts::paintReward({part.need<engine::ui::ImageView>("//Image_iconbg"),
                                  part.need<engine::ui::ImageView>("//Image_icon"),
                                  part.need<engine::ui::ImageView>("//Image_color")},
                                 part.need<engine::ui::Text>("//Text_num"), entry.type, entry.defineid,
                                 static_cast<double>(entry.count), false);
        const DialogParts::ItemLook look = DialogParts::lookOf(entry.type, entry.defineid);
        auto* name = part.need<engine::ui::Text>("//Text_name");
        DialogParts::paintName(name, look.name, look.color);
        name->enableOutline({0, 0, 0, 255}, 1);
    }
}

void MatchRewardUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->base);
}
