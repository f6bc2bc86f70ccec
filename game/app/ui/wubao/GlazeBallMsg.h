// stand-in: small timed events
#pragma once

// Stand-in for the glaze-ball lottery's requests (the small timed events feature will own them), used by top
// button 36.

// Requests ranking 1 or 2 of the lottery; its sort types belong to that feature, so only logged for now.
void sendBallRankSort(int ranking);
// Requests the lottery state (`CS_BallMian`).
void sendBallMain();
