/*
 * Shows one side-story checkpoint as a dialog: its name, text, picture and possible drops, with
 * either a battle button, a passed mark or notes naming the chapter that still lacks stars. The
 * opening arguments are stored first, because building the dialog reads the checkpoint and father
 * chapter from them. Which state appears is decided once, while building, from the star counts in
 * those arguments. Starting a battle closes the dialog and sends the enter request from the
 * closing callback.
 */
#include "app/ui/FubenModule/StorySpecialCheckpointInfoUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <array>
#include <string>
#include <vector>

HG_REGISTER_WINDOW(StorySpecialCheckpointInfoUI);
// A side-story checkpoint of the first story chapter.
HG_WINDOW_SAMPLE(StorySpecialCheckpointInfoUI, [] {
    StorySpecialCheckpointInfoUI::Args args;
    args.checkpoint.DefineID = 102403;
    args.checkpoint.Type = 4;
    // Received stars equal the total, so the sample takes the unlocked path and the chapter notes
    // stay hidden.
    args.father.DefineID = 14001;
    args.father.ReceivedStar = 3;
    args.father.TotalStar = 3;
    return UIArgs::of(args);
});

namespace {

using fuben::kTextCount;

constexpr std::int64_t kTextSpecialDropRange = 110397;
constexpr float kIconSize = 80;

}  // namespace

void StorySpecialCheckpointInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

void StorySpecialCheckpointInfoUI::build() {
    row_ = gamedata::loader().row<gamedata::DupCheckPointRow>(args_.checkpoint.DefineID);
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded() || row_ == nullptr) {
        engine::log::error("side-story checkpoint window: no layout or no dup_check_point row {}; it closes",
                           args_.checkpoint.DefineID);
        // The close runs as an action on the frame, not directly here, so build can return before
        // the window goes away.
        frameNode->runAction(engine::CallFunc::create([this] { close(); }));
        return;
    }
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//ImageView_Bg"),
    };
    binder.need<engine::ui::Text>("//Label_GateName")->setString(row_->Name);
    binder.need<engine::ui::Text>("//Label_Desc")->setString(row_->Dialog);
    binder.need<engine::ui::ImageView>("//Image_MapBg")
        ->loadTexture("storydungeon/" + std::to_string(row_->showpic) + ".png");
    drawDrops(binder);

    auto* battle = binder.need<engine::ui::Button>("//Button_Battle");
    engine::Node* pass = binder.need<engine::Node>("//Image_Pass");
    std::array<engine::Node*, 3> notes{};
    for (std::size_t k = 0; k < notes.size(); ++k) {
        notes[k] = binder.need<engine::Node>("//Label_NotOpen" + std::to_string(k + 1));
    }
    // The father chapter must have all its stars: 2 of 3 keeps the checkpoint locked, 3 of 3 opens
    // it.
    const bool fatherDone = args_.father.ReceivedStar >= args_.father.TotalStar;
    const bool passed = args_.checkpoint.Star >= 3;
    for (engine::Node* note : notes) {
        note->setVisible(!fatherDone);
    }
    if (!fatherDone) {
        const auto* father = gamedata::loader().row<gamedata::DupChapterRow>(args_.father.DefineID);
        // The second note carries the name of the chapter to finish; without a chapter row it is
        // left empty.
        binder.need<engine::ui::Text>("//Label_NotOpen2")->setString(father != nullptr ? father->Name : "");
    }
    // At most one of the two is visible. Locked hides both; unlocked with 2 stars shows the
    // button, with 3 the passed mark.
    pass->setVisible(fatherDone && passed);
    battle->setVisible(fatherDone && !passed);
    binder.onClick("//Button_Close", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });
    DialogParts::onClick(battle, [this] { onBattle(); });
}

// Fills the numbered slots from the left with the non-numeric drops, in table order. With five
// drops of which two are numeric, three slots are filled and the remaining ones hidden; drops
// beyond kDropSlots are not displayed.
void StorySpecialCheckpointInfoUI::drawDrops(WidgetBinder& binder) {
    std::size_t filled = 0;
    std::vector<const gamedata::DropViewEntry*> items;
    for (const gamedata::DropViewEntry& drop : row_->DropView) {
        if (!GlobalFun::IsNumericRewardType(drop.RewardType)) {
            items.push_back(&drop);
        }
    }
    for (std::size_t k = 1; k <= kDropSlots; ++k) {
        const std::string n = std::to_string(k);
        auto* slot = binder.need<engine::ui::ImageView>("//ImageView_GoodBaseBg" + n);
        auto* icon = binder.need<engine::ui::ImageView>("//ImageView_Goods" + n);
        auto* frame = binder.need<engine::ui::ImageView>("//ImageView_GoodBg" + n);
        auto* name = binder.need<engine::ui::Text>("//Label_GoodName" + n);
        auto* count = binder.need<engine::ui::Text>("//Label_BounsNum" + n);
        if (filled >= items.size()) {
            slot->setVisible(false);
            continue;
        }
        const gamedata::DropViewEntry& drop = *items[filled++];
        const DialogParts::ItemLook look = DialogParts::lookOf(drop.RewardType, drop.DefineID);
        DialogParts::paintHead({slot, icon, frame}, look, drop.RewardType, drop.DefineID);
        icon->setContentSize({kIconSize, kIconSize});
        DialogParts::paintName(name, look.name, look.color);
        // A fixed amount such as 5 to 5 prints one number, while 2 to 5 uses the range text with
        // both ends.
        count->setString(drop.Min == drop.Max
                             ? GlobalFun::getConsStr(kTextCount, drop.Max)
                             : GlobalFun::getConsStr(kTextSpecialDropRange, drop.Min, drop.Max));
        slot->setVisible(true);
        // The two ids are captured by value, since the handler runs long after this loop's locals
        // are gone.
        DialogParts::onClick(slot, [rewardType = drop.RewardType, defineId = drop.DefineID] {
            // The id comes before the reward type here, the reverse of the order lookOf takes.
            const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(defineId, rewardType);
            GlobalFun::showInfo(listed, showType);
        });
    }
}

void StorySpecialCheckpointInfoUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    GlobalFun::AttachMsgBoxAni(widgets_->panel);
}

void StorySpecialCheckpointInfoUI::onBattle() {
    // Checkpoint and stamina are copied out before closing, so the callback needs neither this
    // window nor its row.
    const pkt::S2C_GetCheckPointInfo checkpoint = args_.checkpoint;
    const std::int64_t stamina = row_->Stamina;
    GlobalFun::closeMsgBoxAni(this, widgets_->panel, [checkpoint, stamina] {
        if (checkpoint.Star >= 3) {
            return;
        }
        // A full hero or equipment store ends the attempt here: the dialog has been closed, but no
        // enter request is sent.
        if (InventoryData::get().HeroStoreFull() || InventoryData::get().EquipStoreFull()) {
            return;
        }
        ChapterMsg::reqEnterDup(checkpoint.Type, checkpoint.DefineID, stamina);
    });
}
