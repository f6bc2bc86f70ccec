/*
 * Shows one sacrifice box with its reward and the progress it needs, and lets the player collect
 * it. The box number comes in as the window's argument and selects every value read from the guild
 * state. The picture and button are set once in build, while collect asks the guild state again
 * before it opens the box.
 */
#include "app/ui/legion/SacrificeBox.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/SacrificeLayer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>

HG_REGISTER_WINDOW(SacrificeBox);

void SacrificeBox::init(const UIArgs& args) {
    GameUI::init(args);
    // Keeps the number inside the four boxes: 0 becomes 1 and 9 becomes 4.
    box_ = std::clamp(readArgs<Args>(args), 1, 4);
    registEvent(EVT::LEGION_CLOSE_UI, EventHandler([this](const EventArgs&) { close(); }), this);
}

void SacrificeBox::build() {
    WidgetBinder binder = bindLayout(kLayout);
    LegionActor& legion = legion::actor();
    binder.onClick("//Button_close", [this] { close(); });
    // The count stands beside the reward it counts: its icon and its name in its quality colour.
    const GlobalFun::ShowInfo reward =
        GlobalFun::getRewardUiInfo(legion.getSfcRewardType(box_), legion.getSfcRewardDefined(box_));
    binder.need<engine::ui::ImageView>("//Image_reward")->loadTexture(reward.icon);
    auto* name = binder.need<engine::ui::Text>("//Label_rewardName");
    name->setString(reward.name);
    name->setTextColor(GlobalFun::qualityTextColour(reward.color));
    binder.need<engine::ui::Text>("//Label_count")
        ->setString(gamedata::getConsStr(110229, {legion.getSfcRewardCnt(box_)}));
    binder.need<engine::ui::Text>("//Label_need")
        ->setString("达到" + std::to_string(legion.getSfcRewardNeed(box_)) + "点祭天进度可以领取此宝箱奖励");
    // The this-> is needed: inside the lambda a plain collect would name the local variable
    // declared on this line.
    auto* collect = binder.onClick("//Button_collect", [this] { this->collect(); });
    const bool collected = legion.isCollectedSfcRwd(box_);
    // Only the emptied picture (2) and the closed one (0) are used here; a box ready to collect
    // still shows closed.
    binder.need<engine::ui::ImageView>("//Image_box")
        ->loadTexture(legion::sacrificeBoxImage(box_, collected ? 2 : 0));
    binder.need<engine::Node>("//Image_collected")->setVisible(collected);
    collect->setVisible(!collected);
    // A box not yet reached keeps a dimmed button on view, so collect has to refuse the tap
    // itself.
    collect->setBright(legion.isCanCollectSfcRwd(box_));
}

void SacrificeBox::collect() {
    LegionActor& legion = legion::actor();
    // The state may have changed since build drew the button. A refused tap leaves the window
    // open.
    if (!legion.isCanCollectSfcRwd(box_) || legion.isCollectedSfcRwd(box_)) {
        return;
    }
    legion.openSfcBox(box_);
    close();
}
