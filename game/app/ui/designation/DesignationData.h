// stand-in: social
#pragma once

// Stand-in for the titles data (the social feature will own it): the worn title and a title's row, which
// the hero show of the main city screen reads. No title is worn until that feature sets one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct DesignationRow {
    std::int64_t defineid = 0;
    std::string Icon;  // the title's picture
};

class DesignationData {
  public:
    static DesignationData& get();

    // 0 when no title is worn.
    std::int64_t getCurTitleID() const { return curTitleId; }
    std::optional<DesignationRow> getDataWithDefineid(std::int64_t titleId) const;

    std::int64_t curTitleId = 0;
    std::map<std::int64_t, DesignationRow> rows;

    void reset() { *this = DesignationData(); }

  private:
    DesignationData() = default;
};
