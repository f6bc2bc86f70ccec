// The repo's own sample tables open every info window without an error: the rows the main road shows.

#include "InfoWinFixture.h"

#include "app/global/helper/Openers.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"

namespace infowin {
namespace {

using SampleDataTest = InfoWinTest;

// Uses the base fixture directly and adds no tables of its own, so a failure points to the sample
// rows or to the window that reads them.
TEST_F(SampleDataTest, EveryInfoWindowOpensOnTheSampleRowsWithoutAnError) {
    struct Case {
        std::int64_t defineid;
        std::int64_t showType;
        WindowId window;
    };
    // An item and its fragment kind lead to the same window: partner and partnersp, equipment and
    // equipmentsp, fabao and fabaosp, wing and wingsp.
    const Case cases[] = {
        {21001, ItemShowType::partner, eUI::UI_BaseInfoKnightMain},
        {49501, ItemShowType::partnersp, eUI::UI_BaseInfoKnightMain},
        {20001, ItemShowType::partner, eUI::UI_BaseInfoKnightMain},
        {10001, ItemShowType::equipment, eUI::UI_BaseInfoEqupiMain},
        {49101, ItemShowType::equipmentsp, eUI::UI_BaseInfoEqupiMain},
        {15001, ItemShowType::fabao, eUI::UI_BaseInfoTreasureMain},
        {46302, ItemShowType::fabaosp, eUI::UI_BaseInfoTreasureMain},
        {80001, ItemShowType::wing, eUI::UI_BaseInfoWingMainUI},
        {47001, ItemShowType::wingsp, eUI::UI_BaseInfoWingMainUI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.defineid));
        // Clearing the log each round ties an error to the item named in the trace.
        client->log().clear();
        GlobalFun::showInfo(c.defineid, c.showType);
        client->runFor(0.3);
        EXPECT_TRUE(client->isShown(c.window));
        // A window may open and still have logged an error while filling itself, so being shown is
        // not enough.
        for (const auto& line : client->log().lines()) {
            EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
        }
        client->close(c.window);
        client->step();
    }

    // The preview goes through its own opener, so it is checked apart from the loop, with a fresh
    // log.
    client->log().clear();
    GlobalFun::showPreview(40202);
    EXPECT_TRUE(client->isShown(eUI::UI_BaseInfoItemPreviewUI));
    for (const auto& line : client->log().lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

}  // namespace
}  // namespace infowin
