/*
 * Previews the prizes of one milestone box and sends the claim for it. init() turns the box number
 * into milestone_, which build() uses both as the number of uses needed and as the key of the
 * table row holding the prizes. The claim's result is handled in
 * MidasDataPool::receiveGetBoxReward(), not here.
 */
#include "app/ui/midas/MidasBoxUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/midas/MidasDataPool.h"
#include "app/ui/midas/MidasMsg.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

HG_REGISTER_WINDOW(MidasBoxUI);

namespace {

constexpr int kMidasBoxSlots = 2;

}  // namespace

void MidasBoxUI::init(const UIArgs& args) {
    GameUI::init(args);
    const int index = readArgs<Args>(args).index;
    // Boxes 1 to 3 map to entries 0 to 2 of kMilestones. Any other number falls back to the first
    // box, so the array is never read out of range.
    milestone_ =
        index >= 1 && index <= 3 ? MidasDataPool::kMilestones[index - 1] : MidasDataPool::kMilestones[0];
}

void MidasBoxUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .dialog = binder.ref<engine::Node>("//Panel_wind"),
    };
    binder.onClick("//Button_close", [this] { close(); });
    const std::uint32_t milestone = milestone_;
    auto* get = binder.onClick("//Button_get", [this, milestone] {
        // The window closes without waiting for the answer; the award popup is opened by the data
        // pool when a successful reply arrives.
        sendMidasTouchGetBoxRewardEvent(milestone);
        close();
    });
    const auto& info = MidasDataPool::get().getInfoData();
    // The button stays disabled until the info has arrived and enough uses are made: with 12 uses
    // the box of 10 can be claimed and the box of 20 cannot. Whether it was claimed before is not
    // asked here, since touchBox() does not open a claimed box.
    UIExtends::setBtnStateEnable(get, info && info->Count >= milestone_);

    const MidasTouchRow* row = MidasDataPool::get().row(milestone_);
    for (int slot = 1; slot <= kMidasBoxSlots; ++slot) {
        const std::string panel = "//Panel_icon" + std::to_string(slot);
        DialogParts::ItemHead head{binder.need<engine::ui::ImageView>(panel + "/Image_iconbg"),
                                   binder.need<engine::ui::ImageView>(panel + "/Image_icon"),
                                   binder.need<engine::ui::ImageView>(panel + "/Image_color")};
        auto* count = binder.need<engine::ui::Text>(panel + "/Text_num");
        auto* name = binder.need<engine::ui::Text>(panel + "/Text_name");
        // A missing row hides both slots, and a row with one prize fills slot 1 and hides slot 2.
        // Prizes beyond the second are not previewed.
        const bool filled = row != nullptr && static_cast<std::size_t>(slot) <= row->BoxReward.size();
        for (engine::Node* node :
             {static_cast<engine::Node*>(head.background.get()), static_cast<engine::Node*>(head.icon.get()),
              static_cast<engine::Node*>(head.frame.get()), static_cast<engine::Node*>(count),
              static_cast<engine::Node*>(name)}) {
            node->setVisible(filled);
        }
        if (!filled) {
            continue;
        }
        const gamedata::RewardEntry& reward = row->BoxReward[static_cast<std::size_t>(slot - 1)];
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.DefineID);
        DialogParts::paintHead(head, look, reward.RewardType, reward.DefineID);
        count->setString(
            gamedata::getConsStr(kCountText, {GlobalFun::numberChange(static_cast<double>(reward.Count))}));
        count->setTextColor({255, 255, 255, 255});
        count->enableOutline({0, 0, 0, 255});
        DialogParts::paintName(name, look.name, look.color);
        // The look is captured by value because it is a local of this loop pass and the click
        // comes later.
        DialogParts::onClick(head.icon.get(), [look] { GlobalFun::showInfo(look.defineid, look.showType); });
    }
}

void MidasBoxUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->dialog);
}
