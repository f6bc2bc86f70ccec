#include "fuzz/FuzzTargets.h"
#include "fuzz/InputFiles.h"

#include "engine/ui/LayoutLoader.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace fuzz {
namespace {

// Every node once, parents first; the count guards against a tree that loops back on itself.
std::size_t countNodes(const engine::Node& node, std::size_t depth) {
    if (depth > 10000) {
        fail("a layout's tree is deeper than any file could make it");
    }
    std::size_t count = 1;
    for (const auto& child : node.getChildren()) {
        if (child->getParent() != &node) {
            fail("a layout child does not name its parent");
        }
        count += countNodes(*child, depth + 1);
    }
    return count;
}

}  // namespace

int layout(const std::uint8_t* data, std::size_t size) {
    prepareFiles();
    const std::string_view text = asText(data, size);
    std::size_t made = 0;
    const engine::Node::Ptr root =
        engine::ui::LayoutLoader::loadFromJsonText(text, "fuzz.json", [&](engine::Node&) { ++made; });
    const bool json = nlohmann::json::accept(text);
    if (!json) {
        if (root) {
            fail("text that is not JSON gave a layout");
        }
        return 0;
    }
    // A second load of the same text builds the same tree: nothing of the first stays behind to change it.
    std::size_t madeAgain = 0;
    const engine::Node::Ptr again =
        engine::ui::LayoutLoader::loadFromJsonText(text, "fuzz.json", [&](engine::Node&) { ++madeAgain; });
    if ((root == nullptr) != (again == nullptr) || made != madeAgain ||
        (root && countNodes(*root, 0) != countNodes(*again, 0))) {
        fail("two loads of one layout text gave different trees");
    }
    return 0;
}

}  // namespace fuzz
