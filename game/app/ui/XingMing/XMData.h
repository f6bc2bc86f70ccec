#pragma once

// Constellations of the main hero: sixteen of five stars each, one star per level of the constellation level
// (kept by the lineup store), read from `sanguozhi` (row 10000 + s for star s). The same module shows every
// reward list the server pushes (`SC_RewardShow`) in the common reward popup.

#include "app/public/config/ConfigTypes.h"
#include "app/ui/XingMing/XingMing.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class XMData {
  public:
    static constexpr std::int64_t kRowBase = 10000;
    static constexpr std::int64_t kStarsPerPart = 5;
    static constexpr const char* kModule = "app/ui/XingMing/XMData";

    static XMData& get();

    void calcCnt();
    std::int64_t getXMCnt();
    std::string getXMPartNameByID(std::int64_t rowId) const;
    static std::string getXMPartNameByIdx(std::int64_t n);
    static std::string getPageIconPath(std::int64_t n);
    static std::string getPageItemPath(std::int64_t n);

    std::string getNameByIdx(std::int64_t s) const;
    std::vector<XMReward> getItemInfo(std::int64_t s) const;
    gamedata::AttrMap getValueByIdx(std::int64_t s) const;
    std::string getDescByIdx(std::int64_t s) const;
    std::int64_t getNeedByIdx(std::int64_t s) const;
    static std::int64_t getIdByIdx(std::int64_t s) { return kRowBase + s; }
    gamedata::AttrMap getValueByID(std::int64_t rowId) const;

    static std::int64_t getMainHeroSGZLevel();
    static void setMainHeroSGZLevel(std::int64_t level);
    static bool getIsAttr() { return getMainHeroSGZLevel() > 0; }
    gamedata::AttrMap getAttrData() const;

    bool isShowSelectLayer() const { return selectShown_; }
    void setIsShowSelectLayer(bool shown) { selectShown_ = shown; }

    // Lights the next star: a star offering several rewards opens the pick-one window (once); any other
    // sends the request at once.
    void upLevel();
    static void sendUpLevelMsg(std::int64_t selectpos);

    static bool getPartIsLighten(std::int64_t n);
    static bool getPartIsCanLight(std::int64_t n);
    std::int64_t getCurNeedLightPart();

    void reset();

  private:
    XMData() = default;

    std::int64_t rowCount_ = 0;
    bool selectShown_ = false;
};

// `getTabCnt`: the entries of a table.
template <class Table>
std::size_t getTabCnt(const Table& table) {
    return table.size();
}
