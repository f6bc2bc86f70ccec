/*
 * Runs the match game's main window: two pages with a prize ring each, the draw buttons and, once
 * play is over, the end view. draw() sends the request; the result event starts the running light
 * for a single draw, or hides the ring for a ten until the ten-draw window reports its end. The
 * light goes from startRun() through heartbeat() and runStep() to showResult(), with stepWanted_
 * asking for each step. The chosen page is kept both in page_ and in the shared MatchDataPool, so
 * change it through turnTo().
 */
#include "app/ui/mystery/match/MysteryMatchUI.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchEvents.h"
#include "app/ui/mystery/match/MatchMsg.h"
#include "app/ui/mystery/match/MatchTables.h"
#include "app/ui/mystery/match/MatchWindowParts.h"
#include "app/ui/shenjiang_shop/ShenjiangShop.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <string>

HG_REGISTER_WINDOW(MysteryMatchUI);

namespace {

constexpr const char* kMatchNormalRing = "mystery/putongduodiban.png";
constexpr const char* kMatchHighRing = "mystery/jingyingduodiban.png";

}  // namespace

// The event handlers are registered before the first painting. The choice between the play and the
// end page is made once, from the end time at this moment.
void MysteryMatchUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    widgets_ = Widgets{
        .frame = MatchWindowParts::bindFrame(*this, binder, MatchDataPool::get(), kHelp,
                                             {.one = [this] { draw(1); }, .ten = [this] { draw(10); }}),
        .ring = binder.ref<engine::Node>("//Panel_itemPanel"),
        .ringBackground = binder.ref<engine::ui::ImageView>("//Panel_itemPanel/Image_itembg"),
        .pool = binder.ref<engine::ui::Text>("//Text_cumNum"),
        .marker = binder.ref<engine::Node>("//Image_sign"),
        .cover = binder.ref<engine::Node>("//Panel_keep"),
        .tabs = refsOf<engine::ui::CheckBox, 2>([&](std::size_t k) -> engine::ui::CheckBox& {
            const int i = static_cast<int>(k);
            auto& tab = binder.ref<engine::ui::CheckBox>("//CheckBox_" + std::to_string(i + 1));
            // The event type is ignored: a tap that unticks the current tab also comes here, and
            // turnTo() ticks it again.
            tab.addEventListener(
                [this, i](engine::ui::CheckBox*, engine::ui::CheckBoxEventType) { turnTo(i + 1); });
            return tab;
        }),
        // The first switch turns to page 2, the second to page 1.
        .switches = refsOf<engine::ui::Button, 2>([&](std::size_t k) -> engine::ui::Button& {
            const int i = static_cast<int>(k);
            return binder.onClickRef<engine::ui::Button>("//Button_" + std::to_string(i + 1),
                                                         [this, i] { turnTo(2 - i); });
        }),
        .cells = partsOf<RingCell, 8>([&](std::size_t c) {
            auto& panel = binder.ref<engine::ui::Widget>("//Panel_item" + std::to_string(c + 1));
            WidgetBinder part = binderFor(panel, std::string(kLayout) + " ring cell");
            return RingCell{
                .panel = panel,
                .background = part.ref<engine::ui::ImageView>("//Image_iconbg"),
                .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
                .frame = part.ref<engine::ui::ImageView>("//Image_color"),
                .count = part.ref<engine::ui::Text>("//Text_num"),
            };
        }),
    };
    binder.onClick("//Button_record", [this] { showUI(eUI::ui_MatchRecord); });
    binder.onClick("//Button_shop", [] { SendOpenMarket(static_cast<int>(Enum_Shop::huangshi)); });
    widgets_->marker->setVisible(false);
    widgets_->cover->setVisible(false);

    registEvent([this](const evt::MYSTERY_MATCHRESULT& result) {
        // A ten-draw plays on the ring of its own window, so this ring is hidden until
        // MYSTERY_MATCHRTENEND brings it back with fresh amounts.
        if (result.count == 1) {
            startRun();
        } else {
            widgets_->ring->setVisible(false);
        }
    });
    registEvent(EVT::MYSTERY_MATCHRTENEND, EventHandler([this](const EventArgs&) {
                    widgets_->ring->setVisible(true);
                    setCostInfo();
                    setBaseInfo();
                }),
                this);
    registEvent([this](const evt::MYSTERY_MAINUPDATECD& tick) {
        // The event carries a game type, so the ticks of other games are left out here.
        if (tick.entry == static_cast<int>(g_qzmztype::HSDB)) {
            updateTime();
        }
    });
    registEvent([this](const evt::MYSTERY_MATCHUPDATEBTNSTATE& state) {
        MatchWindowParts::paintClaimState(widgets_->frame, state.getenc);
    });
    registHearbeat();

    setBaseInfo();
    const bool playing = MatchDataPool::get().getEndtime() > 0;
    MatchWindowParts::paintPage(widgets_->frame, playing);
    for (engine::ui::CheckBox* tab : widgets_->tabs) {
        tab->setVisible(playing);
    }
    if (playing) {
        turnTo(1);
    } else {
        // The page switches go with the tabs: the layout has both in one place.
        for (engine::ui::Button* pageSwitch : widgets_->switches) {
            pageSwitch->setVisible(false);
        }
        setEndInfo();
    }
}

