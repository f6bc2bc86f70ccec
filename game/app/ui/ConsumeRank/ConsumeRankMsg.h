#pragma once

// The spend ranking's request; its reply is handled by `ConsumeRank::RecvSC_ConsumeRankingMain`.

namespace ConsumeRank {

// The state request; the server answers without the client waiting on it.
void SendConsumeRankingMain();

}  // namespace ConsumeRank
