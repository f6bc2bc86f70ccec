#pragma once

// The atlas messages (`HandBookData` is the record request; the handlers fill the atlas and send events).

#include <cstdint>

namespace HandBookData {

// Asks for the record of a kind (`HandBook`), awaiting it. The hidden-weapon feature asks for `aq`; the hero
// record comes unasked.
void QueryRecordData(std::uint32_t kind);

// Registers the three handlers.
void onModuleLoad();

}  // namespace HandBookData
