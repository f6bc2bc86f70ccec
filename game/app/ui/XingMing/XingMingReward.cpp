/*
 * Lets the player pick one reward and sends the choice on. The opening arguments are stored by
 * init, build picks the panel made for that number of rewards, and onShow fills in the entries.
 * Entry positions in entries_ and args_.rewards match from 0, while selected_ and the panel item
 * names count from 1. OK hands the pick on from the callback given to the closing animation;
 * cancel closes without one, so nothing is sent.
 */
#include "app/ui/XingMing/XingMingReward.h"

#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/XingMing/XingMing.h"
#include "app/ui/common/CommonServices.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <array>
#include <map>

HG_REGISTER_WINDOW(XingMingReward);
HG_WINDOW_SAMPLE(XingMingReward, [] {
    return UIArgs::of(
        XingMingRewardArgs{.rewards = {{4, 40063, 5}, {52, 0, 5000}, {4, 40001, 3}}, .pageType = 3});
});

namespace {

constexpr std::size_t kPickMin = 2;
constexpr std::size_t kPickMax = 4;

}  // namespace

void XingMingReward::init(const UIArgs& args) {
    GameUI::init(args);
    args_ = readArgs<XingMingRewardArgs>(args);
    // The first reward starts selected, so OK has a valid pick even if the player touches nothing.
    selected_ = 1;
}

void XingMingReward::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
    };
    binder.onClick<engine::ui::Widget>("//Button_close", [this] { cancel(); });
    binder.onClick<engine::ui::Widget>("//Button_ok", [this] { confirm(); });
    // Outside this range no panel matches in the loop below, so all of them stay hidden and
    // entries_ stays empty.
    if (args_.rewards.size() < kPickMin || args_.rewards.size() > kPickMax) {
        engine::log::error("XingMingReward: {} rewards; the window offers 2 to 4", args_.rewards.size());
    }
    // The layout holds one panel per reward count. With three rewards, Panel_2 and Panel_4 are
    // hidden and only the three items of Panel_3 are bound into entries_.
    for (std::size_t count = kPickMin; count <= kPickMax; ++count) {
        auto* panel = binder.need<engine::Node>("//Panel_" + std::to_string(count));
        const bool used = count == args_.rewards.size();
        panel->setVisible(used);
        if (!used) {
            continue;
        }
        WidgetBinder part = binderFor(*panel, "panel " + std::to_string(count));
        for (std::size_t i = 0; i < count; ++i) {
            const std::string n = std::to_string(i + 1);
            auto& item = part.ref<engine::ui::Widget>("//Panel_item_" + n);
            WidgetBinder cell = binderFor(item, "entry " + n);
            const Entry entry{
                .panel = item,
                .background = cell.ref<engine::ui::ImageView>("//Image_bg"),
                .icon = cell.ref<engine::ui::ImageView>("//Image_icon"),
                .frame = cell.ref<engine::ui::ImageView>("//Image_frame"),
                .name = cell.ref<engine::ui::Text>("//Text_name"),
                .count = cell.ref<engine::ui::Text>("//Text_count"),
                .check = cell.ref<engine::ui::CheckBox>("//CheckBox_sel"),
            };
            // The check box only displays the choice. Touches go to the whole entry, so ticking
            // always passes through choose and exactly one box stays ticked.
            entry.check->setTouchEnabled(false);
            entry.panel->setTouchEnabled(true);
            GlobalFun::minMoveClick(entry.panel, [this, i](engine::ui::Widget*) { choose(i + 1); });
            entries_.push_back(entry);
        }
    }
}

void XingMingReward::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    refreshDisplayInfo();
    GlobalFun::AttachMsgBoxAni(widgets_->content);
}

void XingMingReward::refreshDisplayInfo() {
    for (std::size_t i = 0; i < entries_.size() && i < args_.rewards.size(); ++i) {
        const XMReward& reward = args_.rewards[i];
        Entry& entry = entries_[i];
        const GlobalFun::ShowInfo shown = GlobalFun::getRewardUiInfo(reward.type, reward.defineid);
        const auto [itemId, showType] = GlobalFun::rewardType2ItemShowType(reward.defineid, reward.type);
        entry.icon->loadTexture(shown.icon);
        // The colour becomes an array index, so it is held to 1..8 first: a colour of 0 uses
        // background 0, and a colour of 12 uses background 7. The frame helper below still gets
        // the unclamped colour.
        const auto colour = static_cast<std::size_t>(std::clamp<std::int64_t>(shown.color, 1, 8));
        entry.background->loadTexture(std::string("common/") +
                                      std::string(GlobaVar::icon_equip_bg[colour - 1]));
        GlobalFun::setFrameImg(entry.frame, shown.color, showType);
        GlobalFun::showFragment(entry.icon, reward.defineid, reward.type);
        entry.name->setString(shown.name);
        const Color3B c = GlobaVar::qualityColor(static_cast<int>(colour));
        entry.name->setTextColor({c.r, c.g, c.b, 255});
        entry.count->setString(GlobalFun::getConsStr(kTextCount, reward.count));
        entry.icon->setTouchEnabled(true);
        const std::int64_t shownId = itemId;
        const std::optional<std::int64_t> kind = showType;
        // The listener outlives this loop, so it captures its own copies of the id and the type.
        entry.icon->addClickEventListener(
            [shownId, kind](engine::ui::Widget*) { GlobalFun::showInfo(shownId, kind); });
    }
    updateCheckBoxStatus();
}

void XingMingReward::updateCheckBoxStatus() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].check->setSelected(i + 1 == selected_);
    }
}

void XingMingReward::choose(std::size_t index) {
    // Rejects an index outside 1 to the number of rewards, which keeps selected_ usable as index -
    // 1 in confirm.
    if (index < 1 || index > args_.rewards.size()) {
        return;
    }
    selected_ = index;
    updateCheckBoxStatus();
}

void XingMingReward::cancel() {
    GlobalFun::closeMsgBoxAni(this, widgets_->content);
}

void XingMingReward::confirm() {
    // The arguments and the index are copied into the callback so that it needs nothing from the
    // window, which is closing by then.
    const XingMingRewardArgs chosen = args_;
    const std::size_t index = selected_;
    GlobalFun::closeMsgBoxAni(this, widgets_->content, [chosen, index] {
        // With numbers {1, 3, 4}, picking the second entry gives 3. With an empty list the same
        // pick gives 2, its own place.
        const auto selectpos =
            index <= chosen.numbers.size() ? chosen.numbers[index - 1] : static_cast<std::int64_t>(index);
        if (chosen.pageType == 1) {
            XMData::sendUpLevelMsg(selectpos);
        } else if (chosen.pageType == 3) {
            EventManager::sendEvent(evt::GOLDDAY_SEL_REWARD{selectpos});
        } else {
            CommonServices::inventory().sendUseItem(chosen.defineid, selectpos, 1, false);
        }
    });
}

void XingMingReward::releaseConstellation() {
    // Only the constellation page holds the XMData flag that keeps a second pick window from
    // opening; other page types must leave it alone.
    if (args_.pageType == 1) {
        XMData::get().setIsShowSelectLayer(false);
    }
}

void XingMingReward::onHide() {
    releaseConstellation();
}

void XingMingReward::teardown() {
    // Repeats the release done in onHide, so the flag is cleared on either path. Clearing it twice
    // does no harm.
    releaseConstellation();
}
