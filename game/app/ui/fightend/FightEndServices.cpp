#include "app/scene/PortSetRegistration.h"
#include "app/ui/fightend/FightEndDispatch.h"
#include "app/ui/fightend/Fightend.h"

#include <map>
#include <utility>

namespace FightEndServices {

HG_STARTUP_PORT_SET(Hooks, get, "FightEndServices", "result window service");

}  // namespace FightEndServices

namespace FightEndDispatch {
namespace {

// By fight type; filled by the static registrars of the dispatch and of the features above it.
std::map<std::int64_t, Row>& rows() {
    // kept across resets: registrations made when the program or a module loads
    static std::map<std::int64_t, Row> table;
    return table;
}

}  // namespace

bool addRow(Row row) {
    const std::int64_t fightType = row.fightType;
    return rows().emplace(fightType, std::move(row)).second;
}

const Row* rowFor(std::int64_t fightType) {
    const std::map<std::int64_t, Row>& table = rows();
    const auto it = table.find(fightType);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace FightEndDispatch
