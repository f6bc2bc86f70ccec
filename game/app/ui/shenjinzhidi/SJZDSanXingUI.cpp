/*
 * Runs a chain of automatic floor clears and lists each result. The SJZD_SanXing event reaches
 * onFloor, which after a short delay calls listFloor; that adds the floor's items and then either
 * ends the run or sends the next request, whose result comes back through the same event.
 * SjzdState holds the result log and the mode flags, while ended_ records here that the run is
 * over. The waiting layer going away with ended_ still false stops the run, so a regular end must
 * set ended_ before closing the layer.
 */
#include "app/ui/shenjinzhidi/SJZDSanXingUI.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/HeroRules.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/fightend/Fightend.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/shenjinzhidi/SJZDData.h"
#include "app/ui/shenjinzhidi/SJZDMainUI.h"
#include "app/ui/shenjinzhidi/SJZDMsg.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(sjzdsanxingUI);

namespace {

constexpr engine::Color4B kYellow{255, 255, 17, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr std::size_t kGroupSlots = 4;

// Qualities count from 1 and the array from 0. Values out of range take the nearest end: 0 gets
// the colour of quality 1, and 9 that of quality 8.
engine::Color4B qualityColour(std::int64_t quality) {
    const auto c =
        GlobaVar::COLOR_ARRAY[static_cast<std::size_t>(std::clamp<std::int64_t>(quality, 1, 8) - 1)];
    return {c.r, c.g, c.b, 255};
}

engine::ui::Text* textIn(WidgetBinder& item, const std::string& name) {
    return item.maybe<engine::ui::Text>("//" + name);
}

// Without a colour the label keeps the one it has. A missing label is logged and skipped, so the
// rest of the item is still filled.
void setText(WidgetBinder& item, const std::string& name, const std::string& text,
             std::optional<engine::Color4B> colour = std::nullopt) {
    if (auto* label = textIn(item, name)) {
        label->setString(text);
        if (colour) {
            label->setTextColor(*colour);
        }
    } else {
        engine::log::error("sjzdsanxingUI: item has no text '{}'", name);
    }
}

}  // namespace

// A one-key run ends at the first floor whose number divides by the group size. A sweep with
// MaxStarLevel 30 goes on after floor 29 and ends after floor 30. Without a record the maximum
// counts as 0, so a sweep ends after its first floor.
bool sjzdsanxingUI::runEnds(std::uint32_t floor) {
    const SjzdState& state = SjzdState::get();
    const std::uint32_t maxStar = state.sjzd ? state.sjzd->MaxStarLevel : 0;
    return (state.yijian && floor % sjzd::kGroupSize == 0) || (state.threeStar && floor >= maxStar);
}

void sjzdsanxingUI::init(const UIArgs& args) {
    GameUI::init(args);
    // This flag picks the title picture and which request asks for the next floor; runEnds and the
    // bonus item go by the flags in SjzdState instead, so the two must agree.
    isyijiansanxing_ = readArgs<Args>(args);
    floorCount_ = SJZDMainUI::floorCount();
    registEvent(EventHandler([this](const evt::SJZD_SanXing&) { onFloor(); }), this);
    // The waiting layer went while a floor was still due (its time-out, or a reply that ended the wait): the
    // run stops there and the player can leave.
    registEvent([this](const evt::UI_HIDE& hidden) {
        // The ended_ test ignores the layer's closing at a regular end, and isLoaded guards the
        // widgets that stopRun touches.
        if (hidden.window == static_cast<int>(eUI::UI_WAITINGLAYER) && !ended_ && isLoaded()) {
            engine::log::info("sjzdsanxingUI: the wait for a floor ended without it; the run stops");
            stopRun();
        }
    });
}

void sjzdsanxingUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .content = binder.ref<engine::Node>("//Panel_content"),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
        .floorItem = binder.ref<engine::Node>("//Panel_floorItem"),
        .groupItem = binder.ref<engine::Node>("//Panel_groupItem"),
        .propItem = binder.ref<engine::Node>("//Panel_propItem"),
        .sweeping = binder.ref<engine::Node>("//Label_sweeping"),
        .finishButton = binder.onClickRef("//Button_finish", [this] { finish(); }),
    };
    // These three nodes are only templates for append to copy, so they stay hidden themselves.
    for (engine::Node* templ :
         {widgets_->floorItem.get(), widgets_->groupItem.get(), widgets_->propItem.get()}) {
        templ->setVisible(false);
    }
    binder.onClick("//Button_close", [this] { finish(); });
    if (!isyijiansanxing_) {
        binder.need<engine::ui::ImageView>("//Image_title")->loadTexture(kSweepTitle);
    }
}

void sjzdsanxingUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    // Shown again after the run has ended, the window must not block touches, as no floor is due
    // any more.
    if (!ended_) {
        openWindow(eUI::UI_WAITINGLAYER);
    }
}

void sjzdsanxingUI::teardown() {
    // Closed before the run ended: do not leave touches blocked.
    if (!ended_) {
        GlobalFun::closeWAITINGLAYER();
    }
}

// Leaves the waiting layer alone: listFloor closes it after this call, and in the UI_HIDE handler
// it has already gone.
void sjzdsanxingUI::stopRun() {
    ended_ = true;
    widgets_->finishButton->setVisible(true);
    widgets_->sweeping->setVisible(false);
}

void sjzdsanxingUI::onFloor() {
    const SjzdState& state = SjzdState::get();
    // The event can arrive with no log or an empty one; rbegin below needs at least one entry.
    if (!state.yijianresult || state.yijianresult->empty()) {
        return;
    }
    // The highest floor logged (the log is ordered by floor).
    const std::uint32_t last = state.yijianresult->rbegin()->first;
    widgets_->finishButton->setVisible(false);
    widgets_->sweeping->setVisible(true);
    // The floor number is fixed now, so a result that comes during the delay cannot change which
    // floor this action lists. The weak pointer keeps the pending action from holding the window
    // alive, and isLoaded covers a window that exists without its widgets.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kListDelay), engine::CallFunc::create([weak = weak_from_this(), last] {
            if (auto self = std::static_pointer_cast<sjzdsanxingUI>(weak.lock())) {
                if (self->isLoaded()) {
                    self->listFloor(last);
                }
            }
        })));
}

void sjzdsanxingUI::listFloor(std::uint32_t floor) {
    addFloorItem(floor);
    if (floor % sjzd::kGroupSize == 0) {
        addGroupItem(floor);
        // Only a sweep lists the bonus taken for the group; after a one-key run, finish lets the
        // player choose it.
        if (!SjzdState::get().yijian) {
            addPropItem(floor);
        }
    }
    // The list is refreshed before the jump so that the bottom takes in the items just added.
    widgets_->list->refreshView();
    widgets_->list->jumpToBottom();
    if (ended_) {
        // Came after the run stopped: listed, nothing more asked for.
        return;
    }
    if (runEnds(floor)) {
        stopRun();
        GlobalFun::closeWAITINGLAYER();
        return;
    }
    if (isyijiansanxing_) {
        SJZDMsg::sendYiJianSanXing();
    } else {
        SendThreeStar();
    }
    // Each floor asked for gets the full time-out.
    openWindow(eUI::UI_WAITINGLAYER);
}

// Copies a template, makes the copy visible and puts it at the end of the list. The returned
// binder searches within that copy, so every item can use the same label names.
WidgetBinder sjzdsanxingUI::append(engine::Node& templ) {
    engine::Node::Ptr item = templ.clone();
    item->setVisible(true);
    widgets_->list->pushBackCustomItem(item);
    return binderFor(*item, std::string(kLayout) + " item");
}

void sjzdsanxingUI::addFloorItem(std::uint32_t floor) {
    WidgetBinder item = append(*widgets_->floorItem);
    const SjzdState& state = SjzdState::get();
    setText(item, "Label_title", gamedata::getConsStr(kTextFloor, {static_cast<std::int64_t>(floor)}),
            kYellow);
    if (auto* doubled = textIn(item, "Label_double")) {
        // Shown from a multiplier of 2 upwards; 1 or a missing record hides it.
        doubled->setVisible(state.sjzd && state.sjzd->fanbei > 1);
        doubled->setTextColor(qualityColour(gamedata::ColorType::Orange));
    }
    // The floor must still be in the log when the delayed listing runs; its number was read from
    // there in onFloor.
    const auto& rewards = state.yijianresult->at(floor).rewards;
    // Each floor has two reward places. With a single reward, the second pass blanks Label_num2
    // and hides Label_baoji2.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* word = textIn(item, "Label_baoji" + n);
        if (i >= rewards.size()) {
            setText(item, "Label_num" + n, "");
            if (word != nullptr) {
                word->setVisible(false);
            }
            continue;
        }
        setText(item, "Label_num" + n, std::to_string(rewards[i].num));
        if (word == nullptr) {
            continue;
        }
        const FightEndCells::Crit crit = FightEndCells::critOf(rewards[i].baoji);
        // A factor of 1 is an ordinary reward and shows no word, nor does a factor for which
        // critOf has no text.
        word->setVisible(rewards[i].baoji > 1 && !crit.text.empty());
        word->setString(crit.text);
        word->setTextColor(qualityColour(crit.colour));
    }
}

