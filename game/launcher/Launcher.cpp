#include "launcher/Launcher.h"

#include "app/utils/function_utils_string.h"
#include "config/Config.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scene.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Native.h"
#include "engine/platform/UserDefault.h"
#include "launcher/Boot.h"

#include <fmt/format.h>

#include <ctime>
#include <map>

namespace Launcher {
namespace {

using Json = nlohmann::json;

struct Module {
    bool loaded = false;
    State state;
    std::map<std::string, NativeAnswerHandler> answers;
};

Module& module() {
    // kept across resets: reset in its place by TestClient::resetAll
    static Module instance;
    return instance;
}

std::string platformName(TargetPlatform platform) {
    switch (platform) {
        case TargetPlatform::Windows:
            return "windows";
        case TargetPlatform::Mac:
            return "mac";
        case TargetPlatform::Android:
            return "android";
        case TargetPlatform::IPhone:
        case TargetPlatform::IPad:
            return "ios";
        case TargetPlatform::WinRT:
            return "winrt";
        case TargetPlatform::WP8:
            return "wp8";
        default:
            return "unknown";
    }
}

std::string modelName(TargetPlatform platform) {
    switch (platform) {
        case TargetPlatform::IPhone:
            return "iphone";
        case TargetPlatform::IPad:
            return "ipad";
        default:
            return "unknown";
    }
}

void deliverAnswer(const std::string& name, const Json& data) {
    const auto& answers = module().answers;
    const auto found = answers.find(name);
    if (found == answers.end()) {
        engine::log::info("native answer {} has no handler", name);
        return;
    }
    // Copied: a handler may replace itself while it runs.
    const NativeAnswerHandler handler = found->second;
    handler(data);
}

std::string textOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_null()) {
        return "";
    }
    return value.dump();
}

std::string localTimeText() {
    const auto seconds =
        static_cast<std::time_t>(engine::Clock::nowSeconds() + engine::Clock::utcOffsetSeconds());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%H:%M", &parts);
    return buffer;
}

std::string installedVersion() {
    const std::string current = Boot::updateRoot() + fListName;
    if (fileExists(current)) {
        if (auto list = doFile(current)) {
            return list->version;
        }
    }
    const auto& packaged = Boot::SrcFlist();
    return packaged ? packaged->version : "";
}

std::string deviceId() {
    if (isAndroid(Config::get().platform)) {
        const auto answer = callAndroid(mainActivity, "getIMEI");
        return answer.ok ? textOf(answer.value) : "";
    }
    return engine::Native::get().deviceId();
}

void sendAdAttribution() {
    const Config& config = Config::get();
    const auto idfa = callIos(ocClassName, "getIDFA");
    if (!idfa.ok) {
        return;
    }
    if (config.deployment.adSigningKey.empty() || config.deployment.adAttributionEndpoint.empty()) {
        engine::log::error("ad attribution: the endpoint or the signing key is not configured");
        return;
    }
    const std::string id = textOf(idfa.value);
    const std::string sign = engine::Crypto::md5Hex(id + config.deployment.adSigningKey);
    const std::string url = config.deployment.adAttributionEndpoint +
                            "index.php?jq_type=clientNotify&sign=" + function_utils_string::urlEncode(sign) +
                            "&idfa=" + function_utils_string::urlEncode(id);
    engine::log::info("guanggaosend:{}index.php", config.deployment.adAttributionEndpoint);
    engine::HttpClient::get().get(url, 10, [](const engine::HttpResponse&) {});
}

}  // namespace

void load() {
    Module& m = module();
    m.loaded = true;
    const Config& config = Config::get();
    m.state.serverIndex = 1;
    m.state.needUpdate = config.NEEDUPDATE;
    m.state.writablePath = engine::FileUtils::get().writablePath();
    m.state.platform = platformName(config.platform);
    m.state.model = modelName(config.platform);
    m.state.isFirst = engine::UserDefault::get().getStringForKey("isfirst");
    engine::Native::get().setSdkListener(deliverAnswer);
}

bool isLoaded() {
    return module().loaded;
}
State& state() {
    return module().state;
}
std::vector<std::string>& server() {
    return Config::get().UPDATEURL;
}

BridgeResult callAndroid(const std::string& className, const std::string& method, const Json& args,
                         const std::string& signature) {
    Json call = {{"args", args}};
    if (!signature.empty()) {
        call["signature"] = signature;
    }
    Json answer = engine::Native::get().call(className + "." + method, call);
    return {!answer.is_null(), std::move(answer)};
}

std::string iosErrorReason(int code) {
    switch (code) {
        case -1:
            return "INVALID PARAMETERS";
        case -2:
            return "CLASS NOT FOUND";
        case -3:
            return "METHOD NOT FOUND";
        case -4:
            return "EXCEPTION OCCURRED";
        case -5:
            return "INVALID METHOD SIGNATURE";
        default:
            return "UNKNOWN";
    }
}

BridgeResult callIos(const std::string& className, const std::string& method, const Json& args) {
    Json answer = engine::Native::get().call(className + "." + method, args);
    if (answer.is_null()) {
        // A desktop stand-in has no such class; the bridge reports it as the class not being found.
        engine::log::info("call {}.{}({}) failed, error code: -2 ({})", className, method, args.dump(),
                          iosErrorReason(-2));
        return {false, nullptr};
    }
    return {true, std::move(answer)};
}

void onNativeAnswer(const std::string& name, NativeAnswerHandler handler) {
    module().answers[name] = std::move(handler);
}

