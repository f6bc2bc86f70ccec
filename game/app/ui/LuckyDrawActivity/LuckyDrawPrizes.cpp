/*
 * Turns a draw reply into the prizes to show and paints them into cells. drawnPrizes looks the
 * reply's positions up on the draw page the pool holds as current at the time of the call, so it
 * must run while the page the draw was made on is still current. A window binds a cell once with
 * bindPrizeCell and can then hand it to paintPrize for each prize.
 */
#include "app/ui/LuckyDrawActivity/LuckyDrawPrizes.h"

#include "app/public/LuckyDrawPacket.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivityDataPool.h"
#include "app/ui/common/shop/DialogParts.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace luckydraw {

std::vector<pkt::LuckyEncOne> drawnPrizes(const pkt::SC_LuckyDrawRet& reply) {
    std::vector<pkt::LuckyEncOne> prizes;
    const pkt::LuckyDrawPage* page = LuckyDrawActivityDataPool::get().getCurDrawPage();
    if (reply.enclist.empty()) {
        return prizes;
    }
    if (page == nullptr) {
        engine::log::error("lucky draw: a draw reply with no draw page shown");
        return prizes;
    }
    for (const std::uint16_t position : reply.enclist) {
        if (position < 1 || position > page->luckyenclist.size()) {
            engine::log::error("lucky draw: prize {} is not in the page's list of {}", position,
                               page->luckyenclist.size());
            continue;
        }
        // Positions count from 1: on a page of 8 prizes, 1 reads index 0 and 8 reads index 7,
        // while 0 and 9 were left out above. The reply's order is kept, and a repeated position
        // gives its prize again.
        prizes.push_back(page->luckyenclist[position - 1U]);
    }
    return prizes;
}

PrizeCell bindPrizeCell(WidgetBinder& binder, engine::Node& node, const std::string& path) {
    return {node, binder.ref<engine::ui::ImageView>(path + "//Image_board"),
            binder.ref<engine::ui::ImageView>(path + "//Image_Icon"),
            binder.ref<engine::ui::ImageView>(path + "//Image_color"),
            binder.ref<engine::ui::Text>(path + "//Text_num")};
}

void paintPrize(const PrizeCell& cell, const pkt::LuckyEncOne& prize) {
    DialogParts::paintReward({cell.board, cell.icon, cell.color}, cell.num, prize.enctype, prize.id,
                             prize.num, false);
}

void bob(engine::Node* node) {
    constexpr int kTimes = 500;
    // The moves add up to 5 - 10 + 5 = 0, so a round ends at the height it began and the repeats
    // don't drift. A round takes 2 s, so the 500 last 1000 s.
    node->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::MoveBy::create(0.5, {0, 5}), engine::MoveBy::create(1, {0, -10}),
                                 engine::MoveBy::create(0.5, {0, 5})),
        kTimes));
}

}  // namespace luckydraw
