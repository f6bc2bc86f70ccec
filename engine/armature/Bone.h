#pragma once

#include "engine/base/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Armature;

// A named joint of an armature. It is a node: child bones and the shown display are its children, so a
// display follows the bone's position, rotation and scale, and a display that is itself an armature plays.
// Displays are kept in numbered slots; one slot (or none) is shown at a time.
class Bone : public Node {
  public:
    using Ptr = std::shared_ptr<Bone>;

    static Ptr create(const std::string& name);
    explicit Bone(const std::string& name);

    std::string typeName() const override { return "Bone"; }

    // Puts a display into slot `index` (growing the slots as needed), replacing what it held; when that slot
    // is the shown one, the new display shows at once. A display that has a parent elsewhere is moved here.
    void addDisplay(Node::Ptr display, int index);
    void removeDisplay(int index);
    // Shows slot `index`; -1 shows nothing. An index that holds no display is logged and ignored. Without
    // `force`, asking for the shown slot does nothing.
    void changeDisplayWithIndex(int index, bool force);
    // The shown display, or null.
    Node* getDisplayRenderNode() const;
    int getCurrentDisplayIndex() const { return currentIndex_; }
    std::size_t getDisplayCount() const { return displays_.size(); }

    // This stand-in has no bone timelines; the flag is kept for callers that set it.
    void setIgnoreMovementBoneData(bool ignore) { ignoreMovementBoneData_ = ignore; }
    bool getIgnoreMovementBoneData() const { return ignoreMovementBoneData_; }

    Armature* getArmature() const { return armature_; }
    Bone* getParentBone() const;
    // From this bone's space to its armature's.
    AffineTransform getNodeToArmatureTransform() const;

  protected:
    Node::Ptr createCloneInstance() const override { return create(getName()); }
    void copyPropertiesFrom(const Node& source) override;

  private:
    friend class Armature;
    void showSlot(int index);

    std::vector<Node::Ptr> displays_;
    int currentIndex_ = -1;
    bool ignoreMovementBoneData_ = false;
    Armature* armature_ = nullptr;
};

}  // namespace engine
