/*
 * Keeps a bone's displays in numbered slots and attaches the chosen one as a child node. The slots
 * own the displays whether shown or not, while currentIndex_ says which slot should be visible.
 * Adding, switching and re-adding end in showSlot(), which does the attaching and does not change
 * currentIndex_.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

Bone::Ptr Bone::create(const std::string& name) {
    return std::make_shared<Bone>(name);
}

Bone::Bone(const std::string& name) {
    setName(name);
}

void Bone::addDisplay(Node::Ptr display, int index) {
    if (index < 0) {
        log::error("Bone '{}': display slot {} refused", getName(), index);
        return;
    }
    // Slots below a new one stay null: adding to slot 2 of an empty bone gives three slots, with 0
    // and 1 empty.
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= displays_.size()) {
        displays_.resize(slot + 1);
    }
    if (displays_[slot] == display) {
        showSlot(currentIndex_);
        return;
    }
    // The old display must leave the node tree before its slot is overwritten, because the slot is
    // what removeChild() gets its pointer from. A display put into a hidden slot is only stored,
    // and is attached once its slot is chosen.
    if (index == currentIndex_) {
        if (displays_[slot] && displays_[slot]->getParent() == this) {
            removeChild(displays_[slot].get(), true);
        }
        displays_[slot] = std::move(display);
        showSlot(index);
        return;
    }
    displays_[slot] = std::move(display);
}

void Bone::removeDisplay(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= displays_.size()) {
        return;
    }
    // The slot is emptied, not erased, so the other indices keep their meaning. currentIndex_
    // stays too, so a later addDisplay() to the same index shows at once.
    Node::Ptr removed = std::move(displays_[static_cast<std::size_t>(index)]);
    if (removed && removed->getParent() == this) {
        removeChild(removed.get(), true);
    }
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index == currentIndex_ && !force) {
        return;
    }
    // Checked before anything is detached, so a refused index leaves the present display visible.
    if (index >= 0 && (static_cast<std::size_t>(index) >= displays_.size() ||
                       !displays_[static_cast<std::size_t>(index)])) {
        log::error("Bone '{}': no display in slot {}", getName(), index);
        return;
    }
    if (Node* shown = getDisplayRenderNode(); shown && shown->getParent() == this) {
        // Kept in its slot for a later switch back, so no cleanup.
        removeChild(shown, false);
    }
    currentIndex_ = index < 0 ? -1 : index;
    showSlot(currentIndex_);
}

void Bone::showSlot(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= displays_.size()) {
        return;
    }
    const Node::Ptr& display = displays_[static_cast<std::size_t>(index)];
    if (!display || display->getParent() == this) {
        return;
    }
    // Attaching an ancestor below its own descendant would make a cycle in the node tree.
    if (display.get() == this || display->isAncestorOf(this)) {
        log::error("Bone '{}': a display cannot hold its own bone", getName());
        return;
    }
    if (display->getParent() != nullptr) {
        display->removeFromParent(false);
    }
    addChild(display);
}

Node* Bone::getDisplayRenderNode() const {
    // The index can lie past the slots, for example in a clone that has copied currentIndex_ but
    // has no slots yet.
    if (currentIndex_ < 0 || static_cast<std::size_t>(currentIndex_) >= displays_.size()) {
        return nullptr;
    }
    return displays_[static_cast<std::size_t>(currentIndex_)].get();
}

Bone* Bone::getParentBone() const {
    Node* parent = getParent();
    return parent && parent != armature_ ? dynamic_cast<Bone*>(parent) : nullptr;
}

AffineTransform Bone::getNodeToArmatureTransform() const {
    // Starts with the bone's own transform and appends each ancestor's, stopping before the
    // armature so that its placement is left out. With plain x offsets of 5 for the bone and 10
    // for its parent, the result is 15.
    AffineTransform transform = nodeToParentTransform();
    for (const Node* node = getParent(); node != nullptr && node != armature_; node = node->getParent()) {
        transform = transform.followedBy(node->nodeToParentTransform());
    }
    return transform;
}

void Bone::copyPropertiesFrom(const Node& source) {
    Node::copyPropertiesFrom(source);
    if (const auto* bone = dynamic_cast<const Bone*>(&source)) {
        ignoreMovementBoneData_ = bone->ignoreMovementBoneData_;
        // The shown display arrives as a cloned child; Armature puts it back into this slot.
        currentIndex_ = bone->currentIndex_;
    }
}

}  // namespace engine
