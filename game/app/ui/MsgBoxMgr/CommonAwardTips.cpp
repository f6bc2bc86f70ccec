#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "app/global/GlobaVar.h"
#include "app/ui/UIFactory.h"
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

constexpr std::array<const char*, 10> kChestEffects{"effect_smbx_chengs_baozha", "effect_smbx_chengs_xunhuan",
                                                    "effect_smbx_cs_baozha",     "effect_smbx_cs_xunhuan",
                                                    "effect_smbx_hs_baozha",     "effect_smbx_hs_xunhuan",
                                                    "effect_smbx_js_baozha",     "effect_smbx_js_xunhuan",
                                                    "effect_smbx_zs_baozha",     "effect_smbx_zs_xunhuan"};

std::size_t qualityIndex(int colour) {
    return static_cast<std::size_t>(std::clamp(colour, 1, GlobaVar::kQualityCount) - 1);
}

}  // namespace

std::vector<RewardEntry> CommonAwardTips::fromWire(const std::vector<pkt::OneReward>& rewards) {
    std::vector<RewardEntry> entries;
    entries.reserve(rewards.size());
    for (const pkt::OneReward& reward : rewards) {
        entries.push_back(
            make(static_cast<int>(reward.RewardType), static_cast<int>(reward.defineid), reward.count));
    }
    return entries;
}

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

void CommonAwardTips::init(const UIArgs& args) {
    const std::vector<RewardEntry> rewards = args.getOr<std::vector<RewardEntry>>(0, {});
    recharge_ = args.getOr<bool>(1, false);
    titleKind_ = args.getOr<int>(2, 0);
    chestColour_ = args.getOr<int>(3, 0);
    displays_.clear();
    for (std::size_t i = 0; i < rewards.size() && i < kSlots; ++i) {
        const RewardEntry& reward = rewards[i];
        Display display;
        display.item = SceneServices::get().rewardDisplay(reward.type, reward.defineid);
        display.count = std::to_string(reward.count);
        display.rewardType = reward.type;
        display.oldid = reward.defineid;
        displays_.push_back(std::move(display));
    }
    slots_ = visibleSlots(displays_.size());
}

void CommonAwardTips::build() {
    root_ = GlobalFun::loadUI(kLayout);
    if (!root_) {
        // Nothing to show; the popup still ends by itself.
        frameNode->runAction(
            engine::Sequence::create(engine::DelayTime::create(kMoveSeconds * 2 + kStaySeconds),
                                     engine::CallFunc::create([this] { close(); })));
        return;
    }
    addCCNode(root_);
    root_->addCleanupHook([this] { onCleanup(); });
    if (auto* title = GlobalFun::findUIObject<engine::ui::Text>(root_.get(), "//Label_name")) {
        title->setString(titleFor(recharge_, titleKind_));
    }
    content_ = GlobalFun::findUIObject<engine::Node>(root_.get(), "//ImageView_762");
    auto* panelRoot = GlobalFun::findUIObject<engine::ui::Widget>(root_.get(), "//Panel_Root");
    if (chestColour_ != 0 && panelRoot != nullptr) {
        if (engine::ui::ImageView::Ptr chest = GlobalFun::showUseBaoXiangAni(chestColour_)) {
            chest->setName("BXNode");
            const engine::Size size = panelRoot->getContentSize();
            chest->setPosition(size.width / 2, size.height / 2);
            panelRoot->addChild(chest);
            if (content_ != nullptr) {
                content_->setVisible(false);
            }
            panelRoot->setTouchEnabled(true);
            withChest_ = true;
        }
    }
    refreshDisplayInfo();
    playAction();
}

void CommonAwardTips::refreshDisplayInfo() {
    if (!root_) {
        return;
    }
    for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot) {
        auto* panel =
            GlobalFun::findUIObject<engine::Node>(root_.get(), "//Panel_icon_" + std::to_string(slot));
        if (panel == nullptr) {
            continue;
        }
        const auto chosen = std::find(slots_.begin(), slots_.end(), slot);
        panel->setVisible(chosen != slots_.end());
        if (chosen == slots_.end()) {
            continue;
        }
        const Display& display = displays_[static_cast<std::size_t>(chosen - slots_.begin())];
        const std::size_t quality = qualityIndex(display.item.color);
        if (auto* frame = GlobalFun::findUIObject<engine::ui::ImageView>(panel, "Image_frame")) {
            frame->loadTexture(display.item.frame);
        }
        if (auto* icon = GlobalFun::findUIObject<engine::ui::ImageView>(panel, "Image_icon")) {
            UIExtends::setImage(icon, display.item.icon);
            icon->removeChildByName("Image_fragment");
            if (display.item.fragment) {
                auto mark = engine::ui::ImageView::create(kFragmentMark);
                mark->setName("Image_fragment");
                icon->addChild(mark);
            }
        }
        if (auto* plate = GlobalFun::findUIObject<engine::ui::ImageView>(panel, "Image_diban")) {
            plate->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
        }
        if (auto* name = GlobalFun::findUIObject<engine::ui::Text>(panel, "Text_name")) {
            const Color3B colour = GlobaVar::COLOR_ARRAY[quality];
            name->setString(display.item.name);
            name->setTextColor({colour.r, colour.g, colour.b, 255});
        }
        if (auto* count = GlobalFun::findUIObject<engine::ui::Text>(panel, "Text_count")) {
            count->setString(GlobalFun::getConsStr(110229, display.count));
        }
    }
}

void CommonAwardTips::playAction() {
    if (content_ == nullptr || !root_) {
        return;
    }
    const float startY = [&] {
        const auto* began = GlobalFun::findUIObject<engine::Node>(root_.get(), "//Panel_beganPos");
        return began != nullptr ? began->getPositionY() : content_->getPositionY();
    }();
    const float endY = [&] {
        const auto* end = GlobalFun::findUIObject<engine::Node>(root_.get(), "//Panel_endPos");
        return end != nullptr ? end->getPositionY() : content_->getPositionY();
    }();
    const float x = content_->getPositionX();
    const float middleY = engine::Director::get().visibleHeight() / 2;
    content_->setPositionY(startY);
    UIExtends::setAllChildrenOpacity(content_, 0);

    std::vector<engine::FiniteTimeActionPtr> steps;
    if (withChest_) {
        steps.push_back(engine::DelayTime::create(kChestSeconds));
        steps.push_back(engine::Show::create());
    }
    steps.push_back(engine::Spawn::create(
        engine::EaseOut::create(engine::MoveTo::create(kMoveSeconds, {x, middleY}), 2.0),
        engine::FadeIn::create(kMoveSeconds)));
    steps.push_back(engine::DelayTime::create(kStaySeconds));
    steps.push_back(
        engine::Spawn::create(engine::EaseIn::create(engine::MoveTo::create(kMoveSeconds, {x, endY}), 2.0),
                              engine::FadeOut::create(kMoveSeconds)));
    steps.push_back(engine::CallFunc::create([this] { close(); }));
    content_->runAction(engine::Sequence::create(std::move(steps)));
}

void CommonAwardTips::onCleanup() {
    auto& files = engine::FileUtils::get();
    for (const char* effect : kChestEffects) {
        const std::string path = GlobalFun::effectFilePath(effect);
        const std::string fullPath = files.fullPathForFilename(path);
        GlobalFun::removeArmatureData(fullPath.empty() ? path : fullPath);
    }
}
