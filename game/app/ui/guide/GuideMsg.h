#pragma once

// The guide's message module: its two requests and the handler of the progress push.

#include <cstdint>

namespace GuideMsg {

// Registers the `SC_InitGuideData` handler, which hands the progress to the engine.
void registerHandlers();
// `CS_ChangeGuideData` with one finished position (a guide step or a story flag); no reply is awaited.
void sendChangeGuideEvent(std::int64_t pos);
// `CS_SkipGuideData`: the player chose to skip the guide; no reply is awaited.
void sendSkipGuideEvent();

}  // namespace GuideMsg
