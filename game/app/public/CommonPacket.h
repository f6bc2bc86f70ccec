#pragma once

#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/SchemaList.h"

// The common module, split into stretches so that a feature includes only the one it needs; this header
// gathers them.
namespace pkt {

using CommonPacketSchemas =
    JoinSchemaLists<CommonPacketCoreSchemas, CommonPacketActivitySchemas, CommonPacketRechargeSchemas,
                    CommonPacketRuinsSchemas, CommonPacketQuizSchemas, CommonPacketCarnivalSchemas,
                    CommonPacketBeastTreasureSchemas, CommonPacketNightFairSchemas>;

}  // namespace pkt
