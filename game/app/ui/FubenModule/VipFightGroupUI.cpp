/*
 * Lists the difficulties of one daily group, each row with its art, power and rewards, and starts
 * the chosen battle. init keeps the group from the arguments, and build clones one row per
 * difficulty, which gets either a fight button or the level that unlocks it. The button calls
 * enter, which checks the bag and the checkpoint's table row before it sends the request. The
 * window closes when the request is accepted or a store is full, and stays open otherwise.
 */
#include "app/ui/FubenModule/VipFightGroupUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <string>

HG_REGISTER_WINDOW(VipFightGroupUI);
// The two entries cover both kinds of row: 301 opens at level 1 and has a reward, while 302 has an
// empty reward list and shows the lock text to a player below level 30.
HG_WINDOW_SAMPLE(VipFightGroupUI, [] {
    gamedata::DailyGroup group;
    group.Group = 1;
    group.CheckPointAttached[301] = {
        .DefineID = 301, .LevelLimit = 1, .BattleVar = 50000, .Reward = {{RewardType::commodity, 40002, 2}}};
    group.CheckPointAttached[302] = {.DefineID = 302, .LevelLimit = 30, .BattleVar = 0, .Reward = {}};
    return UIArgs::of(VipFightGroupUI::Args{.group = group});
});

namespace {

using fuben::kBlack;

constexpr const char* kArtFolder = "vipdungeon/";

}  // namespace

void VipFightGroupUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void VipFightGroupUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    auto* list = binder.need<engine::ui::ListView>("//ListView");
    engine::Node* rowTemplate = binder.need<engine::Node>("//Panel_Temp");
    // Taken before the row leaves its parent, so the pattern survives the removal. A local pointer
    // is enough here, because all the cloning happens within build.
    engine::Node::Ptr rowKept = rowTemplate->sharedPtr();
    rowTemplate->removeFromParent(false);
    engine::Node* rewardTemplate = binder.need<engine::Node>("//Panel_reward");
    engine::Node::Ptr rewardKept = rewardTemplate->sharedPtr();
    rewardTemplate->removeFromParent(false);
    binder.onClick("//btn_close", [this] { close(); });

    const std::map<std::int64_t, gamedata::DailyDifficulty>& difficulties = args_.group.CheckPointAttached;
    // Each row needs an art name of its own, so rows beyond the names in kLevelArt are logged here
    // and cut off in the loop.
    if (difficulties.size() > kLevelArt.size()) {
        engine::log::error("daily group {} has {} difficulties; the first {} are shown", args_.group.Group,
                           difficulties.size(), kLevelArt.size());
    }
    const std::int64_t level = PlayerData::get().getLevel();
    std::size_t position = 0;
    // The map runs by checkpoint id: the art follows the row's place in that order.
    for (const auto& [checkpointId, difficulty] : difficulties) {
        if (position >= kLevelArt.size()) {
            break;
        }
        // Picks the name and moves on to the next: checkpoint 301 takes the first and 302 the
        // second. The same name with "di" added gives the background picture.
        const std::string art(kLevelArt[position++]);
        engine::Node::Ptr made = rowKept->clone();
        made->setVisible(true);
        WidgetBinder cell = binderFor(*made, std::string(kLayout) + " row");
        cell.need<engine::ui::ImageView>("//Image_Level")->loadTexture(kArtFolder + art + ".png");
        cell.need<engine::ui::ImageView>("//Image_Level_Bg")->loadTexture(kArtFolder + art + "di.png");
        auto* power = cell.need<engine::ui::Text>("//Text_Power");
        power->setString(GlobalFun::GetWan(static_cast<double>(difficulty.BattleVar)));
        auto* fight = cell.need<engine::ui::Button>("//Button_fight");
        auto* tips = cell.need<engine::Node>("//Text_Tips");
        auto* lock = cell.need<engine::ui::Text>("//Text_Lock");
        // The limit itself is enough: with a limit of 30, level 29 sees the lock text and level 30
        // the button. A locked row gets no click handler.
        if (level < difficulty.LevelLimit) {
            fight->setVisible(false);
            power->setVisible(false);
            tips->setVisible(false);
            lock->setVisible(true);
            std::string text = kUnlockAt;
            // Swaps the two characters "%d" for the level. kUnlockAt must contain them, because
            // replace throws when find comes back with npos.
            text.replace(text.find("%d"), 2, std::to_string(difficulty.LevelLimit));
            lock->setString(text);
            GlobalFun::addOutLine(lock, kBlack);
        } else {
            lock->setVisible(false);
            // A plain copy, so that the handler has its own id after the loop has moved on.
            const std::int64_t id = checkpointId;
            DialogParts::onClick(fight, [this, id] { enter(id); });
        }
        auto* rewards = cell.need<engine::ui::ListView>("//ListView_Reward");
        for (const gamedata::RewardEntry& reward : difficulty.Reward) {
            engine::Node::Ptr icon = rewardKept->clone();
            icon->setVisible(true);
            WidgetBinder slot = binderFor(*icon, std::string(kLayout) + " reward");
            const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.DefineID);
            auto* border = slot.need<engine::ui::ImageView>("//Image_rwd_border");
            slot.need<engine::ui::ImageView>("//Image_rwd_bg")
                ->loadTexture(DialogParts::qualityBackground(look.color));
            border->loadTexture(GlobalFun::getQuilityBorder(look.color));
            slot.need<engine::ui::ImageView>("//Image_rwd_icon")->loadTexture(look.icon);
            auto* count = slot.need<engine::ui::Text>("//Text_Num");
            count->setString("x" + std::to_string(reward.Count));
            GlobalFun::addOutLine(count, kBlack);
            // look is captured by value, since the click comes long after this loop's variable is
            // gone. An item without a showType opens no info window.
            DialogParts::onClick(border, [look] {
                if (look.showType) {
                    GlobalFun::showInfo(look.defineid, look.showType);
                }
            });
            rewards->pushBackCustomItem(icon);
        }
        rewards->refreshView();
        list->pushBackCustomItem(made);
    }
    list->refreshView();
}

void VipFightGroupUI::enter(std::int64_t checkpointId) {
    InventoryData& bag = InventoryData::get();
    // A full hero or equipment store ends the attempt before a request is sent, and this window
    // closes.
    if (bag.HeroStoreFull() || bag.EquipStoreFull()) {
        close();
        return;
    }
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    // The row supplies the stamina for the request, so without one nothing is sent and the window
    // stays open.
    if (row == nullptr) {
        engine::log::error("daily difficulty {} has no dup_check_point row", checkpointId);
        return;
    }
    // A false result leaves the window open, so the player can choose again.
    if (ChapterMsg::reqEnterDup(static_cast<std::uint8_t>(gamedata::eDupType::DT_Daliy),
                                static_cast<std::uint32_t>(checkpointId), row->Stamina)) {
        close();
    }
}
