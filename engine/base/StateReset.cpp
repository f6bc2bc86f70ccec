/*
 * Keeps a program-wide map from holder name to registering file and reset call; the map's ordering
 * gives the listing and the resets their name order.
 */
#include "engine/base/StateReset.h"

#include <map>
#include <utility>

namespace StateReset {
namespace {

struct Entry {
    std::string file;
    Reset reset;
};

std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

bool registerHolder(std::string name, std::string file, Reset reset) {
    registry()[std::move(name)] = Entry{std::move(file), std::move(reset)};
    return true;
}

std::vector<Holder> holders() {
    std::vector<Holder> list;
    for (const auto& [name, entry] : registry()) {
        list.push_back(Holder{name, entry.file});
    }
    return list;
}

void resetAll() {
    for (const auto& [name, entry] : registry()) {
        // An empty function would throw std::bad_function_call when called; its holder is still
        // listed.
        if (entry.reset) {
            entry.reset();
        }
    }
}

}  // namespace StateReset
