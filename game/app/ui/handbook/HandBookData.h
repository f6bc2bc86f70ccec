#pragma once

// The atlas messages (`HandBookData` is the record request; the handlers fill the atlas and send events).

#include "app/ui/handbook/Handbook.h"

#include <cstdint>

namespace HandBookData {

// `QueryRecordData` is declared with the folder's public header.

// Registers the three handlers.
void onModuleLoad();

}  // namespace HandBookData
