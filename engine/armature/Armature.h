#pragma once

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/base/Node.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// The skeletal-effect stand-in: a node created by armature name from the data cache (ArmatureDataManager),
// with its bones as child nodes and an animation that plays its movements. Nothing is drawn. An armature
// whose name has no data still works: no bones, no movements, and whatever it is asked to play completes
// after kDefaultMovementSeconds. It animates only while on the running scene.
class Armature : public Node {
  public:
    using Ptr = std::shared_ptr<Armature>;

    static Ptr create(const std::string& name);
    explicit Armature(const std::string& name);
    ~Armature() override;

    std::string typeName() const override { return "Armature"; }

    ArmatureAnimation& getAnimation() { return animation_; }
    const ArmatureAnimation& getAnimation() const { return animation_; }
    const std::string& getArmatureName() const { return armatureName_; }
    // Null for an armature without data.
    const ArmatureData* getArmatureData() const { return data_.get(); }

    // Null (quietly) when there is no bone of that name: callers probe for optional bones.
    Bone* getBone(const std::string& name) const;
    // Adds a bone under the bone `parentName`, or directly under the armature when that is empty or unknown.
    // A second bone of a name already used is refused (logged).
    void addBone(const Bone::Ptr& bone, const std::string& parentName);
    // Removes the bone with its displays; with `recursive` its child bones go too, otherwise they move up to
    // the removed bone's parent.
    void removeBone(Bone* bone, bool recursive = true);
    const std::map<std::string, Bone::Ptr>& getBoneDic() const;

    void onEnter() override;
    void onExit() override;

  protected:
    // A clone has the same data and bones (cloned with their shown displays) and is not playing.
    Node::Ptr createCloneInstance() const override;

  private:
    friend class ArmatureAnimation;
    struct CloneTag {};
    Armature(const std::string& name, CloneTag);
    void buildBones();
    void adoptClonedBones() const;
    Bone* firstDataBone() const;

    std::string armatureName_;
    std::shared_ptr<const ArmatureData> data_;
    mutable std::map<std::string, Bone::Ptr> bones_;
    mutable bool bonesPending_ = false;
    ArmatureAnimation animation_;
    Scheduler::Handle updateHandle_ = 0;
};

}  // namespace engine
