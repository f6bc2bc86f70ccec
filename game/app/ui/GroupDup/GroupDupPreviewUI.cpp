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
    for (int day = 1; day <= kDays; ++day) {
        auto* button = binder.onClick("//Button_week" + std::to_string(day), [this, day] { clickWeek(day); });
        WidgetBinder parts = binderFor(*button, std::string(kLayout) + " weekday");
        parts.need<engine::Node>("//Image_select")->setVisible(day == currentDay_);
    }
    GlobalFun::BlinkAni(binder.need<engine::Node>("//Image_hint"), 1);
    widgets_ = Widgets{
        .main =
            binder.onClickRef("//Panel_main", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->main); }),
    };
    updateUI();
}

void GroupDupPreviewUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->main);
}

void GroupDupPreviewUI::clickWeek(std::int64_t day) {
    currentDay_ = day;
    cfg_ = rowOfDay(dupCfg_, day);
    WidgetBinder binder = binderFor(*widgets_->main, std::string(kLayout) + " weekdays");
    for (int i = 1; i <= kDays; ++i) {
        auto* button = binder.need<engine::ui::Widget>("//Button_week" + std::to_string(i));
        WidgetBinder parts = binderFor(*button, std::string(kLayout) + " weekday");
        parts.need<engine::Node>("//Image_select")->setVisible(i == day);
    }
    updateUI();
}

void GroupDupPreviewUI::updateUI() {
    WidgetBinder binder = binderFor(*widgets_->main, std::string(kLayout) + " day");
    engine::Node* cells[2] = {binder.need<engine::Node>("//Panel_item1"),
                              binder.need<engine::Node>("//Panel_item2")};
    if (!cfg_) {
        engine::log::info("GroupDupPreviewUI: no difficulty row for weekday {}", currentDay_);
        for (engine::Node* cell : cells) {
            cell->setVisible(false);
        }
        return;
    }
    binder.need<engine::ui::ImageView>("//Image_head")
        ->loadTexture(GlobalFun::getKnightHead(std::to_string(cfg_->heroicon)));
    GlobalFun::setFrameImg(binder.need<engine::ui::ImageView>("//Image_headFrame"), kBossQuality,
                           ItemShowType::partner);
    auto* boss = binder.need<engine::ui::Text>("//Text_bossName");
    boss->setString(cfg_->name);
    boss->setTextColor(GlobalFun::qualityTextColour(kBossQuality));
    binder.need<engine::ui::Text>("//Text_dupName")->setString(cfg_->name);
    binder.need<engine::ui::Text>("//Text_feature")->setString(cfg_->Characteristics);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        cells[slot]->setVisible(slot < cfg_->item.size());
        if (slot < cfg_->item.size()) {
            WidgetBinder cell = binderFor(*cells[slot], std::string(kLayout) + " reward");
            groupdup::fillRewardCell(cell, cfg_->item[slot], false);
        }
    }
}
