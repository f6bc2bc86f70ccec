// stand-in: outfits and god blessing
#pragma once

// Stand-in for the god-blessing window's red-point check (the outfits and god blessing feature will own
// it); called as the window class's static check once that window exists.
namespace ShenYouMainUI {
// True when some god blessing can be raised and its cost is affordable; nothing can be before the feature
// holds its data.
bool checkMianRed();
}  // namespace ShenYouMainUI
