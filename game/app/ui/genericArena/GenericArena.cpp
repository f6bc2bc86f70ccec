/*
 * Gives the rest of the client its access to the season arena's state, mostly by passing calls on
 * to GenericArenaDataPool, so callers need not include the pool. shownName is the exception: it
 * works on its argument alone and strips markup tags from a name.
 */
#include "app/ui/genericArena/GenericArena.h"

#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaTables.h"

#include "engine/ui/Text.h"

#include <cctype>
#include <string>
#include <string_view>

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
    // True once the pool holds main info; until then the optional is empty.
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

std::string shownName(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t close = name.find('>', at);
        // A tag needs a letter or "/" right after "<" and a ">" somewhere behind it. So "<3" and
        // "a < b" stay whole, as does "<b" with no closing bracket. The cast matters because
        // isalpha is undefined for the negative char values that UTF-8 bytes can have.
        const bool opensTag =
            name[at] == '<' && at + 1 < name.size() && close != std::string_view::npos &&
            (std::isalpha(static_cast<unsigned char>(name[at + 1])) != 0 || name[at + 1] == '/');
        if (opensTag) {
            at = close + 1;
            continue;
        }
        shown += name[at];
        ++at;
    }
    return shown;
}

}  // namespace genericArena
