// The chat window over the devserver: sending on the tabs with the cooldown, the guild tab, private talk
// opened from another window, the cap of a tab's list, the refused gate, the sensitive-word check and the
// developer console.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerChat.h"
#include "devserver/DevServerLegion.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/helper/Openers.h"
#include "app/public/ChatPacket.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/PacketEnum.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/chat/ChatDataPool.h"
#include "app/ui/chat/ChatMsg.h"
#include "app/ui/chat/ChatUI.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"
#ifdef HG_DEV_TOOLS
#include "app/ui/Debug/DebugUI.h"
#endif

#include "engine/armature/Armature.h"
#include "engine/base/Clock.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

// The clock is pinned to this instant before the login, so whatever reads it does not depend on
// when the tests run.
constexpr std::int64_t kNow = 1798606800;
// This must be the id of a guild the devserver already holds: the guild test dereferences the
// lookup's result directly.
constexpr std::uint32_t kFixtureGuild = 11;

// Runs the real chat window against the devserver. A test acts through widgets, events or server
// pushes, waits for the packet count or the row count to move, and then reads the window. A sent
// line takes two steps, first the request reaching the server and then the echo coming back as a
// row, so say and rowsReach wait for them separately.
class ChatRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        role_ = logInToMainCity();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests use
        // role_ without checking it again.
        ASSERT_NE(role_, nullptr);
        recordTextTips();
        session_ = server.latestSession(devserver::Side::Game);
        // Open and shown are two states: after the login the window exists but is hidden. Later
        // tests rely on this when they ask for the window to be shown.
        ASSERT_TRUE(client.isOpen(eUI::UI_CHAT)) << "the main city makes the chat window hidden";
        EXPECT_FALSE(client.isShown(eUI::UI_CHAT));
    }
    // The count runs on through the whole test, so a caller compares it with an earlier value or
    // with the known total.
    int received(PacketId type) const { return server.countReceived(packetId(type)); }

    std::shared_ptr<ChatUI> openChat() {
        // This only asks for the window. It appears once the server has let the request through,
        // hence the wait. The checks in this helper are not fatal, so callers must assert the
        // returned pointer before using it.
        sendChatIsOpen();
        EXPECT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHAT); }));
        EXPECT_TRUE(idle());
        // The pop-in settles.
        client.step(0.3);
        return client.window<ChatUI>(eUI::UI_CHAT);
    }
    // Types and sends on the current tab; true once the server heard it.
    bool say(const std::string& text) {
        // Taken before the tap, so that the wait is about this line alone: with 1 request counted
        // before, it returns true at 2. During the cooldown nothing goes out and the result is
        // false once the wait gives up.
        const int before = received(PktType::C2S_ChatRequest);
        if (!client.type("//TextField_input_content", text) || !client.tap("//Button_chatsend")) {
            return false;
        }
        return waitFor([&] { return received(PktType::C2S_ChatRequest) == before + 1; });
    }
    bool rowsReach(ChatUI& chat, int tab, std::size_t rows) {
        // Waits for the exact number of rows, not for at least that many.
        return waitFor([&] { return chat.list(tab)->getItemCount() == rows; });
    }
    // Whole seconds of the cooldown passing, a little over each as the heartbeat gathers them.
    static void passSeconds(ChatUI& chat, int seconds) {
        // The time passes in separate beats, not as one large step, because the window is expected
        // to take one second off per beat.
        for (int k = 0; k < seconds; ++k) {
            chat.heartbeat(1.01);
        }
    }

    devserver::Session* session_ = nullptr;
    // Points to the server's own character and is only read here; the fixture does not free it.
    const devserver::Character* role_ = nullptr;
};

