#pragma once

// The awakening item messages (`DropinfoMsg`): compose one item from its materials, decompose items into
// awakening essence, and their reply handlers. Both requests show the waiting layer until the reply.

#include <cstdint>

namespace DropinfoMsg {

// Registers both reply handlers (once, when the folder's module loads; a later registration replaces).
void registerHandlers();

// `CS_JxItemCOmpose`, one item at a time; the reply fires `JUEXING_COMPOSE_RESULT` (defineid).
void SendCS_JxItemCOmpose(std::int64_t defineid);
// `CS_JxItemDepose`; the reply fires `USE_ITEM_CHANGED` (the bag entry, jxcom) and `JUEXING_FENJIE_RESULT`
// (the reply) for an awakening item, nothing for any other.
void SendCS_JxItemDepose(std::int64_t defineid, std::int64_t count);

}  // namespace DropinfoMsg
