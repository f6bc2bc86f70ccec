/*
 * Keeps a list widget and its bound rows in step for windows that show matches. bind has to come
 * first, then fit sets the number of rows, and drawPair fills a row with the two players. Items
 * and rows are added and removed together at the end, so position i means the same match in both.
 */
#include "app/ui/PeakArena/PeakArenaRecordRows.h"

// The window is kept as a plain pointer and used again whenever fit adds rows, so it must outlive
// this object.
void PeakArenaRecordRows::bind(GameUI& window, engine::ui::ListView& list, std::string what,
                               std::function<void(std::size_t)> onWatch) {
    window_ = &window;
    list_.emplace(list);
    what_ = std::move(what);
    onWatch_ = std::move(onWatch);
    if (list.getItemCount() > 0) {
        list.setItemModel(list.getItems().front());
        list.removeAllItems();
    }
}

// Returns fewer than n rows in two cases: no list is bound, or the list must grow but has no item
// model. Callers should loop over the returned rows.
std::vector<PeakArenaRecordRows::Row>& PeakArenaRecordRows::fit(std::size_t n) {
    if (!list_) {
        return rows_;
    }
    engine::ui::ListView& list = **list_;
    while (list.getItemCount() > n) {
        list.removeLastItem();
        rows_.pop_back();
    }
    if (list.getItemCount() < n && !list.getItemModel()) {
        return rows_;
    }
    while (list.getItemCount() < n) {
        list.pushBackDefaultItem();
        engine::Node* node = list.getItem(list.getItemCount() - 1);
        WidgetBinder binder(*window_, *node, what_);
        // Widgets that only some layouts contain are looked up as optional, so one binding serves
        // different row designs.
        const auto bindSide = [&](std::size_t s) {
            WidgetBinder side(*window_, binder.ref<engine::Node>("//Panel_side" + std::to_string(s + 1)),
                              what_);
            return Side{
                .head = PeakArenaView::bindHead(side),
                .name = side.ref<engine::ui::Text>("//Text_name"),
                .level = side.maybeRef<engine::ui::Text>("//Text_level"),
                .count = side.maybeRef<engine::ui::Text>("//Text_count"),
                .sheng = side.ref<engine::Node>("//Image_sheng"),
                .bet = side.maybeRef<engine::Node>("//Image_bet"),
            };
        };
        Row row{
            .node = *node,
            .sides = partsOf<Side, 2>(bindSide),
            .title = binder.maybeRef<engine::ui::Text>("//Text_title"),
            .index = rows_.size(),
        };
        if (onWatch_) {
            // The handler keeps its own copy of the index and a pointer to this object, which must
            // therefore stay in place while the rows exist.
            const std::size_t index = row.index;
            binder.onClick("//Button_watch", [this, index] { onWatch_(index); });
        }
        rows_.push_back(row);
    }
    return rows_;
}

void PeakArenaRecordRows::drawPair(Row& row, const PeakArenaRounds::Pair& pair, bool decided) {
    for (std::size_t s = 0; s < 2; ++s) {
        const PeakArenaRounds::Player& player = s == 0 ? pair.first : pair.second;
        const PeakArenaRounds::Player& other = s == 0 ? pair.second : pair.first;
        Side& side = row.sides[s];
        // Before the decision, or at 2 to 2, neither side is marked. At 3 to 1 the first gets the
        // badge and the second the beaten head.
        const bool shown = decided && player.win != other.win;
        const bool won = shown && player.win > other.win;
        PeakArenaView::drawHead(side.head, player, shown && !won);
        // Set in both directions, because a reused row may still show the badge of an earlier
        // match.
        side.sheng->setVisible(won);
        PeakArenaView::drawName(side.name, player.name, player.color);
        if (side.level) {
            (*side.level)->setString(PeakArenaView::levelText(player.level));
        }
    }
}
