// The star ranking: empty until the reply, then one row per ranked player and the player's own row.

#include "DungeonWinFixture.h"

#include "app/public/PacketEnum.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/StarTopUI.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace dungeonwintest {
namespace {

// Drives the ranking window with replies built by ranking() and reads the rows back by node name.
// ranking() derives id, name and stars from the place, so a row drawn out of order shows in its
// text. The player's own row uses the same node names, so rankOf and textOf read it too.
class StarTopTest : public DungeonWinTest {
  public:
    // Gives an empty vector both for a list with no rows and for a missing list, so an empty
    // result proves little until a later size check finds rows.
    std::vector<engine::Node::Ptr> rows() {
        auto* list = dynamic_cast<engine::ui::ListView*>(client().find("//ListView"));
        return list == nullptr ? std::vector<engine::Node::Ptr>{} : list->getItems();
    }
    // What a row shows of its rank: the picture, the number, or "none".
    static std::string rankOf(const engine::Node& row) {
        const auto* picture =
            dynamic_cast<const engine::ui::ImageView*>(engine::ui::findByName(&row, "//Image_Rank"));
        const auto* number =
            dynamic_cast<const engine::ui::TextBMFont*>(engine::ui::findByName(&row, "//LabelBMFont_Rank"));
        const engine::Node* none = engine::ui::findByName(&row, "//Image_None");
        std::string shown;
        // Parts are appended rather than returned at the first hit, so a row showing picture and
        // number together gives a string that matches no expected value.
        if (picture != nullptr && picture->isVisible()) {
            shown += picture->getRenderFile();
        }
        if (number != nullptr && number->isVisible()) {
            shown += "#" + number->getString();
        }
        if (none != nullptr && none->isVisible()) {
            shown += "none";
        }
        return shown;
    }
    static std::string textOf(const engine::Node& row, std::string_view name) {
        const auto* label =
            dynamic_cast<const engine::ui::Text*>(engine::ui::findByName(&row, "//" + std::string(name)));
        return label == nullptr ? "<missing>" : label->getString();
    }
    static pkt::S2C_DupStarRank ranking(std::size_t players, std::string mine) {
        pkt::S2C_DupStarRank reply;
        reply.Type = 1;
        for (std::size_t i = 1; i <= players; ++i) {
            // Place 1 gets "p1" and 99 stars, place 10 gets "p10" and 90. The subtraction is
            // unsigned, so keep players at 100 or fewer.
            reply.List.push_back(
                {"p" + std::to_string(i), "玩家" + std::to_string(i), static_cast<std::uint32_t>(100 - i)});
        }
        // 42 stars match no listed row, which shows that the own row takes its stars from Mine.
        reply.Mine = {std::move(mine), "我", 42};
        return reply;
    }
};

TEST_F(StarTopTest, TheReplyFillsTheRanksAndTheOwnRow) {
    ChapterMsg::reqDupStarRank(1);
    client().open(eUI::UI_STAR_TOP);
    settle();
    auto window = client().window<StarTopUI>(eUI::UI_STAR_TOP);
    ASSERT_TRUE(window);
    EXPECT_TRUE(rows().empty()) << "empty until the reply";

    client().push(PktType::S2C_DupStarRank, ranking(10, "p2"));
    const std::vector<engine::Node::Ptr> listed = rows();
    ASSERT_EQ(listed.size(), 10U);
    struct Case {
        std::size_t place;
        std::string rank;
    };
    // Pictures end at place 3 and numbers start at 4. Places count from 1 and rows from 0, so
    // place 4 reads listed[3], with 96 stars.
    for (const Case& c :
         {Case{1, "text/txt/phb_1st.png"}, Case{3, "text/txt/phb_3st.png"}, Case{4, "#4"}, Case{10, "#10"}}) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(rankOf(*listed[c.place - 1]), c.rank);
        EXPECT_EQ(textOf(*listed[c.place - 1], "playername"), "玩家" + std::to_string(c.place));
        EXPECT_EQ(textOf(*listed[c.place - 1], "Label_StarNum"), std::to_string(100 - c.place));
    }
    engine::Node* own = client().find("//ImageView_Info");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(rankOf(*own), "text/txt/phb_2st.png");
    EXPECT_EQ(textOf(*own, "Label_StarNum"), "42");

    // Both the fourth and the fifth entry now carry "p4".
    pkt::S2C_DupStarRank twice = ranking(5, "p4");
    twice.List[4].PlayerID = "p4";
    client().push(PktType::S2C_DupStarRank, twice);
    EXPECT_EQ(rows().size(), 5U) << "the list is emptied first";
    EXPECT_EQ(window->ownRank(), 5) << "the last place that names the player";

    // No entry is "p99", so the rank is empty while name and stars still come from Mine.
    client().push(PktType::S2C_DupStarRank, ranking(3, "p99"));
    EXPECT_FALSE(window->ownRank());
    EXPECT_EQ(rankOf(*own), "none");
    EXPECT_EQ(textOf(*own, "playername"), "我");

    ASSERT_TRUE(tap("Button_TopClose"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_STAR_TOP));
}

}  // namespace
}  // namespace dungeonwintest