// The entrance of the top bar uses widgets_, so build() must have run before the window is shown.
void MysteryMatchUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->frame.topBar, this, 4);
}

void MysteryMatchUI::setBaseInfo() {
    const auto& info = MatchDataPool::get().getInfoData();
    if (!info) {
        return;
    }
    MatchWindowParts::paintScore(widgets_->frame, info->score, info->normalsortno, info->highsortno);
}

// page is 1 or 2. setCurType() comes before setCostInfo(), which asks the pool for its amount,
// free draws and costs without naming a page; page_ is set before drawRing(), which reads it.
void MysteryMatchUI::turnTo(int page) {
    for (int i = 0; i < 2; ++i) {
        widgets_->tabs[i]->setSelected(i + 1 == page);
        // Switch 1 shows on page 1 and leads to page 2; switch 2 shows on page 2 and leads back.
        widgets_->switches[i]->setVisible(i + 1 == page);
    }
    page_ = page;
    MatchDataPool::get().setCurType(page);
    widgets_->ringBackground->loadTexture(page == MatchTables::kHigh ? kMatchHighRing : kMatchNormalRing);
    drawRing();
    setCostInfo();
}

void MysteryMatchUI::drawRing() {
    if (!MatchDataPool::get().getInfoData()) {
        return;
    }
    for (int c = 0; c < 8; ++c) {
        const RingCell& cell = widgets_->cells[c];
        MatchWindowParts::paintRingCell({cell.background, cell.icon, cell.frame}, cell.count, page_, c + 1);
    }
}

void MysteryMatchUI::setCostInfo() {
    MatchDataPool& pool = MatchDataPool::get();
    if (!pool.getInfoData()) {
        return;
    }
    widgets_->pool->setString(GlobalFun::numberChange(pool.getPool()));
    MatchWindowParts::paintCosts(widgets_->frame.costs, pool.getFreeTimes(), pool.getCost());
}

// count is 1 or 10. When the coupons fall short, paysForDraw() has already opened the notice, so
// the method just leaves without sending a request.
void MysteryMatchUI::draw(int count) {
    MatchDataPool& pool = MatchDataPool::get();
    if (!pool.getInfoData()) {
        return;
    }
    if (!MatchWindowParts::paysForDraw(*this, count == 1, pool.getFreeTimes(), pool.getCost())) {
        return;
    }
    MatchMsg::sendMatchRandomEvent(page_, count);
    pool.saveRandomInfo(count);
}

void MysteryMatchUI::setEndInfo() {
    MatchWindowParts::paintEndView(widgets_->frame, MatchDataPool::get());
}

void MysteryMatchUI::updateTime() {
    MatchWindowParts::paintCountdown(widgets_->frame, MatchDataPool::get());
}

// Sets the phase but not the rest: the light counts on cell_ 1 and laps_ 0, which showResult()
// leaves behind after each run.
void MysteryMatchUI::startRun() {
    phase_ = 1;
    widgets_->cover->setVisible(true);
    stepWanted_ = true;
}

void MysteryMatchUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    // The delayed action only raises the flag and the step is made here, so there is at most one
    // step per heartbeat, however short the delay.
    if (stepWanted_) {
        runStep();
    }
}

void MysteryMatchUI::runStep() {
    stepWanted_ = false;
    // Only phase 3 needs the result, as it ends on the result's cell; the other laps run through
    // all 8 cells.
    const int last = phase_ == 3 ? MatchTables::cellOf(MatchDataPool::get().getOneResult()) : 8;
    const auto step =
        MatchWindowParts::stepLight(widgets_->marker, widgets_->cells[cell_ - 1].panel, phase_, cell_, last);
    if (step.cameRound) {
        if (phase_ == 1) {
            phase_ = 2;
        } else if (phase_ == 2) {
            // Three steady laps, then the slowing one. For a result in cell 5 the whole run takes
            // 8 + 24 + 5 = 37 steps.
            if (++laps_ >= 3) {
                phase_ = 3;
            }
        } else {
            // The return skips asking for another step, so the light rests on the result's cell.
            showResult();
            return;
        }
    }
    MatchWindowParts::afterOnMarker(widgets_->marker, step.delay, [this] { stepWanted_ = true; });
}

void MysteryMatchUI::showResult() {
    // The light stays on the result's cell until the popup has been seen for a second.
    const std::uint32_t result = MatchDataPool::get().getOneResult();
    cell_ = 1;
    phase_ = 0;
    laps_ = 0;
    stepWanted_ = false;
    RewardEntry prize;
    // Results above 100 are paid in the pool's currency; lower ones name a prize row of page_,
    // which must therefore still be the page that was drawn on.
    if (result > 100) {
        prize = CommonAwardTips::make(static_cast<int>(RewardType::unbind), 0,
                                      MatchDataPool::get().getPool() / 2);
    } else if (const HsdbRow* row = MatchTables::prizeRow(page_, result)) {
        prize = CommonAwardTips::make(static_cast<int>(row->enctype), static_cast<int>(row->id), row->num);
    }
    showUI(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = {prize}});
    // The new pool amount, costs and score appear only after the popup has stood for 1 s. The
    // cover goes last, when the window is up to date again.
    MatchWindowParts::afterOnMarker(widgets_->marker, 1.0, [this] {
        widgets_->marker->setVisible(false);
        setCostInfo();
        setBaseInfo();
        widgets_->cover->setVisible(false);
    });
}
