// The line-draw tower: open for a week from a role's first look, points lit in a fixed order (then again at
// random once the grid is full), a reward per point, and box claims checked against the completed lines.

#include "devserver/DevServer.h"
#include "devserver/DevServerCharge.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerPushes.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketNightFair.h"
#include "app/public/DrawLinePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

// Runs a five by five grid for each role, on state kept by guid in `TowerState`. A buy charges for
// one or ten draws, walks a fixed cell order with a running counter, adds the newly lit cells and
// grants an item per draw. A claim counts the completed lines afresh from the lit cells and pays
// each count once. The handlers fetch the role through `towerRoleOf`, which sets the closing time
// on first use, and the main reply tells whether that time is still ahead.
constexpr std::uint8_t kTowerOk = 1;
constexpr std::uint8_t kTowerRefused = 0;
constexpr std::uint32_t kTowerWeek = 7 * 86400;
constexpr double kTowerSingle = 100;
constexpr double kTowerTen = 888;
// The order the server lights the grid in: every fifth cell, walking the rows.
constexpr std::uint8_t kTowerOrder[25] = {0, 6, 12, 18, 24, 4,  8,  16, 20, 1,  2,  3, 5,
                                          7, 9, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23};

struct DrawLineRole {
    // The second at which the week ends; 0 means the role has not been seen yet, which is what
    // `towerRoleOf` tests.
    std::uint32_t endTime = 0;
    // Holds a cell at most once, in the order of lighting, because the buy handler asks `towerHas`
    // before adding.
    std::vector<pkt::Coordinate> lit;
    // Line counts already paid out, 1 to 12.
    std::vector<std::uint8_t> claimed;
    // Counts repeated cells too, so it can exceed `lit.size()`; its value modulo 25 picks the next
    // cell.
    std::uint32_t draws = 0;
};
HG_DEVSERVER_FIELDS(DrawLineRole, endTime, lit, claimed, draws);

struct TowerState {
    RoleEntries<DrawLineRole> roles;
};
HG_DEVSERVER_STATE(TowerState, "TowerState", roles);

DrawLineRole* towerRoleOf(DevServer& server, const Character* character) {
    if (character == nullptr) {
        return nullptr;
    }
    // Indexing makes the entry on first use. The returned pointer leads into the stored state, so
    // what a handler writes through it is kept; it is null only without a character.
    DrawLineRole& role = server.featureState<TowerState>().roles[character->guid];
    if (role.endTime == 0) {
        role.endTime = static_cast<std::uint32_t>(engine::Clock::nowSeconds()) + kTowerWeek;
    }
    return &role;
}

bool towerHas(const DrawLineRole& role, std::uint8_t x, std::uint8_t y) {
    return std::any_of(role.lit.begin(), role.lit.end(),
                       [x, y](const pkt::Coordinate& point) { return point.x == x && point.y == y; });
}

// Counts 5 rows, 5 columns and 2 diagonals, so the result runs from 0 to 12. With the fixed order,
// five draws fill one diagonal for 1 line, nine draws add the other for 2, and twelve complete row
// 0 for 3.
int towerLines(const DrawLineRole& role) {
    int lines = 0;
    for (std::uint8_t i = 0; i < 5; ++i) {
        bool row = true;
        bool column = true;
        for (std::uint8_t j = 0; j < 5; ++j) {
            // `i` is the row's y here and the column's x on the next line, so one inner loop tests
            // both.
            row = row && towerHas(role, j, i);
            column = column && towerHas(role, i, j);
        }
        lines += (row ? 1 : 0) + (column ? 1 : 0);
    }
    bool down = true;
    bool up = true;
    for (std::uint8_t i = 0; i < 5; ++i) {
        down = down && towerHas(role, i, i);
        up = up && towerHas(role, i, static_cast<std::uint8_t>(4 - i));
    }
    return lines + (down ? 1 : 0) + (up ? 1 : 0);
}

