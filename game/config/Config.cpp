#include "config/Config.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

bool isAndroid(TargetPlatform platform) {
    return platform == TargetPlatform::Android;
}
bool isIos(TargetPlatform platform) {
    return platform == TargetPlatform::IPhone || platform == TargetPlatform::IPad;
}
bool isDesktop(TargetPlatform platform) {
    return !isAndroid(platform) && !isIos(platform);
}
bool runsOnPhone() {
    const TargetPlatform platform = Config::get().platform;
    return isAndroid(platform) || isIos(platform);
}

namespace {

template <class T>
bool isOfType(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
        return value.is_number_integer();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        return value.is_array() &&
               std::all_of(value.begin(), value.end(), [](const auto& e) { return e.is_string(); });
    }
}

// Copies `values[key]` into `out` when present and of the right type; a wrong type is logged and the default
// kept, so a broken file never stops the start.
template <class T>
void read(const nlohmann::json& values, const char* key, T& out) {
    const auto it = values.find(key);
    if (it == values.end()) {
        return;
    }
    if (!isOfType<T>(*it)) {
        engine::log::error("config: {} has the wrong type ({}); the default is kept", key, it->type_name());
        return;
    }
    out = it->get<T>();
}

// DEBUG: a value that is not a number counts as 0.
void readDebugLevel(const nlohmann::json& values, int& out) {
    const auto it = values.find("DEBUG");
    if (it == values.end()) {
        return;
    }
    out = it->is_number() ? it->get<int>() : 0;
}

void readDeployment(const nlohmann::json& values, DeploymentSettings& out) {
    const auto it = values.find("deployment");
    if (it == values.end()) {
        return;
    }
    if (!it->is_object()) {
        engine::log::error("config: deployment is not an object; the defaults are kept");
        return;
    }
    const nlohmann::json& d = *it;
    read(d, "baseAddresses", out.baseAddresses);
    read(d, "testUpdateAddresses", out.testUpdateAddresses);
    read(d, "testServerListAddress", out.testServerListAddress);
    read(d, "fallbackHost", out.fallbackHost);
    read(d, "statisticsEndpoint", out.statisticsEndpoint);
    read(d, "adAttributionEndpoint", out.adAttributionEndpoint);
    read(d, "adSigningKey", out.adSigningKey);
    read(d, "appStoreProductIds", out.appStoreProductIds);
    read(d, "storePageOfficial", out.storePageOfficial);
    read(d, "storePageChannelB", out.storePageChannelB);
    read(d, "storePageChannel", out.storePageChannel);
    read(d, "storePageReview", out.storePageReview);
    read(d, "paymentPageHosts", out.paymentPageHosts);
    if (out.baseAddresses.size() != 3) {
        engine::log::error("config: deployment.baseAddresses needs three addresses, has {}",
                           out.baseAddresses.size());
        out.baseAddresses = DeploymentSettings{}.baseAddresses;
    }
}

void readResolution(const nlohmann::json& values, Config::DesignResolution& out) {
    const auto it = values.find("CC_DESIGN_RESOLUTION");
    if (it == values.end()) {
        return;
    }
    if (!it->is_object()) {
        engine::log::error("config: CC_DESIGN_RESOLUTION is not an object; the default is kept");
        return;
    }
    read(*it, "width", out.width);
    read(*it, "height", out.height);
    read(*it, "policy", out.policy);
}

struct AddressPaths {
    std::string announcement;
    std::string update;
    std::string serverList;
};

AddressPaths phonePaths(const Config& config, TargetPlatform platform) {
    if (isIos(platform)) {
        if (config.IOS_JAILBREAK) {
            return {"announcement/iosjailbreak/1001/index.html?timestamp=", "client/iosjailbreak/",
                    "serverlist/iosjailbreak/serverlist?timestamp="};
        }
        return {"announcement/appstore/1001/index.html?timestamp=", "client/appstore/",
                "serverlist/appstore/serverlist?timestamp="};
    }
    if (config.useConfigPl) {
        if (config.ISQKIT) {
            return {"announcement/zrk/1001/index.html?timestamp=", "client/zrk/",
                    "serverlist/zrk/serverlist?timestamp="};
        }
        return {"announcement/android/1001/index.html?timestamp=", "client/android/",
                "serverlist/android/serverlist?timestamp="};
    }
    return {"announcement/android/1001/index.html?timestamp=", "client/android_el1/",
            "serverlist/elbt1/serverlist?timestamp="};
}

}  // namespace

void Config::applyPlatform(TargetPlatform target, std::int64_t now) {
    platform = target;
    const std::string stamp = std::to_string(now);
    const auto& bases = deployment.baseAddresses;
    GONGGAOURL = bases[0] + "announcement/android/1001/index.html?timestamp=" + stamp;
    UPDATEURL.clear();
    SERVERLISTADDR.clear();
    if (isDesktop(target)) {
        UPDATEURL = deployment.testUpdateAddresses;
        SERVERLISTADDR = {deployment.testServerListAddress};
        NEEDUPDATE = false;
        DEBUG = 2;
        USEOFFICIAL = true;
        return;
    }
    const AddressPaths paths = phonePaths(*this, target);
    GONGGAOURL = bases[0] + paths.announcement + stamp;
    for (const std::string& base : bases) {
        UPDATEURL.push_back(base + paths.update);
        SERVERLISTADDR.push_back(base + paths.serverList + stamp);
    }
}

