// The devserver's conversion and choose-one answers: a hero conversion keeps the hero's uuid and development
// and takes the new definition; a wing conversion turns the wing into its pair after the fee or a mirror
// talisman; the figures the fees read are made from the unit's development. A choose-one item is used by
// the chosen index.

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/DevServerWing.h"

#include "app/public/CommonPacketCarnival.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/ShopPacket.h"
#include "app/public/enum/RewardEnums.h"

#include <cmath>

namespace devserver {
namespace {

constexpr std::uint32_t kMirrorTalisman = 40511;
constexpr std::uint32_t kRedEquipmentEssence = 40048;

class MirrorFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void MirrorFeature::add() {
    builtIn<pkt::CS_MirrorCost>(
        packetId(PktType::CS_MirrorCost), [this](Session& s, const pkt::CS_MirrorCost& request) {
            const Character* role = roleOf(s);
            std::uint32_t cost = 0;
            if (role != nullptr) {
                auto& heroes = growthHeroesOf(*role);
                if (const auto found = heroes.find(request.guid); found != heroes.end()) {
                    cost = 10u * found->second.fslevel;
                }
            }
            send(s, packetId(PktType::SC_MirrorCost), pkt::SC_MirrorCost{cost});
        });
    builtIn<pkt::CS_Mirror>(packetId(PktType::CS_Mirror), [this](Session& s, const pkt::CS_Mirror& request) {
        const Character* role = roleOf(s);
        if (role == nullptr) {
            return;
        }
        auto& heroes = growthHeroesOf(*role);
        const auto found = heroes.find(request.guid);
        if (found == heroes.end()) {
            refuse(s, "没有这个武将");
            return;
        }
        RoleState& wallet = stateOf(*role);
        if (request.usetype == 1) {
            if (wallet.items[kMirrorTalisman] == 0) {
                refuse(s, "镜像符不足");
                return;
            }
            send(s, packetId(PktType::S2C_InventoryList),
                 pkt::SC_InventoryList{"updateone", {{kMirrorTalisman, --wallet.items[kMirrorTalisman], 0}}});
        }
        found->second.defineid = request.define;
        send(s, packetId(PktType::SC_Mirror), pkt::SC_Mirror{request.guid, request.define});
    });
    builtIn<pkt::CS_WingSuiPianNum>(
        packetId(PktType::CS_WingSuiPianNum), [this](Session& s, const pkt::CS_WingSuiPianNum& request) {
            const Character* role = roleOf(s);
            std::uint32_t num = 0;
            if (role != nullptr) {
                auto& wings = wing::state(*this).roles[role->guid];
                if (const auto found = wings.find(request.uuid); found != wings.end()) {
                    num = found->second.level * 2 + found->second.tplevel * 10;
                }
            }
            send(s, packetId(PktType::SC_WingSuiPianNum), pkt::SC_WingSuiPianNum{num});
        });
    builtIn<pkt::CS_WingMirrorCopy>(
        packetId(PktType::CS_WingMirrorCopy), [this](Session& s, const pkt::CS_WingMirrorCopy& request) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            pkt::SC_WingMirrorCopy reply{request.uuid, request.defineid, 0};
            auto& wings = wing::state(*this).roles[role->guid];
            const auto found = wings.find(request.uuid);
            LineupState& lineup = lineupOf(*role);
            bool worn = false;
            for (const auto& slots : lineup.slots) {
                for (const std::string& uuid : slots) {
                    worn = worn || (!uuid.empty() && uuid == request.uuid);
                }
            }
            RoleState& wallet = stateOf(*role);
            const double fragments =
                found == wings.end() ? 0 : found->second.level * 2 + found->second.tplevel * 10;
            const double coupons = std::floor((fragments / 100 + 1) * 500);
            const auto essence = static_cast<std::uint32_t>(std::floor((fragments / 100 + 1) * 500 / 100));
            if (found == wings.end() || role->level < 85) {
                reply.errorcode = 1;
            } else if (worn) {
                reply.errorcode = 2;
            } else if (request.usetype == 1 && wallet.items[kMirrorTalisman] == 0) {
                reply.errorcode = 3;
            } else if (request.usetype != 1 && wallet.money[RewardType::unbind] < coupons) {
                reply.errorcode = 4;
            } else if (request.usetype != 1 && wallet.items[kRedEquipmentEssence] < essence) {
                reply.errorcode = 5;
            }
            if (reply.errorcode == 0) {
                if (request.usetype == 1) {
                    --wallet.items[kMirrorTalisman];
                } else {
                    wallet.money[RewardType::unbind] -= coupons;
                    wallet.items[kRedEquipmentEssence] -= essence;
                    send(s, packetId(PktType::S2C_PlayerMoneyModify),
                         pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(RewardType::unbind), -coupons});
                }
                found->second.defineid = request.defineid;
                send(s, packetId(PktType::S2C_InventoryWingList),
                     pkt::SC_InventoryWingList{"updateone", {found->second}});
            }
            send(s, packetId(PktType::SC_WingMirrorCopy), reply);
        });
    // A choose-one item: one piece is spent for the entry the player chose.
    builtIn<pkt::CS_InventoryUseItem>(
        packetId(PktType::C2S_InventoryUseItem), [this](Session& s, const pkt::CS_InventoryUseItem& request) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            RoleState& wallet = stateOf(*role);
            pkt::SC_InventoryUseItemRet reply;
            reply.defineid = request.defineid;
            reply.useflag = request.useflag;
            std::uint32_t& held = wallet.items[request.defineid];
            const std::uint32_t count = std::max<std::uint32_t>(request.usecount, 1);
            if (held < count || request.selectpos == 0) {
                reply.uselist.push_back({1, {}});
            } else {
                held -= count;
                send(s, packetId(PktType::S2C_InventoryList),
                     pkt::SC_InventoryList{"updateone", {{request.defineid, held, 0}}});
                reply.uselist.push_back({0, {}});
            }
            send(s, packetId(PktType::S2C_InventoryUseItemRet), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(Mirror, devserver::MirrorFeature);
