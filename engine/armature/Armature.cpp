/*
 * Turns the bone list of an armature's data into a tree of child nodes and drives its animation by
 * a scheduled update between entering and leaving the scene. The name map and the node tree
 * describe the same bones: the map answers lookups, the tree holds the parent links, and each bone
 * points back to its armature. A clone starts with an empty map, which is filled from its child
 * nodes at the first bone access. Code that reads or changes the map therefore goes through that
 * adoption step first.
 */
#include "engine/armature/Armature.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

namespace engine {

Armature::Ptr Armature::create(const std::string& name) {
    return std::make_shared<Armature>(name);
}

Armature::Armature(const std::string& name)
    : armatureName_(name), data_(ArmatureDataManager::get().getArmatureData(name)), animation_(*this) {
    setName(name);
    if (data_ && data_->size.width > 0 && data_->size.height > 0) {
        setContentSize(data_->size);
        setAnchorPoint({0.5f, 0.5f});
    }
    if (!data_ && !name.empty()) {
        log::info("Armature '{}': no data loaded; its movements complete after {} s", name,
                  kDefaultMovementSeconds);
    }
    buildBones();
}

// Leaves the map empty and marks it pending instead of building bones from the data, which would
// duplicate the ones a clone receives as children.
Armature::Armature(const std::string& name, CloneTag)
    : armatureName_(name), bonesPending_(true), animation_(*this) {}

// Bones are shared and may outlive the armature, so their back pointers are cleared. A bone that
// points to a different armature by now is left alone.
Armature::~Armature() {
    for (const auto& [name, bone] : bones_) {
        if (bone->armature_ == this) {
            bone->armature_ = nullptr;
        }
    }
}

void Armature::buildBones() {
    if (!data_) {
        return;
    }
    // Two passes, because a bone may be listed before its parent: all bones must be in the map
    // before any is linked. An empty parent name finds nothing in the map, so that bone goes
    // directly under the armature.
    for (const BoneData& boneData : data_->bones) {
        auto bone = Bone::create(boneData.name);
        bone->setPosition(boneData.position);
        // Bones from data show slot 0 as soon as it holds a display.
        bone->currentIndex_ = 0;
        bone->armature_ = this;
        bones_[boneData.name] = std::move(bone);
    }
    // The loader guarantees known parents without cycles.
    for (const BoneData& boneData : data_->bones) {
        Node* parent = this;
        if (const auto it = bones_.find(boneData.parent); it != bones_.end()) {
            parent = it->second.get();
        }
        parent->addChild(bones_[boneData.name]);
    }
}

// Walks down from the armature through bones only, so a nested armature shown as a display keeps
// its own bones. Const lookups call this, hence the mutable map and the cast.
void Armature::adoptClonedBones() const {
    if (!bonesPending_) {
        return;
    }
    bonesPending_ = false;
    auto* self = const_cast<Armature*>(this);
    std::vector<Node*> pending{self};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        for (const Node::Ptr& child : node->getChildren()) {
            auto bone = std::dynamic_pointer_cast<Bone>(child);
            if (!bone) {
                continue;
            }
            bone->armature_ = self;
            bones_.emplace(bone->getName(), bone);
            // The shown display was cloned as the bone's one non-bone child.
            for (const Node::Ptr& grandChild : bone->getChildren()) {
                if (!std::dynamic_pointer_cast<Bone>(grandChild) && bone->currentIndex_ >= 0) {
                    // The display goes back to the slot it was shown in: with index 2 the list
                    // gets three slots and the last one is filled.
                    bone->displays_.resize(static_cast<std::size_t>(bone->currentIndex_) + 1);
                    bone->displays_[static_cast<std::size_t>(bone->currentIndex_)] = grandChild;
                    break;
                }
            }
            pending.push_back(bone.get());
        }
    }
}

Node::Ptr Armature::createCloneInstance() const {
    std::shared_ptr<Armature> copy(new Armature(armatureName_, CloneTag{}));
    copy->data_ = data_;
    return copy;
}

Bone* Armature::getBone(const std::string& name) const {
    adoptClonedBones();
    const auto it = bones_.find(name);
    return it == bones_.end() ? nullptr : it->second.get();
}

// The first bone in data order, not in the map's alphabetical order; frame events that name no
// bone are given this one.
Bone* Armature::firstDataBone() const {
    return data_ && !data_->bones.empty() ? getBone(data_->bones.front().name) : nullptr;
}

void Armature::addBone(const Bone::Ptr& bone, const std::string& parentName) {
    // Adoption comes before the duplicate check, otherwise a clone would accept a name that one of
    // its own bones already has.
    adoptClonedBones();
    if (!bone) {
        log::error("Armature '{}': null bone refused", armatureName_);
        return;
    }
    if (bones_.contains(bone->getName())) {
        log::error("Armature '{}': a bone named '{}' exists already; the new one is refused", armatureName_,
                   bone->getName());
        return;
    }
    if (bone->getParent() != nullptr) {
        log::error("Armature '{}': bone '{}' belongs elsewhere already; refused", armatureName_,
                   bone->getName());
        return;
    }
    Node* parent = this;
    if (!parentName.empty()) {
        if (Bone* parentBone = getBone(parentName)) {
            parent = parentBone;
        } else {
            log::error("Armature '{}': no parent bone '{}' for bone '{}'; added under the armature",
                       armatureName_, parentName, bone->getName());
        }
    }
    bone->armature_ = this;
    bones_[bone->getName()] = bone;
    parent->addChild(bone);
}

void Armature::removeBone(Bone* bone, bool recursive) {
    adoptClonedBones();
    if (!bone || bone->armature_ != this) {
        return;
    }
    // The map entry and the parent link both go below, and either may be the last owner; this
    // reference keeps the bone alive until the end.
    const Bone::Ptr keep = std::static_pointer_cast<Bone>(bone->sharedPtr());
    // Collected first, since the loop below takes children away from the list being read here.
    std::vector<Bone::Ptr> childBones;
    for (const Node::Ptr& child : bone->getChildren()) {
        if (auto childBone = std::dynamic_pointer_cast<Bone>(child)) {
            childBones.push_back(std::move(childBone));
        }
    }
    for (const Bone::Ptr& child : childBones) {
        if (recursive) {
            removeBone(child.get(), true);
        } else if (Node* parent = bone->getParent()) {
            bone->removeChild(child.get(), false);
            parent->addChild(child);
        }
    }
    // Matched by pointer, so a bone renamed after it was added is still found.
    std::erase_if(bones_, [&](const auto& entry) { return entry.second.get() == bone; });
    bone->armature_ = nullptr;
    bone->removeFromParent(true);
}

const std::map<std::string, Bone::Ptr>& Armature::getBoneDic() const {
    adoptClonedBones();
    return bones_;
}

void Armature::onEnter() {
    // The check keeps a second enter from registering a second update, which would advance the
    // animation twice per frame.
    if (!Director::get().scheduler().isScheduled(updateHandle_)) {
        updateHandle_ = scheduleUpdate([this](double dt) { animation_.update(dt); });
    }
    Node::onEnter();
}

void Armature::onExit() {
    Node::onExit();
    if (updateHandle_ != 0) {
        unschedule(updateHandle_);
        updateHandle_ = 0;
    }
}

}  // namespace engine
