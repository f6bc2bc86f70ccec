#pragma once

// The activity notice (the window shown on entering the main scene); this header is all the rest of the
// client may use of it.

namespace ActivityNoticeData {

// Arms the one-shot delay; when it fires the board check runs once.
void checkIsCanShowUI();

}  // namespace ActivityNoticeData
