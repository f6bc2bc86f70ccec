/*
 * Shows one story checkpoint before its battle and decides whether the battle may be asked for.
 * init() copies the checkpoint record, and build() combines it with the table row to fill the
 * texts, hero picture, drops and first reward. The drawn content is not refreshed while the window
 * is open. onBattle() therefore reads the attempt counts again from the chapter data pool before
 * it sends the request.
 */
#include "app/ui/FubenModule/StoryCheckpointInfoUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroTables.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenShared.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(StoryCheckpointInfoUI);
HG_WINDOW_SAMPLE(StoryCheckpointInfoUI, [] {
    pkt::S2C_GetCheckPointInfo record;
    record.DefineID = 14310;
    record.Type = 4;
    return UIArgs::of(record);
});

namespace {

using fuben::kInfoFigureScale;

using gamedata::eDupType::DT_General;

constexpr std::int64_t kTextStoryDropRange = 110393;
constexpr std::int64_t kTextNoAttempts = 110394;
constexpr std::int64_t kTextFoughtToday = 110395;
constexpr std::int64_t kTextStamina = 110411;

}  // namespace

void StoryCheckpointInfoUI::init(const UIArgs& args) {
    GameUI::init(args);
    record_ = readArgs<Args>(args);
}

// The attempts belong to the type DT_General as a whole, not to one checkpoint. Without a time
// record nothing counts as used, so the full VIP-dependent maximum is left. The subtraction is
// signed: a maximum of 3 with 5 used gives -2, which is raised to 0.
std::int64_t StoryCheckpointInfoUI::storyAttemptsLeft() {
    const ChapterDataPool& pool = ChapterDataPool::get();
    const std::optional<pkt::S2C_DupUpdateTime>& shared = pool.getDupTimeInfo(DT_General);
    const std::int64_t used = shared ? static_cast<std::int64_t>(shared->UsedCountLimit) : 0;
    return std::max<std::int64_t>(
        0, pool.getDupAttackTimeMax(DT_General, PlayerData::get().getVipLevel()) - used);
}

void StoryCheckpointInfoUI::build() {
    // onBattle() reads `row_` without a null check. That holds because its button is wired at the
    // end of build(), after the return for a missing row.
    row_ = gamedata::loader().row<gamedata::DupCheckPointRow>(record_.DefineID);
    WidgetBinder binder = bindLayout(kLayout);
    if (!binder.loaded() || row_ == nullptr) {
        engine::log::error("story checkpoint window: no layout or no dup_check_point row {}; it closes",
                           record_.DefineID);
        // The scene lists the window only once it is built: it closes in the next frame.
        frameNode->runAction(engine::CallFunc::create([this] { close(); }));
        return;
    }
    engine::Node* bg = binder.need<engine::Node>("//ImageView_Bg");
    WidgetBinder panel = binderFor(*bg, std::string(kLayout) + " panel");
    panel.need<engine::ui::Text>("//Label_GateName")->setString(row_->Name);
    panel.need<engine::ui::Text>("//Label_Comment")->setString(row_->Dialog);
    auto* knight = panel.need<engine::ui::Widget>("//Panel_Knight");
    knight->removeAllChildren();
    const auto* hero = gamedata::loader().row<gamedata::PartnerBaseRow>(row_->ShowPartnerId);
    // A missing hero or model costs just the picture; the rest of the window is still filled and
    // the battle stays available.
    if (hero == nullptr || hero->modelID == 0) {
        engine::log::error("story checkpoint {}: no partnerbase model for hero {}", row_->DefineID,
                           row_->ShowPartnerId);
    } else {
        engine::ui::ImageView::Ptr picture = GlobalFun::getHeroImg(hero->modelID);
        picture->setScale(kInfoFigureScale);
        knight->addChild(picture);
    }
    drawDrops(panel);
    panel.need<engine::ui::Text>("//Label_VitValue")
        ->setString(GlobalFun::getConsStr(kTextStamina, row_->Stamina));
    // Experience and money are both computed from the stamina cost, so a change to the row's
    // Stamina moves all three numbers.
    panel.need<engine::ui::Text>("//Label_ExpValue")
        ->setString(std::to_string(ChapterDataPool::getDupGainExp(row_->Stamina)));
    panel.need<engine::ui::Text>("//Label_MoneyValue")
        ->setString(std::to_string(ChapterDataPool::getDupGainSiliver(row_->Stamina)));
    // One reward is shown, the first entry of the list. With an empty list the icon and its label
    // keep what the layout gave them.
    if (!row_->FirstDrop.empty()) {
        const gamedata::FirstDropEntry& first = row_->FirstDrop.front();
        const DialogParts::ItemLook look = DialogParts::lookOf(first.RewardType, first.defineid);
        panel.need<engine::ui::ImageView>("//Image_first")->loadTexture(look.icon);
        panel.need<engine::ui::Text>("//Label_first")->setString(std::to_string(first.curstack));
    }
    binder.onClick("//Button_Close", [this] { close(); });
    binder.onClick("//Button_BuZhen", [this] { showUI(eUI::UI_BuZhen); });
    DialogParts::onClick(binder, "//Button_Battle", [this] { onBattle(); });
}

