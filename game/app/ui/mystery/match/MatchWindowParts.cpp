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

void paintTopRow(engine::Node* panel, engine::ui::Text* name, engine::ui::Text* score,
                 const TopEntry* entry) {
    DialogParts::setVisible(panel, entry != nullptr);
    if (entry == nullptr) {
        return;
    }
    DialogParts::paintName(name, entry->name, entry->color);
    if (name != nullptr) {
        name->enableOutline({0, 0, 0, 255}, 1);
    }
    DialogParts::setText(score, DialogParts::plainNumber(entry->value));
}

}  // namespace MatchWindowParts
