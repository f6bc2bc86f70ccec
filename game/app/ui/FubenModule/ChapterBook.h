#pragma once

// The chapter book's arithmetic, shared by the main-line and elite chapter windows: where a chapter lies in
// the book, the page-number bar's labels, the cartoonMap rows and the hit test of a slot's polygon.

#include "app/public/config/ConfigTypes.h"

#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// `cartoonMap`: one row per designed page, keyed type × 1000 + page.
struct CartoonMapRow {
    static constexpr std::string_view kTable = "cartoonMap";
    std::int64_t defineid = 0;
    std::string csbName;
};
HG_CONFIG_ROW(CartoonMapRow, defineid, csbName);

namespace ChapterBook {

inline constexpr int kSlotsPerPage = 8;

// Page-turn direction.
enum class TurnDirection { TPD_Previous = 1, TPD_Next = 2, TPD_None = 3 };

// Page 1.. and slot 1..8 of the chapter with that 1-based index.
int pageOf(int chapterIndex);
int slotOf(int chapterIndex);
// The last page that holds an open chapter (`getLastMapNum`); 0 without open chapters.
int lastPage(std::int64_t openCount);
// The first n without a cartoonMap row type × 1000 + n, minus one (`getMaxDesignPage`).
int maxDesignPage(std::int64_t dupType);
// The page's layout file, or nothing (logged) when the table has no usable row for it.
std::optional<std::string> pageLayout(std::int64_t dupType, int page);

// The labels of the page-number bar for the shown page of m designed pages, and the 1-based position of the
// highlighted one.
struct PageBar {
    std::vector<std::string> labels;
    std::size_t highlighted = 0;
};
PageBar pageBarLabels(int shownPage, int designedPages);

// Inside or on the border.
bool isPointInPolygon(const std::vector<engine::Vec2>& polygon, engine::Vec2 point);

}  // namespace ChapterBook
