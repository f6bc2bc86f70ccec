/*
 * Draws one page of the hall at a time on a fixed set of stands and runs a timer that shows their
 * speech bubbles in turn. The window keeps no copy of the records: entries() picks the power or
 * level list from FamousPersonData by page_, and drawing, bubbles and worship presses all go
 * through it, so page_ must be set before any of them run. A worship press only sends a request;
 * the counts on screen change when the reply event arrives. The bubble timer holds a pointer to
 * the window and is stopped on hide and on teardown.
 */
#include "app/ui/famousPerson/FamousPersonMainUI.h"

#include "app/global/GlobaVar.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/famousPerson/FamousPersonData.h"
#include "app/ui/famousPerson/FamousPersonShared.h"
#include "app/ui/famousPerson/FamousPersonWindowIds.h"
#include "app/ui/famousPerson/HallOfFameMsg.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"

#include <algorithm>

HG_REGISTER_WINDOW(FamousPersonMainUI);

namespace {

constexpr std::int64_t kTextNoWorship = 110107;
constexpr std::int64_t kTextNoMessage = 110210;
constexpr std::int64_t kTextWorshipped = 110398;
constexpr std::int64_t kTextLeft = 110399;
constexpr std::int64_t kTextRefused = 110400;
constexpr const char* kWorshipEffect = "effect_sweetheart";
constexpr float kFigureScale = 0.5f;
constexpr float kWingScale = 0.55f;

using famousPerson::qualityColour;

// Returns a pointer into the list itself so the caller can write to the record, or null when the
// id is absent. It holds only until the list is next replaced or resized.
pkt::HallOfFamePlayerInfo* findIn(std::vector<pkt::HallOfFamePlayerInfo>& list, const std::string& id) {
    const auto found = std::find_if(list.begin(), list.end(), [&id](const pkt::HallOfFamePlayerInfo& info) {
        return info.PlayerID == id;
    });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void FamousPersonMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    // This only asks for the rankings; their window is opened by FamousPersonData once both lists
    // are filled.
    binder.onClick("//Button_16", [] { SendC2S_GetSortData(); });
    // The hall covers the whole screen, the start bar included: its own way back to the page below.
    binder.onClick("//Button_back", [this] { close(); });
    widgets_ = Widgets{
        .left = binder.ref<engine::ui::Text>("//Text_zan_value"),
        .liuyan = binder.onClickRef<engine::ui::Widget>("//Button_liuyan",
                                                        [this] { showUI(eUI::UI_FamousPersonLiuYan); }),
    };
    stands_.clear();
    // Widget names count from 1 while stands_ counts from 0, so stand n lives at stands_[n - 1].
    // The click handler captures n by value, since the loop variable is gone by the time of a
    // press.
    for (int n = 1; n <= kStands; ++n) {
        const std::string k = std::to_string(n);
        Stand& stand = stands_.emplace_back(Stand{
            .panel = binder.ref<engine::ui::Widget>("//Panel_hero_" + k),
            .figure = binder.ref<engine::ui::ImageView>("//Image_hero_" + k),
            .worship =
                binder.onClickRef<engine::ui::Button>("//Button_zan_" + k, [this, n] { pressWorship(n); }),
            .name = binder.ref<engine::ui::Text>("//Text_name_" + k),
            .attr = binder.ref<engine::ui::Text>("//Text_attr_" + k),
            .effect = binder.ref<engine::ui::Widget>("//Panel_ani_" + k),
            .wing = binder.ref<engine::ui::Widget>("//Wing_Panel_" + k),
            .bubble = binder.ref<engine::ui::Widget>("//Image_qipao_" + k),
            .bubbleText = binder.ref<engine::ui::Text>("//Text_qipao_" + k),
        });
        // The layout's own scale is kept here, before any pop animation has run, and is handed to
        // each later animation as its target.
        stand.bubbleScale = stand.bubble->getScale();
        stand.bubble->setVisible(false);
    }
    std::vector<CheckPageBtn> buttons;
    for (int tab = 1; tab <= 2; ++tab) {
        // Both tab panels hold children of the same names, so each gets a binder of its own to
        // keep the lookups inside that panel.
        WidgetBinder part =
            binderFor(*binder.need<engine::ui::Widget>("//Panel_Button_" + std::to_string(tab)),
                      "tab " + std::to_string(tab));
        buttons.push_back({part.need<engine::ui::Widget>("//check_Button"),
                           part.need<engine::Node>("//Text_check"), part.need<engine::Node>("//Text_uncheck"),
                           nullptr, nullptr});
    }
    tabs_ = CheckPageUI::create(this, std::move(buttons));
    registMember<&FamousPersonMainUI::onWorshipped>();
    registMember<&FamousPersonMainUI::onLiuYan>();
}

// The timer must go first: its callback uses this window.
void FamousPersonMainUI::teardown() {
    stopBubbles();
    GlobalFun::removeArmatureData(GlobalFun::effectFilePath(kWorshipEffect));
}

void FamousPersonMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    const FamousPersonData& data = FamousPersonData::get();
    // The player's places are taken before the tab is set, because drawPage reads them to decide
    // on the message button. They are not looked up again until the next onShow.
    minePower_ = data.getMineInMRTPowerRank();
    mineLevel_ = data.getMineInMRTLevelRank();
    showLeft();
    tabs_->setShowPage(1);
}

