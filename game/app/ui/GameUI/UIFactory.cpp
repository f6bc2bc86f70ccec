#include "app/ui/GameUI/UIFactory.h"

#include "app/ui/GameUI/GameUI.h"

#include <map>

namespace UIFactory {
namespace {

// A function-local table: registrars of other translation units run before main in any order.
std::map<std::string, Creator, std::less<>>& classes() {
    // kept across resets: registrations made when the program or a module loads
    static std::map<std::string, Creator, std::less<>> table;
    return table;
}

std::map<std::string, Sample, std::less<>>& samples() {
    // kept across resets: registrations made when the program or a module loads
    static std::map<std::string, Sample, std::less<>> table;
    return table;
}

}  // namespace

bool registerClass(std::string className, Creator creator) {
    classes()[std::move(className)] = std::move(creator);
    return true;
}

bool has(std::string_view className) {
    return classes().find(className) != classes().end();
}

std::shared_ptr<GameUI> create(std::string_view className) {
    const auto found = classes().find(className);
    if (found == classes().end() || !found->second) {
        return nullptr;
    }
    std::shared_ptr<GameUI> window = found->second();
    if (window) {
        window->setClassName(found->first);
    }
    return window;
}

std::vector<std::string> classNames() {
    std::vector<std::string> names;
    for (const auto& [name, creator] : classes()) {
        names.push_back(name);
    }
    return names;
}

bool registerSample(std::string className, Sample sample) {
    samples()[std::move(className)] = std::move(sample);
    return true;
}

UIArgs sampleArgs(std::string_view className) {
    const auto found = samples().find(className);
    return found == samples().end() || !found->second ? UIArgs{} : found->second();
}

std::vector<std::string> sampleClassNames() {
    std::vector<std::string> names;
    for (const auto& [name, sample] : samples()) {
        names.push_back(name);
    }
    return names;
}

}  // namespace UIFactory