void sjzdsanxingUI::addGroupItem(std::uint32_t floor) {
    WidgetBinder item = append(*widgets_->groupItem);
    const SjzdSweepFloor& entry = SjzdState::get().yijianresult->at(floor);
    if (auto* title = textIn(item, "Label_title")) {
        title->setTextColor(kYellow);
    }
    // A group is written as three floors: floor 9 gives the text the numbers 7 and 9, followed by
    // the star total.
    setText(item, "Label_desc",
            gamedata::getConsStr(kTextGroup,
                                 {static_cast<std::int64_t>(floor) - 2, static_cast<std::int64_t>(floor),
                                  static_cast<std::int64_t>(entry.startotal)}));
    const int tier = sjzd::starTier(entry.startotal);
    const gamedata::SjzdEncRow* row = gamedata::GetSjzdEncList(floor);
    const std::vector<gamedata::RewardRecord>* rewards = nullptr;
    // Tiers count from 1, so tier 2 reads enclist[1]. With no row or too short a list, rewards
    // stays null and the loop below hides the slots it finds.
    if (row != nullptr && static_cast<std::size_t>(tier) <= row->enclist.size()) {
        rewards = &row->enclist[static_cast<std::size_t>(tier) - 1];
    } else {
        engine::log::error("sjzdsanxingUI: no tier {} rewards in sjzdenc for floor {}", tier, floor);
    }
    // With two rewards, slots 3 and 4 are hidden. A slot the layout does not have is passed over,
    // and rewards beyond the fourth are not listed.
    for (std::size_t j = 0; j < kGroupSlots; ++j) {
        engine::Node* slot = item.maybe<engine::Node>("//Panel_slot" + std::to_string(j + 1));
        if (slot == nullptr) {
            continue;
        }
        WidgetBinder slotParts = binderFor(*slot, std::string(kLayout) + " slot");
        if (rewards == nullptr || j >= rewards->size()) {
            slot->setVisible(false);
            continue;
        }
        const gamedata::RewardRecord& reward = (*rewards)[j];
        const GlobalFun::ShowInfo info = GlobalFun::getRewardUiInfo(reward.enctype, reward.id);
        const auto quality = static_cast<std::size_t>(std::clamp<std::int64_t>(info.color, 1, 8) - 1);
        slot->setVisible(true);
        if (auto* bg = slotParts.maybe<engine::ui::ImageView>("//Image_bg")) {
            bg->loadTexture(std::string(GlobaVar::icon_equip_bg[quality]));
        }
        auto* frame = slotParts.maybe<engine::ui::ImageView>("//Image_frame");
        if (frame != nullptr) {
            frame->loadTexture(GlobalFun::getQuilityBorder(info.color));
        }
        auto* icon = slotParts.maybe<engine::ui::ImageView>("//Image_icon");
        if (icon != nullptr) {
            icon->loadTexture(info.icon);
            GlobalFun::showFragment(icon, reward.id, reward.enctype);
        }
        setText(slotParts, "Label_count", gamedata::getConsStr(kTextCount, {reward.num}), kWhite);
    }
}

void sjzdsanxingUI::addPropItem(std::uint32_t floor) {
    WidgetBinder item = append(*widgets_->propItem);
    const SjzdSweepFloor& entry = SjzdState::get().yijianresult->at(floor);
    if (auto* title = textIn(item, "Label_title")) {
        title->setTextColor(kYellow);
    }
    setText(item, "Label_prop",
            GlobalFun::ProtyName(entry.randattrname) + "+" + std::to_string(entry.randattrvar) + "%");
    // The number of stars is three times the position: position 2 is written as 6.
    setText(item, "Label_price", std::to_string(static_cast<int>(entry.randpos) * 3) + "星");
}

void sjzdsanxingUI::finish() {
    close();
    SjzdState& state = SjzdState::get();
    // Worked out before the flags are cleared below, since it depends on the one-key flag. The
    // choice needs offered bonuses and a floor still ahead; with currlevel equal to the floor
    // count it is left out.
    const bool choose = state.sjzd && state.sjzd->currlevel < floorCount_ && state.yijian && state.sjzdprop;
    if (choose) {
        openWindow(eUI::UI_SJZDChooseProp);
        // Sent after the window is opened, so that the window can already be listening.
        EventManager::sendEvent(EVT::SJZD_CHOOSEPROP);
    }
    // The log and both flags are dropped together, so the next run starts with no old floors and
    // no mode left over.
    state.yijianresult.reset();
    state.yijian = false;
    state.threeStar = false;
}
