#pragma once

#include "launcher/FileList.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// The launcher services: the hot-update state that outlives
// one request, the update file names, the native call wrappers, small file and digest helpers, a global delay
// and the statistics report. Loaded afresh by every launcher run, then kept for the whole process.
namespace Launcher {

enum class RequestType { LAUNCHER = 0, FLIST = 1, RES = 2, VER = 3, TISHEN = 4 };
enum class UpdateRetType {
    SUCCESSED = 0,
    NETWORK_ERROR = 1,
    MD5_ERROR = 2,
    OTHER_ERROR = 3,
    APPVER_ERROR = 4,
    // An update file could not be written here (a full disk): retrying the server does not help.
    DISK_ERROR = 5,
    // The server answered with a file list this client refuses (unreadable, or past its bounds): the
    // network is not at fault.
    LIST_ERROR = 6
};

inline constexpr const char* fListName = "flist";
inline constexpr const char* updateFilePostfix = ".upd";
inline constexpr const char* ocClassName = "AppController";
// Native targets: the Android main activity and channel SDK bridge, the iOS publisher SDK bridge.
inline constexpr const char* mainActivity = "AppActivity";
inline constexpr const char* sdkBridge = "SdkBridge";
inline constexpr const char* publisherSdk = "PublisherSdk";

struct State {
    // Index into the update addresses (Config's UPDATEURL, the list itself), 1-based.
    int serverIndex = 1;
    bool needUpdate = false;
    std::string writablePath;
    std::string platform = "unknown";
    std::string model = "unknown";
    // The local-store "isfirst" value as read at load.
    std::string isFirst;
};

// Loads the services afresh: serverIndex 1, needUpdate from NEEDUPDATE, "isfirst" read again, and the native
// answer listener installed.
void load();
bool isLoaded();
State& state();
// The update addresses: Config's UPDATEURL itself, so the launcher's fallback entry is part of it.
std::vector<std::string>& server();

// A native call through the platform's bridge; `ok` false (the caller's default applies) when the native
// side has no answer. iOS failures are logged with the class, the method and the reason.
struct BridgeResult {
    bool ok = false;
    nlohmann::json value;
};
BridgeResult callAndroid(const std::string& className, const std::string& method,
                         const nlohmann::json& args = nlohmann::json::array(),
                         const std::string& signature = "");
BridgeResult callIos(const std::string& className, const std::string& method,
                     const nlohmann::json& args = nlohmann::json::object());
// The reason the iOS bridge gives for an error code.
std::string iosErrorReason(int code);

// Asynchronous native answers arrive by name (Native's SDK listener); each name has one handler.
using NativeAnswerHandler = std::function<void(const nlohmann::json& data)>;
void onNativeAnswer(const std::string& name, NativeAnswerHandler handler);

// File helpers; paths absolute or through the search paths.
bool fileExists(const std::string& path);
bool isDirectoryExist(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
bool writefile(const std::string& path, const std::string& data);
bool removePath(const std::string& folder);
bool removeFile(const std::string& path);
bool mkDir(const std::string& folder);
// The file list at the path, read as data; nothing when missing or not a valid list.
std::optional<FileList> doFile(const std::string& path);
std::optional<std::string> fileMd5(const std::string& path);
bool checkFileWithMd5(const std::string& path, const std::string& digest);

// The installed app's version: the packaged file list's appVersion (0 without one).
std::int64_t getAppVersionCode();
// The app's build number from the native side; "" on desktop or when the call fails.
std::string getAppBuildVersion();

// Android: the main activity; iOS: the publisher SDK; elsewhere callback("1") at once. The phone answers
// through the native answer "initPlatform".
void initPlatform(std::function<void(const std::string&)> callback);
// Once after the delay, on the director's scheduler; 0 s means a later frame.
void performWithDelayGlobal(std::function<void()> function, double seconds);
void runWithScene(const std::shared_ptr<engine::Scene>& scene);

// The statistics report, fire and forget. Every query value is URL-encoded; the device id and the full
// address are never logged.
void gameDataCollection(int step, const std::string& extra = "");
// The query of a report, for tests.
std::string statisticsQuery(int step, const std::string& extra, const std::string& firstFlag);

// Forgets the services (as before the first launcher run).
void reset();

}  // namespace Launcher
