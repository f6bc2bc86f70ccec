/*
 * Lays out a scroll view as a column of section headers whose rows slide open and shut beneath
 * them. reloadData() asks the delegate for counts and nodes and keeps them; showSection() then
 * flips one section and slides what lies below it. Each section's rows sit on one background
 * inside a clipper, built once and then shown or hidden. Sections and rows count from 1 in the
 * interface, while the vectors count from 0. Delegate, heights and models have to be set before
 * reloadData().
 */
#include "app/ui/designation/DropDownUI.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include <algorithm>

std::unique_ptr<DropDownUI> DropDownUI::create(engine::ui::ScrollView& scrollView) {
    return std::make_unique<DropDownUI>(scrollView);
}

DropDownUI::DropDownUI(engine::ui::ScrollView& scrollView)
    : _scrollView(scrollView),
      _innerContainerSize(scrollView.getInnerContainerSize()),
      _scrollViewContentSize(scrollView.getContentSize()) {}

// An empty optional leaves the current delegate in place.
void DropDownUI::setDelegate(std::optional<Delegate> host) {
    if (host) {
        delegate = std::move(host);
    }
}

void DropDownUI::reloadData() {
    if (!delegate) {
        return;
    }
    // A missing callback or a negative count means no sections.
    std::int64_t count = delegate->numberOfSections ? delegate->numberOfSections(*this) : 0;
    _sections = count > 0 ? static_cast<std::size_t>(count) : 0;
    _innerData.assign(_sections, 0);
    _sectionToggles.assign(_sections, false);
    _sectionPosition.assign(_sections, engine::Vec2{});
    _sectionCells.assign(_sections, nullptr);
    _rowCells.assign(_sections, {});
    for (std::size_t s = 1; s <= _sections; ++s) {
        const std::int64_t rows =
            delegate->numberOfRowsInSection ? delegate->numberOfRowsInSection(*this, s) : 0;
        _innerData[s - 1] = rows > 0 ? static_cast<std::size_t>(rows) : 0;
    }
    for (std::size_t s = 1; s <= _sections; ++s) {
        engine::Node::Ptr header = delegate->cellForSection ? delegate->cellForSection(*this, s) : nullptr;
        // An empty node stands in for a missing header, so the layout can use each entry of
        // _sectionCells without a null check.
        if (!header) {
            header = engine::Node::create();
        }
        _scrollView->addChild(header);
        _sectionCells[s - 1] = header;
    }
    // All sections start closed, so the headers alone make up the height.
    _innerRealHeight = _sectionCellHeight * static_cast<float>(_sections);
    updateContentSize();
    for (std::size_t s = 1; s <= _sections; ++s) {
        for (std::size_t r = 1; r <= _innerData[s - 1]; ++r) {
            engine::Node::Ptr row =
                delegate->cellForRowAtIndexPath ? delegate->cellForRowAtIndexPath(*this, {s, r}) : nullptr;
            _rowCells[s - 1].push_back(row ? row : engine::Node::create());
        }
        if (_rowCellHeight > 0) {
            buildRowBlock(s);
        }
    }
}

float DropDownUI::rowsHeight(std::size_t section) const {
    return _rowCellHeight * static_cast<float>(_innerData[section - 1]);
}

// Does nothing when the block exists, as its rows already have a parent, or while a model is
// missing; blockOf() tries again later.
void DropDownUI::buildRowBlock(std::size_t section) {
    if (_rowBigCells.contains(section) || !_rowClipper || !_rowBgModel) {
        return;
    }
    const float rows = rowsHeight(section);
    RowBlock block{_rowClipper->clone(), _rowBgModel->clone()};
    block.clipper->setVisible(true);
    block.clipper->setContentSize({block.clipper->getContentSize().width, rows + 2 * kBlockMargin});
    block.bgModel->setContentSize({block.bgModel->getContentSize().width, rows + 2 * kBlockMargin});
    block.bgModel->setPositionX(block.clipper->getContentSize().width / 2);
    const float bgWidth = block.bgModel->getContentSize().width;
    for (std::size_t j = 1; j <= _rowCells[section - 1].size(); ++j) {
        const engine::Node::Ptr& row = _rowCells[section - 1][j - 1];
        // Rows go from the top down: three rows of height 100 get y 200, 100 and 0.
        row->setPosition(bgWidth / 2, rows - _rowCellHeight * static_cast<float>(j));
        row->setVisible(true);
        block.bgModel->addChild(row);
    }
    // The rows show only while the section is open.
    block.bgModel->setVisible(false);
    block.clipper->addChild(block.bgModel);
    _scrollView->addChild(block.clipper);
    _rowBigCells.emplace(section, std::move(block));
}

