#include "app/ui/mystery/match/MatchWindowParts.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryEndPanel.h"
#include "app/ui/mystery/MysteryRewards.h"
#include "app/ui/mystery/match/MatchTables.h"

#include <algorithm>

namespace MatchWindowParts {

void paintRingCell(const DialogParts::ItemHead& head, engine::ui::Text* count, int kind, int cell) {
    if (cell == 1) {
        DialogParts::paintReward(head, nullptr, RewardType::unbind, 0, 0, false);
        DialogParts::setText(count, GlobalFun::getConsStr(kTextPoolCell));
        if (count != nullptr) {
            count->setTextColor({255, 255, 255, 255});
        }
        return;
    }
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
    const bool short_ = PlayerData::get().getUnbind() < static_cast<double>(price);
    label->setTextColor(short_ ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{255, 255, 255, 255});
}

void paintClaimState(engine::Node* claim, engine::Node* claimed, int getenc) {
    DialogParts::setVisible(claim, getenc != 0);
    DialogParts::setVisible(claimed, getenc == 0);
}

void paintEndView(engine::ui::Text* endText, engine::Node* claim, engine::Node* claimed, const TopRows& rows,
                  const MysteryGame& game) {
    DialogParts::setText(endText, MysteryEndPanel::resultText(game.normalSortNo(), game.highSortNo()));
    if (MysteryRewards::rewarded(game.normalSortNo())) {
        paintClaimState(claim, claimed, static_cast<int>(game.claimFlag()));
    } else {
        DialogParts::setVisible(claim, false);
        DialogParts::setVisible(claimed, false);
    }
    const std::vector<MysteryEndPanel::TopEntry> top =
        MysteryEndPanel::topThree(game.getHighList(), game.getNormalList());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RankRowWidgets& row = rows[i];
        row.panel->setVisible(i < top.size());
        if (i >= top.size()) {
            continue;
        }
        DialogParts::paintName(row.name, top[i].name, top[i].color);
        row.name->enableOutline({0, 0, 0, 255}, 1);
        row.score->setString(DialogParts::plainNumber(static_cast<double>(top[i].value)));
    }
}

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

double lightDelay(int phase, int cell) {
    if (phase == 1) {
        return 0.02 + (8 - cell) * 0.05;
    }
    if (phase == 3) {
        return 0.02 + cell * 0.05;
    }
    return 0.02;
}

}  // namespace MatchWindowParts
