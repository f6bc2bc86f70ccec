/*
 * Shows the rewards of one chapter box and sends the claim for it. init() stores the arguments,
 * and build() lets readBox() turn them into rewards, text and the two claim flags before anything
 * is drawn. The button, its dimming and onClaim() all rest on those flags, which are not refreshed
 * while the window is up. onClaim() sends one of two requests, depending on the kind of box, and
 * closes the window without waiting for the reply.
 */
#include "app/ui/FubenModule/BoxUI.h"

#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuideTable.h"
#include "app/ui/FubenModule/ChapterTables.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

HG_REGISTER_WINDOW(BoxUI);
HG_WINDOW_SAMPLE(BoxUI, [] {
    return UIArgs::of(BoxUI::Args{.dupType = 1, .chapterId = 11001, .boxType = eBoxType::BT_Copper});
});
HG_REGISTER_GUIDE_TARGET(BoxUI, eUI::UI_BOX, "getOkBtn",
                         [](BoxUI& box, const GuideTargetArgs&) { return box.getOkBtn(); });

namespace {

constexpr std::int64_t kTextStarBox = 110383;
constexpr std::int64_t kTextGateBox = 110384;
constexpr std::int64_t kTextClaimed = 110385;
constexpr engine::Color3B kDimmed{128, 128, 128};

// The box pictures by kind: copper, silver, gold, gate.
constexpr const char* kBoxPictures[] = {"//ImageView_CopperBox", "//ImageView_SilverBox",
                                        "//ImageView_GoldBox", "//ImageView_GateBox"};

}  // namespace

void BoxUI::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<Args>(args);
}

// Gate boxes are looked up by checkpoint, star boxes by their place in the chapter. Members are
// filled only after all checks of a branch have passed, so a false return leaves them untouched.
// Rewards are appended, not replaced, so a second call on the same window would list them twice.
bool BoxUI::readBox() {
    const ChapterDataPool& pool = ChapterDataPool::get();
    if (args_.boxType == eBoxType::BT_Gate) {
        const ChapterDataPool::CheckpointInfo* record =
            pool.getCheckpointInfo(args_.dupType, args_.chapterId, args_.checkpointId);
        const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(args_.checkpointId);
        // Three things must agree: the pool has a record, the table has a row, and the row says
        // the checkpoint has a box.
        if (record == nullptr || row == nullptr || !row->Box) {
            engine::log::error("box window: checkpoint {} of chapter {} has no gate box the pool knows",
                               args_.checkpointId, args_.chapterId);
            return false;
        }
        for (const gamedata::RewardEntry& entry : row->BoxReward) {
            rewards_.push_back({entry.RewardType, entry.DefineID, entry.Count});
        }
        claimed_ = record->TakeBoxReward;
        // One star is enough here, in contrast to the star boxes, which compare with a limit.
        claimable_ = !claimed_ && record->Star > 0;
        desc_ = GlobalFun::getConsStr(kTextGateBox, row->Name);
        return true;
    }
    const auto chapter = pool.getChpaterInfo(args_.dupType, args_.chapterId);
    const std::vector<ChapterStarReward> boxes = chapterStarRewards(args_.chapterId);
    // For a type below the first one this cast may wrap to a huge number; the range test stands
    // first in the condition, so such a place is never used as an index.
    const auto place = static_cast<std::size_t>(args_.boxType - 1);
    if (args_.boxType < eBoxType::BT_Copper || args_.boxType > eBoxType::BT_Gold || !chapter ||
        place >= chapter->first->StarEncList.size() || place >= boxes.size()) {
        engine::log::error("box window: chapter {} has no star box {} with rewards", args_.chapterId,
                           args_.boxType);
        return false;
    }
    // The same place indexes two lists: the pool's entry gives limit and received flag, the
    // table's entry gives the rewards. Both lists must therefore keep the same order.
    const ChapterDataPool::StarEnc& entry = chapter->first->StarEncList[place];
    for (const gamedata::RewardEntry& reward : boxes[place].rewards) {
        rewards_.push_back({reward.RewardType, reward.DefineID, reward.Count});
    }
    starLimit_ = entry.StarLimit;
    claimed_ = entry.Received;
    // With a limit of 10, a chapter at 10 or 12 stars can be claimed and one at 9 cannot; a box
    // already received cannot in either case.
    claimable_ = !claimed_ && chapter->first->ReceivedStar >= entry.StarLimit;
    desc_ = GlobalFun::getConsStr(kTextStarBox, entry.StarLimit);
    return true;
}

void BoxUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // The layout is tested first, so readBox() is not run for a window that has nothing to draw
    // on.
    if (!binder.loaded() || !readBox()) {
        close();
        return;
    }
    widgets_ = Widgets{
        .panel = binder.ref<engine::Node>("//img_bg"),
        .desc = binder.ref<engine::ui::Text>("//Label_Desc"),
        .claim = binder.ref<engine::ui::Button>("//getbounsbtn"),
        .light = binder.ref<engine::ui::ImageView>("//getbounsbtn//ImageView_Light"),
        .claimedMark = binder.ref<engine::Node>("//ImageView_AleadyGet"),
        .slots = partsOf<Slot, kSlots>([this, &binder](std::size_t k) {
            // Widget names count from 1 while slots count from 0: slot 0 binds
            // "//ImageView_bouns1" and, inside it, "bouns1" with its children.
            const std::string index = std::to_string(k + 1);
            auto& background = binder.ref<engine::ui::ImageView>("//ImageView_bouns" + index);
            WidgetBinder slot = binderFor(background, std::string(kLayout) + " slot " + index);
            return Slot{.background = background,
                        .frame = slot.ref<engine::ui::ImageView>("bouns" + index),
                        .icon = slot.ref<engine::ui::ImageView>("bouns" + index + "/ico"),
                        .count = slot.ref<engine::ui::Text>("bouns" + index + "/bounsnum"),
                        .name = slot.ref<engine::ui::Text>("bouns" + index + "/bounsname")};
        }),
    };
    binder.onClick("//closebtn", [this] { GlobalFun::closeMsgBoxAni(this, widgets_->panel); });

    drawSlots();
    // The box type less one picks the picture, so the order of kBoxPictures must follow the order
    // of the box types.
    const auto shown = static_cast<std::size_t>(args_.boxType - 1);
    for (std::size_t k = 0; k < std::size(kBoxPictures); ++k) {
        binder.need<engine::Node>(kBoxPictures[k])->setVisible(k == shown);
    }
    widgets_->desc->setString(desc_);
    // Returns before a click handler is attached, so a claimed box has neither a visible button
    // nor an action behind it.
    if (claimed_) {
        widgets_->desc->setString(GlobalFun::getConsStr(kTextClaimed));
        widgets_->claimedMark->setVisible(true);
        widgets_->claim->setVisible(false);
        return;
    }
    widgets_->claimedMark->setVisible(false);
    widgets_->claim->setVisible(true);
    DialogParts::onClick(widgets_->claim, [this] { onClaim(); });
    // The button stays visible as a hint but takes no touch; the light is a separate image and has
    // to be dimmed on its own.
    if (!claimable_) {
        widgets_->claim->setBright(false);
        widgets_->claim->setTouchEnabled(false);
        widgets_->light->setColor(kDimmed);
    }
}

void BoxUI::drawSlots() {
    for (std::size_t k = 0; k < kSlots; ++k) {
        const Slot& slot = widgets_->slots[k];
        // Slots without a reward are hidden with their background. Rewards beyond the fourth get
        // no slot, though they remain in rewards_.
        if (k >= rewards_.size()) {
            slot.background->setVisible(false);
            continue;
        }
        const Reward& reward = rewards_[k];
        const DialogParts::ItemLook look = DialogParts::lookOf(reward.RewardType, reward.DefineID);
        DialogParts::paintHead({slot.background, slot.icon, slot.frame}, look, reward.RewardType,
                               reward.DefineID);
        slot.count->setString(std::to_string(reward.Count));
        slot.name->setString(look.name);
        // The look is captured by value, because the click comes long after this loop's local
        // variable is gone.
        DialogParts::onClick(slot.frame, [look] { GlobalFun::showInfo(look.defineid, look.showType); });
    }
}

void BoxUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // The window can be shown more than once; popped_ limits the opening animation to the first
    // time.
    if (!popped_) {
        popped_ = true;
        GlobalFun::AttachMsgBoxAni(widgets_->panel);
    }
}

void BoxUI::onClaim() {
    // Repeats the condition behind the button's state, so a call that does not come through an
    // enabled button sends nothing.
    if (claimed_ || !claimable_) {
        return;
    }
    // The cast keeps eight bits, so dungeon types must stay within 0 to 255.
    const auto type = static_cast<std::uint8_t>(args_.dupType);
    if (args_.boxType == eBoxType::BT_Gate) {
        guide::checkBeginGuide(gamedata::GuideType::openBox, args_.checkpointId);
        ChapterMsg::reqGetCheckpointBox(type, static_cast<std::uint32_t>(args_.checkpointId));
    } else {
        // A star box is named to the server by its star limit, not by its place or type, which is
        // why readBox() keeps starLimit_.
        ChapterMsg::repDupStarEnc(type, static_cast<std::uint32_t>(args_.chapterId),
                                  static_cast<std::uint32_t>(starLimit_));
    }
    close();
    guide::touchEnd(eUI::UI_BOX);
}
