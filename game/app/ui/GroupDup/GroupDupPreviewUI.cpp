/*
 * Shows one weekday's dungeon with its boss and rewards, and switches between the seven days. init
 * keeps the rows and the starting day, and build binds the layout and then selects that day
 * through clickWeek, the same path the weekday buttons take. clickWeek stores the day and its row,
 * moves the selection mark and calls updateUI, which draws from cfg_ alone.
 */
#include "app/ui/GroupDup/GroupDupPreviewUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GroupDup/GroupDupRewardCells.h"
#include "app/ui/helper/GlobalFunEffects.h"

#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(GroupDupPreviewUI);

namespace {

constexpr std::int64_t kBossQuality = 6;

}  // namespace

// Each match overwrites the one before, so the scan must run to the end. With rows for weekdays 1,
// 1, 2 and day 1 the second row is returned; a day without rows gives nullopt.
std::optional<gamedata::GongzhanshenjieRow> GroupDupPreviewUI::rowOfDay(
    const std::vector<gamedata::GongzhanshenjieRow>& rows, std::int64_t day) {
    std::optional<gamedata::GongzhanshenjieRow> found;
    for (const gamedata::GongzhanshenjieRow& row : rows) {
        if (row.week == day) {
            found = row;
        }
    }
    return found;
}

void GroupDupPreviewUI::init(const UIArgs& args) {
    GameUI::init(args);
    const Args given = readArgs<Args>(args);
    dupCfg_ = given.rows;
    currentDay_ = given.day;
    cfg_ = rowOfDay(dupCfg_, currentDay_);
}

void GroupDupPreviewUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_hint"), 1);
    // The handler reads widgets_ when the tap comes, not here, so it can be registered before
    // widgets_ is filled below.
    engine::Node& main =
        binder.onClickRef("//Panel_main", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->main); });
    WidgetBinder day = binderFor(main, std::string(kLayout) + " day");
    const auto cell = [&](std::size_t slot) -> engine::Node& {
        return day.ref<engine::Node>("//Panel_item" + std::to_string(slot + 1));
    };
    widgets_ = Widgets{
        .main = main,
        .weekMarks = refsOf<engine::Node, kDays>([&](std::size_t k) -> engine::Node& {
            // Days count from 1 and slots from 0: slot 0 is Button_week1 and passes day 1 to
            // clickWeek.
            const auto weekday = static_cast<std::int64_t>(k) + 1;
            auto& button = binder.onClickRef("//Button_week" + std::to_string(weekday),
                                             [this, weekday] { clickWeek(weekday); });
            WidgetBinder parts = binderFor(button, std::string(kLayout) + " weekday");
            return parts.ref<engine::Node>("//Image_select");
        }),
        .head = day.ref<engine::ui::ImageView>("//Image_head"),
        .headFrame = day.ref<engine::ui::ImageView>("//Image_headFrame"),
        .boss = day.ref<engine::ui::Text>("//Text_bossName"),
        .dupName = day.ref<engine::ui::Text>("//Text_dupName"),
        .feature = day.ref<engine::ui::Text>("//Text_feature"),
        .cells = refsOf<engine::Node, 2>(cell),
        .rewards = partsOf<groupdup::RewardCell, 2>([&](std::size_t slot) {
            WidgetBinder reward = binderFor(cell(slot), std::string(kLayout) + " reward");
            return groupdup::RewardCell::bind(reward);
        }),
    };
    // Has to follow the assignment of widgets_, which clickWeek and updateUI dereference.
    clickWeek(currentDay_);
}

void GroupDupPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}

void GroupDupPreviewUI::clickWeek(std::int64_t day) {
    currentDay_ = day;
    cfg_ = rowOfDay(dupCfg_, day);
    // At most one mark stays visible: day 3 shows the mark of slot 2 and hides the other six.
    for (std::size_t k = 0; k < widgets_->weekMarks.size(); ++k) {
        widgets_->weekMarks[k]->setVisible(static_cast<std::int64_t>(k) + 1 == day);
    }
    updateUI();
}

void GroupDupPreviewUI::updateUI() {
    // Returning here keeps the code below from dereferencing an empty cfg_.
    if (!cfg_) {
        engine::log::info("GroupDupPreviewUI: no difficulty row for weekday {}", currentDay_);
        for (engine::Node* cell : widgets_->cells) {
            cell->setVisible(false);
        }
        return;
    }
    widgets_->head->loadTexture(GlobalFun::getKnightHead(std::to_string(cfg_->heroicon)));
    GlobalFun::setFrameImg(widgets_->headFrame, kBossQuality, ItemShowType::partner);
    widgets_->boss->setString(cfg_->name);
    widgets_->boss->setTextColor(GlobalFun::qualityTextColour(kBossQuality));
    widgets_->dupName->setString(cfg_->name);
    widgets_->feature->setString(cfg_->Characteristics);
    // The layout has two reward cells. A row with one reward hides the second cell, and rewards
    // past the second are not shown.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        widgets_->cells[slot]->setVisible(slot < cfg_->item.size());
        if (slot < cfg_->item.size()) {
            widgets_->rewards[slot].fill(cfg_->item[slot], false);
        }
    }
}
