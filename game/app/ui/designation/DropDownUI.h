#pragma once

// A vertical scroll view turned into a list of sections: the headers stand in a column and the rows of a
// section drop down under its header when the host opens it and fold back when it closes it, the headers
// below sliding along. A plain object, not a window: the host owns the scroll view and the model nodes and
// answers through a delegate, whose missing answers count as "none".
//
// Calling order: create, setDelegate, the four setters, reloadData (once); then any number of showSection,
// getRowCellWithIndexPath and updateRowCell calls. Sections and rows count from 1.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/base/Node.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class DropDownUI {
  public:
    struct IndexPath {
        std::size_t section = 0;
        std::size_t row = 0;
        bool operator==(const IndexPath&) const = default;
    };
    // Each answer is asked only when set.
    struct Delegate {
        std::function<std::int64_t(DropDownUI&)> numberOfSections;
        std::function<std::int64_t(DropDownUI&, std::size_t section)> numberOfRowsInSection;
        std::function<engine::Node::Ptr(DropDownUI&, std::size_t section)> cellForSection;
        std::function<engine::Node::Ptr(DropDownUI&, const IndexPath& path)> cellForRowAtIndexPath;
        std::function<void(engine::Node& row, const IndexPath& path)> updateRowCell;
    };
    // A section's row block: a clipping panel and inside it the background that holds the rows.
    struct RowBlock {
        engine::Node::Ptr clipper;
        engine::Node::Ptr bgModel;
    };

    // Margin above and below the rows of every block.
    static constexpr float kBlockMargin = 5;
    static constexpr double kSlideSeconds = 0.3;

    static std::unique_ptr<DropDownUI> create(engine::ui::ScrollView& scrollView);
    explicit DropDownUI(engine::ui::ScrollView& scrollView);

    // An empty delegate is ignored.
    void setDelegate(std::optional<Delegate> delegate);
    void setSectionCellHeight(float height) { _sectionCellHeight = height; }
    void setRowCellHeight(float height) { _rowCellHeight = height; }
    void setRowBgModel(engine::Node::Ptr model) { _rowBgModel = std::move(model); }
    void setRowClipper(engine::Node::Ptr model) { _rowClipper = std::move(model); }

    void reloadData();
    // Opens a closed section or closes an open one; true when it is now open. A section out of range
    // changes nothing and stays closed.
    bool showSection(std::size_t section);
    engine::Node* getRowCellWithIndexPath(const std::optional<IndexPath>& path) const;
    // Has the delegate redraw every row node of the section, in row order.
    void updateRowCell(std::size_t section);

    std::size_t sections() const { return _sections; }
    bool isOpen(std::size_t section) const;
    engine::Node* sectionCell(std::size_t section) const;
    const RowBlock* rowBlock(std::size_t section) const;
    float innerRealHeight() const { return _innerRealHeight; }

  private:
    float rowsHeight(std::size_t section) const;
    RowBlock* blockOf(std::size_t section);
    void buildRowBlock(std::size_t section);
    void updateContentSize();
    void layoutSections();

    WidgetRef<engine::ui::ScrollView> _scrollView;
    engine::Size _innerContainerSize;
    engine::Size _scrollViewContentSize;
    std::size_t _sections = 0;
    std::vector<std::size_t> _innerData;
    std::vector<engine::Node::Ptr> _sectionCells;
    std::vector<std::vector<engine::Node::Ptr>> _rowCells;
    std::map<std::size_t, RowBlock> _rowBigCells;
    std::vector<bool> _sectionToggles;
    float _sectionCellHeight = 0;
    float _rowCellHeight = 0;
    engine::Node::Ptr _rowBgModel;
    engine::Node::Ptr _rowClipper;
    float _innerRealHeight = 0;
    std::vector<engine::Vec2> _sectionPosition;
    std::optional<Delegate> delegate;
};
