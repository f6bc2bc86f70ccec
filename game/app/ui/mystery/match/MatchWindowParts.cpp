/*
 * Binds and paints what the mystery game windows share, and moves their running light. The paint
 * functions keep no state, so they can be called again after each change; those that take a
 * GameFrame need bindFrame() to have filled it first. For the light, the window keeps the phase
 * and the cell: stepLight() places the marker and advances the cell, and afterOnMarker() waits out
 * the returned delay before the window steps again.
 */
#include "app/ui/mystery/match/MatchWindowParts.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryEndPanel.h"
#include "app/ui/mystery/MysteryRewards.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "app/ui/mystery/match/MatchTables.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <utility>

namespace MatchWindowParts {

// Cell 1 passes no count label to paintReward(), because the label gets a fixed text in white
// instead of an amount. A cell whose prize row is not found is left as it was.
void paintRingCell(const DialogParts::ItemHead& head, engine::ui::Text* count, int kind, int cell) {
    if (cell == 1) {
        DialogParts::paintReward(head, nullptr, RewardType::unbind, 0, 0, false);
        DialogParts::setText(count, GlobalFun::getConsStr(kTextPoolCell));
        if (count != nullptr) {
            count->setTextColor({255, 255, 255, 255});
        }
        return;
    }
    // Prize rows are numbered one below their cells: cell 2 shows row 1 and cell 8 shows row 7.
    const HsdbRow* row = MatchTables::prizeRow(kind, static_cast<std::uint32_t>(cell - 1));
    if (row == nullptr) {
        return;
    }
    DialogParts::paintReward(head, count, row->enctype, row->id, static_cast<double>(row->num), false);
}

std::string placeText(std::uint32_t normalPlace, std::uint32_t highPlace) {
    return highPlace > 0 ? GlobalFun::getConsStr(kTextHighPlace, highPlace)
                         : GlobalFun::getConsStr(kTextNormalPlace, normalPlace);
}

void paintPrice(engine::ui::Text* label, std::int64_t price) {
    if (label == nullptr) {
        return;
    }
    label->setString(std::to_string(price));
    // A balance equal to the price is enough: at price 100, a balance of 100 gives white and 99
    // gives red. paysForDraw() makes the same comparison.
    const bool short_ = PlayerData::get().getUnbind() < static_cast<double>(price);
    label->setTextColor(short_ ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{255, 255, 255, 255});
}

// While free draws are left, the single price is not refreshed, as its panel is hidden; the first
// call without free draws sets it again.
void paintCosts(const CostWidgets& widgets, std::int64_t freeLeft, const MysteryPrices& prices) {
    const bool free = freeLeft > 0;
    DialogParts::setVisible(widgets.freeText, free);
    DialogParts::setVisible(widgets.oneCost, !free);
    DialogParts::setVisible(widgets.glow, free);
    if (free) {
        DialogParts::setText(widgets.freeText, GlobalFun::getConsStr(kTextFree, freeLeft));
    } else {
        paintPrice(widgets.oneText, prices.single);
    }
    paintPrice(widgets.tenText, prices.ten);
}

// The click handlers keep references to window and pool, so both must outlive the bindings; help
// is copied and the draw callbacks are moved in.
GameFrame bindFrame(GameUI& window, WidgetBinder& binder, MysteryGamePool& pool, std::int64_t help,
                    DrawButtons draws) {
    binder.onClick("//Button_close", [&window] {
        window.showUI(eUI::UI_MysteryMain);
        window.close();
    });
    binder.onClick("//Button_ask", [help] { GlobalFun::showHelp(help); });
    binder.onClick("//Button_rank", [&pool] { pool.openRankWind(); });
    binder.onClick("//Button_oneBtn", std::move(draws.one));
    binder.onClick("//Button_tenBtn", std::move(draws.ten));
    return GameFrame{
        .claim = binder.onClickRef<engine::ui::Button>("//Button_get",
                                                       [&window, &pool] {
                                                           // The game type is set before the end-reward window
                                                           // opens, so that it is already in the pool when that
                                                           // window is built.
                                                           MysteryDataPool::get().setGetType(pool.gameType());
                                                           window.showUI(eUI::UI_MysterEndReward);
                                                       }),
        .claimed = binder.ref<engine::Node>("//Image_geted"),
        .score = binder.ref<engine::ui::Text>("//Text_score"),
        .rank = binder.ref<engine::ui::Text>("//Text_rank"),
        .countdown = binder.ref<engine::ui::Text>("//Text_cd"),
        .costs =
            {
                .freeText = binder.ref<engine::ui::Text>("//Text_freeText"),
                .oneCost = binder.ref<engine::Node>("//Panel_oneCost"),
                .oneText = binder.ref<engine::ui::Text>("//Panel_oneCost/Text_cost"),
                .tenText = binder.ref<engine::ui::Text>("//Panel_tenCost/Text_cost"),
                .glow = binder.ref<engine::Node>("//ArmatureNode_light"),
            },
        .playPage = binder.ref<engine::Node>("//Panel_start"),
        .endPage = binder.ref<engine::Node>("//Panel_end"),
        .endText = binder.ref<engine::ui::Text>("//Text_ex"),
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .rankRows = partsOf<RankRowWidgets, 3>([&](std::size_t i) {
            auto& panel = binder.ref<engine::Node>("//Panel_rank" + std::to_string(i + 1));
            // The three rows use the same child names, so each is searched through a binder for
            // its own panel.
            WidgetBinder part(window, panel, binder.layout() + " rank row");
            return RankRowWidgets{
                .panel = panel,
                .name = part.ref<engine::ui::Text>("//Text_name"),
                .score = part.ref<engine::ui::Text>("//Text_scoreNum"),
            };
        }),
    };
}

void paintScore(const GameFrame& frame, std::int64_t score, std::uint32_t normalPlace,
                std::uint32_t highPlace) {
    frame.score->setString(std::to_string(score));
    frame.rank->setString(placeText(normalPlace, highPlace));
}

void paintPage(const GameFrame& frame, bool playing) {
    frame.playPage->setVisible(playing);
    frame.endPage->setVisible(!playing);
}

void paintCountdown(const GameFrame& frame, const MysteryGame& game) {
    frame.countdown->setString(GlobalFun::formatTime(game.getTime()));
}

void paintClaimState(const GameFrame& frame, int getenc) {
    frame.claim->setVisible(getenc != 0);
    frame.claimed->setVisible(getenc == 0);
}

void paintEndView(const GameFrame& frame, const MysteryGame& game) {
    frame.endText->setString(MysteryEndPanel::resultText(game.normalSortNo(), game.highSortNo()));
    // The claim state hangs on the normal place; when that place earns no reward, both the button
    // and the mark are hidden.
    if (MysteryRewards::rewarded(game.normalSortNo())) {
        paintClaimState(frame, static_cast<int>(game.claimFlag()));
    } else {
        frame.claim->setVisible(false);
        frame.claimed->setVisible(false);
    }
    const std::vector<MysteryEndPanel::TopEntry> top =
        MysteryEndPanel::topThree(game.getHighList(), game.getNormalList());
    for (std::size_t i = 0; i < frame.rankRows.size(); ++i) {
        const RankRowWidgets& row = frame.rankRows[i];
        row.panel->setVisible(i < top.size());
        // Rows without an entry are skipped before top[i] is read: with two entries the third row
        // is hidden and index 2 is not touched.
        if (i >= top.size()) {
            continue;
        }
        DialogParts::paintName(row.name, top[i].name, top[i].color);
        row.name->enableOutline({0, 0, 0, 255}, 1);
        row.score->setString(DialogParts::plainNumber(static_cast<double>(top[i].value)));
    }
}

bool paysForDraw(GameUI& window, bool single, std::int64_t freeLeft, const MysteryPrices& prices) {
    // Free draws count for a single draw only: with 3 left, a single costs 0 and a ten still costs
    // prices.ten. This is a check and deducts nothing.
    const std::int64_t cost = single ? (freeLeft > 0 ? 0 : prices.single) : prices.ten;
    if (PlayerData::get().getUnbind() < static_cast<double>(cost)) {
        window.showUI(eUI::UI_ShopGoldNotEnough);
        return false;
    }
    return true;
}

LightStep stepLight(engine::Node& marker, const engine::Node& lit, int phase, int& cell, int last) {
    marker.setPosition(lit.getPosition());
    marker.setVisible(true);
    // The members are initialised in order, so the delay is taken from the cell just lit before
    // ++cell moves on. At cell 8 with last 8, the cell becomes 9, the lap is complete and the cell
    // goes back to 1.
    const LightStep step{.delay = lightDelay(phase, cell), .cameRound = ++cell > last};
    if (step.cameRound) {
        cell = 1;
    }
    return step;
}

void afterOnMarker(engine::Node& marker, double seconds, std::function<void()> then) {
    marker.runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                              engine::CallFunc::create(std::move(then))));
}

double lightDelay(int phase, int cell) {
    // Phase 1 falls from 0.37 s on cell 1 to 0.02 s on cell 8, 1.56 s for the whole lap.
    if (phase == 1) {
        return 0.02 + (8 - cell) * 0.05;
    }
    // Phase 3 rises from 0.07 s on cell 1 to 0.42 s on cell 8; phases other than 1 and 3 keep a
    // steady 0.02 s.
    if (phase == 3) {
        return 0.02 + cell * 0.05;
    }
    return 0.02;
}

}  // namespace MatchWindowParts
