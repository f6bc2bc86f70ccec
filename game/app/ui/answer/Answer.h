#pragma once

// The quiz (top button 23, its windows and ranking); this header is all the rest of the client may use of it.

namespace quiz {

// Top button 23: the quiz window of the phase the quiz is in.
void openAnswerModule();

}  // namespace quiz
