#include "app/ui/answer/AnswerDataPool.h"

#include "engine/base/Log.h"

namespace AnswerDataPool {
void openAnswerModule() {
    engine::log::error("the quiz is not built yet");
}
}  // namespace AnswerDataPool