bool fileExists(const std::string& path) {
    return engine::FileUtils::get().isFileExist(path);
}
bool isDirectoryExist(const std::string& path) {
    return engine::FileUtils::get().isDirectoryExist(path);
}

std::optional<std::string> readFile(const std::string& path) {
    return engine::FileUtils::get().getStringFromFile(path);
}

bool writefile(const std::string& path, const std::string& data) {
    return engine::FileUtils::get().writeStringToFile(data, path);
}

bool removePath(const std::string& folder) {
    if (!isDirectoryExist(folder)) {
        return true;
    }
    return engine::FileUtils::get().removeDirectory(folder);
}

bool removeFile(const std::string& path) {
    if (!fileExists(path)) {
        return true;
    }
    return engine::FileUtils::get().removeFile(path);
}

bool mkDir(const std::string& folder) {
    return engine::FileUtils::get().createDirectory(folder);
}

std::optional<FileList> doFile(const std::string& path) {
    const std::string full = engine::FileUtils::get().fullPathForFilename(path);
    if (full.empty()) {
        return std::nullopt;
    }
    return FileList::readFile(full);
}

std::optional<std::string> fileMd5(const std::string& path) {
    const std::string full = engine::FileUtils::get().fullPathForFilename(path);
    if (full.empty()) {
        return std::nullopt;
    }
    return engine::Crypto::md5FileHex(full);
}

bool checkFileWithMd5(const std::string& path, const std::string& digest) {
    if (!fileExists(path)) {
        return false;
    }
    const auto md5 = fileMd5(path);
    return md5 && *md5 == digest;
}

std::int64_t getAppVersionCode() {
    const auto& packaged = Boot::SrcFlist();
    return packaged ? packaged->appVersion : 0;
}

std::string getAppBuildVersion() {
    const TargetPlatform platform = Config::get().platform;
    if (isAndroid(platform)) {
        const auto answer = callAndroid(mainActivity, "getAppVersionCode", Json::array(), "()I");
        return answer.ok ? textOf(answer.value) : "";
    }
    if (isIos(platform)) {
        const auto answer = callIos(ocClassName, "getAppVersionCode");
        return answer.ok ? textOf(answer.value) : "";
    }
    return "";
}

void initPlatform(std::function<void(const std::string&)> callback) {
    const TargetPlatform platform = Config::get().platform;
    if (isAndroid(platform) || isIos(platform)) {
        onNativeAnswer("initPlatform", [callback](const Json& data) {
            if (callback) {
                callback(textOf(data));
            }
        });
        if (isAndroid(platform)) {
            callAndroid(mainActivity, "initPlatform");
        } else {
            callIos(publisherSdk, "initPlatform", Json{{"callback", "initPlatform"}});
        }
        return;
    }
    if (callback) {
        callback("1");
    }
}

void performWithDelayGlobal(std::function<void()> function, double seconds) {
    engine::Director::get().scheduler().scheduleOnce(std::move(function), seconds);
}

void runWithScene(const std::shared_ptr<engine::Scene>& scene) {
    auto& director = engine::Director::get();
    if (director.getRunningScene() != nullptr) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
}

std::string statisticsQuery(int step, const std::string& extra, const std::string& firstFlag) {
    using function_utils_string::urlEncode;
    const auto& director = engine::Director::get();
    const std::string resolution = fmt::format("{}x{}", static_cast<int>(director.visibleWidth()),
                                               static_cast<int>(director.visibleHeight()));
    const std::string device = deviceId();
    const auto deviceName = engine::Native::get().call("getDeviceName");
    const std::string encodedExtra = extra.empty() ? "" : engine::Crypto::base64Encode(extra);
    return fmt::format(
        "model=&cpu=&memory=&mac=&os={}&resolution={}&simoperator={}&network=&ip=&imei={}&uuid={}&appid=&"
        "client_ver={}"
        "&step={}&is_frist={}&gid=&time_c={}&ext={}",
        urlEncode(state().platform), urlEncode(resolution), urlEncode(textOf(deviceName)), urlEncode(device),
        urlEncode(device), urlEncode(installedVersion()), step, urlEncode(firstFlag),
        urlEncode(localTimeText()), urlEncode(encodedExtra));
}

void gameDataCollection(int step, const std::string& extra) {
    const Config& config = Config::get();
    if (config.platform == TargetPlatform::Windows) {
        return;
    }
    std::string firstFlag = "0";
    if (state().isFirst.empty()) {
        firstFlag = "1";
        engine::UserDefault::get().setStringForKey("isfirst", "0");
    }
    const std::string endpoint = config.deployment.statisticsEndpoint;
    if (endpoint.empty()) {
        engine::log::debug("gameDataCollection: no statistics endpoint; step {} not sent", step);
    } else {
        const std::string url = endpoint + "?" + statisticsQuery(step, extra, firstFlag);
        // The query carries the device id twice: the log names where the report went and its step only.
        engine::log::info("allStr:{} step={}", endpoint, step);
        engine::HttpClient::get().get(url, 10, [](const engine::HttpResponse& response) {
            engine::log::info("gameDataCollection --- onRequestFinished --- {}",
                              response.ok ? "completed" : "failed");
        });
    }
    if (isIos(config.platform) && firstFlag == "1" && config.USEOFFICIAL) {
        sendAdAttribution();
    }
}

void reset() {
    module() = Module{};
    engine::Native::get().setSdkListener(nullptr);
}

}  // namespace Launcher
