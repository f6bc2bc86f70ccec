/*
 * Turns config tables and layout nodes into material for ranking pages. Row pointers come from the
 * loader, templates are cloned out of a bound layout, and a reward list becomes item nodes laid
 * out along a strip. A missing table or field yields an empty list or 0, so callers need no error
 * path for those, while the template nodes are required.
 */
#include "app/ui/activity/RankPageParts.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/activity/WelfareItems.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <utility>

namespace rankpage {

// The pointers refer to rows the loader owns; nothing is copied, so they must not outlive the
// loaded table.
std::vector<const gamedata::Json*> tableRows(const char* table, const char* page) {
    std::vector<const gamedata::Json*> rows;
    const gamedata::ConfigTable* found = nullptr;
    try {
        found = gamedata::GameDataLoader::get().getTable(table);
    } catch (const std::exception& error) {
        engine::log::error("{}: the table {} cannot be read: {}", page, table, error.what());
    }
    if (found == nullptr) {
        return rows;
    }
    // Entries that are null or no object are passed over without a log line.
    for (const auto& [key, row] : found->rows()) {
        if (row && row->is_object()) {
            rows.push_back(row.get());
        }
    }
    return rows;
}

std::int64_t number(const gamedata::Json& row, const char* name) {
    const auto found = row.find(name);
    return found != row.end() && found->is_number() ? found->get<std::int64_t>() : 0;
}

Models Models::take(WidgetBinder& binder) {
    Models models;
    for (auto [name, kept] :
         {std::pair{"//Panel_rankCell", &models.rankCell},
          std::pair{"//Panel_rewardCell", &models.rewardCell}, std::pair{"//Panel_item", &models.item}}) {
        engine::Node* model = binder.need<engine::Node>(name);
        model->setVisible(false);
        *kept = model->clone();
    }
    return models;
}

// `place` hands back the x for the next item, and `finish` gets the last one; with no rewards that
// is 0.
void fillRewards(engine::Node& strip, const engine::Node& item, const std::vector<RewardEntry>& rewards) {
    float x = 0;
    for (const RewardEntry& reward : rewards) {
        x = WelfareItems::place(
            strip,
            WelfareItems::make(item, {reward.type, reward.defineid,
                                      GlobalFun::getConsStr(
                                          110229, GlobalFun::numberChange(static_cast<double>(reward.count))),
                                      ""}),
            x);
    }
    WelfareItems::finish(strip, x);
}

}  // namespace rankpage
