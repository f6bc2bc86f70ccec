/*
 * Fills the tower panel once from the reply it was opened with: init copies the reply, build
 * writes it into the widgets, and onShow starts the opening animation on the panel that build has
 * bound. Nothing is refreshed later, so new figures need a new window.
 */
#include "app/ui/legion/LegionBattleDetailInfo.h"

#include "app/global/EVT.h"
#include "app/public/LegionPacket.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionWarInfoParts.h"

#include "engine/base/Log.h"
#include "engine/ui/Controls.h"

#include <cmath>
#include <string>

HG_REGISTER_WINDOW(LegionBattleDetailInfo);

namespace {
constexpr std::int64_t kDefenders = 151038;
}

void LegionBattleDetailInfo::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void LegionBattleDetailInfo::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//Image_bg"),
    };
    binder.onClick("//Button_close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    for (const pkt::FactionPvptBattleAttackDetailInfo& tower : args_.info) {
        // The type becomes the suffix of the widget names and the key for the full defence, so a
        // value outside the range is logged and skipped before either use; the other towers are
        // still filled.
        if (tower.bulidingtype < 1 || tower.bulidingtype > LegionWarInfoParts::kTowerTypes) {
            engine::log::error("LegionBattleDetailInfo: tower type {} outside 1-4", tower.bulidingtype);
            continue;
        }
        const std::string n = std::to_string(tower.bulidingtype);
        const auto full = LegionActor::getTowerBlood(tower.bulidingtype);
        // With 3 defenders and a maximum of 4 the inserted text is 3/4.
        LegionWarInfoParts::setText(
            binder.need<engine::ui::Text>("//Text_num" + n),
            GlobalFun::getConsStr(kDefenders, std::to_string(tower.num) + "/" +
                                                  std::to_string(LegionActor::getTowerHeroMax())));
        // The bar takes a whole percentage, the text below the exact pair.
        binder.need<engine::ui::LoadingBar>("//LoadingBar_def" + n)
            ->setPercent(
                static_cast<float>(LegionWarInfoParts::wholePercent(tower.def, static_cast<double>(full))));
        LegionWarInfoParts::setText(binder.need<engine::ui::Text>("//Text_def" + n),
                                    std::to_string(tower.def) + "/" + std::to_string(full));
    }
}

void LegionBattleDetailInfo::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}
