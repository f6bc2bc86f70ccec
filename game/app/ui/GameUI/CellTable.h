#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "engine/base/Node.h"
#include "engine/ui/TableView.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A table cell that keeps the parts bound when it was made; a refill reaches them without a lookup.
template <class Parts>
class PartsCell final : public engine::ui::TableViewCell {
  public:
    Parts& parts() { return *parts_; }
    // The parts of a cell a CellTable<Parts> made; null for any other cell (or none).
    static Parts* of(engine::ui::TableViewCell* cell) {
        auto* made = dynamic_cast<PartsCell*>(cell);
        return made != nullptr && made->parts_ ? &*made->parts_ : nullptr;
    }

  private:
    template <class>
    friend class CellTable;
    std::optional<Parts> parts_;
};

// The one way a window fills a table: a cell binds its parts once, when it is made (over its own copy of the
// row template, or over nodes `build` adds), and every showing of a row hands `fill` those kept parts. A
// cell the table takes back is filled again for its next row, never bound again; a window never sees a bare
// cell. Parts whose address a click handler keeps are held behind a pointer (`Parts` a shared_ptr).
//
// Set it as a table view's delegate (the table keeps it alive), or answer a wrapper's questions with
// `cellAt`.
template <class Parts>
class CellTable final : public engine::ui::TableViewDelegate {
  public:
    struct Rows {
        // Unset for a table whose wrapper answers the count (see cellAt).
        std::function<std::size_t()> count{};
        // Once per cell, when it is made: its parts, bound over the cell's copy of the template.
        std::function<Parts(WidgetBinder&)> bind{};
        // On every showing of row `index`.
        std::function<void(Parts&, std::size_t)> fill;
        // The size of row `index`; unset, the template's size (a built table gives it).
        std::function<engine::Size(std::size_t)> size{};
        std::function<void(Parts&, std::size_t)> touched{};
        std::function<void(Parts&, std::size_t)> highlight{};
        std::function<void(Parts&, std::size_t)> unhighlight{};
        std::function<void(Parts&)> recycled{};
        std::function<void()> scrolled{};
    };

    // Rows drawn from copies of `model`, shown and placed at the cell's origin, bound by `rows.bind`; `what`
    // names the copies in the binder's miss lines. The table keeps the model alive.
    static std::shared_ptr<CellTable> of(GameUI& window, std::string what, const engine::Node& model,
                                         Rows rows) {
        auto table = std::make_shared<CellTable>(std::move(rows));
        const auto kept = std::const_pointer_cast<engine::Node>(model.shared_from_this());
        table->model_ = kept;
        table->make_ = [&window, what = std::move(what), kept,
                        raw = table.get()](engine::ui::TableViewCell& cell) {
            engine::Node::Ptr row = kept->clone();
            row->setPosition({0, 0});
            row->setVisible(true);
            cell.addChild(row);
            WidgetBinder binder(window, *row, what);
            return raw->rows_.bind(binder);
        };
        return table;
    }

    // Rows whose cells `build` makes: it adds a new cell's nodes (copies of several templates, say) and
    // binds their parts, once per cell. `rows.bind` is not used.
    static std::shared_ptr<CellTable> built(std::function<Parts(engine::ui::TableViewCell&)> build,
                                            Rows rows) {
        auto table = std::make_shared<CellTable>(std::move(rows));
        table->make_ = std::move(build);
        return table;
    }

    explicit CellTable(Rows rows) : rows_(std::move(rows)) {}

    // The cell for row `index` of `table`: one taken back, or a new one bound now; filled either way.
    engine::ui::TableViewCell::Ptr cellAt(engine::ui::TableView& table, std::size_t index) {
        std::shared_ptr<PartsCell<Parts>> cell =
            std::dynamic_pointer_cast<PartsCell<Parts>>(table.dequeueCell());
        if (!cell) {
            cell = std::make_shared<PartsCell<Parts>>();
            cell->parts_.emplace(make_(*cell));
            ++made_;
        }
        // A cell spans its row, so that a touch or a guide finds it where it is drawn.
        cell->setContentSize(tableCellSizeForIndex(&table, index));
        rows_.fill(*cell->parts_, index);
        return cell;
    }

    // The kept parts of row `index` while it is in sight; null otherwise.
    static Parts* partsAt(const engine::ui::TableView& table, std::size_t index) {
        return PartsCell<Parts>::of(table.cellAtIndex(index));
    }
    // The kept parts of the rows in sight, by row.
    static std::vector<Parts*> shown(const engine::ui::TableView& table) {
        std::vector<Parts*> parts;
        for (engine::ui::TableViewCell* cell : table.getUsedCells()) {
            if (Parts* kept = PartsCell<Parts>::of(cell)) {
                parts.push_back(kept);
            }
        }
        return parts;
    }
    // The cells made so far: a long list scrolled end to end makes only what is in sight at once.
    std::size_t made() const { return made_; }

    std::size_t numberOfCellsInTableView(engine::ui::TableView*) override {
        return rows_.count ? rows_.count() : 0;
    }
    engine::Size tableCellSizeForIndex(engine::ui::TableView*, std::size_t index) override {
        if (rows_.size) {
            return rows_.size(index);
        }
        return model_ ? model_->getContentSize() : engine::Size{};
    }
    engine::ui::TableViewCell::Ptr tableCellAtIndex(engine::ui::TableView* table,
                                                    std::size_t index) override {
        return cellAt(*table, index);
    }
    void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell* cell) override {
        tellRow(rows_.touched, cell);
    }
    void tableCellHighlight(engine::ui::TableView*, engine::ui::TableViewCell* cell) override {
        tellRow(rows_.highlight, cell);
    }
    void tableCellUnhighlight(engine::ui::TableView*, engine::ui::TableViewCell* cell) override {
        tellRow(rows_.unhighlight, cell);
    }
    void tableCellWillRecycle(engine::ui::TableView*, engine::ui::TableViewCell* cell) override {
        if (Parts* parts = PartsCell<Parts>::of(cell); parts != nullptr && rows_.recycled) {
            rows_.recycled(*parts);
        }
    }
    void scrollViewDidScroll(engine::ui::TableView*) override {
        if (rows_.scrolled) {
            rows_.scrolled();
        }
    }
    // A wrapper's touch, told with the cell the table gave.
    void touch(engine::ui::TableViewCell* cell) { tellRow(rows_.touched, cell); }

  private:
    void tellRow(const std::function<void(Parts&, std::size_t)>& hook, engine::ui::TableViewCell* cell) {
        Parts* parts = PartsCell<Parts>::of(cell);
        if (hook && parts != nullptr && cell->getIdx() >= 0) {
            hook(*parts, static_cast<std::size_t>(cell->getIdx()));
        }
    }

    Rows rows_;
    std::function<Parts(engine::ui::TableViewCell&)> make_;
    engine::Node::Ptr model_;
    std::size_t made_ = 0;
};
