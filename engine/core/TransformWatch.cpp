/*
 * Links a watch to each transform on an object's parent chain and remembers their local poses. A
 * move reaches moved(), which puts the watch on its queue; the queue's reader can then ask
 * changed() whether anything really differs and call take() to remember the new state. The queued_
 * flag must agree with the queue's lists, so each path that leaves the queue resets it.
 */
#include "engine/core/TransformWatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

MoveQueue::~MoveQueue() {
  for (auto* list : {&moved_, &draining_}) {
    for (TransformWatch* w : *list) {
      if (w) {
        w->queued_ = false;
        w->queue_ = nullptr;
      }
    }
  }
}

void MoveQueue::drop(TransformWatch* w) {
  // Blanked rather than erased: drop may come from inside drain.
  for (auto* list : {&moved_, &draining_})
    std::replace(list->begin(), list->end(), w, static_cast<TransformWatch*>(nullptr));
}

void TransformWatch::follow(MoveQueue* queue, Component* owner) {
  if (queued_ && queue_ && queue != queue_) {
    // A move waiting on the old queue is dropped, not carried over to the new one.
    queue_->drop(this);
    queued_ = false;
  }
  queue_ = queue;
  owner_ = owner;
}

void TransformWatch::moved() {
  if (queued_ || !queue_) return;
  queued_ = true;
  queue_->push(this);
}

void TransformWatch::unhook() {
  for (const Level& l : levels_) {
    // An ancestor may already be destroyed, so the weak pointer decides whether there is still a
    // transform to leave.
    if (auto object = l.alive.lock()) const_cast<GameObject&>(*object).transform().unwatch(this);
  }
  levels_.clear();
}

void TransformWatch::clear() {
  unhook();
  if (queued_ && queue_) queue_->drop(this);
  queued_ = false;
  queue_ = nullptr;
  owner_ = nullptr;
}

void TransformWatch::take(const GameObject& from, const GameObject* stop) {
  // Looked at now: a later move queues it again.
  if (queued_ && queue_) queue_->drop(this);
  queued_ = false;
  size_t i = 0;
  bool sameChain = true;
  for (const GameObject* g = &from; g && g != stop; g = g->parent(), ++i) {
    if (i >= levels_.size() || levels_[i].object != g) {
      sameChain = false;
      break;
    }
  }
  // The count also catches a chain that got shorter: with three levels remembered and two now, i
  // ends at 2 and the hooks are rebuilt. An unchanged chain keeps its hooks and only refreshes the
  // poses.
  if (!sameChain || i != levels_.size()) {
    unhook();
    for (const GameObject* g = &from; g && g != stop; g = g->parent()) {
      const_cast<GameObject&>(*g).transform().watch(this);
      levels_.push_back({g, g->weak_from_this()});
    }
  }
  for (Level& l : levels_) {
    const Transform& t = l.object->transform();
    l.position = t.localPosition();
    l.rotation = t.localRotation();
    l.scale = t.localScale();
  }
}

// Compares exactly, without tolerance, and alters nothing. Before the first take() no levels are
// remembered, so a chain with at least one object counts as changed.
bool TransformWatch::changed(const GameObject& from, const GameObject* stop) const {
  size_t i = 0;
  for (const GameObject* g = &from; g && g != stop; g = g->parent(), ++i) {
    if (i >= levels_.size()) return true;
    const Level& l = levels_[i];
    const Transform& t = g->transform();
    if (l.object != g || l.position != t.localPosition() || l.rotation != t.localRotation() ||
        l.scale != t.localScale()) {
      return true;
    }
  }
  return i != levels_.size();
}

}  // namespace eng
