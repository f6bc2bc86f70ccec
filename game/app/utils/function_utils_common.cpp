#include "app/utils/function_utils_common.h"

#include <exception>

namespace function_utils_common {
namespace {

void write(const nlohmann::json& table, int level, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(level) * 2, ' ');
    for (auto it = table.begin(); it != table.end(); ++it) {
        const std::string key =
            table.is_object() ? it.key() : std::to_string(std::distance(table.begin(), it) + 1);
        out += indent + "  " + key + " = ";
        if (it->is_structured() && level + 1 < depth) {
            out += "{\n";
            write(*it, level + 1, depth, out);
            out += indent + "  },\n";
        } else {
            out += (it->is_string() ? it->get<std::string>() : it->dump()) + ",\n";
        }
    }
}

}  // namespace

std::string table_to_string(const nlohmann::json& table, int depth) {
    if (!table.is_structured()) {
        return table.is_string() ? table.get<std::string>() : table.dump();
    }
    std::string out = "{\n";
    write(table, 0, depth, out);
    out += "},\n";
    return out;
}

}  // namespace function_utils_common

namespace function_utils_exceptions {

void try_(const std::function<void()>& body, const std::function<void(const std::string&)>& onCatch,
          const std::function<void()>& onFinally) {
    std::exception_ptr catchFailure;
    try {
        body();
    } catch (const std::exception& error) {
        if (onCatch) {
            try {
                onCatch(error.what());
            } catch (...) {
                catchFailure = std::current_exception();
            }
        }
    } catch (...) {
        if (onCatch) {
            try {
                onCatch("unknown exception");
            } catch (...) {
                catchFailure = std::current_exception();
            }
        }
    }
    if (onFinally) {
        onFinally();
    }
    if (catchFailure) {
        std::rethrow_exception(catchFailure);
    }
}

}  // namespace function_utils_exceptions
