#include "app/ui/designation/DesignationData.h"

#include "app/global/PoolRegistry.h"

DesignationData& DesignationData::get() {
    static DesignationData instance;
    return instance;
}

std::optional<DesignationRow> DesignationData::getDataWithDefineid(std::int64_t titleId) const {
    const auto found = rows.find(titleId);
    if (found == rows.end()) {
        return std::nullopt;
    }
    return found->second;
}

HG_REGISTER_POOL("DesignationData", [] { DesignationData::get().reset(); });
