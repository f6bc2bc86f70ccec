/*
 * Plays back a finished ten-draw: build() paints the ring and fills ten hidden result cells from
 * the data pool, then a marker runs round the ring and uncovers them one by one. A delayed action
 * raises stepWanted_, heartbeat() answers it with runStep(), and a completed lap leads to
 * reveal(). phase_, cell_ and next_ hold the progress between steps. The results must be in the
 * pool before the window is built, since build() paints them once. finish() lets the closing tap
 * through.
 */
#include "app/ui/mystery/match/MatchTenUI.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/match/MatchDataPool.h"
#include "app/ui/mystery/match/MatchTables.h"
#include "app/ui/mystery/match/MatchWindowParts.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <string>

HG_REGISTER_WINDOW(MatchTenUI);

namespace {

// Height above its layout place at which the ring settles; the result cells start from the same
// height.
constexpr float kMatchTenLift = 150;

}  // namespace

void MatchTenUI::build() {
    binder_.emplace(bindLayout(kLayout));
    WidgetBinder& binder = *binder_;
    engine::Node* ring = binder.need<engine::Node>("//Panel_itemPanel");
    auto* ringBackground = binder.need<engine::ui::ImageView>("//Panel_itemPanel/Image_itembg");
    auto bindCell = [](WidgetBinder& part, engine::ui::Widget& panel) {
        // rest is read while the panel still stands at its layout place. The result panels are
        // moved away further down, and reveal() needs rest to send them back.
        return Cell{
            .panel = panel,
            .background = part.ref<engine::ui::ImageView>("//Image_iconbg"),
            .icon = part.ref<engine::ui::ImageView>("//Image_icon"),
            .frame = part.ref<engine::ui::ImageView>("//Image_color"),
            .count = part.ref<engine::ui::Text>("//Text_num"),
            .rest = panel.getPosition(),
        };
    };
    widgets_ = Widgets{
        .marker = binder.ref<engine::Node>("//Image_sign"),
        .back = binder.ref<engine::ui::Widget>("//Panel_back"),
        .prompt = binder.ref<engine::Node>("//Image_continue"),
        .ring = partsOf<Cell, 8>([&](std::size_t c) {
            auto& panel = binder.ref<engine::ui::Widget>("//Panel_item" + std::to_string(c + 1));
            WidgetBinder part = binderFor(panel, std::string(kLayout) + " ring cell");
            return bindCell(part, panel);
        }),
        .results = partsOf<ResultCell, 10>([&](std::size_t r) {
            auto& panel = binder.ref<engine::ui::Widget>("//Panel_reward" + std::to_string(r + 1));
            WidgetBinder part = binderFor(panel, std::string(kLayout) + " result cell");
            return ResultCell{bindCell(part, panel), part.ref<engine::Node>("//ArmatureNode_light")};
        }),
    };
    for (ResultCell& cell : widgets_->results) {
        cell.panel->setVisible(false);
    }
    widgets_->marker->setVisible(false);
    widgets_->back->setVisible(false);
    widgets_->prompt->setVisible(false);
    // Taps do nothing until finish() has set ended_. The event goes out before closing; the match
    // window answers it by showing its ring again and refreshing its amounts.
    binder.onClick("//Panel_back", [this] {
        if (!ended_) {
            return;
        }
        EventManager::sendEvent(EVT::MYSTERY_MATCHRTENEND);
        showUI(eUI::UI_MatchReward);
        close();
    });
    registHearbeat();

    MatchDataPool& pool = MatchDataPool::get();
    if (!pool.getInfoData()) {
        return;
    }
    const int kind = pool.getCurType();
    ringBackground->loadTexture(kind == MatchTables::kHigh ? "mystery/jingyingduodiban.png"
                                                           : "mystery/putongduodiban.png");
    for (int c = 0; c < 8; ++c) {
        const Cell& cell = widgets_->ring[c];
        MatchWindowParts::paintRingCell({cell.background, cell.icon, cell.frame}, cell.count, kind, c + 1);
    }
    // Built before the reply's pools are stored: the pool as it stood before these draws.
    binder.need<engine::ui::Text>("//Text_cumNum")->setString(GlobalFun::numberChange(pool.getPool()));
    const std::vector<std::uint32_t>& results = pool.getTenResult();
    const engine::Vec2 ringRest = ring->getPosition();
    for (std::size_t r = 0; r < widgets_->results.size(); ++r) {
        ResultCell& cell = widgets_->results[r];
        // A place without a result counts as 0. When no row is found for a result, its cell stays
        // unpainted and without glow.
        const std::uint32_t result = r < results.size() ? results[r] : 0;
        bool glow = false;
        // Above 100 the result stands for a share of the pool, paid in the pool's currency; up to
        // 100 it is looked up as a prize row.
        if (result > 100) {
            DialogParts::paintReward({cell.background, cell.icon, cell.frame}, cell.count, RewardType::unbind,
                                     0, MatchTables::poolShareOf(result), false);
            glow = true;
        } else if (const HsdbRow* row = MatchTables::prizeRow(kind, result)) {
            DialogParts::paintReward({cell.background, cell.icon, cell.frame}, cell.count, row->enctype,
                                     row->id, static_cast<double>(row->num), false);
            glow = row->islight == 1;
        }
        cell.glow->setVisible(glow);
        cell.panel->setPosition({ringRest.x, ringRest.y + kMatchTenLift});
    }
    // The ring overshoots and settles: from y 300 it goes to 450, on to 500 and back to 450, in
    // 0.5 s altogether.
    ring->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.1, {ringRest.x, ringRest.y + kMatchTenLift}),
                                 engine::MoveTo::create(0.1, {ringRest.x, ringRest.y + 200.0f}),
                                 engine::MoveTo::create(0.3, {ringRest.x, ringRest.y + kMatchTenLift})));
    widgets_->back->setVisible(true);
    widgets_->back->setOpacity(0);
    widgets_->back->runAction(engine::FadeIn::create(0.5));
    // The two waits add up to 1 s, so the first light step comes half a second after the ring and
    // the fade have finished.
    widgets_->back->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::DelayTime::create(0.5),
                                 engine::CallFunc::create([this] { stepWanted_ = true; })));
}

