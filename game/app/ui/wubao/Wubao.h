#pragma once

// The glaze-ball lottery (its draws, chest and rankings); this header is all the rest of the client may use
// of it.

// Ranking 1 (ordinary) or 2 (elite).
void sendBallRankSort(int ranking);
// The lottery state (`CS_BallMian`).
void sendBallMain();