TEST_F(ChatRoadTest, EachTabSendsOnItsChannelAfterTheCooldown) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->currentChannel(), CT_World);
    ASSERT_TRUE(client.tap("//Button_chatsend"));
    EXPECT_TRUE(tipShown(ChatUI::kEmptyTip)) << "an empty text is refused";
    EXPECT_EQ(received(PktType::C2S_ChatRequest), 0);

    ASSERT_TRUE(say("大家好[1]"));
    const auto world = server.lastReceived<pkt::C2S_ChatRequest>(packetId(PktType::C2S_ChatRequest));
    // lastReceived gives an optional, empty when no such packet came, so it is asserted before its
    // fields are read.
    ASSERT_TRUE(world.has_value());
    EXPECT_EQ(world->channeltype, static_cast<std::uint32_t>(CT_World));
    EXPECT_EQ(world->chatstring, "大家好[1]");
    EXPECT_EQ(world->desplayer, "");
    ASSERT_TRUE(rowsReach(*chat, CT_World, 1)) << "the server's echo is the sender's line";
    EXPECT_EQ(chat->nameLine(CT_World, 0), role_->name);
    EXPECT_EQ(chat->typedText(), "") << "sending clears the input";

    // During the cooldown no second line goes out, and the seconds count down on the button.
    EXPECT_EQ(chat->cooldownLeft(), ChatUI::kCooldownSeconds);
    EXPECT_EQ(client.text("//Button_chatsend/Text_chattime"), "5秒");
    client.type("//TextField_input_content", "再说一句");
    // Calling send directly skips the button, so the refusal has to come from the sending itself
    // and not from a button that takes no tap.
    chat->send();
    chat->heartbeat(1.0);
    EXPECT_EQ(chat->cooldownLeft(), 5) << "a second counts once more than one has gathered";
    // The beat of exactly 1.0 took nothing off, so four more leave one second of the five and the
    // next send is still refused. The fifth brings the count to 0.
    passSeconds(*chat, 4);
    chat->send();
    EXPECT_EQ(received(PktType::C2S_ChatRequest), 1);
    passSeconds(*chat, 1);
    EXPECT_EQ(chat->cooldownLeft(), 0);

    // Private comes first on purpose: its recipient box is filled by then, and the world line sent
    // afterwards must still go out with an empty recipient.
    for (int tab : {CT_Private, CT_World}) {
        ASSERT_TRUE(client.tap("//CheckBox_" + std::to_string(tab)));
        EXPECT_EQ(chat->currentChannel(), tab);
        if (tab == CT_Private) {
            ASSERT_TRUE(client.type("//TextField_input_name", role_->name));
        }
        ASSERT_TRUE(say("第" + std::to_string(tab) + "频道"));
        const auto sent = server.lastReceived<pkt::C2S_ChatRequest>(packetId(PktType::C2S_ChatRequest));
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->channeltype, static_cast<std::uint32_t>(tab));
        EXPECT_EQ(sent->desplayer, tab == CT_Private ? role_->name : "") << "a recipient only in private";
        // The window has one cooldown for all tabs, so without this pause the line on the next tab
        // would not go out.
        passSeconds(*chat, ChatUI::kCooldownSeconds);
    }
    EXPECT_TRUE(rowsReach(*chat, CT_Private, 1));
    // Two rows: the greeting from the start of the test and the line from the loop. The text
    // refused during the cooldown left none.
    EXPECT_TRUE(rowsReach(*chat, CT_World, 2));
}

TEST_F(ChatRoadTest, FacesInARowAndInThePreviewAreFiguresOnTheirPlaces) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    // Gives null for an index past the end as well as for an element that holds no figure, so
    // callers need only one check.
    const auto faceIn = [](const engine::ui::RichText& rich, std::size_t element) {
        const auto& elements = rich.getElements();
        return element < elements.size()
                   ? dynamic_cast<const engine::Armature*>(elements[element].customNode.get())
                   : nullptr;
    };
    ASSERT_TRUE(say("你好[3][99]"));
    ASSERT_TRUE(rowsReach(*chat, CT_World, 1));
    // Either a missing descendant or one of another type ends as null here, and the assertion
    // below catches both.
    auto* rich = dynamic_cast<engine::ui::RichText*>(
        chat->list(CT_World)->getItems()[0]->findDescendant("RichText_chat"));
    ASSERT_NE(rich, nullptr);
    const auto& elements = rich->getElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].text, "你好");
    const engine::Armature* face = faceIn(*rich, 1);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getArmatureName(), "effect_ui_biaoqing");
    EXPECT_EQ(face->getAnimation().getCurrentMovementIndex(), 2) << "face 3 plays movement 2";
    EXPECT_EQ(face->getParent(), rich);
    EXPECT_TRUE(face->isRunning()) << "it animates with the shown row";
    // The x of 44 is 2 characters times 22; the figure itself takes 40 by 40.
    EXPECT_EQ(face->getBoundingBox(), engine::Rect(44, 0, 40, 40)) << "after two characters of size 22";
    EXPECT_EQ(elements[2].kind, engine::ui::RichElement::Kind::Text);
    EXPECT_EQ(elements[2].text, "[99]") << "no face 99: the token stays text";
    // The width is 44 for the two characters, 40 for the face and 4 times 11 for "[99]", whose
    // characters are half as wide: 128 in all. The height is that of the face, the tallest
    // element.
    EXPECT_EQ(rich->getLaidOutSize(), engine::Size(44 + 40 + 4 * 11, 40));

    // Nothing is sent here: typing alone fills the preview. The token is the whole input, so the
    // face is element 0, and face 5 plays movement 4.
    ASSERT_TRUE(client.type("//TextField_input_content", "[5]"));
    auto* preview = dynamic_cast<engine::ui::RichText*>(client.find("//RichText_preview"));
    ASSERT_NE(preview, nullptr);
    const engine::Armature* typed = faceIn(*preview, 0);
    ASSERT_NE(typed, nullptr) << "the preview shows the typed face";
    EXPECT_EQ(typed->getAnimation().getCurrentMovementIndex(), 4);
}

