#include "app/ui/LoginModule/LoginSettings.h"

#include "engine/base/Log.h"
#include "engine/base/StateReset.h"
#include "engine/platform/FileUtils.h"

namespace {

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
    auto& files = engine::FileUtils::get();
    const std::string path = files.fullPathForFilename("login_settings.json");
    if (path.empty()) {
        return;
    }
    const auto text = files.getStringFromFile(path);
    const auto parsed = nlohmann::json::parse(text.value_or(""), nullptr, false);
    get().apply(parsed.is_discarded() ? nlohmann::json() : parsed);
}

void LoginSettings::reset() {
    get() = LoginSettings();
}

HG_REGISTER_STATE("LoginSettings", [] { LoginSettings::reset(); });
