// The devserver's answers for the seven-day spending return: each role's record, made at its first entry
// to the main scene relative to the server's clock (the spending period ended an hour ago, the claim
// period runs two more days) and pushed at every entry; one claim is granted, a second is refused.

#include "devserver/DevServer.h"
#include "devserver/DevServerFeature.h"
#include "devserver/StateJson.h"

#include "app/public/PacketEnum.h"
#include "app/public/SevenReturnPacket.h"

#include "engine/base/Clock.h"

#include <map>
#include <string>

namespace devserver {
namespace {

constexpr std::uint32_t kSampleSpent = 1239;
constexpr std::int64_t kSpendEndedAgo = 3600;
constexpr std::int64_t kClaimLasts = 2 * 86400;
constexpr std::uint8_t kRefused = 1;

struct SevenDayReturnState {
    std::map<std::string, pkt::SC_OpenSevenReturnUnbindUI> records;

    pkt::SC_OpenSevenReturnUnbindUI& of(const Character& role) {
        auto [found, made] = records.try_emplace(role.guid);
        if (made) {
            const auto now = static_cast<std::int64_t>(engine::Clock::nowSeconds());
            found->second.open = 1;
            found->second.costUnbind = kSampleSpent;
            found->second.isget = 1;
            found->second.endtime = static_cast<std::uint32_t>(now - kSpendEndedAgo);
            found->second.encendtime = static_cast<std::uint32_t>(now + kClaimLasts);
        }
        return found->second;
    }
};
HG_DEVSERVER_STATE(SevenDayReturnState, "SevenDayReturnState", records);

class ActivityExtrasFeature final : public Feature {
  public:
    using Feature::Feature;
    void add() override;
};

}  // namespace

void ActivityExtrasFeature::add() {
    pushAtEnterMain([this](Session& s, const Character& role) {
        send(s, packetId(PktType::SC_OpenSevenReturnUnbindUI), featureState<SevenDayReturnState>().of(role));
    });
    builtIn<pkt::CS_GetSevenReward>(
        packetId(PktType::CS_GetSevenReward), [this](Session& s, const pkt::CS_GetSevenReward&) {
            const Character* role = roleOf(s);
            if (role == nullptr) {
                return;
            }
            pkt::SC_OpenSevenReturnUnbindUI& record = featureState<SevenDayReturnState>().of(*role);
            const auto now = static_cast<std::int64_t>(engine::Clock::nowSeconds());
            const bool due = record.isget == 1 && now >= record.endtime && now <= record.encendtime;
            pkt::SC_GetSevenRewardRet reply;
            reply.errorcode = due ? 0 : kRefused;
            if (due) {
                record.isget = 0;
            }
            send(s, packetId(PktType::SC_GetSevenRewardRet), reply);
        });
}

}  // namespace devserver

HG_DEVSERVER_FEATURE(ActivityExtras, devserver::ActivityExtrasFeature);