pkt::SC_DrawLineMainRet towerMain(const DrawLineRole& role) {
    const bool open = static_cast<std::uint32_t>(engine::Clock::nowSeconds()) < role.endTime;
    return {static_cast<std::uint8_t>(open ? 1 : 0), role.lit, role.endTime, role.claimed};
}

class DrawLineFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void DrawLineFeature::add() {
    builtIn<pkt::CS_DrawLineMain>(packetId(PktType::CS_DrawLineMain),
                                  [this](Session& s, const pkt::CS_DrawLineMain&) {
                                      if (DrawLineRole* role = towerRoleOf(*this, roleOf(s))) {
                                          send(s, packetId(PktType::SC_DrawLineMainRet), towerMain(*role));
                                      }
                                  });
    builtIn<pkt::CS_DrawLineBuy>(
        packetId(PktType::CS_DrawLineBuy), [this](Session& s, const pkt::CS_DrawLineBuy& request) {
            DrawLineRole* role = towerRoleOf(*this, roleOf(s));
            RoleState* state = roleState(s);
            const double price = request.times == 10 ? kTowerTen : kTowerSingle;
            // Payment stands last in the chain: a missing role or a count other than 1 or 10 ends
            // the evaluation before anything is charged.
            if (role == nullptr || state == nullptr || (request.times != 1 && request.times != 10) ||
                !charge::pay(*this, s, RewardType::unbind, price)) {
                send(s, packetId(PktType::SC_DrawLineBuyRet), pkt::SC_DrawLineBuyRet{kTowerRefused, {}, {}});
                return;
            }
            pkt::SC_DrawLineBuyRet reply{kTowerOk, {}, {}};
            for (std::uint8_t i = 0; i < request.times; ++i) {
                // The counter wraps at the grid's size, so draw 26 lands on cell 0 again. Cell 16
                // becomes x 1, y 3.
                const std::uint8_t cell = kTowerOrder[role->draws++ % 25];
                const pkt::Coordinate point{static_cast<std::uint8_t>(cell % 5),
                                            static_cast<std::uint8_t>(cell / 5)};
                // A repeated cell is not stored twice, yet it is still reported and still earns
                // its item. After 24 draws, a ten-draw lights cell 23 and then lands on nine lit
                // cells: 10 points and 10 items, one new cell.
                if (!towerHas(*role, point.x, point.y)) {
                    role->lit.push_back(point);
                }
                reply.point.push_back(point);
                reply.goods.push_back({RewardType::commodity, 40002, 1});
            }
            grantShown(server(), s, *state, reply.goods);
            send(s, packetId(PktType::SC_DrawLineBuyRet), reply);
        });
    builtIn<pkt::CS_DrawLineGetReward>(
        packetId(PktType::CS_DrawLineGetReward),
        [this](Session& s, const pkt::CS_DrawLineGetReward& request) {
            DrawLineRole* role = towerRoleOf(*this, roleOf(s));
            // `defineid` is a number of lines, not a particular line: 3 needs at least three
            // complete lines, whichever they are. The lower bound keeps out 0, which would
            // otherwise pass the line count on an empty grid.
            const bool ok = role != nullptr && request.defineid >= 1 && request.defineid <= 12 &&
                            request.defineid <= towerLines(*role) &&
                            std::find(role->claimed.begin(), role->claimed.end(), request.defineid) ==
                                role->claimed.end();
            if (!ok) {
                send(s, packetId(PktType::SC_DrawLineGetRewardRet),
                     pkt::SC_DrawLineGetRewardRet{kTowerRefused, {}});
                return;
            }
            // Recorded so that the search above refuses the same count next time. The count is
            // also the amount of the item, so claims 1, 2 and 3 give 6 in all.
            role->claimed.push_back(request.defineid);
            const pkt::SC_DrawLineGetRewardRet reply{kTowerOk,
                                                     {{RewardType::commodity, 40007, request.defineid}}};
            if (RoleState* state = roleState(s)) {
                grantShown(server(), s, *state, reply.goods);
            }
            send(s, packetId(PktType::SC_DrawLineGetRewardRet), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(DrawLine, devserver::DrawLineFeature);