void MatchTenUI::heartbeat(double seconds) {
    GameUI::heartbeat(seconds);
    if (stepWanted_) {
        runStep();
    }
}

void MatchTenUI::runStep() {
    stepWanted_ = false;
    int last = 8;
    // Only the slowing lap has a goal of its own: the cell of the tenth result, at index 9. With
    // fewer than ten results it ends on cell 1.
    if (phase_ == 3) {
        const auto& results = MatchDataPool::get().getTenResult();
        last = results.size() >= 10 ? MatchTables::cellOf(results[9]) : 1;
    }
    const auto step =
        MatchWindowParts::stepLight(widgets_->marker, widgets_->ring[cell_ - 1].panel, phase_, cell_, last);
    if (step.cameRound) {
        if (phase_ == 1) {
            phase_ = 2;
        } else {
            reveal();
        }
    }
    // After the tenth reveal next_ is 11, so no further step is asked for and the marker stays
    // where it stopped.
    if (next_ <= 10) {
        MatchWindowParts::afterOnMarker(widgets_->marker, step.delay, [this] { stepWanted_ = true; });
    }
}

void MatchTenUI::reveal() {
    if (next_ > 10) {
        return;
    }
    ResultCell& cell = widgets_->results[static_cast<std::size_t>(next_ - 1)];
    cell.panel->setVisible(true);
    cell.panel->runAction(engine::MoveTo::create(0.2, cell.rest));
    const bool last = next_ == 10;
    ++next_;
    // Nine results are out, so the next lap is the slowing one that stops for the tenth.
    if (next_ == 10) {
        phase_ = 3;
    }
    if (last) {
        // The wait equals the 0.2 s flight, so the prompt appears once the tenth cell has arrived.
        MatchWindowParts::afterOnMarker(widgets_->marker, 0.2, [this] { finish(); });
    }
}

void MatchTenUI::finish() {
    ended_ = true;
    widgets_->prompt->setVisible(true);
    GlobalFun::BlinkAni(widgets_->prompt, 1);
}
