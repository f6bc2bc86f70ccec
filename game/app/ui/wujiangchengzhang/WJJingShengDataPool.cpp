#include "app/ui/wujiangchengzhang/WJJingShengDataPool.h"

#include "app/public/config/GameDataLoader.h"

#include "engine/base/Log.h"

namespace WJJingShengDataPool {
namespace {

constexpr std::string_view kTitleTable = "partnerpromotiontitle";

std::string column(std::int64_t titleId, const char* name) {
    const gamedata::Json* row = nullptr;
    try {
        row = gamedata::loader().getConfigByID(kTitleTable, titleId);
    } catch (const gamedata::ConfigError&) {
        // The loader has logged the missing table; a title is only shown, so its window goes on without it.
        return "";
    }
    if (row == nullptr || !row->is_object()) {
        engine::log::error("promotion title {} has no row", titleId);
        return "";
    }
    const auto found = row->find(name);
    if (found == row->end() || !found->is_string()) {
        engine::log::error("promotion title {} has no text '{}'", titleId, name);
        return "";
    }
    return found->get<std::string>();
}

}  // namespace

std::string getTitleInfoIcon(std::int64_t titleId) {
    const std::string icon = column(titleId, "icon");
    return icon.empty() ? "" : "icon/talenttitle/" + icon + ".png";
}

std::string getTitleInfoName(std::int64_t titleId) {
    return column(titleId, "name");
}

}  // namespace WJJingShengDataPool
