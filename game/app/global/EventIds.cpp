#include "app/global/EventIds.h"

#include <vector>

namespace EventIds {
namespace {

// Built on first use, so that it exists before the first registration of any unit runs.
std::vector<EvtId>& table() {
    // kept across resets: registrations made when the program or a module loads
    static std::vector<EvtId> ids;
    return ids;
}

}  // namespace

Registration::Registration(EvtId id) {
    table().push_back(id);
}

std::span<const EvtId> gathered() {
    return table();
}

}  // namespace EventIds
