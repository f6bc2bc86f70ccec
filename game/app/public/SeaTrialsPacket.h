#pragma once

#include "app/public/DupPacket.h"
#include "app/public/Message.h"
#include "app/public/SchemaList.h"

#include <cstdint>
#include <vector>

// owner: game/app/ui/train/
// The sea trials' messages: their windows, the devserver's answers and the table units
// include this header, so a new one rebuilds only them. On the wire and in the catalogue they stay in the
// module `DupPacket`.
namespace pkt {

HG_MESSAGE(S2C_SeaTrialsBuyRecord, ServerToClient, 1188, (std::vector<SeaTrialsBuyRecord>, List));
HG_MESSAGE(C2S_BuySeaTrialsProduct, ClientToServer, 1189, (std::uint32_t, ProductID));
HG_MESSAGE(S2C_BuySeaTrialsProduct, ServerToClient, 1190, (std::uint32_t, ProductID), (std::uint32_t, Ret));
HG_MESSAGE(C2S_GetSeaTrialsPassRecord, ClientToServer, 1191, (std::uint32_t, CheckPointID));
HG_MESSAGE(S2C_GetSeaTrialsPassRecord, ServerToClient, 1192, (std::vector<SeaTrialsPassRecord>, List));
HG_MESSAGE(S2C_UpdateSeaTrialPassRecord, ServerToClient, 1193, (std::uint32_t, UpdateType),
           (SeaTrialsPassRecord, Record));

using SeaTrialsPacketSchemas =
    SchemaList<S2C_SeaTrialsBuyRecord, C2S_BuySeaTrialsProduct, S2C_BuySeaTrialsProduct,
               C2S_GetSeaTrialsPassRecord, S2C_GetSeaTrialsPassRecord, S2C_UpdateSeaTrialPassRecord>;

}  // namespace pkt
