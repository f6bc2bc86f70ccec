// stand-in: activity centre
#pragma once

// Stand-in for the activity notice board (the activity centre feature will own it): the main city screen
// asks it at creation to show the board when it is due.
namespace ActivityNoticeData {
// After 1.2 s opens the notice board if it is due; no board is due before the feature holds its rows.
void checkIsCanShowUI();
}  // namespace ActivityNoticeData
