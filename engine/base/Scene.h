#pragma once

#include "engine/base/Node.h"

namespace engine {

// The root of what is on the screen; the director runs one at a time.
class Scene : public Node {
  public:
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
    std::string typeName() const override { return "Scene"; }

  protected:
    Ptr createCloneInstance() const override { return create(); }
};

}  // namespace engine
