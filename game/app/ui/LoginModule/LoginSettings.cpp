/*
 * Holds the login settings as one shared object that starts with defaults and is overlaid with
 * values from a JSON file. Loading first derives the announcement host from the deployment's base
 * address and then applies the file, so a host in the file wins. A bad value is logged and skipped
 * on its own, leaving the other settings to load.
 */
#include "app/ui/LoginModule/LoginSettings.h"

#include "config/Config.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/platform/FileUtils.h"

#include <optional>
#include <string>

namespace {

// A missing key is silent and a value of the wrong type is logged; in both cases out keeps what it
// held.
void readText(const nlohmann::json& values, const char* key, std::string& out) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return;
    }
    if (!found->is_string()) {
        engine::log::error("login settings: {} must be a text; the default stays", key);
        return;
    }
    out = found->get<std::string>();
}

void readRules(const nlohmann::json& values, const char* key,
               std::map<std::string, LoginSettings::UpdateRule>& out) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return;
    }
    if (!found->is_object()) {
        engine::log::error("login settings: {} must map channel ids to rules; the default stays", key);
        return;
    }
    // Rules are collected aside and then replace the whole map, so nothing merges with the earlier
    // rules and an empty object clears them. One bad rule is dropped without losing its
    // neighbours.
    std::map<std::string, LoginSettings::UpdateRule> rules;
    for (const auto& [channel, rule] : found->items()) {
        if (!rule.is_object() || !rule.contains("targetVer") || !rule["targetVer"].is_number_integer()) {
            engine::log::error("login settings: rule {} of {} needs a whole targetVer; it is left out",
                               channel, key);
            continue;
        }
        LoginSettings::UpdateRule parsed;
        parsed.targetVer = rule["targetVer"].get<int>();
        readText(rule, "tips", parsed.tips);
        readText(rule, "url", parsed.url);
        rules[channel] = parsed;
    }
    out = std::move(rules);
}

// "scheme://host[:port]" of an address; nothing when it has no scheme.
std::optional<std::string> originOf(const std::string& address) {
    const auto scheme = address.find("://");
    if (scheme == std::string::npos || scheme == 0) {
        return std::nullopt;
    }
    const auto end = address.find_first_of("/?#", scheme + 3);
    const std::string origin = address.substr(0, end);
    if (origin.size() == scheme + 3) {
        return std::nullopt;
    }
    return origin;
}

}  // namespace

LoginSettings& LoginSettings::get() {
    static LoginSettings settings;
    return settings;
}

void LoginSettings::apply(const nlohmann::json& values) {
    if (!values.is_object()) {
        engine::log::error("login settings: the file does not hold an object; the defaults stay");
        return;
    }
    // Starts from the current password, so a file without the key checks and keeps that one. A
    // text such as "12345" or "12a456" is refused.
    std::string password = defaultPassword;
    readText(values, "defaultPassword", password);
    if (password.size() == 6 && password.find_first_not_of("0123456789") == std::string::npos) {
        defaultPassword = password;
    } else {
        engine::log::error("login settings: defaultPassword must be six digits; the default stays");
    }
    readText(values, "announcementHost", announcementHost);
    readText(values, "officialSite", officialSite);
    readText(values, "iosReviewServerList", iosReviewServerList);
    readText(values, "plIosReviewServerList", plIosReviewServerList);
    readText(values, "androidReviewServerList", androidReviewServerList);
    readText(values, "androidServerList", androidServerList);
    readRules(values, "kvrUpdateRules", kvrUpdateRules);
    readRules(values, "updateRules", updateRules);
}

void LoginSettings::loadFromSearchPaths() {
    // A host chosen already (by an earlier file, or by hand) stays.
    const auto& bases = Config::get().deployment.baseAddresses;
    // Comparing with a freshly made object tells whether the host is still the default.
    if (!bases.empty() && get().announcementHost == LoginSettings().announcementHost) {
        if (const auto origin = originOf(bases.front())) {
            get().announcementHost = *origin;
        }
    }
    auto& files = engine::FileUtils::get();
    const std::string path = files.fullPathForFilename("login_settings.json");
    if (path.empty()) {
        return;
    }
    const auto text = files.getStringFromFile(path);
    // Parsing runs without exceptions; malformed text becomes a null value, which apply logs and
    // refuses.
    const auto parsed = nlohmann::json::parse(text.value_or(""), nullptr, false);
    get().apply(parsed.is_discarded() ? nlohmann::json() : parsed);
}

// Assigns into the shared object, so references taken from get() stay valid and see the defaults
// again.
void LoginSettings::reset() {
    get() = LoginSettings();
}

HG_REGISTER_STATE("LoginSettings", [] { LoginSettings::reset(); });
