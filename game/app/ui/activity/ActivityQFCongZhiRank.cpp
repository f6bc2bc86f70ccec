#include "app/ui/activity/ActivityQFCongZhiRank.h"

#include "app/ModuleRegistry.h"
#include "app/ui/activity/ActivityPage.h"

namespace {

std::optional<std::int64_t>& shown() {
    static std::optional<std::int64_t> id;
    return id;
}

ActivityPageSlot<ActivityQFCongZhiRank>& slot() {
    static ActivityPageSlot<ActivityQFCongZhiRank> pages([] { shown().reset(); });
    return pages;
}

void load() {
    slot().listen();
}

}  // namespace

engine::Node::Ptr ActivityQFCongZhiRank::create() {
    return slot().create();
}

void ActivityQFCongZhiRank::updateInfo(const pkt::ActivityOneItem&, std::int64_t id) {
    if (slot().instance()) {
        shown() = id;
    }
}

std::optional<std::int64_t> ActivityQFCongZhiRank::shownActivity() {
    return shown();
}

HG_REGISTER_MODULE("app/ui/activity/ActivityQFCongZhiRank", load);
