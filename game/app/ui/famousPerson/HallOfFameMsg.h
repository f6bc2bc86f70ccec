// stand-in: social
#pragma once

// Stand-in for the hall-of-fame request (the social feature will own it), used by the side menu; the reply
// opens the hall of fame.
void SendC2S_GetHallOfFameData();