void FamousPersonMainUI::onHide() {
    stopBubbles();
}

void FamousPersonMainUI::onFuncEvent(int index) {
    // Set first, since both calls below choose their list by it.
    page_ = index;
    restartBubbles();
    drawPage();
}

const std::vector<pkt::HallOfFamePlayerInfo>& FamousPersonMainUI::entries() const {
    const FamousPersonData& data = FamousPersonData::get();
    return page_ == 1 ? data.getMRTPowerList() : data.getMRTLevelList();
}

void FamousPersonMainUI::showLeft() {
    widgets_->left->setString(std::to_string(FamousPersonData::get().worshipsLeft()));
}

void FamousPersonMainUI::drawPage() {
    const auto& list = entries();
    for (std::size_t k = 0; k < stands_.size(); ++k) {
        Stand& stand = stands_[k];
        // Stands without a record are hidden whole: with four entries, stands 5 and 6 disappear.
        // The next page shows them again if it has enough entries.
        if (k >= list.size()) {
            stand.panel->setVisible(false);
            continue;
        }
        const pkt::HallOfFamePlayerInfo& info = list[k];
        stand.panel->setVisible(true);
        GlobalFun::setHeroModle(stand.figure, info.Model == 0 ? kDefaultModel : info.Model);
        stand.figure->setScale(kFigureScale);
        // Names and messages are the players' own: plain text, never markup.
        stand.name->setString(info.Name);
        stand.name->setTextColor(qualityColour(info.Color));
        stand.attr->setString(page_ == 1 ? "战力 " + GlobalFun::GetWan(info.Power)
                                         : "等级 " + std::to_string(info.Level));
        stand.worship->setTitleText(std::to_string(info.BeWorshipedTime));
        // The page is redrawn on tab changes and after an accepted message, so the old wing is
        // removed first or wings would pile up. A wing id of 0, a missing table row or an effect
        // that can't be created leaves the stand without one.
        stand.wing->removeAllChildren();
        if (info.wing != 0) {
            if (const auto* row = gamedata::GameDataLoader::get().row<battleactor::WingLookRow>(info.wing)) {
                if (auto wing = GlobalFun::createUiEffect(row->effect)) {
                    wing->setPosition(0, 0);
                    wing->setScale(kWingScale);
                    stand.wing->addChild(wing);
                    GlobalFun::breatheAni(wing.get(), kWingScale);
                }
            }
        }
        stand.bubbleText->setString(info.Message.empty() ? GlobalFun::getStrFromCsv(kTextNoMessage)
                                                         : info.Message);
    }
    // The message button depends on the page shown: a player who stands only among the levels sees
    // it on tab 2 but not on tab 1.
    widgets_->liuyan->setVisible(page_ == 1 ? minePower_.has_value() : mineLevel_.has_value());
}

void FamousPersonMainUI::restartBubbles() {
    stopBubbles();
    for (Stand& stand : stands_) {
        stand.bubble->setVisible(false);
    }
    if (entries().empty()) {
        return;
    }
    // Zero stands for "before the first", so the direct call shows bubble 1 at once and the timer
    // carries on from there.
    bubble_ = 0;
    nextBubble();
    bubbleTimer_ =
        engine::Director::get().scheduler().schedule([this](double) { nextBubble(); }, kBubbleSeconds);
}

// Clearing the handle makes a second call harmless, which matters because hiding, teardown and
// every restart come through here. The empty bubble_ also makes nextBubble do nothing.
void FamousPersonMainUI::stopBubbles() {
    if (bubbleTimer_ != engine::Scheduler::Handle{}) {
        engine::Director::get().scheduler().unschedule(bubbleTimer_);
        bubbleTimer_ = {};
    }
    bubble_.reset();
}

