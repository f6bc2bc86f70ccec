#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

// Deployment settings of the login road. The defaults point at the local devserver; a deployment overrides
// them with the file "login_settings.json" found through the resource search paths (an object with the
// member names below). The forced-update download address may carry an access token: it has no default.
struct LoginSettings {
    // The own-account default password (six digits): the automatic first registration and a registration
    // with an empty password field use it.
    std::string defaultPassword = "123456";
    // Host of the announcement page; its path is fixed by the client. Loading the settings turns this default
    // into the scheme, host and port of the first configured base address, so that it follows the configured
    // ports; the file may name another. Empty: no announcement page.
    std::string announcementHost = "http://127.0.0.1:18080";
    // The official web site, the summoning window's second link.
    std::string officialSite = "http://127.0.0.1:18080/official";
    // Replacement server-list addresses (the current Unix time is appended to each): the iOS review list
    // (and the PL edition's own), the Android review list, and the Android list of channel "1".
    std::string iosReviewServerList =
        "http://127.0.0.1:18080/hrpg/serverlist/iosreview/serverlist?timestamp=";
    std::string plIosReviewServerList =
        "http://127.0.0.1:18080/hrpg/serverlist/pliosreview/serverlist?timestamp=";
    std::string androidReviewServerList =
        "http://127.0.0.1:18080/hrpg/serverlist/andreview/serverlist?timestamp=";
    std::string androidServerList = "http://127.0.0.1:18080/hrpg/serverlist/android1/serverlist?timestamp=";
    // Forced-update rules of Android builds: channel id -> {targetVer, tips, url}.
    struct UpdateRule {
        int targetVer = 0;
        std::string tips;
        std::string url;
    };
    // The rule table of the `ISKVR_PACKAGE` edition and that of every other edition.
    std::map<std::string, UpdateRule> kvrUpdateRules{
        {"6001", {10, "当前安装包版本过低，请前往下载最新版本", ""}}};
    std::map<std::string, UpdateRule> updateRules{{"57", {10, "当前安装包版本过低，请前往下载最新版本", ""}}};

    static LoginSettings& get();
    // Applies the members of `values` that have the right type; others are logged and keep their value.
    void apply(const nlohmann::json& values);
    // Reads "login_settings.json" through the search paths when there is one.
    static void loadFromSearchPaths();
    static void reset();
};
