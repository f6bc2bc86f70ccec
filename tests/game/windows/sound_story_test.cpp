/*
 * Checks the GlobalFun helpers for sounds, story talks and battle comics against a client at the
 * login stage. Sound numbers are turned into file paths and compared with what Audio recorded,
 * while the story helpers are judged by the packet they send, the event they raise or the callback
 * they run.
 */
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/CommonPacketActivity.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "engine/platform/Audio.h"
#include "game/windows/LoginStage.h"
#include "game/windows/ProbeWindow.h"
#include "support/TestClient.h"

namespace {

class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override { enterLoginStage(client_); }
    TestClient client_;
};

// Without a list entry a number maps straight to its file, so 303 gives sound/303.mp3. A pair in
// the list replaces the file name, after which 303 gives sound/305.mp3 while 101 is unchanged.
TEST_F(SoundTest, SoundsResolveThroughTheOptionalSoundList) {
    ASSERT_TRUE(GlobalFun::PlaySoundEffect(303).has_value());
    EXPECT_EQ(engine::Audio::get().calls().back().path, "sound/303.mp3");

    client_.writeResource("sound/sounds_filelist.json", R"([["303.mp3", "305.mp3"]])");
    // The new list takes effect after this reset, which makes the next lookup read it.
    GlobalFun::resetSoundList();
    EXPECT_EQ(GlobalFun::getSoundMP3(303), "sound/305.mp3") << "the list renames 303";
    EXPECT_EQ(GlobalFun::getSoundMP3(101), "sound/101.mp3") << "a number the list does not name";

    // A missing file is reported as an empty optional for effects and as false for music, each
    // with its own error line.
    EXPECT_EQ(GlobalFun::PlaySoundEffect(404), std::nullopt);
    EXPECT_TRUE(client_.log().containsError("sound effect file:sound/404.mp3 is not exist"));
    EXPECT_FALSE(GlobalFun::PlayMusic(404));
    EXPECT_TRUE(client_.log().containsError("music file:sound/404.mp3 is not exist"));
}

TEST_F(SoundTest, MusicReplacesTheMusicPlaying) {
    GlobalFun::PlayMusic(101, true);
    GlobalFun::PlayMusic(101, true);
    EXPECT_EQ(engine::Audio::get().currentMusic(), "sound/101.mp3");
    EXPECT_TRUE(engine::Audio::get().isMusicPlaying());
}

TEST_F(SoundTest, StoryFlagsAreSetAndReported) {
    client_.connectGameServer();
    EXPECT_FALSE(GlobalFun::isStoryTalked(2005));
    // Setting the flag also tells the server, with the story id as pos. The connection is opened
    // first so that there is a sent packet to read.
    GlobalFun::setStoryTalked(2005);
    EXPECT_TRUE(GlobalFun::isStoryTalked(2005));
    const auto sent = client_.lastSent<pkt::CS_ChangeGuideData>(PktType::CS_ChangeGuideData);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->pos, 2005u);
}

TEST_F(SoundTest, AnUnknownTalkStillCallsTheContinuation) {
    bool continued = false;
    // A caller waiting on the continuation would be stuck if bad data dropped it, so it must run
    // even though the error is logged.
    GlobalFun::openStoryTalk(987654, [&] { continued = true; });
    EXPECT_TRUE(continued);
    EXPECT_TRUE(client_.log().containsError("对话数据错误，对话组id：987654"));
}

TEST_F(SoundTest, TheBattleComicGetsItsIdAndEnd) {
    probeRow(eUI::UI_BATTLE_CARTOON);
    int comicId = 0;
    // Plays the comic's part: takes the id from argument 0 and calls the end callback from
    // argument 1 at once, which is why ended is already true when the helper returns.
    EventManager::registEvent(EVT::BATTLE_CARTOON, EventHandler([&](const EventArgs& args) {
                                  comicId = args.get<int>(0);
                                  args.get<std::function<void()>>(1)();
                              }));
    bool ended = false;
    GlobalFun::openBattleCartoon(3017, [&] { ended = true; });
    EXPECT_TRUE(client_.isShown(eUI::UI_BATTLE_CARTOON));
    EXPECT_EQ(comicId, 3017);
    EXPECT_TRUE(ended);
}

}  // namespace
