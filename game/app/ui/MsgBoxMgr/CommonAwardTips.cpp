/*
 * Shows a short popup of rewards that closes itself. `init` turns the first four rewards into
 * display data and picks the slots they occupy, `build` binds the layout, adds the optional chest
 * animation and fills the slots, and `playAction` runs the slide in, the stay and the slide out,
 * with `close` as its last step. `displays_` and `slots_` run in parallel: the n-th chosen slot
 * shows the n-th display. A cleanup hook on the layout's root drops the chest effects' armature
 * data.
 */
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/config/ItemTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

HG_REGISTER_WINDOW(CommonAwardTips);

namespace {

// The effects whose armature data `onCleanup` removes, whichever chest was shown.
constexpr std::array<const char*, 10> kChestEffects{"effect_smbx_chengs_baozha", "effect_smbx_chengs_xunhuan",
                                                    "effect_smbx_cs_baozha",     "effect_smbx_cs_xunhuan",
                                                    "effect_smbx_hs_baozha",     "effect_smbx_hs_xunhuan",
                                                    "effect_smbx_js_baozha",     "effect_smbx_js_xunhuan",
                                                    "effect_smbx_zs_baozha",     "effect_smbx_zs_xunhuan"};

// Turns a quality counted from 1 into an index from 0 for the plate and colour tables. Values
// outside the range are pulled to its ends, so 0 gives index 0 and a too high quality gives the
// last entry.
std::size_t qualityIndex(int colour) {
    return static_cast<std::size_t>(std::clamp(colour, 1, GlobaVar::kQualityCount) - 1);
}

}  // namespace

// Keeps the order and length of the list. Type and id are narrowed to int, while the amount stays
// 64-bit.
std::vector<RewardEntry> CommonAwardTips::fromWire(const std::vector<pkt::OneReward>& rewards) {
    std::vector<RewardEntry> entries;
    entries.reserve(rewards.size());
    for (const pkt::OneReward& reward : rewards) {
        entries.push_back(
            make(static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid), reward.count));
    }
    return entries;
}

// One reward takes slot 2, two take slots 2 and 3, three take 1 to 3, and four or more take all
// four. The result has as many entries as there are displays, at most four, which
// `refreshDisplayInfo` relies on when it uses the position in this list as an index.
std::vector<int> CommonAwardTips::visibleSlots(std::size_t rewards) {
    switch (std::min(rewards, kSlots)) {
        case 0:
            return {};
        case 1:
            return {2};
        case 2:
            return {2, 3};
        case 3:
            return {1, 2, 3};
        default:
            return {1, 2, 3, 4};
    }
}

// `titleKind` wins over `recharge`: with kind 2 or 3 the recharge title is not used. Other kinds
// fall through to the recharge title or the default one.
std::string CommonAwardTips::titleFor(bool recharge, int titleKind) {
    if (titleKind == 3) {
        return "恭喜英雄，获得特等大奖！";
    }
    if (titleKind == 2) {
        return "恭喜英雄，获得奖励！";
    }
    if (recharge) {
        return "恭喜Vashtor，充值成功，获得以下物品！";
    }
    return "恭喜英雄，获得稀有物品！";
}

SceneServices::RewardDisplay CommonAwardTips::displayOf(int rewardType, int defineid) {
    SceneServices::RewardDisplay display;
    // The id to list can differ from the rewarded one, and some types may have no show type. That
    // case is stored as 0, while the frame lookup below still gets the optional itself.
    const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(defineid, rewardType);
    display.defineid = static_cast<int>(listed);
    display.showType = static_cast<int>(showType.value_or(0));
    const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(rewardType, defineid);
    display.icon = shown.icon;
    display.name = shown.name;
    // A quality below 1 is raised to 1, as the frame is chosen by it and `qualityIndex` counts
    // from 1.
    display.color = static_cast<int>(std::max<std::int64_t>(shown.color, 1));
    display.frame = GlobalFun::getFrameImgWithShowType(display.color, showType);
    // The commodity table is searched only for commodity rewards, since the id of another type
    // could match an unrelated row. A missing row simply means no fragment mark.
    const auto* row = rewardType == RewardType::commodity
                          ? gamedata::loader().row<gamedata::CommodityRow>(defineid)
                          : nullptr;
    display.fragment = row != nullptr && row->sp_partid > 0;
    return display;
}

// Rewards past the fourth are dropped here. The look comes through `SceneServices`, not from a
// direct call to `displayOf`, so whatever reward display is installed there decides it.
void CommonAwardTips::init(const UIArgs& args) {
    args_ = readArgs<Args>(args);
    displays_.clear();
    for (std::size_t i = 0; i < args_.rewards.size() && i < kSlots; ++i) {
        const RewardEntry& reward = args_.rewards[i];
        Display display;
        display.item = SceneServices::get().rewardDisplay(reward.type, reward.defineid);
        display.count = std::to_string(reward.count);
        display.rewardType = reward.type;
        // Keeps the id as it was given, since `item.defineid` may hold the mapped one.
        display.oldid = reward.defineid;
        displays_.push_back(std::move(display));
    }
    // Counted from `displays_`, already cut to four, so the slots and the displays match in
    // number.
    slots_ = visibleSlots(displays_.size());
}

