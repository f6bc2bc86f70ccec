#pragma once

#include "engine/platform/Native.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using engine::TargetPlatform;

bool isAndroid(TargetPlatform platform);
bool isIos(TargetPlatform platform);
// Everything that is neither Android nor iOS: the desktop builds.
bool isDesktop(TargetPlatform platform);
// The configured platform is a phone's (Android or iOS): the SDK and the web views are the platform's.
bool runsOnPhone();

// Values that belong to a deployment rather than to the client: hosts, endpoints, store ids and the secrets
// agreed with outside services. The defaults point at the local devserver; the secrets have no default in
// code and come from the configuration file.
struct DeploymentSettings {
    // The three base addresses, each a host (with a port for the third) followed by "/hrpg/".
    std::vector<std::string> baseAddresses{"http://127.0.0.1:18080/hrpg/", "http://localhost:18080/hrpg/",
                                           "http://127.0.0.1:18081/hrpg/"};
    // Desktop builds: the three test update addresses and the one test server-list address.
    std::vector<std::string> testUpdateAddresses{"http://127.0.0.1:18080/hrpg/client/desktop/",
                                                 "http://localhost:18080/hrpg/client/desktop/",
                                                 "http://127.0.0.1:18081/hrpg/client/desktop/"};
    std::string testServerListAddress = "http://127.0.0.1:18080/serverlist";
    // Host and port that replace the first base address's host in the extra update address.
    std::string fallbackHost = "127.0.0.1:18081";
    std::string statisticsEndpoint = "http://127.0.0.1:18080/stat/collect";
    std::string adAttributionEndpoint = "http://127.0.0.1:18080/ad/";
    // 32 hexadecimal digits agreed with the ad-attribution endpoint.
    std::string adSigningKey;
    // The nine App Store product ids, in the order of their prices.
    std::vector<std::string> appStoreProductIds;
    std::string storePageOfficial;
    std::string storePageChannelB;
    std::string storePageChannel;
    std::string storePageReview;
    // Hosts whose https pages a payment order may open in the browser; any other address is refused.
    std::vector<std::string> paymentPageHosts;
};

// The configuration: the build and edition flags, the design
// resolution and the addresses, read once at start from a JSON file beside the data. A value the file leaves
// out keeps the default given here; the desktop builds force NEEDUPDATE off, USEOFFICIAL on and DEBUG 2
// whatever the file says. Only IOSTISHEN, ANDTISHEN, UPDATEURL (the launcher's fallback entry) and
// SERVERLISTADDR (the login window) change afterwards.
struct Config {
    int DEBUG = 2;
    bool CC_USE_FRAMEWORK = true;
    bool CC_SHOW_FPS = false;
    bool DEBUG_MEM = false;
    bool CC_DISABLE_GLOBAL = false;
    bool NEEDUPDATE = true;
    bool USEOFFICIAL = false;
    bool IS_CLIENT = true;
    bool SHOW_UI_ORDER = false;
    // Desktop builds write a readable dump of every battle reply ("oldhrpg") into the writable folder.
    bool DEBUG_BATTLE_DUMP = false;
    int SENDPACKETNUM = 1;
    // The largest size a hot-update file list may give one file; a list naming a larger one is refused.
    std::int64_t UPDATE_MAX_FILE_BYTES = 256 * 1024 * 1024;
    bool IOSTISHEN = false;
    bool ANDTISHEN = false;
    bool IOS_JAILBREAK = false;
    bool ISKVR_PACKAGE = false;
    bool USENORVAK_SDK = false;
    bool ISQKIT = false;
    bool ISPL_PACKAGE = true;
    // Edition flags that neither shipped file sets (absent means off).
    bool KDSERVER = false;
    bool IS_TALVIQ = false;
    bool ISPL_AB = false;
    bool ISTEST_PACKAGE = false;
    // The second configuration's Android address rule ("config_pl").
    bool useConfigPl = false;

    struct DesignResolution {
        int width = 640;
        int height = 960;
        std::string policy = "FIXED_WIDTH";
    } CC_DESIGN_RESOLUTION;

    std::string GONGGAOURL;
    std::vector<std::string> UPDATEURL;
    std::vector<std::string> SERVERLISTADDR;

    DeploymentSettings deployment;
    TargetPlatform platform = TargetPlatform::Linux;

    // The configuration in force.
    static Config& get();
    // Reads the file (a missing or malformed file, or a value of the wrong type, is logged and the default
    // kept), applies the platform's rules and makes it the configuration in force. `now` is the Unix time
    // written into the timestamped addresses.
    static Config& load(const std::string& path, TargetPlatform platform, std::int64_t now);
    static Config fromJson(const nlohmann::json& values, TargetPlatform platform, std::int64_t now);
    // The defaults with the platform's rules, as if the file were empty.
    static void reset(TargetPlatform platform = TargetPlatform::Linux);

    // Builds GONGGAOURL, UPDATEURL and SERVERLISTADDR and applies the desktop forcing.
    void applyPlatform(TargetPlatform target, std::int64_t now);
};

// The design-resolution callback: given the screen's frame size, "FIXED_WIDTH" for frames of ratio 0.75 or
// more; nothing for narrower ones, whose default policy (also "FIXED_WIDTH") stays.
std::optional<std::string> designResolutionPolicyFor(double frameWidth, double frameHeight);

// The resolution as the engine applies it: every screen is fitted to the design width.
std::string effectiveDesignPolicy(const Config& config, double frameWidth, double frameHeight);