DropDownUI::RowBlock* DropDownUI::blockOf(std::size_t section) {
    buildRowBlock(section);
    const auto found = _rowBigCells.find(section);
    return found == _rowBigCells.end() ? nullptr : &found->second;
}

void DropDownUI::updateContentSize() {
    // At least the height of the view, so a short list still starts at the top edge.
    const float height = std::max(_innerRealHeight, _scrollViewContentSize.height);
    _innerContainerSize = {_innerContainerSize.width, height};
    _scrollView->setInnerContainerSize(_innerContainerSize);
    layoutSections();
}

void DropDownUI::layoutSections() {
    const float x = _innerContainerSize.width / 2;
    float offset = 0;
    for (std::size_t i = 1; i <= _sections; ++i) {
        // y counts up from the bottom. In a container 1000 high with headers of 80, the first two
        // headers are at 920 and 840; with 300 of rows open in the first section, the second goes
        // to 540 instead.
        const float y = _innerContainerSize.height - (_sectionCellHeight * static_cast<float>(i) + offset);
        _sectionCells[i - 1]->setPosition(x, y);
        _sectionPosition[i - 1] = {x, y};
        if (_sectionToggles[i - 1]) {
            if (RowBlock* block = blockOf(i)) {
                block->clipper->setPosition(x, y + kBlockMargin);
            }
            offset += rowsHeight(i);
        }
    }
}

bool DropDownUI::showSection(std::size_t section) {
    if (section < 1 || section > _sections) {
        return false;
    }
    const bool opening = !_sectionToggles[section - 1];
    const float h = rowsHeight(section);
    _innerRealHeight += opening ? h : -h;
    // Runs before the toggle flips, so the headers below are placed by the old state; the moves
    // further down then carry them to the new one. Flipping first would put them at their goal and
    // slide them past it.
    updateContentSize();
    const engine::Node& header = *_sectionCells[section - 1];
    if (RowBlock* block = blockOf(section)) {
        block->clipper->setPosition(header.getPositionX(), header.getPositionY() + kBlockMargin);
        // The background rests at d when open and one block height above, at 2d, when closed.
        // Three rows of 100 with a margin of, say, 5 make d 310: opening slides from 620 to 310,
        // closing from 310 to 620 and then hides it.
        const float d = h + 2 * kBlockMargin;
        engine::Node& bg = *block->bgModel;
        bg.stopAllActions();
        bg.setVisible(true);
        if (opening) {
            bg.setPositionY(2 * d);
            bg.runAction(engine::MoveBy::create(kSlideSeconds, {0, -d}));
        } else {
            bg.setPositionY(d);
            bg.runAction(engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, {0, d}),
                                                  engine::Hide::create()));
        }
    }
    _sectionToggles[section - 1] = opening;
    const float move = opening ? -h : h;
    for (std::size_t after = section + 1; after <= _sections; ++after) {
        engine::Node& next = *_sectionCells[after - 1];
        next.stopAllActions();
        next.runAction(engine::MoveBy::create(kSlideSeconds, {0, move}));
        if (_sectionToggles[after - 1]) {
            if (RowBlock* block = blockOf(after)) {
                block->clipper->stopAllActions();
                block->clipper->runAction(engine::MoveBy::create(kSlideSeconds, {0, move}));
            }
        }
    }
    return opening;
}

// Works for closed sections too, as all rows are made in reloadData().
engine::Node* DropDownUI::getRowCellWithIndexPath(const std::optional<IndexPath>& path) const {
    if (!path || path->section < 1 || path->section > _rowCells.size()) {
        return nullptr;
    }
    const auto& rows = _rowCells[path->section - 1];
    if (path->row < 1 || path->row > rows.size()) {
        return nullptr;
    }
    return rows[path->row - 1].get();
}

void DropDownUI::updateRowCell(std::size_t section) {
    if (!delegate || !delegate->updateRowCell || section < 1 || section > _rowCells.size()) {
        return;
    }
    for (std::size_t r = 1; r <= _rowCells[section - 1].size(); ++r) {
        delegate->updateRowCell(*_rowCells[section - 1][r - 1], {section, r});
    }
}

// Turns true as soon as showSection() starts to open the section, before the slide ends.
bool DropDownUI::isOpen(std::size_t section) const {
    return section >= 1 && section <= _sectionToggles.size() && _sectionToggles[section - 1];
}

engine::Node* DropDownUI::sectionCell(std::size_t section) const {
    return section >= 1 && section <= _sectionCells.size() ? _sectionCells[section - 1].get() : nullptr;
}

// Unlike blockOf(), this builds nothing and gives null for a section with no block yet.
const DropDownUI::RowBlock* DropDownUI::rowBlock(std::size_t section) const {
    const auto found = _rowBigCells.find(section);
    return found == _rowBigCells.end() ? nullptr : &found->second;
}
