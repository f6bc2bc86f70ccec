// stand-in: small timed events
#pragma once

// Stand-in for the quiz (the small timed events feature will own it), used by top button 23.
namespace AnswerDataPool {
// Opens the quiz, or a tip while its start countdown runs.
void openAnswerModule();
}  // namespace AnswerDataPool
