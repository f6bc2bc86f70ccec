/*
 * Decides from the `LevelLimitRow` of a function whether it is open, whether it is shown, and
 * which tip explains that it is closed. A function opens by player level or by VIP level, and
 * either is enough. The variants differ in how they treat a missing row and an open level of 0, so
 * they are not interchangeable.
 */
#include "app/public/config/LevelLimit.h"

namespace gamedata {
namespace {

bool vipRouteOpen(const LevelLimitRow& row, std::int64_t vipLevel) {
    // A VIP level of 0 means there is no VIP route; without the first test every player would pass
    // it.
    return row.VipLevel > 0 && row.VipLevel <= vipLevel;
}

bool displayed(const LevelLimitRow& row, std::int64_t playerLevel, std::int64_t vipLevel) {
    return playerLevel >= row.OpenLevel - kFuncDisplayLead || vipRouteOpen(row, vipLevel);
}

}  // namespace

bool funcIsOpen(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel) {
    const LevelLimitRow* row = loader().row<LevelLimitRow>(funcId);
    // With open level 30 and VIP level 2, a level 10 player gets in at VIP 2 but not at VIP 1.
    return row != nullptr && (vipRouteOpen(*row, vipLevel) || row->OpenLevel <= playerLevel);
}

std::optional<TipText> funcClosedTip(const TableId& funcId) {
    const LevelLimitRow* row = loader().row<LevelLimitRow>(funcId);
    if (row == nullptr) {
        // The tip is built without testing whether the function is closed, so callers check that
        // first.
        return std::nullopt;
    }
    if (row->VipLevel > 0) {
        return TipText{kTextFuncClosedWithVip, {row->OpenLevel, row->VipLevel, row->des}};
    }
    return TipText{kTextFuncClosed, {row->OpenLevel, row->des}};
}

std::int64_t getOpenLevel(const TableId& funcId) {
    const LevelLimitRow* row = loader().row<LevelLimitRow>(funcId);
    return row == nullptr ? 0 : row->OpenLevel;
}

std::int64_t getOpenVipLevel(const TableId& funcId) {
    const LevelLimitRow* row = loader().row<LevelLimitRow>(funcId);
    return row == nullptr ? 0 : row->VipLevel;
}

bool funcOpenDisplay(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel) {
    const LevelLimitRow* row = loader().requireRow<LevelLimitRow>(funcId, "funcOpenDisplay");
    return row != nullptr && displayed(*row, playerLevel, vipLevel);
}

bool funcBtnVisible(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel) {
    const LevelLimitRow* row = loader().row<LevelLimitRow>(funcId);
    // A missing row is treated like open level 0, whereas `funcOpenDisplay` hides the function.
    return row == nullptr ? playerLevel >= -kFuncDisplayLead : displayed(*row, playerLevel, vipLevel);
}

bool funcIsOpenStrict(const TableId& funcId, std::int64_t playerLevel, std::int64_t vipLevel) {
    const LevelLimitRow* row = loader().row<LevelLimitRow>(funcId);
    if (row == nullptr) {
        return false;
    }
    // Unlike in `funcIsOpen`, an open level of 0 does not open the function by level; only the VIP
    // route is left.
    return (row->OpenLevel > 0 && playerLevel >= row->OpenLevel) || vipRouteOpen(*row, vipLevel);
}

}  // namespace gamedata
