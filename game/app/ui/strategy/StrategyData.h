#pragma once

#include "app/public/config/ConfigRow.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A chapter of the strategy guide (`gonglue_chapter`). Type 1 is a rule chapter shown in the help window;
// any other type a how-to chapter with its own entry list.
struct GonglueChapterRow {
    static constexpr std::string_view kTable = "gonglue_chapter";
    std::int64_t defineid = 0;
    std::string Name;
    std::string Description;
    std::int64_t Icon = 0;
    std::int64_t Type = 0;
};
HG_CONFIG_ROW(GonglueChapterRow, defineid, Name, Description, Icon, Type);

// A topic of a rule chapter or an entry of a how-to chapter (`gonglue_check_point`); `Transition` is the
// get-way id of the entry's go-to button, 0 in rule chapters.
struct GonglueCheckPointRow {
    static constexpr std::string_view kTable = "gonglue_check_point";
    std::int64_t defineid = 0;
    std::int64_t EnterChapter = 0;
    std::string Name;
    std::string Description;
    std::int64_t Icon = 0;
    std::int64_t Transition = 0;
};
HG_CONFIG_ROW(GonglueCheckPointRow, defineid, EnterChapter, Name, Description, Icon, Transition);

inline constexpr std::int64_t kRuleChapterType = 1;

// The strategy guide's content, read once from its two tables when the strategy package loads and never
// changed afterwards. It keeps copies, so it never points into a table that was dropped.
class StrategyData {
  public:
    static StrategyData& get();

    // Reads both tables; a table that cannot be read is logged and leaves its part empty.
    void build();
    const std::vector<GonglueChapterRow>& getChapterData() const { return chapterData_; }
    // The chapter's rows in table order; null when it has none.
    const std::vector<GonglueCheckPointRow>* getCheckPointDataByChapter(std::int64_t chapterId) const;

    void reset() { *this = StrategyData(); }

  private:
    StrategyData() = default;

    std::vector<GonglueChapterRow> chapterData_;
    std::map<std::int64_t, std::vector<GonglueCheckPointRow>> checkPointData_;
};
