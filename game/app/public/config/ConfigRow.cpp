#include "app/public/config/ConfigRow.h"

#include "app/public/config/ConfigValue.h"
#include "engine/base/Log.h"

#include <cmath>
#include <limits>

namespace gamedata {

ReadContext::ReadContext(std::string_view table, std::string rowKey, int* errorBudget)
    : table_(table), rowKey_(std::move(rowKey)), errorBudget_(errorBudget) {}

void ReadContext::error(std::string_view message) const {
    if (errorBudget_ != nullptr) {
        if (*errorBudget_ <= 0) {
            --*errorBudget_;
            return;
        }
        --*errorBudget_;
    }
    engine::log::error("config table '{}' row {} column '{}': {}", table_, rowKey_, path_, message);
}

ReadContext::Scope ReadContext::enter(std::string_view column) {
    const auto mark = path_.size();
    if (!path_.empty()) {
        path_ += '.';
    }
    path_ += column;
    return Scope(*this, mark);
}

ReadContext::Scope ReadContext::enterIndex(std::int64_t index) {
    const auto mark = path_.size();
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
    return Scope(*this, mark);
}

std::optional<std::int64_t> numericKey(std::string_view key) {
    return parseInteger(key);
}

namespace {

const char* kindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "nothing";
        case Json::value_t::object:
            return "a record";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

bool isUnsetText(const std::string& text) {
    return text.empty() || text == "none";
}

}  // namespace

void readValue(const Json& value, std::int64_t& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::number_integer:
            out = value.get<std::int64_t>();
            return;
        case Json::value_t::number_unsigned: {
            const auto unsignedValue = value.get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                context.error("the number is too large");
                return;
            }
            out = static_cast<std::int64_t>(unsignedValue);
            return;
        }
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            if (const auto whole = wholeNumber(number)) {
                out = *whole;
                return;
            }
            context.error("expected a whole number, got " + numberText(number));
            if (std::isfinite(number) && std::fabs(number) < 9.2e18) {
                out = static_cast<std::int64_t>(number);
            }
            return;
        }
        case Json::value_t::boolean:
            out = value.get<bool>() ? 1 : 0;
            return;
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (isUnsetText(text)) {
                return;
            }
            if (const auto parsed = parseInteger(text)) {
                out = *parsed;
                return;
            }
            context.error("expected a whole number, got the text '" + text + "'");
            return;
        }
        default:
            context.error(std::string("expected a whole number, got ") + kindName(value));
    }
}

void readValue(const Json& value, double& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            out = value.get<double>();
            return;
        case Json::value_t::boolean:
            out = value.get<bool>() ? 1.0 : 0.0;
            return;
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (isUnsetText(text)) {
                return;
            }
            if (const auto parsed = parseNumber(text)) {
                out = *parsed;
                return;
            }
            context.error("expected a number, got the text '" + text + "'");
            return;
        }
        default:
            context.error(std::string("expected a number, got ") + kindName(value));
    }
}

void readValue(const Json& value, bool& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::boolean:
            out = value.get<bool>();
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            out = value.get<double>() != 0.0;
            return;
        case Json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (text == "true" || text == "1") {
                out = true;
            } else if (text == "false" || text == "0" || text.empty()) {
                out = false;
            } else {
                context.error("expected true or false, got the text '" + text + "'");
            }
            return;
        }
        default:
            context.error(std::string("expected true or false, got ") + kindName(value));
    }
}

void readValue(const Json& value, std::string& out, ReadContext& context) {
    switch (value.type()) {
        case Json::value_t::null:
            return;
        case Json::value_t::string:
            out = value.get<std::string>();
            return;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            // Spreadsheet exports write digit-only texts as numbers.
            if (value.is_number_float()) {
                out = numberText(value.get<double>());
            } else if (value.is_number_unsigned()) {
                out = std::to_string(value.get<std::uint64_t>());
            } else {
                out = std::to_string(value.get<std::int64_t>());
            }
            return;
        case Json::value_t::boolean:
            out = value.get<bool>() ? "true" : "false";
            return;
        default:
            context.error(std::string("expected a text, got ") + kindName(value));
    }
}

void readValue(const Json& value, Json& out, ReadContext&) {
    out = value;
}

}  // namespace gamedata
