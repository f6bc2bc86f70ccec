/*
 * Serves the voucher list, the claim and the claim log out of one JSON fixture. Adding the feature
 * puts the fixture folder into the shared state, and the first `voucherState` call reads the file
 * from there, so the folder has to be set first. Goods and discounts are common to all roles,
 * while the claimable amount and the log are copied for each role at its first claim or log
 * request. `pay` stands outside the packet handlers but takes its price from the same list.
 */
#include "devserver/DevServerVouchers.h"

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/CommonPacketRecharge.h"
#include "app/public/PacketEnum.h"
#include "app/public/VoucherPacket.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <map>
#include <string>
#include <vector>

namespace devserver {
namespace {

struct VoucherRole {
    std::uint32_t claimable = 0;
    std::vector<pkt::OneDJQLog> log;
};
HG_DEVSERVER_FIELDS(VoucherRole, claimable, log);

// The top-level `claimable` and `log` are only the starting values for a new role; claims change
// the copies in `roles`.
struct VoucherState {
    std::string fixtures;
    bool loaded = false;
    pkt::SC_DJQList list;
    std::uint32_t claimable = 0;
    std::vector<pkt::OneDJQLog> log;
    RoleEntries<VoucherRole> roles;
};
HG_DEVSERVER_STATE(VoucherState, "VoucherState", claimable, log, roles);

void loadVouchers(VoucherState& state) {
    // Set before the read, so a missing or malformed file is logged once and leaves the list empty
    // instead of being tried again at every request.
    state.loaded = true;
    const auto file = readJsonFile(state.fixtures + "/vouchers.json");
    if (!file || !file->is_object()) {
        engine::log::error("devserver: the vouchers have no fixture {}/vouchers.json", state.fixtures);
        return;
    }
    state.list.djqopen = static_cast<std::uint8_t>(file->value("open", 0U));
    state.list.djqdiscount = static_cast<std::uint16_t>(file->value("discount", 10000U));
    state.list.djqfirstdiscount = static_cast<std::uint16_t>(file->value("firstDiscount", 10000U));
    for (const nlohmann::json& one : file->value("goods", nlohmann::json::array())) {
        state.list.djqlist.push_back({one.value("id", 0U), one.value("name", std::string()),
                                      one.value("worth", 0U), one.value("djq", 0U),
                                      static_cast<std::uint8_t>(one.value("first", 0U))});
    }
    state.claimable = file->value("claimable", 0U);
    for (const nlohmann::json& one : file->value("log", nlohmann::json::array())) {
        state.log.push_back({one.value("djq", 0), one.value("ostime", 0U)});
    }
}

VoucherState& voucherState(DevServer& server) {
    VoucherState& state = server.featureState<VoucherState>();
    if (!state.loaded) {
        loadVouchers(state);
    }
    return state;
}

VoucherRole& voucherRole(VoucherState& state, const Character& character) {
    // The starting values are copied at the first lookup only. With a fixture amount of 500, a
    // role that has claimed stays at 0 while another role still begins at 500.
    auto found = state.roles.find(character.guid);
    if (found == state.roles.end()) {
        found = state.roles.emplace(character.guid, VoucherRole{state.claimable, state.log}).first;
    }
    return found->second;
}

class VouchersFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void VouchersFeature::add() {
    featureState<VoucherState>().fixtures = options().fixtures;
    builtIn<pkt::CS_DJQListQuest>(packetId(PktType::CS_DJQListQuest),
                                  [this](Session& s, const pkt::CS_DJQListQuest&) {
                                      send(s, packetId(PktType::SC_DJQList), voucherState(*this).list);
                                  });
    builtIn<pkt::CS_GetDJQEnc>(packetId(PktType::CS_GetDJQEnc), [this](Session& s, const pkt::CS_GetDJQEnc&) {
        pkt::SC_GetDJQEncRet reply;
        if (const Character* character = roleOf(s)) {
            VoucherRole& role = voucherRole(voucherState(*this), *character);
            reply.djq = role.claimable;
            // An empty claim leaves no log entry. With 300 claimable the first request answers 300
            // and logs 300; the second answers with 0 and the log stays as it was.
            if (role.claimable > 0) {
                role.log.push_back({static_cast<std::int32_t>(role.claimable),
                                    static_cast<std::uint32_t>(engine::Clock::nowSeconds())});
            }
            // Cleared last, since both the reply and the log entry read the amount.
            role.claimable = 0;
        }
        send(s, packetId(PktType::SC_GetDJQEncRet), reply);
    });
    builtIn<pkt::CS_GetDJQLog>(packetId(PktType::CS_GetDJQLog), [this](Session& s, const pkt::CS_GetDJQLog&) {
        pkt::SC_GetDJQLogRet reply;
        if (const Character* character = roleOf(s)) {
            reply.list = voucherRole(voucherState(*this), *character).log;
        }
        send(s, packetId(PktType::SC_GetDJQLogRet), reply);
    });
}

namespace vouchers {

// Names are compared exactly and the last matching good sets the money; a name not in the list is
// still sent, with money 0. The result is that of the send.
bool pay(DevServer& server, const std::string& productName, const std::string& orderNo) {
    Session* session = server.latestSession(Side::Game);
    if (session == nullptr || server.roleOf(*session) == nullptr) {
        return false;
    }
    std::uint32_t money = 0;
    for (const pkt::OneDJQ& good : voucherState(server).list.djqlist) {
        if (good.name == productName) {
            money = good.worthmoney;
        }
    }
    return server.send(*session, packetId(PktType::SC_ChargeOk_DJQ),
                       pkt::SC_ChargeOk_DJQ{productName, money, orderNo});
}

}  // namespace vouchers
}  // namespace devserver

HG_DEVSERVER_FEATURE(Vouchers, devserver::VouchersFeature);
