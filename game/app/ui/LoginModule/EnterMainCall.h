#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// `enterMainCall`: the 65 calls, in their fixed order, that start the features once the main scene is
// entered (twice for a new character, again after a reconnect). Each step is named after the call it makes.
// Steps of features not built yet do the least their feature's service asks: the requests go out awaiting
// their replies, the lists and red points of features without data stay as they are. A feature's module,
// when it loads, puts its real call into its step with `replace`.
namespace EnterMainCall {

struct Step {
    int number = 0;
    std::string name;
    std::function<void()> run;
};

// Runs every step in order. A step that throws ends the sequence there, as a failing call would.
void run();
// Puts `call` into the step of that name; false (logged) for a name that is no step.
bool replace(std::string_view name, std::function<void()> call);
const std::vector<Step>& steps();
// The steps back to their defaults.
void reset();

}  // namespace EnterMainCall

// The enter-main routine itself, as the scene and the enter-main reply call it.
void enterMainCall();