void FamousPersonMainUI::nextBubble() {
    const std::size_t count = std::min(entries().size(), stands_.size());
    if (count == 0 || !bubble_) {
        return;
    }
    // Wraps within the stands in use: with four entries the order is 1, 2, 3, 4, 1. Should the
    // list have shrunk below the current number, it also starts again at 1.
    const int next = *bubble_ >= static_cast<int>(count) ? 1 : *bubble_ + 1;
    bubble_ = next;
    for (std::size_t k = 0; k < stands_.size(); ++k) {
        stands_[k].bubble->setVisible(false);
    }
    Stand& stand = stands_[static_cast<std::size_t>(next - 1)];
    GlobalFun::popDialogBoxAni(stand.bubble, stand.bubbleScale);
}

void FamousPersonMainUI::pressWorship(int stand) {
    const auto& list = entries();
    // Stand n shows record n - 1, so a number outside the list has no player behind it.
    if (stand < 1 || static_cast<std::size_t>(stand) > list.size()) {
        return;
    }
    if (FamousPersonData::get().worshipsLeft() == 0) {
        showUI(eUI::UI_CommonUIShowTips,
               CommonUIShowTips::Args{.text = GlobalFun::getStrFromCsv(kTextNoWorship)});
        return;
    }
    // No count changes here; the worship is counted only when the server accepts it.
    SendC2S_HallOfFameWorship(list[static_cast<std::size_t>(stand - 1)].PlayerID);
}

void FamousPersonMainUI::onWorshipped(const evt::FAMOUSPERSON_UPDATE_SHOWINFO& event) {
    FamousPersonData& data = FamousPersonData::get();
    const auto& list = entries();
    // Searched on the page now open, which may differ from the one where the button was pressed.
    // If the player isn't on it, the records are still updated but no stand is touched.
    const auto onPage = std::find_if(
        list.begin(), list.end(),
        [&event](const pkt::HallOfFamePlayerInfo& info) { return info.PlayerID == event.playerId; });
    pkt::HallOfFamePlayerInfo* power = findIn(data.getMRTPowerList(), event.playerId);
    pkt::HallOfFamePlayerInfo* level = findIn(data.getMRTLevelList(), event.playerId);
    // A player on both pages gets one count, one above the larger of the two records.
    std::uint32_t count = 0;
    // The count is fixed before any record is written, because onPage points into one of the same
    // two lists. With 10 on the power page and 12 on the level page, both records become 13.
    if (power != nullptr && level != nullptr) {
        count = std::max(power->BeWorshipedTime, level->BeWorshipedTime) + 1;
    } else if (onPage != list.end()) {
        count = onPage->BeWorshipedTime + 1;
    } else if (power != nullptr || level != nullptr) {
        count = (power != nullptr ? power : level)->BeWorshipedTime + 1;
    }
    for (pkt::HallOfFamePlayerInfo* record : {power, level}) {
        if (record != nullptr) {
            record->BeWorshipedTime = count;
        }
    }
    if (onPage != list.end()) {
        Stand& stand = stands_[static_cast<std::size_t>(onPage - list.begin())];
        // The effect takes itself off the stand through the callback, so repeated worships don't
        // leave old ones behind.
        if (auto effect = GlobalFun::createUiEffect(kWorshipEffect, 0, [](engine::Armature* played) {
                played->runAction(engine::RemoveSelf::create());
            })) {
            effect->setAnchorPoint({0.5f, 0});
            effect->setScale(2);
            stand.effect->addChild(effect);
        }
        stand.worship->setTitleText(std::to_string(count));
    }
    showLeft();
    // Only the first reward is named in the tip, and an empty reward shows none.
    if (!event.reward.empty()) {
        const pkt::HallOfFameRewardItem& first = event.reward.front();
        const auto shown = GlobalFun::getRewardUiInfo(first.RewardType, first.DefineID);
        GlobalFun::showErroTips(
            GlobalFun::getConsStr(kTextWorshipped, std::to_string(first.Count), shown.name));
    }
}

void FamousPersonMainUI::onLiuYan(const evt::FAMOUSPERSON_CLOSE_LIUYAN& event) {
    if (event.success) {
        // The stored stands already carry the new message when this event is sent, so redrawing is
        // enough to show it. The bubble cycle starts over from stand 1.
        restartBubbles();
        drawPage();
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(kTextLeft));
    } else {
        GlobalFun::showErroTips(GlobalFun::getStrFromCsv(kTextRefused));
    }
}
