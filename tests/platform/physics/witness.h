/*
 * Turns the physics and pointer callbacks of one object into a single string that a test can
 * compare in one go. A collision with Floor that starts and ends reads "+Floor -Floor"; triggers
 * use > and < instead. Stays and drags go to a counter, since their number depends on how long
 * contact lasts.
 */
#pragma once

#include "platform/physics/physics.h"

namespace dawdle {

/// Writes down the physics callbacks that its object gets. Stays are only counted.
struct Witness : Component {
  std::string story;
  int stays = 0;
  Collision first;
  Collision2D first2D;
  std::function<void(Ref<Object>)> onEnter;

  // Without the parentheses the + would bind to the second branch alone, and an empty story would
  // stay empty for good.
  void Note(std::string what) { story += (story.empty() ? "" : " ") + what; }
  void Enter(const char* mark, Ref<Object> other) {
    // The note comes before the hook, so onEnter already finds this entry in the story.
    Note(mark + other->name);
    if (onEnter) onEnter(other);
  }

  void OnCollisionEnter(const Collision& c) override {
    // Keeps the earliest collision; one without contacts would be replaced by the next.
    if (first.contacts.empty()) first = c;
    Enter("+", c.object);
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (first2D.contacts.empty()) first2D = c;
    Enter("+", c.object);
  }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
  void OnCollisionExit(const Collision& c) override { Note("-" + c.object->name); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("-" + c.object->name); }
  void OnTriggerEnter(Ref<Collider> other) override { Enter(">", other->object()); }
  void OnTriggerEnter2D(Ref<Collider2D> other) override { Enter(">", other->object()); }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  void OnTriggerStay2D(Ref<Collider2D>) override { ++stays; }
  void OnTriggerExit(Ref<Collider> other) override { Note("<" + other->object()->name); }
  void OnTriggerExit2D(Ref<Collider2D> other) override { Note("<" + other->object()->name); }
  void OnJointBreak() override { Note("broke"); }
  void OnPointerDown() override { Note("down"); }
  void OnPointerDrag() override { ++stays; }
  void OnPointerUp() override { Note("up"); }
  void OnPointerClick() override { Note("click"); }
  void OnPointerEnter() override { Note("enter"); }
  void OnPointerExit() override { Note("exit"); }
};

}  // namespace dawdle
