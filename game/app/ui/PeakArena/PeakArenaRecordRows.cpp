#include "app/ui/PeakArena/PeakArenaRecordRows.h"

void PeakArenaRecordRows::bind(GameUI& window, engine::ui::ListView* list, std::string what,
                               std::function<void(std::size_t)> onWatch) {
    window_ = &window;
    list_ = list;
    what_ = std::move(what);
    onWatch_ = std::move(onWatch);
    if (list_->getItemCount() > 0) {
        list_->setItemModel(list_->getItems().front());
        list_->removeAllItems();
    }
}

std::vector<PeakArenaRecordRows::Row>& PeakArenaRecordRows::fit(std::size_t n) {
    while (list_->getItemCount() > n) {
        list_->removeLastItem();
        rows_.pop_back();
    }
    if (list_->getItemCount() < n && !list_->getItemModel()) {
        return rows_;
    }
    while (list_->getItemCount() < n) {
        list_->pushBackDefaultItem();
        engine::Node* node = list_->getItem(list_->getItemCount() - 1);
        WidgetBinder binder(*window_, *node, what_);
        Row row{
            .node = *node,
            .title = binder.maybeRef<engine::ui::Text>("//Text_title"),
            .index = rows_.size(),
        };
        for (int s = 1; s <= 2; ++s) {
            WidgetBinder side(*window_, *binder.need<engine::Node>("//Panel_side" + std::to_string(s)),
                              what_);
            Side& parts = row.sides[static_cast<std::size_t>(s - 1)];
            parts.head = PeakArenaView::bindHead(side);
            parts.name = side.need<engine::ui::Text>("//Text_name");
            parts.level = side.maybe<engine::ui::Text>("//Text_level");
            parts.count = side.maybe<engine::ui::Text>("//Text_count");
            parts.sheng = side.need<engine::Node>("//Image_sheng");
            parts.bet = side.maybe<engine::Node>("//Image_bet");
        }
        if (onWatch_) {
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
        const bool shown = decided && player.win != other.win;
        const bool won = shown && player.win > other.win;
        PeakArenaView::drawHead(side.head, player, shown && !won);
        side.sheng->setVisible(won);
        PeakArenaView::drawName(side.name, player.name, player.color);
        if (side.level != nullptr) {
            side.level->setString(PeakArenaView::levelText(player.level));
        }
    }
}
