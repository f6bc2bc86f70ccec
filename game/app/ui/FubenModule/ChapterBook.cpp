/*
 * Works out which page and slot of the chapter book a chapter belongs to, how many pages there are
 * and what the page bar shows. Chapters, pages and slots all count from 1, and the functions keep
 * no state.
 */
#include "app/ui/FubenModule/ChapterBook.h"

#include "app/public/config/GameDataLoader.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/helper/GlobalFunPolygon.h"

#include "engine/base/Log.h"

#include <cmath>

namespace ChapterBook {

namespace {

// Type and page form one row id: type 2, page 3 is row 2003. With at most 999 pages, a type's ids
// cannot run into the next type's.
constexpr std::int64_t kPagesPerType = 1000;
// A type has far fewer designed pages; the bound only keeps a broken table from scanning for ever.
constexpr int kMostPages = 999;
constexpr const char* kMore = "···";

const CartoonMapRow* pageRow(std::int64_t dupType, int page) {
    return gamedata::loader().row<CartoonMapRow>(dupType * kPagesPerType + page);
}

}  // namespace

// Rounds up: chapter kSlotsPerPage is still on page 1, and the next one opens page 2.
int pageOf(int chapterIndex) {
    return (chapterIndex + kSlotsPerPage - 1) / kSlotsPerPage;
}

// Shifts to zero before the remainder and back after it, so the last chapter of a page gets slot
// kSlotsPerPage instead of 0.
int slotOf(int chapterIndex) {
    return (chapterIndex - 1) % kSlotsPerPage + 1;
}

int lastPage(std::int64_t openCount) {
    return openCount <= 0 ? 0 : static_cast<int>((openCount + kSlotsPerPage - 1) / kSlotsPerPage);
}

// Counts up to the first gap: with pages 1, 2 and 4 the answer is 2, and without page 1 it is 0.
int maxDesignPage(std::int64_t dupType) {
    int n = 1;
    while (n <= kMostPages && pageRow(dupType, n) != nullptr) {
        ++n;
    }
    return n - 1;
}

std::optional<std::string> pageLayout(std::int64_t dupType, int page) {
    const CartoonMapRow* row = pageRow(dupType, page);
    if (row == nullptr || row->csbName.empty()) {
        engine::log::error("chapter book: cartoonMap has no page {} of dungeon type {}", page, dupType);
        return std::nullopt;
    }
    if (!SafeMarkup::isResourcePath(row->csbName)) {
        engine::log::error("chapter book: cartoonMap page {} of type {} names the unusable layout '{}'", page,
                           dupType, row->csbName);
        return std::nullopt;
    }
    return row->csbName;
}

// Takes the current page c and the last page m; the number returned is the current page's position
// among the labels, from 1.
PageBar pageBarLabels(int c, int m) {
    if (c < 4) {
        return {{"1", "2", "3", kMore}, static_cast<std::size_t>(std::max(c, 1))};
    }
    if (m - c < 3) {
        // For c = 8 and m = 10 the labels are the dots, 8, 9 and 10, and position 4 - 2 = 2 marks
        // the 8.
        return {{kMore, std::to_string(m - 2), std::to_string(m - 1), std::to_string(m)},
                static_cast<std::size_t>(4 - (m - c))};
    }
    return {{kMore, std::to_string(c - 1), std::to_string(c), std::to_string(c + 1), kMore}, 3};
}

bool isPointInPolygon(const std::vector<engine::Vec2>& polygon, engine::Vec2 point) {
    return GlobalFun::isPointInPolygon(polygon, point);
}

}  // namespace ChapterBook
