/*
 * Builds Config objects from small JSON values for a chosen platform and checks which values win:
 * the file's, the platform's forced ones or the defaults. Most tests use the fixture's fromFile,
 * which returns a separate object, while the shipped-file test goes through Config::load and reads
 * the shared Config::get(). Log captures are opened before the parsing, because rejected values
 * are reported only through the log and a default. The last test covers the choice of design
 * resolution policy from the screen size.
 */
#include "engine/base/SourceRoot.h"
#include "game/core/CoreFixture.h"

namespace {

class ConfigTest : public CoreFixture {
  protected:
    // The fixed timestamp 1234 makes the generated addresses predictable; it returns as
    // "?timestamp=1234" in the expected texts.
    Config fromFile(const nlohmann::json& values, TargetPlatform platform) {
        return Config::fromJson(values, platform, 1234);
    }
};

TEST_F(ConfigTest, DesktopBuildsForceTheirRules) {
    // The update, official and debug values here are the opposite of what a desktop build must end
    // up with, so a rule that was not applied would show.
    const nlohmann::json file{
        {"NEEDUPDATE", true}, {"USEOFFICIAL", false}, {"DEBUG", 0}, {"SENDPACKETNUM", 1}};
    for (const TargetPlatform platform :
         {TargetPlatform::Linux, TargetPlatform::Windows, TargetPlatform::Mac}) {
        const Config config = fromFile(file, platform);
        EXPECT_FALSE(config.NEEDUPDATE);
        EXPECT_TRUE(config.USEOFFICIAL);
        EXPECT_EQ(config.DEBUG, 2);
        EXPECT_EQ(config.GONGGAOURL,
                  config.deployment.baseAddresses[0] + "announcement/android/1001/index.html?timestamp=1234");
        EXPECT_EQ(config.UPDATEURL, config.deployment.testUpdateAddresses);
        EXPECT_EQ(config.SERVERLISTADDR, std::vector<std::string>{config.deployment.testServerListAddress});
    }
    // The same JSON on Android keeps the file's values, which proves that the forcing depends on
    // the platform and not on the input.
    const Config android = fromFile(file, TargetPlatform::Android);
    EXPECT_TRUE(android.NEEDUPDATE);
    EXPECT_FALSE(android.USEOFFICIAL);
    EXPECT_EQ(android.DEBUG, 0);
}

TEST_F(ConfigTest, PhoneAddressesFollowThePlatformAndEdition) {
    struct Case {
        const char* name;
        TargetPlatform platform;
        nlohmann::json flags;
        std::string updatePath;
        std::string serverListPath;
    };
    const Case cases[] = {
        {"android", TargetPlatform::Android, nlohmann::json::object(), "client/android_el1/",
         "serverlist/elbt1/serverlist?timestamp=1234"},
        {"android config_pl",
         TargetPlatform::Android,
         {{"useConfigPl", true}},
         "client/android/",
         "serverlist/android/serverlist?timestamp=1234"},
        {"android config_pl qkit",
         TargetPlatform::Android,
         {{"useConfigPl", true}, {"ISQKIT", true}},
         "client/zrk/",
         "serverlist/zrk/serverlist?timestamp=1234"},
        {"iphone", TargetPlatform::IPhone, nlohmann::json::object(), "client/appstore/",
         "serverlist/appstore/serverlist?timestamp=1234"},
        {"ipad takes the iOS branch", TargetPlatform::IPad, nlohmann::json::object(), "client/appstore/",
         "serverlist/appstore/serverlist?timestamp=1234"},
        {"jailbroken iOS",
         TargetPlatform::IPhone,
         {{"IOS_JAILBREAK", true}},
         "client/iosjailbreak/",
         "serverlist/iosjailbreak/serverlist?timestamp=1234"},
    };
    for (const Case& c : cases) {
        const Config config = fromFile(c.flags, c.platform);
        // This must be a fatal check, since the loop below indexes entries 0 to 2.
        ASSERT_EQ(config.UPDATEURL.size(), 3u) << c.name;
        for (std::size_t i = 0; i < 3; ++i) {
            // Each base address gets the same path in the same position: for "android", entry 1 is
            // baseAddresses[1] followed by "client/android_el1/".
            EXPECT_EQ(config.UPDATEURL[i], config.deployment.baseAddresses[i] + c.updatePath) << c.name;
            EXPECT_EQ(config.SERVERLISTADDR[i], config.deployment.baseAddresses[i] + c.serverListPath)
                << c.name;
        }
    }
}

TEST_F(ConfigTest, BadValuesKeepTheDefaults) {
    engine::LogCapture log;
    const Config config = fromFile(
        {{"SENDPACKETNUM", "three"},
         {"UPDATE_MAX_FILE_BYTES", -5},
         {"CC_SHOW_FPS", 1},
         {"DEBUG_MEM", "yes"},
         {"deployment", {{"adSigningKey", "0123456789abcdef0123456789abcdef"}, {"baseAddresses", 5}}}},
        TargetPlatform::Android);
    EXPECT_EQ(config.SENDPACKETNUM, 1);
    // -5 has the right type but fails the lower bound of 1, so the default stays and the log names
    // the value.
    EXPECT_EQ(config.UPDATE_MAX_FILE_BYTES, Config{}.UPDATE_MAX_FILE_BYTES);
    EXPECT_TRUE(log.containsError("UPDATE_MAX_FILE_BYTES -5 is below 1"));
    EXPECT_FALSE(config.CC_SHOW_FPS) << "only true switches the frame statistics on";
    EXPECT_FALSE(config.DEBUG_MEM) << "a value that is not a boolean counts as false";
    // Fields inside deployment are judged one by one: the number given for baseAddresses leaves
    // its three defaults in place and does not discard the valid key beside it.
    EXPECT_EQ(config.deployment.adSigningKey, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(config.deployment.baseAddresses.size(), 3u);
    EXPECT_TRUE(log.containsError("SENDPACKETNUM has the wrong type"));
    // Unlike SENDPACKETNUM, whose wrong type is logged and leaves its default of 1, a text here
    // gives 0.
    EXPECT_EQ(fromFile({{"DEBUG", "verbose"}}, TargetPlatform::Android).DEBUG, 0)
        << "a DEBUG that is no number is 0";
    EXPECT_TRUE(Config().deployment.adSigningKey.empty()) << "no secret has a default in code";
}

TEST_F(ConfigTest, TheShippedFileLoads) {
    engine::LogCapture log;
    Config::load(std::string(HG_SOURCE_ROOT) + "/data/config.json", TargetPlatform::Android, 1);
    EXPECT_FALSE(log.containsError("config:")) << "data/config.json reads without errors";
    EXPECT_EQ(Config::get().SENDPACKETNUM, 1);
    // The number is 256 * 1024 * 1024 bytes, or 256 MiB.
    EXPECT_EQ(Config::get().UPDATE_MAX_FILE_BYTES, 268435456);
    EXPECT_EQ(Config::get().deployment.adSigningKey.size(), 32u);
    EXPECT_FALSE(Config::get().DEBUG_BATTLE_DUMP) << "the battle dump is a debug choice, off as shipped";
    EXPECT_TRUE(fromFile({{"DEBUG_BATTLE_DUMP", true}}, TargetPlatform::Linux).DEBUG_BATTLE_DUMP);
    // A missing file is reported in the log and does not throw. This load comes after the check
    // for no errors because both use the same capture.
    Config::load((root_ / "missing.json").string(), TargetPlatform::Linux, 1);
    EXPECT_TRUE(log.containsError("cannot read"));
}

TEST_F(ConfigTest, DesignResolutionFitsTheWidth) {
    // 768 by 1024 is wider in shape than the 640 by 960 design and gets a policy of its own. 640
    // by 1136 is narrower and gets none, yet the effective policy worked out with Config is still
    // FIXED_WIDTH.
    EXPECT_EQ(designResolutionPolicyFor(768, 1024), std::optional<std::string>("FIXED_WIDTH"));
    EXPECT_EQ(designResolutionPolicyFor(640, 1136), std::nullopt);
    EXPECT_EQ(effectiveDesignPolicy(Config::get(), 640, 1136), "FIXED_WIDTH");
    EXPECT_EQ(Config::get().CC_DESIGN_RESOLUTION.width, 640);
    EXPECT_EQ(Config::get().CC_DESIGN_RESOLUTION.height, 960);
}

}  // namespace
