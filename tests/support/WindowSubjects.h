#pragma once

// The every-window test and the window-opening benchmark open every registered window on the main scene of a
// clean client; what they leave out and what each window needs set up first is kept here, once for both.

#include <span>
#include <string_view>

namespace windowsubjects {

// A registered window that is not opened, and why.
struct Omitted {
    std::string_view className;
    std::string_view why;
};

std::span<const Omitted> omittedWindows();
// The entry of `className` among them, or null.
const Omitted* omitted(std::string_view className);

// What the window registered as `className` reads from the bag or a data pool instead of its arguments, set
// up as the game has it by the time the window opens (the result windows show the stored result of the battle
// that just ended); a window that needs nothing gets nothing. Its sample arguments (HG_WINDOW_SAMPLE) may
// name what this puts there, so they are taken after it.
void prepareFor(std::string_view className);

}  // namespace windowsubjects