TEST_F(ChatRoadTest, TheGuildTabOpensOnlyWithAGuild) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    EXPECT_FALSE(client.tap("//CheckBox_2")) << "no guild: the tab takes no touch";
    EXPECT_EQ(chat->currentChannel(), CT_World);
    EXPECT_TRUE(client.find("//CheckBox_2/Label_disable")->isVisible());

    devserver::LegionGuild& guild = *devserver::legion::guildById(server, kFixtureGuild);
    // The guild is joined on the server only; the client learns of it through the request on the
    // next line. Even then the tab stays locked, because its state is set when the window is
    // shown, not when the guild data arrives.
    devserver::legion::join(server, guild, devserver::legion::memberFor(*role_, 3));
    LegionMsg::getLegionBaseInfo();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(client.tap("//CheckBox_2")) << "tested when the window is shown";
    EXPECT_EQ(chat->currentChannel(), CT_World);

    // Hiding and showing the window again is what unlocks the tab, since showing it repeats the
    // guild test.
    chat->pressClose();
    EXPECT_FALSE(client.isShown(eUI::UI_CHAT));
    EXPECT_TRUE(client.isOpen(eUI::UI_CHAT)) << "hidden, never closed";
    chat = openChat();
    EXPECT_FALSE(client.find("//CheckBox_2/Label_disable")->isVisible());
    ASSERT_TRUE(client.tap("//CheckBox_2"));
    EXPECT_EQ(chat->currentChannel(), CT_Faction);
    ASSERT_TRUE(say("公会的兄弟们"));
    EXPECT_TRUE(rowsReach(*chat, CT_Faction, 1)) << "the guild's members hear it, the speaker among them";
}

TEST_F(ChatRoadTest, PrivateTalkFromAnotherWindowOpensTheChatOnThePartner) {
    // The window is opened from outside, so openChat is not used; the waits after this line do the
    // same settling.
    GlobalFun::openChatPrivateUI("路人甲");
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CHAT); }));
    ASSERT_TRUE(idle());
    client.step(0.3);
    auto chat = client.window<ChatUI>(eUI::UI_CHAT);
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->currentChannel(), CT_Private);
    EXPECT_EQ(client.text("//TextField_input_name"), "路人甲");
    // The stored partner is used up by the opening. If it stayed, the next plain opening would
    // land on the private tab again.
    EXPECT_EQ(ChatDataPool::get().getChatPrivateName(), "");

    ASSERT_TRUE(devserver::chat::pushChat(server, CT_Private, "路人甲", "在吗"));
    ASSERT_TRUE(rowsReach(*chat, CT_Private, 1));
    // An incoming line is headed by string 110260 and the player's own by 110259, each with the
    // partner's name filled in.
    EXPECT_EQ(chat->nameLine(CT_Private, 0), GlobalFun::getConsStr(110260, "路人甲"));

    // The line goes to 路人甲; the box names someone else before the echo comes back.
    const int before = received(PktType::C2S_ChatRequest);
    ASSERT_TRUE(client.type("//TextField_input_content", "我在"));
    ASSERT_TRUE(client.tap("//Button_chatsend"));
    auto* box = dynamic_cast<engine::ui::EditBox*>(client.find("//TextField_input_name"));
    ASSERT_NE(box, nullptr);
    box->setText("");
    ASSERT_TRUE(waitFor([&] { return received(PktType::C2S_ChatRequest) == before + 1; }));
    // 路人甲 is not online: the echo comes to the sender alone.
    ASSERT_TRUE(rowsReach(*chat, CT_Private, 2));
    // The box is empty by now, so the name in this row cannot have been read from it when the echo
    // arrived.
    EXPECT_EQ(chat->nameLine(CT_Private, 1), GlobalFun::getConsStr(110259, "路人甲"));
}

