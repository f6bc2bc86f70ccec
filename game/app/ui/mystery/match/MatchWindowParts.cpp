#include "app/ui/mystery/match/MatchWindowParts.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/helper/GlobalFunLayout.h"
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

std::string endText(std::uint32_t normalPlace, std::uint32_t highPlace, bool& ranked) {
    ranked = normalPlace >= 1 && normalPlace <= 100;
    if (!ranked) {
        return GlobalFun::getConsStr(kTextEndUnranked);
    }
    const std::string high =
        highPlace >= 1 && highPlace <= 100 ? GlobalFun::getConsStr(kTextEndHigh, highPlace) : std::string();
    return GlobalFun::getConsStr(kTextEndRanked, normalPlace, high);
}

void paintPrice(engine::ui::Text* label, std::int64_t price) {
    if (label == nullptr) {
        return;
    }
    label->setString(std::to_string(price));
    const bool short_ = PlayerData::get().getUnbind() < static_cast<double>(price);
    label->setTextColor(short_ ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{255, 255, 255, 255});
}

std::vector<TopEntry> topThree(const std::vector<TopEntry>& high, const std::vector<pkt::SortData>& normal) {
    std::vector<TopEntry> top = high;
    for (const pkt::SortData& entry : normal) {
        if (top.size() >= 3) {
            break;
        }
        const bool listed = std::any_of(top.begin(), top.end(),
                                        [&](const TopEntry& held) { return held.name == entry.name; });
        if (!listed) {
            top.push_back({entry.name, entry.color, entry.value});
        }
    }
    if (top.size() > 3) {
        top.resize(3);
    }
    return top;
}

void paintClaimState(engine::Node* claim, engine::Node* claimed, int getenc) {
    DialogParts::setVisible(claim, getenc != 0);
    DialogParts::setVisible(claimed, getenc == 0);
}

void paintEndView(engine::ui::Text* endText, engine::Node* claim, engine::Node* claimed,
                  const std::optional<Places>& places, const TopRows& rows, const std::vector<TopEntry>& high,
                  const std::vector<pkt::SortData>& normal) {
    bool ranked = false;
    DialogParts::setText(endText, places ? MatchWindowParts::endText(places->normal, places->high, ranked)
                                         : GlobalFun::getConsStr(kTextEndUnranked));
    if (ranked) {
        paintClaimState(claim, claimed, places->getenc);
    } else {
        DialogParts::setVisible(claim, false);
        DialogParts::setVisible(claimed, false);
    }
    const std::vector<TopEntry> top = topThree(high, normal);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RankRowWidgets& row = rows[i];
        DialogParts::setVisible(row.panel, i < top.size());
        if (i >= top.size()) {
            continue;
        }
        DialogParts::paintName(row.name, top[i].name, top[i].color);
        if (row.name != nullptr) {
            row.name->enableOutline({0, 0, 0, 255}, 1);
        }
        DialogParts::setText(row.score, DialogParts::plainNumber(top[i].value));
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
