/*
 * Hands a press of the quiz's top button to the data pool.
 */
#include "app/ui/answer/Answer.h"

#include "app/ui/answer/AnswerDataPool.h"

namespace quiz {

void openAnswerModule() {
    AnswerDataPool::openAnswerModule();
}

}  // namespace quiz