TEST_F(ChatRoadTest, AnotherWindowTurnsTheChatToItsChannelAndBack) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    ASSERT_TRUE(client.tap("//CheckBox_3"));
    EXPECT_FALSE(client.find("//Button_chatbarrage")->isVisible()) << "no barrage from the private tab";
    // The event turns to the guild channel although this role has no guild; only the touch on the
    // tab is barred. The private tab is remembered, and the event with false returns to it.
    EventManager::sendEvent(evt::CHAT_SET_CHANNEL{true, CT_Faction});
    EXPECT_EQ(chat->currentChannel(), CT_Faction);
    EventManager::sendEvent(evt::CHAT_SET_CHANNEL{false, CT_Faction});
    EXPECT_EQ(chat->currentChannel(), CT_Private) << "back to the remembered tab";

    // Shown again on the private tab, the buttons stand as for the world tab until the tab is chosen again.
    chat->pressClose();
    chat = openChat();
    EXPECT_EQ(chat->currentChannel(), CT_Private);
    EXPECT_TRUE(client.find("//Button_chatbarrage")->isVisible());
    EXPECT_FALSE(client.find("//CheckBox_4")->isVisible()) << "the team tab only beside the team room";
}

TEST_F(ChatRoadTest, ATabListKeepsElevenRowsAndOtherTabsLightTheirDot) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    // Twelve lines for a list that keeps eleven, so the last one has to push a row out.
    for (int n = 1; n <= 12; ++n) {
        ASSERT_TRUE(devserver::chat::pushChat(server, CT_World, "路人", "第" + std::to_string(n) + "句"));
    }
    // The wait looks for the text of the newest record, because the row count reaches eleven one
    // line too early to tell. The record is null until a first line has come in.
    ASSERT_TRUE(waitFor([] {
        const ChatRecord* newest = ChatDataPool::get().getChatInfo(CT_World);
        return newest != nullptr && newest->msg.chatstring == "第12句";
    }));
    EXPECT_EQ(chat->list(CT_World)->getItemCount(), ChatUI::kMostRows);
    EXPECT_FALSE(client.find("//CheckBox_1/Image_chatred")->isVisible()) << "the current tab lights nothing";

    ASSERT_TRUE(devserver::chat::pushChat(server, CT_Private, role_->name, "自言自语"));
    // The row must be there before the dot is checked; otherwise an unlit dot might only mean that
    // the line had not arrived yet.
    ASSERT_TRUE(rowsReach(*chat, CT_Private, 1));
    EXPECT_FALSE(client.find("//CheckBox_3/Image_chatred")->isVisible())
        << "the player's own name lights nothing";
    ASSERT_TRUE(devserver::chat::pushChat(server, CT_Private, "路人", "悄悄话"));
    ASSERT_TRUE(rowsReach(*chat, CT_Private, 2));
    EXPECT_TRUE(client.find("//CheckBox_3/Image_chatred")->isVisible());
    // Choosing the tab puts its dot out; the rows stay.
    ASSERT_TRUE(client.tap("//CheckBox_3"));
    EXPECT_FALSE(client.find("//CheckBox_3/Image_chatred")->isVisible());
}

TEST_F(ChatRoadTest, ARefusedGateShowsItsTipAndForgetsThePartner) {
    // The refusal is set on the server for this one character, so the request to open goes out as
    // usual and the tip comes with the answer.
    devserver::chat::setChatRefused(server, role_->guid, true);
    GlobalFun::openChatPrivateUI("路人甲");
    ASSERT_TRUE(waitFor([this] { return tipShown(ChatMsg::kRefusedTip); }));
    EXPECT_FALSE(client.isShown(eUI::UI_CHAT));
    EXPECT_EQ(ChatDataPool::get().getChatPrivateName(), "");

    // With the refusal lifted, the same client opens the chat once more. A partner kept from the
    // refused attempt would turn this opening to the private tab.
    devserver::chat::setChatRefused(server, role_->guid, false);
    auto chat = openChat();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->currentChannel(), CT_World) << "plain chat, not the forgotten partner";
}

