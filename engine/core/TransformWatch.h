#pragma once
// Notices that an object's pose changed since the last look, without computing any world
// matrix and without being asked about objects that never move.
//
// A watch covers the object and its parents up to a stop (exclusive). Every transform on
// that chain knows the watches through it, and a change to its local pose, or a new parent,
// puts each of them once on the queue it follows. So whoever keeps many objects in step
// (the physics world with every collider) reads only the queue: an object that nobody moved
// costs nothing. A queued watch still compares what it remembered (the local position,
// rotation and scale of each level and the identity of each parent), so writing the same
// pose again is no change.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace eng {

class Component;
class GameObject;
class TransformWatch;

// The watches whose chain moved since it was last drained, each once.
class MoveQueue {
 public:
  MoveQueue() = default;
  MoveQueue(const MoveQueue&) = delete;
  MoveQueue& operator=(const MoveQueue&) = delete;
  ~MoveQueue();

  // Hands out the queued watches and empties the queue; f may take or clear any watch.
  template <class F>
  void drain(F&& f);
  bool empty() const { return moved_.empty(); }

 private:
  friend class TransformWatch;
  void push(TransformWatch* w) { moved_.push_back(w); }
  void drop(TransformWatch* w);

  std::vector<TransformWatch*> moved_;
  std::vector<TransformWatch*> draining_;  // kept to reuse its storage
};

class TransformWatch {
 public:
  TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;
  ~TransformWatch() { clear(); }

  // Moves of the chain go to `queue`, naming `owner` (the component that keeps the watch).
  void follow(MoveQueue* queue, Component* owner);
  Component* owner() const { return owner_; }

  // From `from` up to, not including, `stop`; a null stop runs to the root.
  void take(const GameObject& from, const GameObject* stop = nullptr);
  bool changed(const GameObject& from, const GameObject* stop = nullptr) const;
  // Forgets the chain and leaves the queue.
  void clear();

 private:
  friend class Transform;
  friend class MoveQueue;
  struct Level {
    const GameObject* object = nullptr;
    std::weak_ptr<const GameObject> alive;  // a parent may go before the watch does
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  void moved();  // from a transform on the chain
  void unhook();

  std::vector<Level> levels_;
  MoveQueue* queue_ = nullptr;
  Component* owner_ = nullptr;
  bool queued_ = false;
};

template <class F>
void MoveQueue::drain(F&& f) {
  draining_.swap(moved_);
  for (TransformWatch*& w : draining_) {
    if (!w) continue;
    w->queued_ = false;
    TransformWatch* watch = w;
    w = nullptr;
    f(*watch);
  }
  draining_.clear();
}

}  // namespace eng
