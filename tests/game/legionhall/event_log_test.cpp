// The hall's event log: the rich text of each kind with every name escaped, a kind the client does not
// know, and the paging over the devserver until `begin` -1, restarting when the hall is closed.

#include "game/legionhall/LegionHallFixture.h"

#include "app/public/LegionPacket.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/ui/RichText.h"

namespace {

// Tests the log text in two ways: hand-built records go straight through LegionHall::frshStr and
// are compared with complete markup, and records put into the devserver guild's log are read back
// as rows of an open hall. Both kinds of record are built here, stamped with the fixture's fixed
// clock and with unused fields left empty. Rows arrive by server reply, so the hall tests wait for
// a row count before checking anything else. The paging position is read from the shared legion
// actor, which outlives a closed hall.
pkt::OneFactionLog entry(std::string kind, std::string p3 = {}, std::string p4 = {}, std::string p5 = {},
                         std::string p6 = {}, std::string p7 = {}) {
    pkt::OneFactionLog log{};
    log.p1 = static_cast<std::uint32_t>(legionhalltest::kNow);
    log.p2 = std::move(kind);
    log.p3 = std::move(p3);
    log.p4 = std::move(p4);
    log.p5 = std::move(p5);
    log.p6 = std::move(p6);
    log.p7 = std::move(p7);
    return log;
}

// Builds the expected markup for one run, down to the attribute order, since the comparison is on
// the whole string. The text goes in as given, so a caller must pass names already escaped.
std::string run(const std::string& text, const std::string& colour) {
    return "<font size=\"22\" color=\"" + colour + "\" flag=\"NONE\">" + text + "</font>";
}

TEST(EventLogTextTest, EachKindBuildsItsRunsAndEscapesEveryName) {
    const std::string hostile = "<font color=\"FF0000\">坏人</font>";
    // Covers angle brackets and quotes; the ampersand is covered by the old guild name in the
    // rename case below.
    const std::string escaped = "&lt;font color=&quot;FF0000&quot;&gt;坏人&lt;/font&gt;";
    struct Case {
        pkt::OneFactionLog log;
        std::string text;
    };
    // Which field holds what depends on the kind. For praylog, p3 is the name, p4 picks the
    // ritual, p5 is the experience and p6 marks a critical: "3", "60", "1" gives the critical
    // wording with 60, and also colours the ritual's name. For factionpvp the name sits in p5 and
    // p7 is the number shown, while the values of p4 and p6 do not appear in the text.
    const Case cases[] = {
        {entry("memadd", hostile), run(escaped, "14a101") + run("加入公会，成为公会一员", "FFFFFF")},
        {entry("maschange", "小明"),
         run("会长经过深思熟虑，将会长职位转交给", "FFFFFF") + run("小明", "FFFF00")},
        {entry("tanheok", "老王", hostile), run("前会长", "FFFFFF") + run("老王", "14a101") +
                                                run("疏于管理，其职位由", "FFFFFF") + run(escaped, "14a101") +
                                                run("暂为代理", "FFFFFF")},
        {entry("praylog", "小明", "2", "30", "0"),
         run("成员", "FFFFFF") + run("小明", "14a101") + run("进行了", "FFFFFF") + run("传奇献祭", "FFFFFF") +
             run("仪式，为公会增加了", "FFFFFF") + run("30", "c54a00") + run("点经验", "FFFFFF")},
        {entry("praylog", "小明", "3", "60", "1"),
         run("成员", "FFFFFF") + run("小明", "14a101") + run("在", "FFFFFF") + run("史诗献祭", "14a101") +
             run("仪式中感动上天，触发暴击，为公会增加了", "FFFFFF") + run("60", "c54a00") +
             run("点经验", "FFFFFF")},
        {entry("changename", "小明", "旧&名", "新名"),
         run("会长", "FFFFFF") + run("小明", "14a101") + run("将公会名称从", "FFFFFF") +
             run("旧&amp;名", "c54a00") + run("修改为", "FFFFFF") + run("新名", "c54a00")},
        {entry("factionpvp", "2", "0", hostile, "3", "120"),
         run(GlobalFun::getConsStr(151063, "2"), "6c79b5") + run("[" + escaped + "]", "14a101") +
             run(GlobalFun::getConsStr(151032), "14a101") +
             run("," + GlobalFun::getConsStr(130220), "6c79b5") + run("120", "14a101") +
             run(GlobalFun::getConsStr(151048), "6c79b5")},
        {entry("nosuchkind", hostile), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LegionHall::frshStr(c.log), c.text) << c.log.p2;
    }
}

class EventLogTest : public legionhalltest::LegionHallTest {
  protected:
    // `count` log lines, the newest the last added.
    void addLog(devserver::LegionGuild& guild, int count, const std::string& kind = "memadd") {
        for (int k = 1; k <= count; ++k) {
            devserver::legion::addLog(guild, entry(kind, "成员" + std::to_string(k)));
        }
    }
    engine::ui::ListView* events() {
        // Searched anew on each call because a reopened hall has its own list. Callers dereference
        // the result unchecked, so a hall must be open.
        return dynamic_cast<engine::ui::ListView*>(client.find("//ListView_event"));
    }
};

TEST_F(EventLogTest, PagesOfFiveUntilTheServerSaysNoMoreAndClosingStartsAgain) {
    devserver::LegionGuild& guild = foundGuild();
    // With the log emptied, the added lines alone decide the paging: 7 lines make a page of 5 and
    // a page of 2.
    guild.log.clear();
    addLog(guild, 7);
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_TRUE(client.tap("//CheckBox_event"));
    ASSERT_TRUE(waitFor([&] { return events()->getItemCount() == 5; }));
    // Position 5 is where the next request will begin, and the lowered flag says that no page
    // request is still pending.
    EXPECT_EQ(g_getLegionActor().getDynamicBeginPos(), 5);
    EXPECT_FALSE(hall->eventPageAsked());

    hall->onEventListBottom();
    ASSERT_TRUE(waitFor([&] { return events()->getItemCount() == 7; }));
    EXPECT_EQ(g_getLegionActor().getDynamicBeginPos(), -1);
    // The second request began at 5 and brought the last two rows, after which the position became
    // -1.
    EXPECT_EQ(server.lastReceived<pkt::CS_FactionGetLog>(packetId(PktType::CS_FactionGetLog))->begin, 5);

    // Nothing more is asked for, by tab or by scrolling; the rows stay.
    const int asked = received(PktType::CS_FactionGetLog);
    hall->selectTab(LegionHall::Info);
    hall->selectTab(LegionHall::Events);
    hall->onEventListBottom();
    // Gives a wrongly sent request time to reach the server; comparing the counts at once could
    // miss it.
    client.runFor(0.2);
    EXPECT_EQ(received(PktType::CS_FactionGetLog), asked);
    EXPECT_EQ(events()->getItemCount(), 7u);

    // Closing drops the position; a new hall starts from the first page with an empty list.
    client.close(eUI::UI_LegionHallUI);
    client.step();
    EXPECT_EQ(g_getLegionActor().getDynamicBeginPos(), 0);
    // Opening the hall fetches the base record and the members, not the log, so the event list
    // stays empty until its tab is selected.
    hall = openHall();
    ASSERT_TRUE(hall);
    EXPECT_EQ(events()->getItemCount(), 0u);
    hall->selectTab(LegionHall::Events);
    ASSERT_TRUE(waitFor([&] { return events()->getItemCount() == 5; }));
    EXPECT_EQ(server.lastReceived<pkt::CS_FactionGetLog>(packetId(PktType::CS_FactionGetLog))->begin, 0);
}

TEST_F(EventLogTest, RowsShowTheTimeAndTheEscapedTextAndAnUnknownKindOnlyItsTime) {
    devserver::LegionGuild& guild = foundGuild();
    guild.log.clear();
    devserver::legion::addLog(guild, entry("mystery", "谁"));
    // Added last and therefore the newest, so this line is row 0 and the unknown kind is row 1.
    devserver::legion::addLog(guild, entry("memdel", "<img src=\"http://x/y.png\"/>"));
    auto hall = openHall();
    ASSERT_TRUE(hall);
    hall->selectTab(LegionHall::Events);
    ASSERT_TRUE(waitFor([&] { return events()->getItemCount() == 2; }));
    EXPECT_EQ(g_getLegionActor().getDynamicBeginPos(), -1) << "fewer than a page";
    const std::string time = LegionHall::logTime(static_cast<std::uint32_t>(legionhalltest::kNow));
    for (std::size_t k = 0; k < 2; ++k) {
        engine::Node* row = events()->getItem(k);
        auto* label = dynamic_cast<engine::ui::Text*>(under(*row, "Text_time"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), time);
    }
    auto* known = dynamic_cast<engine::ui::RichText*>(under(*events()->getItem(0), "RichText_content"));
    auto* unknown = dynamic_cast<engine::ui::RichText*>(under(*events()->getItem(1), "RichText_content"));
    ASSERT_NE(known, nullptr);
    ASSERT_NE(unknown, nullptr);
    // The two elements are the name and the fixed wording after it. A name taken as markup would
    // change what the row is made of.
    EXPECT_EQ(known->getElements().size(), 2u) << "the name stays one text run, no picture";
    EXPECT_EQ(unknown->getElements().size(), 0u);
    // Four two-character groups and three separators make 11 characters. The size is asserted
    // first so that the indexing below stays in range.
    ASSERT_EQ(time.size(), 11u) << time;
    EXPECT_EQ(time[2], '-');
    EXPECT_EQ(time[5], '-');
    EXPECT_EQ(time[8], ':');
}

}  // namespace