void CommonAwardTips::build() {
    WidgetBinder binder = bindLayout(kLayout);
    binder.root().addCleanupHook([this] { onCleanup(); });
    widgets_ = Widgets{
        .title = binder.ref<engine::ui::Text>("//Label_name"),
        .content = binder.ref<engine::Node>("//ImageView_762"),
        .panelRoot = binder.ref<engine::ui::Widget>("//Panel_Root"),
        .beganPos = binder.ref<engine::Node>("//Panel_beganPos"),
        .endPos = binder.ref<engine::Node>("//Panel_endPos"),
        .slots = partsOf<Slot, kSlots>([&](std::size_t i) {
            // Layout names count from 1 and the array from 0. The slots' inner widgets share the
            // same names, so each slot gets its own binder rooted at its panel.
            auto& panel = binder.ref<engine::Node>("//Panel_icon_" + std::to_string(i + 1));
            WidgetBinder slot = binderFor(panel, binder.layout() + " slot " + std::to_string(i + 1));
            return Slot{
                .panel = panel,
                .frame = slot.ref<engine::ui::ImageView>("Image_frame"),
                .icon = slot.ref<engine::ui::ImageView>("Image_icon"),
                .plate = slot.ref<engine::ui::ImageView>("Image_diban"),
                .name = slot.ref<engine::ui::Text>("Text_name"),
                .count = slot.ref<engine::ui::Text>("Text_count"),
            };
        }),
    };

    widgets_->title->setString(titleFor(args_.recharge, args_.titleKind));
    if (args_.chestColour != 0) {
        // If no chest animation can be made, `withChest_` stays false and the popup plays as if no
        // chest had been asked for.
        if (engine::ui::ImageView::Ptr chest = GlobalFun::showUseBaoXiangAni(args_.chestColour)) {
            chest->setName("BXNode");
            const engine::Size size = widgets_->panelRoot->getContentSize();
            chest->setPosition(size.width / 2, size.height / 2);
            widgets_->panelRoot->addChild(chest);
            // The rewards stay hidden while the chest plays; the `Show` step in `playAction`
            // brings them back. `withChest_` must therefore be set before `playAction` runs.
            widgets_->content->setVisible(false);
            widgets_->panelRoot->setTouchEnabled(true);
            withChest_ = true;
        }
    }
    refreshDisplayInfo();
    playAction();
}

// For two rewards `slots_` is {2, 3}: panels 1 and 4 are hidden, panel 2 finds position 0 and
// takes the first display, panel 3 finds position 1 and takes the second.
void CommonAwardTips::refreshDisplayInfo() {
    for (std::size_t i = 0; i < kSlots; ++i) {
        const Slot& slot = widgets_->slots[i];
        const auto chosen = std::find(slots_.begin(), slots_.end(), static_cast<int>(i + 1));
        slot.panel->setVisible(chosen != slots_.end());
        if (chosen == slots_.end()) {
            continue;
        }
        const Display& display = displays_[static_cast<std::size_t>(chosen - slots_.begin())];
        const std::size_t quality = qualityIndex(display.item.color);
        slot.frame->loadTexture(display.item.frame);
        UIExtends::setImage(slot.icon, display.item.icon);
        // Removes the mark of an earlier call first, so filling the slots again neither stacks
        // marks nor leaves one on an ordinary item.
        slot.icon->removeChildByName("Image_fragment");
        if (display.item.fragment) {
            auto mark = engine::ui::ImageView::create(kFragmentMark);
            mark->setName("Image_fragment");
            slot.icon->addChild(mark);
        }
        slot.plate->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
        const Color3B colour = GlobaVar::COLOR_ARRAY[quality];
        slot.name->setString(display.item.name);
        slot.name->setTextColor({colour.r, colour.g, colour.b, 255});
        slot.count->setString(GlobalFun::getConsStr(110229, display.count));
    }
}

// Moves the content from the began marker's height to half the visible height and then to the end
// marker's height, keeping its x. The moves take 0.3 s each around a stay of 0.8 s, 1.4 s in all;
// a chest puts 1.5 s in front.
void CommonAwardTips::playAction() {
    engine::Node* content = widgets_->content;
    const float startY = widgets_->beganPos->getPositionY();
    const float endY = widgets_->endPos->getPositionY();
    const float x = content->getPositionX();
    const float middleY = engine::Director::get().visibleHeight() / 2;
    content->setPositionY(startY);
    // The children start fully transparent, so the rewards do not flash at the start position
    // before the fade.
    UIExtends::setAllChildrenOpacity(content, 0);

    std::vector<engine::FiniteTimeActionPtr> steps;
    if (withChest_) {
        steps.push_back(engine::DelayTime::create(kChestSeconds));
        // Needed because `build` hid the content for the chest; without it the slide would run
        // unseen.
        steps.push_back(engine::Show::create());
    }
    // Move and fade run together. The easing slows the way in towards the middle, and the way out
    // starts slowly and speeds up.
    steps.push_back(engine::Spawn::create(
        engine::EaseOut::create(engine::MoveTo::create(kMoveSeconds, {x, middleY}), 2.0),
        engine::FadeIn::create(kMoveSeconds)));
    steps.push_back(engine::DelayTime::create(kStaySeconds));
    steps.push_back(
        engine::Spawn::create(engine::EaseIn::create(engine::MoveTo::create(kMoveSeconds, {x, endY}), 2.0),
                              engine::FadeOut::create(kMoveSeconds)));
    // Must stay last in the sequence, as it is what ends the window after the slide out.
    steps.push_back(engine::CallFunc::create([this] { close(); }));
    content->runAction(engine::Sequence::create(std::move(steps)));
}

void CommonAwardTips::onCleanup() {
    auto& files = engine::FileUtils::get();
    for (const char* effect : kChestEffects) {
        const std::string path = GlobalFun::effectFilePath(effect);
        const std::string fullPath = files.fullPathForFilename(path);
        // Uses the resolved path when the file is found and the plain effect path otherwise, so
        // the removal is attempted for each listed effect.
        GlobalFun::removeArmatureData(fullPath.empty() ? path : fullPath);
    }
}
