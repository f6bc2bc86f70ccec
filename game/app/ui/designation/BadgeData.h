#pragma once

// The badges store: the `badge` rows and the badges the player owns, at most one of them worn. The worn badge
// passes its `Attr` share of the worn title's bonus to the lineup's other heroes. It lives for the run;
// another account starts it afresh (MainSceneExit::keepForReconnect).

#include "app/public/TitlePacket.h"
#include "app/public/config/AvatarTables.h"
#include "app/ui/designation/Designation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BadgeData {
  public:
    static BadgeData& get();

    static constexpr std::uint32_t OP_ADD = 1;
    static constexpr std::uint32_t OP_ACTIVE = 2;
    static constexpr std::uint32_t OP_USE = designation::kBadgeUse;
    static constexpr std::uint32_t OP_DROP = designation::kBadgeDrop;
    static constexpr std::uint32_t OP_REMOVE = 5;

    // Null (silently) for an id without a row.
    const gamedata::BadgeRow* getBaseBadgeData(std::int64_t badgeId) const;
    // "icon/item/" + icon + ".png"; "" for an unknown badge.
    std::string getBaseBadgeIcon(std::int64_t badgeId) const;
    // The first worn badge, or nothing.
    std::optional<std::int64_t> getActiveBadge() const;
    // The owned record, or nothing when not owned.
    std::optional<pkt::OneBadge> getOneBadgeData(std::int64_t badgeId) const;
    // The badge the item activates; an item no badge names is a config error ("没有找到对应的徽章ID").
    std::optional<std::int64_t> getIdByItemDefineid(std::int64_t itemId) const;
    const std::vector<pkt::OneBadge>& hasList() const { return _hasList; }

    void updateList(const std::vector<pkt::OneBadge>& list);
    void opData(const pkt::S2C_BadgeOperate& reply);

    // The worn badge's share for the lineup, nothing when none is worn.
    std::optional<double> equippedBadgeFactor() const;

    // Sends `C2S_BadgeOperate` and waits for `S2C_BadgeOperate`.
    static void send_C2S_BadgeOperate(std::uint32_t operation, std::uint32_t badgeId);

    void reset() { _hasList.clear(); }

  private:
    BadgeData() = default;

    std::vector<pkt::OneBadge> _hasList;
};
