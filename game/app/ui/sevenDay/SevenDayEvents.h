#pragma once

// The pick-one chooser's answer.

#include "app/global/EventPayload.h"

#include <any>

// The key the caller opened the chooser with, and the option chosen (counted from 1).
HG_EVENT(SEVEN_CHOISERESULT, (std::any, key), (int, chosen));