TEST_F(ChatRoadTest, TheSensitiveWordAnswerReachesOnlyTheWindowThatAsked) {
    auto chat = openChat();
    ASSERT_TRUE(chat);
    // Another window asks first; the server answers in order.
    SceneServices::get().SensittiveWord("别人的坏蛋", eUI::UI_RoleChangeNameUI);
    ASSERT_TRUE(client.type("//TextField_input_content", "你是坏蛋"));
    // Typing is enough to ask for the check, no send is needed. The count of 2 is the other
    // window's request plus this one.
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_SensittiveWord) == 2; }));
    // Each character of the found word becomes one star. The answer to the other window came first
    // and its text must not end up in this input.
    ASSERT_TRUE(waitFor([&] { return chat->typedText() == "你是**"; }));

    // An answer for another window alone leaves the chat input as it is.
    SceneServices::get().SensittiveWord("坏蛋改名", eUI::UI_Legion_ChangeName);
    ASSERT_TRUE(waitFor([this] { return received(PktType::CS_SensittiveWord) == 3; }));
    // An answer that is rightly ignored leaves nothing to wait for, so the client is given time to
    // receive it. Checking at once could pass merely because it was still on its way.
    client.step(0.2);
    ASSERT_TRUE(idle());
    EXPECT_EQ(chat->typedText(), "你是**");
    EXPECT_EQ(client.text("//TextField_input_content"), "你是**");
}

#ifdef HG_DEV_TOOLS
// The console addresses its commands by row, so tests look the row up by the exact template and do
// not depend on the table's order. An unknown template records a failure but does not stop the
// test, which goes on with row 0.
std::size_t commandRow(std::string_view templ) {
    const auto& table = DebugUI::commands();
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k].templ == templ) {
            return k;
        }
    }
    ADD_FAILURE() << "no command " << templ;
    return 0;
}

TEST_F(ChatRoadTest, TheConsoleSendsItsCommandsBehindThePrefixAsWorldChat) {
    // Pins the size of the table: whoever adds or removes a command has to change this number too.
    ASSERT_EQ(DebugUI::commands().size(), 59u);
    // Only numbered brackets count as fields. The 100 in "setlwry(100)" is a fixed argument, so
    // that command has none.
    const struct {
        std::string_view templ;
        int fields;
    } counts[] = {{"t_gettime()", 0},
                  {"startavt([1])", 1},
                  {"tAddTotalGroupBuyCount([1],[2])", 2},
                  {"tGetWeekBenefitsReward([1],[2],[3])", 3},
                  {"setlwry(100)", 0}};
    for (const auto& c : counts) {
        EXPECT_EQ(DebugUI::placeholders(c.templ), c.fields) << c.templ;
    }
    TestHelp();
    ASSERT_TRUE(client.isShown(eUI::UI_DEBUG));
    auto console = client.window<DebugUI>(eUI::UI_DEBUG);
    ASSERT_TRUE(console);

    const std::size_t bind = commandRow("t_bind([1])");
    // No value was confirmed for this row, so the command's default, 1000, takes the place of
    // "[1]".
    console->sendRow(bind);
    ASSERT_TRUE(waitFor([this] { return received(PktType::C2S_ChatRequest) == 1; }));
    auto sent = server.lastReceived<pkt::C2S_ChatRequest>(packetId(PktType::C2S_ChatRequest));
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->channeltype, static_cast<std::uint32_t>(CT_World));
    EXPECT_EQ(sent->desplayer, "");
    EXPECT_EQ(sent->chatstring, DebugUI::commandPrefix() + "t_bind(1000)") << "the default fills the field";
    ASSERT_TRUE(waitFor([&] { return console->output() == "执行: t_bind(1000)"; })) << "the server's answer";

    const std::size_t add = commandRow("item_add([1],[2])");
    // Fields count from 1, like the numbers in the template. A confirmed value shows in the row's
    // description before anything is sent.
    console->confirm(add, 1, "40003");
    EXPECT_NE(console->description(add).find("40003"), std::string::npos) << console->description(add);
    console->sendRow(add);
    EXPECT_EQ(console->output(), DebugUI::kFailed) << "one of two values and no defaults";
    console->confirm(add, 2, "5");
    console->sendRow(add);
    // A total of 2 is the bind command plus this one, so the attempt with a missing value sent
    // nothing.
    ASSERT_TRUE(waitFor([this] { return received(PktType::C2S_ChatRequest) == 2; }));
    sent = server.lastReceived<pkt::C2S_ChatRequest>(packetId(PktType::C2S_ChatRequest));
    EXPECT_EQ(sent->chatstring, DebugUI::commandPrefix() + "item_add(40003,5)");
}
#else
TEST_F(ChatRoadTest, AReleaseBuildHasNoConsole) {
    EXPECT_FALSE(UIFactory::has("DebugUI"));
    // Without the developer tools the opener may still be called, and it must leave no console
    // behind, not even a hidden one.
    CoreHooks::get().openDeveloperConsole();
    EXPECT_FALSE(client.isOpen(eUI::UI_DEBUG));
}
#endif

}  // namespace
