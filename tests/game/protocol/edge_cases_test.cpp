/*
 * Pins down the exact bytes and the limits of chosen messages, with values set by hand. Some tests
 * compare an encoded message with bytes written out in full; others send it through encodeOrFail
 * and decodeExact and look at single fields afterwards. In those bytes numbers stand low byte
 * first and a list begins with a two-byte count. The DecimalText tests cover numbers that travel
 * as text: the two parse functions return no value for text they refuse, while decimalTextValue
 * logs an error and returns zero.
 */
#include "app/public/ActivityPagePacket.h"
#include "app/public/CommonPacket.h"
#include "app/public/CrossServerPacket.h"
#include "app/public/DecimalText.h"
#include "app/public/FactionPacket.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/KFPacket.h"
#include "app/public/LayerTowerPacket.h"
#include "app/public/LegionPacket.h"
#include "app/public/LuckyDrawPacket.h"
#include "app/public/MysteryPacket.h"
#include "app/public/OldTowerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/WanFaPackets.h"
#include "app/public/WorldBossPacket.h"
#include "engine/base/Log.h"

#include "RoundTrip.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using protocoltest::Bytes;
using protocoltest::decodeExact;
using protocoltest::encodeOrFail;

TEST(SchemaEdgeCases, AFieldlessRequestSendsTheIdAlone) {
    const auto frame = engine::net::encodeFrame(packetId(PktType::CS_FundBuy), pkt::CS_FundBuy{});
    const std::uint16_t id = packetId(PktType::CS_FundBuy);
    // The frame opens with a four-byte length that counts the id and the payload but not itself.
    // With no fields only the two id bytes remain, hence 2.
    const Bytes expected = {
        2, 0, 0, 0, static_cast<std::uint8_t>(id & 0xFF), static_cast<std::uint8_t>(id >> 8)};
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), expected);
}

TEST(SchemaEdgeCases, TheHeartbeatCarriesItsTimeUnderEitherId) {
    pkt::C2S_Ping ping;
    ping.Ping = 1700000000;
    const auto frame = engine::net::encodeFrame(packetId(PktType::S2C_Ping), ping);
    // The length 6 is two bytes of id and four of time. The id is 1, and 1700000000 is 0x6553F100,
    // which goes out as 00 F1 53 65. encodeFrame takes the id apart from the message, so the ping
    // type can travel under the other direction's id.
    const Bytes expected = {6, 0, 0, 0, 1, 0, 0x00, 0xF1, 0x53, 0x65};
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), expected);
}

TEST(SchemaEdgeCases, FieldsASenderLeavesUnsetGoOutAsZero) {
    // The chest claim sets no land, the milestone claim no one-key flag, the team leave no system flag.
    EXPECT_EQ(encodeOrFail(pkt::CS_SjzdGetEnc{}), (Bytes{0, 0, 0, 0}));
    pkt::CS_MBossGetRewards rewards;
    rewards.type = 1;
    rewards.defineid = {7};
    // In order: the type 1, the list's count 1 as 1, 0, then the element 7 low byte first, with
    // zeros up to the end where the unset flag stands.
    EXPECT_EQ(encodeOrFail(rewards), (Bytes{1, 1, 0, 7, 0, 0, 0, 0}));
    pkt::CS_LeaveTeam leave;
    leave.teamtype = 1;
    EXPECT_EQ(encodeOrFail(leave), (Bytes{1, 0}));
    pkt::CS_VTMZ_GetEnc enc;
    enc.wftype = 3;
    EXPECT_EQ(encodeOrFail(enc), (Bytes{3, 0}));
}

TEST(SchemaEdgeCases, TheSevenDayConfigDecodesFiveLevelsDeep) {
    pkt::SC_Day7Cfg cfg;
    pkt::Day7_OneItem item;
    item.defineid = 9;
    item.seaoect = 2;
    item.enclist = {{1, 2, 3}, {4, 5, 6}};
    pkt::Day7_OneAct act;
    act.tabstrid = 77;
    act.listitemtb = {{9, item}};
    // The first day holds a filled act and an empty one, and the second day holds nothing, so the
    // decoder must also find its place again after empty lists. The five levels are day, act,
    // table entry, item and reward.
    cfg.day7list = {pkt::Day7_OneDay{{act, pkt::Day7_OneAct{}}}, pkt::Day7_OneDay{}};
    pkt::SC_Day7Cfg back;
    std::string error;
    ASSERT_TRUE(decodeExact(encodeOrFail(cfg), back, error)) << error;
    ASSERT_EQ(back.day7list.size(), 2u);
    EXPECT_EQ(back.day7list[0].actlist[0].listitemtb[0].listitem.enclist[1].num, 6u);
    EXPECT_EQ(back.day7list[0].actlist[0].listitemtb[0].listitem.seaoect, 2u);
    EXPECT_TRUE(back.day7list[1].actlist.empty());
}

