/*
 * Checks the audio object's bookkeeping: which effects and music count as playing, the volumes it
 * keeps, and the record of calls made to it. The object is shared by the whole process, so the
 * fixture resets it after each test, and handles and recorded calls start afresh.
 */
#include "engine/platform/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/BoundedRecord.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Audio;

class AudioTest : public ::testing::Test {
  protected:
    void TearDown() override { audio.reset(); }
    Audio& audio = Audio::get();
};

TEST_F(AudioTest, EffectsGetDistinctHandlesAndStopByHandle) {
    const int voice = audio.playEffect("sound/1001.mp3");
    const int loop = audio.playEffect("sound/296.mp3", true);
    const int click = audio.playEffect("sound/303.mp3");
    EXPECT_GT(voice, 0);
    EXPECT_NE(voice, loop);
    EXPECT_NE(loop, click);

    audio.stopEffect(voice);
    EXPECT_FALSE(audio.isEffectPlaying(voice));
    EXPECT_EQ(audio.playingEffects(), (std::vector<int>{loop, click}));
    // Paused effects do not count as playing, so the list is empty although loop and click have
    // not been stopped.
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.playingEffects().empty());
    audio.resumeAllEffects();
    audio.stopAllEffects();
    EXPECT_TRUE(audio.playingEffects().empty());
    // Handles keep rising even after all effects have stopped, so an old handle cannot come to
    // mean a newer effect.
    EXPECT_GT(audio.playEffect("sound/303.mp3"), click) << "handles are not reused";
}

TEST_F(AudioTest, MusicIsReplacedAndEveryCallIsRecorded) {
    audio.playMusic("sound/101.mp3", true);
    audio.playMusic("sound/101.mp3", true);
    audio.playMusic("sound/102.mp3", false);
    EXPECT_EQ(audio.currentMusic(), "sound/102.mp3");
    EXPECT_FALSE(audio.isMusicLooping());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic(), "");
    // Starting the same track twice still leaves two entries, which with the third call makes
    // three.
    EXPECT_EQ(audio.callsNamed("playMusic").size(), 3u);

    audio.reset();
    audio.playEffect("sound/303.mp3");
    audio.setMusicVolume(0);
    // Handle 1 is right because reset() starts the numbering again.
    audio.stopEffect(1);
    EXPECT_EQ(audio.describeCalls(),
              "playEffect sound/303.mp3 loop=false -> 1\nsetMusicVolume 0\nstopEffect 1\n");
}

// Long play: the record keeps the recent calls and stays bounded, and one-shot effects that nothing ends
// do not pile up either.
TEST_F(AudioTest, ALongRunKeepsTheRecordAndThePlayingEffectsBounded) {
    // Started first, so it is the oldest effect when room has to be made; dropping purely by age
    // would lose it.
    const int loop = audio.playEffect("sound/296.mp3", true);
    constexpr int kCalls = 200'000;
    int last = 0;
    for (int i = 0; i < kCalls; ++i) {
        last = audio.playEffect("sound/" + std::to_string(i) + ".mp3");
        // Checked after each call, since the record may grow past kRecordedCalls for a while but
        // must stay below twice that number.
        ASSERT_LT(audio.calls().size(), 2 * engine::kRecordedCalls) << "after call " << i;
    }
    audio.setEffectsVolume(0.5);
    EXPECT_GE(audio.calls().size(), engine::kRecordedCalls);
    EXPECT_EQ(audio.calls().back().name, "setEffectsVolume");
    // The volume change is the last entry, so the last effect is the one before it.
    const Audio::Call& lastEffect = audio.calls()[audio.calls().size() - 2];
    EXPECT_EQ(lastEffect.path, "sound/" + std::to_string(kCalls - 1) + ".mp3");
    EXPECT_EQ(lastEffect.handle, last);
    EXPECT_EQ(audio.playingEffects().size(), Audio::kPlayingEffects);
    EXPECT_TRUE(audio.isEffectPlaying(loop)) << "a looping effect outlives the one-shot ones";
    EXPECT_TRUE(audio.isEffectPlaying(last));
}

TEST_F(AudioTest, VolumesStayWithinZeroAndOne) {
    // Each pair is the value given and the value kept: 1.5 comes back as 1.0 and -0.2 as 0.0,
    // while both bounds pass unchanged.
    const std::pair<double, double> cases[] = {{0.5, 0.5}, {1.5, 1.0}, {-0.2, 0.0}, {0.0, 0.0}, {1.0, 1.0}};
    for (const auto& [given, kept] : cases) {
        audio.setMusicVolume(given);
        audio.setEffectsVolume(given);
        EXPECT_EQ(audio.musicVolume(), kept) << given;
        EXPECT_EQ(audio.effectsVolume(), kept) << given;
    }
    engine::LogCapture capture;
    // NaN compares false with any bound, so it needs handling of its own. The loop left the volume
    // at 1.0, so reading 0.0 shows that it was replaced and not ignored.
    audio.setEffectsVolume(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(audio.effectsVolume(), 0.0);
    EXPECT_TRUE(capture.containsError("not a number"));
}

}  // namespace
