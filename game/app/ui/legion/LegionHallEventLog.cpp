// The hall's event log tab: pages of log entries appended as rows, each a time and a line of rich text.
// Names and parameters come from other players and the server, so every one of them is escaped.

#include "app/global/helper/Checks.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/LegionPacket.h"
#include "app/ui/common/SafeMarkup.h"
#include "app/ui/common/shop/DialogParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionHall.h"
#include "app/ui/legion/LegionMsg.h"

#include "engine/base/Log.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <initializer_list>
#include <utility>

namespace {

// Font size shared by every run of a log line, then the width and the offsets of the text inside a
// row.
constexpr int kFontSize = 22;
constexpr float kTextWidth = 460;
constexpr float kTextLeft = 25;
constexpr float kTextTop = 8;
constexpr const char* kWhite = "FFFFFF";
constexpr const char* kGreen = "14a101";
constexpr const char* kYellow = "FFFF00";
constexpr const char* kOrange = "c54a00";
constexpr const char* kBlue = "6c79b5";
constexpr std::int64_t kWarRoundText = 151063;
constexpr std::int64_t kWarGainText = 130220;
constexpr std::int64_t kWarScoreText = 151048;
// First of four consecutive text ids, one per building type; `buildingName` adds the type to it.
constexpr std::int64_t kFirstTowerText = 151030;
// The guild dungeon's four groups, by index from 1.
constexpr std::array<const char*, 4> kGroupNames{"第一组", "第二组", "第三组", "第四组"};

// One stretch of text in a single colour. `text` is raw and gets escaped in `runs`; `colour` is
// not owned, so it has to point to a constant like those above.
struct Run {
    std::string text;
    const char* colour;
};

// Escapes each text before wrapping it in font markup. The order matters: escaping afterwards
// would break the tags made here, and callers must pass plain text, or it would be escaped twice.
std::string runs(std::initializer_list<Run> list) {
    std::string markup;
    for (const Run& run : list) {
        markup += GlobalFun::makeRichTextFontData(SafeMarkup::escape(run.text), kFontSize, run.colour);
    }
    return markup;
}

// A parameter as a number; 0 for anything else.
std::int64_t eventLogNumber(const std::string& text) {
    // The whole text has to be a number: "12" gives 12, while "", "12a", " 5" and a value too
    // large for 64 bits give 0. A minus sign is accepted, so callers test the lower bound as well.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Index "2" gives the second name. Text that is not a number becomes 0 and falls outside the range
// like "5", which gives an empty name instead of a read past the array.
std::string groupName(const std::string& index) {
    const std::int64_t group = eventLogNumber(index);
    return group >= 1 && group <= static_cast<std::int64_t>(kGroupNames.size())
               ? kGroupNames[static_cast<std::size_t>(group - 1)]
               : std::string();
}

// Types 1 to 4 map to consecutive ids: "3" looks up 151030 + 3 - 1 = 151032. Other values give an
// empty name.
std::string buildingName(const std::string& building) {
    const std::int64_t type = eventLogNumber(building);
    return type >= 1 && type <= 4 ? GlobalFun::getConsStr(kFirstTowerText + type - 1) : std::string();
}

}  // namespace

// Pads each part to two digits: 7 March, 9:05 becomes "03-07-09:05".
std::string LegionHall::logTime(std::uint32_t time) {
    const GlobalFun::TimeData date = GlobalFun::getTimeData(static_cast<std::int64_t>(time));
    return fmt::format("{:02d}-{:02d}-{:02d}:{:02d}", date.Month, date.Day, date.Hour, date.Minute);
}

// `p2` names the kind of event, and the meaning of `p3` to `p7` depends on it, so each branch
// reads the fields in its own way. An unknown kind gives an empty string, and its row then shows
// just the time.
std::string LegionHall::frshStr(const pkt::OneFactionLog& entry) {
    const std::string& kind = entry.p2;
    if (kind == "memadd") {
        return runs({{entry.p3, kGreen}, {"加入公会，成为公会一员", kWhite}});
    }
    if (kind == "memdel") {
        return runs({{entry.p3, kGreen}, {"退出公会", kWhite}});
    }
    if (kind == "viceadd") {
        return runs({{"会长下达命令，任命", kWhite}, {entry.p3, kGreen}, {"为副会长", kWhite}});
    }
    if (kind == "vicedel") {
        return runs({{"会长下达命令，撤销", kWhite}, {entry.p3, kGreen}, {"副会长职位", kWhite}});
    }
    if (kind == "maschange") {
        return runs({{"会长经过深思熟虑，将会长职位转交给", kWhite}, {entry.p3, kYellow}});
    }
    // `p3` is the former owner and `p4` the member who takes over for now.
    if (kind == "tanheok") {
        return runs({{"前会长", kWhite},
                     {entry.p3, kGreen},
                     {"疏于管理，其职位由", kWhite},
                     {entry.p4, kGreen},
                     {"暂为代理", kWhite}});
    }
    // `p4` is the number of the rite and `p5` the experience gained. A `p6` of exactly "0" is an
    // ordinary rite; any other value, even an empty one, gets the critical wording.
    if (kind == "praylog") {
        const std::string sacrifice = LegionActor::getSfcTypeName(static_cast<int>(eventLogNumber(entry.p4)));
        if (entry.p6 == "0") {
            return runs({{"成员", kWhite},
                         {entry.p3, kGreen},
                         {"进行了", kWhite},
                         {sacrifice, kWhite},
                         {"仪式，为公会增加了", kWhite},
                         {entry.p5, kOrange},
                         {"点经验", kWhite}});
        }
        return runs({{"成员", kWhite},
                     {entry.p3, kGreen},
                     {"在", kWhite},
                     {sacrifice, kGreen},
                     {"仪式中感动上天，触发暴击，为公会增加了", kWhite},
                     {entry.p5, kOrange},
                     {"点经验", kWhite}});
    }
    if (kind == "dupfinish") {
        // The dungeon's name comes from the number in `p3` and the group from `p4`. An invalid
        // group adds nothing after the closing bracket.
        const std::string target =
            "《" + g_getLegionActor().getDgnName(eventLogNumber(entry.p3)) + "》" + groupName(entry.p4);
        return runs({{"众成员齐心协力，击退", kWhite},
                     {target, kGreen},
                     {"，为公会增加", kWhite},
                     {entry.p5, kOrange},
                     {"点经验", kWhite}});
    }
    if (kind == "factionpvp") {
        // `p4` is looked up as a server and only its name is shown, followed by `p5` in brackets.
        // The round in `p3` is filled into the configured text.
        const std::string server = GlobalFun::getServer(entry.p4).name;
        return runs({{GlobalFun::getConsStr(kWarRoundText, entry.p3), kBlue},
                     {server + "[" + entry.p5 + "]", kGreen},
                     {buildingName(entry.p6), kGreen},
                     {"," + GlobalFun::getConsStr(kWarGainText), kBlue},
                     {entry.p7, kGreen},
                     {GlobalFun::getConsStr(kWarScoreText), kBlue}});
    }
    if (kind == "changename") {
        return runs({{"会长", kWhite},
                     {entry.p3, kGreen},
                     {"将公会名称从", kWhite},
                     {entry.p4, kOrange},
                     {"修改为", kWhite},
                     {entry.p5, kOrange}});
    }
    return {};
}

// Appends a page below the rows already there and never clears the list, so pages have to arrive
// in the order they are to be read.
void LegionHall::updateDynamicLayer(const std::vector<pkt::OneFactionLog>& entries) {
    for (const pkt::OneFactionLog& entry : entries) {
        if (!logRowModel_) {
            break;
        }
        // Each entry gets its own copy; the model itself is never put into the list.
        engine::Node::Ptr row = logRowModel_->clone();
        row->setVisible(true);
        widgets_->events->pushBackCustomItem(row);
        WidgetBinder binder = binderFor(*row, std::string(kLogRowLayout) + " row");
        DialogParts::setText(binder.need<engine::ui::Text>("//Text_time"), logTime(entry.p1));
        auto* panel = binder.need<engine::Node>("//Panel_content");
        auto text = engine::ui::RichText::create();
        text->setName("RichText_content");
        text->ignoreContentAdaptWithSize(false);
        // The width is fixed so that long lines wrap inside the row instead of stretching it.
        text->setContentSize({kTextWidth, 0});
        SafeMarkup::setString(*text, frshStr(entry));
        // Anchored at its top left corner, so the text grows downwards from 8 below the panel's
        // top: in a panel 60 high it starts at 52.
        text->setAnchorPoint({0, 1});
        text->setPosition({kTextLeft, panel->getContentSize().height - kTextTop});
        panel->addChild(text);
    }
    // Lowered even for an empty page or a missing row model; otherwise reaching the bottom could
    // not ask for a page again.
    eventAsked_ = false;
}

// One request at a time: the list can report its bottom repeatedly before the page arrives, and
// each extra request could append further rows.
void LegionHall::onEventListBottom() {
    if (eventAsked_) {
        return;
    }
    eventAsked_ = true;
    LegionMsg::getLegionEvent();
}
