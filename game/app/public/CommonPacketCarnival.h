#pragma once

#include "app/public/CommonPacketCore.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <string>
#include <vector>

// owner: shared
// Common module: the first pages of the lucky carnival, the horse race and the glaze-ball lottery and the
// avatar answers, which the login reads too; the sweep flag, which the dungeon's shared event carries; and
// the first-recharge reward.
namespace pkt {

// Lucky carnival.
HG_MESSAGE(CS_LuckyCarnivalMain, ClientToServer, 846);
HG_SCHEMA(LuckyState, (std::uint8_t, number), (std::uint8_t, state), (std::uint32_t, enctype),
          (std::uint32_t, id), (std::uint32_t, num));
HG_MESSAGE(SC_LuckyCarnivalMainRet, ServerToClient, 847, (std::uint8_t, OpenFlag), (std::uint32_t, CountDown),
           (std::uint32_t, Defineid), (std::vector<LuckyState>, state), (std::uint32_t, LuckValue));

// Avatars.
HG_SCHEMA(oneavatar, (std::uint32_t, id), (std::uint8_t, state), (std::uint32_t, day));
HG_MESSAGE(SC_AvatarListRet, ServerToClient, 852, (std::vector<oneavatar>, list));
HG_MESSAGE(SC_ChangeAvatarRet, ServerToClient, 854, (std::uint32_t, id), (std::uint32_t, Ret));

// Sweep settings.
HG_MESSAGE(SC_UpClearnFlagInit, ServerToClient, 855, (std::uint8_t, IsCheck), (std::uint8_t, IsAutoSela));

// Horse race.
HG_MESSAGE(CS_RacingMain, ClientToServer, 861);

// Glaze-ball lottery.
HG_MESSAGE(CS_BallMian, ClientToServer, 911);
HG_SCHEMA(Onepos, (std::uint8_t, pos), (OneReward, reward));
HG_MESSAGE(SC_BallMian, ServerToClient, 912, (std::uint32_t, jifensorce), (std::uint8_t, openflag),
           (std::uint32_t, opentime), (std::vector<Onepos>, posList), (std::uint8_t, jihuostate));

// First-recharge reward.
// These four stand twice in the module, the second time after the beast treasure, with the same fields.
HG_MESSAGE(SC_TheFirstCharge, ServerToClient, 919, (std::uint32_t, openflag), (std::uint32_t, opentime),
           (std::uint8_t, state), (std::uint8_t, defineid));
HG_MESSAGE(CS_TheFirstCharge, ClientToServer, 920);

// Every schema of the module, in declaration order.
using CommonPacketCarnivalSchemas =
    SchemaList<CS_LuckyCarnivalMain, LuckyState, SC_LuckyCarnivalMainRet, oneavatar, SC_AvatarListRet,
               SC_ChangeAvatarRet, SC_UpClearnFlagInit, CS_RacingMain, CS_BallMian, Onepos, SC_BallMian,
               SC_TheFirstCharge, CS_TheFirstCharge>;

}  // namespace pkt
