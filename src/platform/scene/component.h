#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/sequence.h"

namespace dawdle {

class Object;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

/// A behaviour on an object. Override the callbacks you need, privately; only the engine calls them.
class Component : public Referable {
 public:
  /// Not yet set in a constructor.
  Ref<Object> object() const { return _object; }
  /// Another component of the same object, or empty.
  template <class T>
  Ref<T> Get() const;

  bool enabled() const { return _enabled; }
  /// A disabled component gets no start, step or frame callbacks.
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: enabled, awake and on a shown object.
  bool running() const { return _running; }
  /// Whether the scene that it belongs to is held still under something else.
  bool paused() const;
  std::string Describe() const override;

  /// Calls once after scaled time, even if the object is hidden meanwhile. Ends with the component.
  void After(float seconds, std::function<void()> call) { Every("", seconds, 0, std::move(call)); }
  void After(std::string name, float seconds, std::function<void()> call) {
    Every(std::move(name), seconds, 0, std::move(call));
  }
  void Every(std::string name, float firstDelay, float period, std::function<void()> call);
  /// Those of that name, or all.
  void CancelCalls(std::string_view name = {});
  bool HasCall(std::string_view name) const;
  void StopSequences() { ++_sequenceEpoch; }

  /// Once, when its object is first shown, even if disabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before its first step or frame.
  virtual void OnStart() {}
  /// Before each physics step.
  virtual void OnStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it woke.
  virtual void OnDestroy() {}
  /// The app went to the background or came back.
  virtual void OnFocus(bool focused) {}
  virtual void OnQuit() {}
  /// Its object, or one above it, got another parent.
  virtual void OnParentChanged() {}
  /// From `Object::Send`.
  virtual void OnMessage(std::string_view message) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // The pointer on a collider of this object.
  virtual void OnPointerDown() {}
  /// Every frame while the press that began here lasts.
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  /// Released over the collider that was pressed.
  virtual void OnPointerClick() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerOver() {}
  virtual void OnPointerExit() {}

  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnTriggerEnter(Ref<Collider> other) {}
  virtual void OnTriggerStay(Ref<Collider> other) {}
  virtual void OnTriggerExit(Ref<Collider> other) {}
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  virtual void OnCollisionStay2D(const Collision2D& collision) {}
  virtual void OnCollisionExit2D(const Collision2D& collision) {}
  virtual void OnTriggerEnter2D(Ref<Collider2D> other) {}
  virtual void OnTriggerStay2D(Ref<Collider2D> other) {}
  virtual void OnTriggerExit2D(Ref<Collider2D> other) {}
  virtual void OnJointBreak() {}
  virtual void OnParticleCollision(Ref<Object> other) {}

 private:
  friend class Object;
  friend class World;
  friend class BuiltIn;
  friend struct SequenceState;

  Ref<Object> _object;
  int _sequenceEpoch = 0;
  bool _enabled = true;
  bool _builtIn = false;
  bool _building = false;  ///< Waits for the rest of its scene or template.
  bool _awake = false;
  bool _running = false;
  bool _started = false;
  bool _dying = false;
};

/// A component of the engine's own. These wake and are enabled ahead of the others that were built with them, so that
/// cameras, colliders and sources already work in an activity's `OnWake`.
class BuiltIn : public Component {
 public:
  BuiltIn() { _builtIn = true; }
};

}  // namespace dawdle