Config Config::fromJson(const nlohmann::json& values, TargetPlatform target, std::int64_t now) {
    Config config;
    if (!values.is_object()) {
        engine::log::error("config: the file does not hold an object; the defaults are used");
        config.applyPlatform(target, now);
        return config;
    }
    readDebugLevel(values, config.DEBUG);
    read(values, "CC_USE_FRAMEWORK", config.CC_USE_FRAMEWORK);
    read(values, "CC_SHOW_FPS", config.CC_SHOW_FPS);
    // DEBUG_MEM: a value that is not a boolean counts as false.
    if (values.contains("DEBUG_MEM")) {
        config.DEBUG_MEM = values["DEBUG_MEM"].is_boolean() && values["DEBUG_MEM"].get<bool>();
    }
    read(values, "CC_DISABLE_GLOBAL", config.CC_DISABLE_GLOBAL);
    read(values, "NEEDUPDATE", config.NEEDUPDATE);
    read(values, "USEOFFICIAL", config.USEOFFICIAL);
    read(values, "IS_CLIENT", config.IS_CLIENT);
    read(values, "SHOW_UI_ORDER", config.SHOW_UI_ORDER);
    read(values, "DEBUG_BATTLE_DUMP", config.DEBUG_BATTLE_DUMP);
    read(values, "SENDPACKETNUM", config.SENDPACKETNUM);
    read(values, "UPDATE_MAX_FILE_BYTES", config.UPDATE_MAX_FILE_BYTES);
    read(values, "IOSTISHEN", config.IOSTISHEN);
    read(values, "IOS_JAILBREAK", config.IOS_JAILBREAK);
    read(values, "ISKVR_PACKAGE", config.ISKVR_PACKAGE);
    read(values, "USENORVAK_SDK", config.USENORVAK_SDK);
    read(values, "ISQKIT", config.ISQKIT);
    read(values, "ISPL_PACKAGE", config.ISPL_PACKAGE);
    read(values, "KDSERVER", config.KDSERVER);
    read(values, "IS_TALVIQ", config.IS_TALVIQ);
    read(values, "ISPL_AB", config.ISPL_AB);
    read(values, "ISTEST_PACKAGE", config.ISTEST_PACKAGE);
    read(values, "useConfigPl", config.useConfigPl);
    readResolution(values, config.CC_DESIGN_RESOLUTION);
    readDeployment(values, config.deployment);
    if (config.SENDPACKETNUM < 1) {
        engine::log::error("config: SENDPACKETNUM {} is below 1; 1 is used", config.SENDPACKETNUM);
        config.SENDPACKETNUM = 1;
    }
    if (config.UPDATE_MAX_FILE_BYTES < 1) {
        engine::log::error("config: UPDATE_MAX_FILE_BYTES {} is below 1; the default is kept",
                           config.UPDATE_MAX_FILE_BYTES);
        config.UPDATE_MAX_FILE_BYTES = Config{}.UPDATE_MAX_FILE_BYTES;
    }
    config.applyPlatform(target, now);
    return config;
}

Config& Config::get() {
    // kept across resets: reset in its place by TestClient::resetAll
    static Config instance = [] {
        Config defaults;
        defaults.applyPlatform(TargetPlatform::Linux, 0);
        return defaults;
    }();
    return instance;
}

Config& Config::load(const std::string& path, TargetPlatform target, std::int64_t now) {
    nlohmann::json values = nlohmann::json::object();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log::error("config: cannot read \"{}\"; the defaults are used", path);
    } else {
        std::stringstream text;
        text << in.rdbuf();
        values = nlohmann::json::parse(text.str(), nullptr, false);
        if (values.is_discarded()) {
            engine::log::error("config: \"{}\" is not valid JSON; the defaults are used", path);
            values = nlohmann::json::object();
        }
    }
    get() = fromJson(values, target, now);
    engine::log::setDebugLevel(get().DEBUG);
    return get();
}

void Config::reset(TargetPlatform target) {
    Config defaults;
    defaults.applyPlatform(target, 0);
    get() = defaults;
}

std::optional<std::string> designResolutionPolicyFor(double frameWidth, double frameHeight) {
    if (frameHeight > 0 && frameWidth / frameHeight >= 0.75) {
        return std::string("FIXED_WIDTH");
    }
    return std::nullopt;
}

std::string effectiveDesignPolicy(const Config& config, double frameWidth, double frameHeight) {
    return designResolutionPolicyFor(frameWidth, frameHeight).value_or(config.CC_DESIGN_RESOLUTION.policy);
}
