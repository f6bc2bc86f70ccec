#pragma once

// What the helper library keeps between calls (the numeral lists, the server time zone setting) and the
// stand-ins of later subsystems it reads, back to the start state: a clean client for the next test.

namespace GlobalFun {

void resetHelperState();

}  // namespace GlobalFun