// Every slot is hidden while it is bound and shown again once an item has been painted into it, so
// unused slots stay invisible. Entries beyond `kDropSlots` are not shown.
void StoryCheckpointInfoUI::drawDrops(WidgetBinder& panel) {
    const auto slots = partsOf<Drop, kDropSlots>([this, &panel](std::size_t k) {
        auto& slot = panel.ref<engine::ui::ImageView>("//img_item_bg" + std::to_string(k + 1));
        WidgetBinder cell = binderFor(slot, std::string(kLayout) + " drop " + std::to_string(k + 1));
        slot.setVisible(false);
        return Drop{.slot = slot,
                    .icon = cell.ref<engine::ui::ImageView>("//icon"),
                    .border = cell.ref<engine::ui::ImageView>("//border"),
                    .name = cell.ref<engine::ui::Text>("//Label_Name"),
                    .count = cell.ref<engine::ui::Text>("//Label_Num")};
    });
    // Entry n goes to slot n; a currency leaves its slot empty.
    for (std::size_t k = 0; k < kDropSlots && k < row_->DropView.size(); ++k) {
        const gamedata::DropViewEntry& drop = row_->DropView[k];
        // Skipping does not move later entries up: a currency followed by an item leaves slot 1
        // hidden and puts the item in slot 2.
        if (GlobalFun::IsNumericRewardType(drop.RewardType)) {
            continue;
        }
        const Drop& slot = slots[k];
        const DialogParts::ItemLook look = DialogParts::lookOf(drop.RewardType, drop.DefineID);
        DialogParts::paintHead({slot.slot, slot.icon, slot.border}, look, drop.RewardType, drop.DefineID);
        slot.name->setString(look.name);
        slot.count->setString(GlobalFun::getConsStr(kTextStoryDropRange, drop.Min, drop.Max));
        slot.slot->setVisible(true);
    }
}

// The checks run from the shared limit to the checkpoint's own limit and then to storage space.
// With no shared attempts left the window stays open behind the tip; a checkpoint already fought
// today, or a full hero or equipment store, closes it.
void StoryCheckpointInfoUI::onBattle() {
    if (storyAttemptsLeft() <= 0) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextNoAttempts));
        return;
    }
    // The pool's copy: an attempt update after the window opened changes it, not the one it was opened with.
    const ChapterDataPool::CheckpointInfo* live =
        ChapterDataPool::get().getCheckpointInfo2(record_.Type, record_.DefineID);
    // If the pool no longer finds the checkpoint, the count from the opening record is used
    // instead.
    const std::uint32_t usedToday = live != nullptr ? live->UsedCountLimit : record_.UsedCountLimit;
    if (usedToday != 0) {
        GlobalFun::showErroTips(GlobalFun::getConsStr(kTextFoughtToday));
        close();
        return;
    }
    if (InventoryData::get().HeroStoreFull() || InventoryData::get().EquipStoreFull()) {
        close();
        return;
    }
    // The window closes only if reqEnterDup() returns true; otherwise it stays open and the button
    // can be pressed again.
    if (ChapterMsg::reqEnterDup(record_.Type, record_.DefineID, row_->Stamina)) {
        close();
    }
}
