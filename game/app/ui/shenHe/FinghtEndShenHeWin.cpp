/*
 * Builds the result screen of a won challenge: the fixed result cells first, then a row of the
 * stage's configured rewards. The stage is read from ShenHeDataPool in `init` and cleared there at
 * the end of `initView`, so the two must run in that order.
 */
#include "app/ui/shenHe/FinghtEndShenHeWin.h"

#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeTables.h"
#include "app/ui/shenHe/ShenHeWindowParts.h"

#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(FinghtEndShenHeWin);

namespace {

constexpr float kWinRewardStep = 115;

}  // namespace

void FinghtEndShenHeWin::init(const UIArgs& args) {
    FightEndBaseUI::init(args);
    stage_ = ShenHeDataPool::get().getCurChallegeID();
}

int FinghtEndShenHeWin::getFightResult() const {
    return eFightResult::FR_WanSheng;
}

void FinghtEndShenHeWin::initView() {
    addCell<FightEndResultUI>("ProjectNode_result", getFightResult());
    addCell<FightEndPassStaticUI>("ProjectNode_pass");
    addCell<FightEndClickContinuUI>("ProjectNode_textimg");
    WidgetBinder& binder = layoutBinder();
    engine::Node* panel = binder.need<engine::Node>("//Panel_reward");
    engine::Node* cellTemplate = binder.need<engine::Node>("//Panel_rewardCell");
    // Without a stage, or without a config row for it, the screen still opens, just with no
    // rewards.
    const auto* row = stage_ ? gamedata::loader().row<gamedata::HstzRow>(*stage_) : nullptr;
    if (row != nullptr) {
        float x = 0;
        for (const gamedata::ShenHeShopItem& item : row->Item) {
            engine::ui::Widget* cell = shenhe::addCell(*panel, *cellTemplate);
            if (cell == nullptr) {
                continue;
            }
            cell->setPosition({x, 0});
            // Moves on only after a cell was made, so a failed one leaves no hole: the cells stand
            // at 0, 115 and 230.
            x += kWinRewardStep;
            WidgetBinder cellBinder = binderFor(*cell, std::string(kLayout) + " reward");
            shenhe::drawItem(cellBinder, item.RewardType, item.DefineID, "//Text_name");
            auto* count = cellBinder.need<engine::ui::Text>("//Text_count");
            count->setString(gamedata::getConsStr(shenhe::kTextCount, {item.Count}));
            count->enableOutline({0, 0, 0, 255});
        }
    }
    // Cleared last, so a later result screen cannot pick up this stage; `stage_` keeps the value
    // for this window.
    ShenHeDataPool::get().setCurChallegeID(std::nullopt);
}
