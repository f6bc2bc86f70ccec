#include "app/ui/genericArena/GenericArena.h"

#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaTables.h"

#include "engine/ui/Text.h"

namespace genericArena {

GenericArenaBattleData getBattleData() {
    return GenericArenaDataPool::get().getBattleData();
}

void setRecvFightData(bool received) {
    GenericArenaDataPool::get().setRecvFightData(received);
}

bool checkRedpoint() {
    return GenericArenaDataPool::get().checkRedpoint();
}

bool hasMainInfo() {
    return GenericArenaDataPool::get().getMainInfoData().has_value();
}

const gamedata::RTGGradRow* getDuanWeiData(std::int64_t gradid) {
    return GenericArenaDataPool::get().getDuanWeiData(gradid);
}

std::optional<std::string> getDuanWeiImgPath(std::int64_t gradid) {
    return GenericArenaDataPool::get().getDuanWeiImgPath(gradid);
}

void setGaridTextColor(engine::ui::Text& label, std::int64_t gradid) {
    label.setTextColor(gradeColour(gradid));
}

}  // namespace genericArena
