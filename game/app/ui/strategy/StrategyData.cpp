/*
 * Copies the strategy guide's two config tables into memory and groups the entries by chapter id
 * for lookup. The module hook at the end runs build() and the pool hook runs reset(); build()
 * starts with a reset too, so running it again replaces the content instead of doubling it.
 */
#include "app/ui/strategy/StrategyData.h"

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/public/config/GameDataLoader.h"

#include "engine/base/Log.h"

StrategyData& StrategyData::get() {
    static StrategyData instance;
    return instance;
}

void StrategyData::build() {
    reset();
    auto& loader = gamedata::GameDataLoader::get();
    try {
        for (const auto& [key, row] : loader.table<GonglueChapterRow>().rows()) {
            chapterData_.push_back(*row);
        }
    } catch (const gamedata::ConfigError&) {
        // The loader has logged the table; the guide then lists no chapters.
        chapterData_.clear();
    }
    try {
        for (const auto& [key, row] : loader.table<GonglueCheckPointRow>().rows()) {
            checkPointData_[row->EnterChapter].push_back(*row);
        }
    } catch (const gamedata::ConfigError&) {
        checkPointData_.clear();
    }
    // A chapter without entries stays in the list and is only logged. If the second table failed
    // to load, this logs each chapter.
    for (const GonglueChapterRow& chapter : chapterData_) {
        if (checkPointData_.count(chapter.defineid) == 0) {
            engine::log::error("strategy guide: chapter {} has no rows in gonglue_check_point",
                               chapter.defineid);
        }
    }
}

const std::vector<GonglueCheckPointRow>* StrategyData::getCheckPointDataByChapter(
    std::int64_t chapterId) const {
    // The pointer leads into the map and is good only until the next build() or reset().
    const auto found = checkPointData_.find(chapterId);
    return found == checkPointData_.end() ? nullptr : &found->second;
}

HG_REGISTER_MODULE("app/ui/strategy/Init", [] { StrategyData::get().build(); });

HG_REGISTER_POOL("StrategyData", [] { StrategyData::get().reset(); });