TEST(SchemaEdgeCases, SignedNarrowFieldsKeepTheirSign) {
    pkt::SC_KFArenaUpdateRank rank;
    rank.ret = -1;
    pkt::CS_HeartSystemClear clear;
    // These are both ends of the signed 16-bit range and -1, which would come back as 65535 if it
    // were read as unsigned.
    clear.typeid_ = {-32768, 32767, -1};
    pkt::SC_KFArenaUpdateRank rankBack;
    pkt::CS_HeartSystemClear clearBack;
    std::string error;
    ASSERT_TRUE(decodeExact(encodeOrFail(rank), rankBack, error)) << error;
    ASSERT_TRUE(decodeExact(encodeOrFail(clear), clearBack, error)) << error;
    EXPECT_EQ(rankBack.ret, -1);
    EXPECT_EQ(clearBack.typeid_, clear.typeid_);
    // In two's complement -1 has all bits set, so its first byte is 0xFF.
    EXPECT_EQ(encodeOrFail(rank)[0], 0xFF);
}

TEST(SchemaEdgeCases, AShortOrLongPayloadIsRefused) {
    pkt::SC_LuckyDrawRet ret;
    ret.enclist = {1, 2, 3};
    Bytes bytes = encodeOrFail(ret);
    pkt::SC_LuckyDrawRet back;
    std::string error;
    // Without its last byte the payload still announces three elements but ends inside the third.
    // The error has to name the schema.
    Bytes shortBytes(bytes.begin(), bytes.end() - 1);
    EXPECT_FALSE(decodeExact(shortBytes, back, error));
    EXPECT_NE(error.find("SC_LuckyDrawRet"), std::string::npos) << error;
    // One byte too many is refused as well: a payload must be used up exactly, not merely be long
    // enough.
    bytes.push_back(0);
    EXPECT_FALSE(decodeExact(bytes, back, error));
}

TEST(DecimalText, HitPointsBeyondThirtyTwoBitsKeepTheirValue) {
    pkt::SC_FactionDupSync sync;
    // Both values lie above 4294967295, the largest unsigned 32-bit number. They are also far
    // below 2^53, so a double holds them exactly and can be compared for equality.
    sync.curhp = "12345678901";
    sync.maxhp = "99999999999";
    pkt::SC_FactionDupSync back;
    std::string error;
    ASSERT_TRUE(decodeExact(encodeOrFail(sync), back, error)) << error;
    EXPECT_EQ(parseDecimalInteger(back.curhp), 12345678901);
    EXPECT_EQ(decimalTextValue(back.maxhp, "maxhp"), 99999999999.0);
    pkt::SC_MonsterUpCome demon;
    demon.maxhp = "5000000000";
    EXPECT_EQ(decimalTextValue(demon.maxhp, "maxhp"), 5000000000.0);
}

TEST(DecimalText, ReadsTheFormsThatTravel) {
    struct Case {
        std::string_view text;
        std::optional<std::int64_t> integer;
        std::optional<double> number;
    };
    // An empty optional means the text is refused. 9223372036854775808 is one more than a signed
    // 64-bit integer can hold, so only the number form accepts it, and 1e400 is beyond the range
    // of a double. Spaces, a leading plus, trailing letters and nan are refused by both.
    const Case cases[] = {
        {"0", 0, 0.0},
        {"-42", -42, -42.0},
        {"0.8", std::nullopt, 0.8},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), 9223372036854775807.0},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {"", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"+1", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // An empty optional does not equal one that holds 0, so a refused text cannot pass for a
        // zero.
        EXPECT_EQ(parseDecimalInteger(c.text), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(parseDecimalNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(DecimalText, AnUnreadableTextIsLoggedAndReadsAsZero) {
    // The capture has to exist before the bad text is read, or the error would be logged before
    // anything collects it.
    engine::LogCapture capture;
    pkt::SC_Sjzd_ZheKou discount;
    discount.rate = "八折";
    EXPECT_EQ(decimalTextValue(discount.rate, "SC_Sjzd_ZheKou.rate"), 0.0);
    EXPECT_TRUE(capture.containsError("SC_Sjzd_ZheKou.rate")) << "the bad text names its field";
    // The same field with readable text gives its value again, so the zero above came from the
    // text alone.
    discount.rate = "0.8";
    EXPECT_DOUBLE_EQ(decimalTextValue(discount.rate, "SC_Sjzd_ZheKou.rate"), 0.8);
}

}  // namespace
