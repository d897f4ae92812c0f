#pragma once

#include <functional>
#include <vector>

#include "platform/core/per_run.h"
#include "platform/core/ref.h"

namespace dawdle {

/// Listeners, called in the order they came. One that throws does not stop the rest.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  /// Listens until `owner` is destroyed.
  void Listen(Ref<Referable> owner, Listener listener) { Add({owner, true, runNumber, std::move(listener)}); }
  /// Listens for as long as the event lasts: right for a scene's own controls, wrong for a static event.
  void Listen(Listener listener) { Add({{}, false, runNumber, std::move(listener)}); }
  /// `button->onClick.Listen(game, &Game::Restart)`.
  template <class T, class Base, class Result, class... Params>
  void Listen(Ref<T> owner, Result (Base::*method)(Params...)) {
    Listen(owner, Listener([owner, method](Args... args) {
             if constexpr (sizeof...(Params) == 0) {
               ((*owner).*method)();
             } else {
               ((*owner).*method)(args...);
             }
           }));
  }
  template <class T, class Base, class Result, class... Params>
  void Listen(T* owner, Result (Base::*method)(Params...)) {
    Listen(Ref<T>(owner), method);
  }

  void Remove(Ref<Referable> owner) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.owned && entry.owner.id() == owner.id(); });
  }
  void Clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }

  void operator()(Args... args) const {
    // A copy, since listeners may change the list.
    for (const Entry& entry : std::vector<Entry>(_entries)) {
      if (entry.live()) Guarded(entry.owned ? entry.owner : runningOwner, [&] { entry.listener(args...); });
    }
  }

 private:
  struct Entry {
    Ref<Referable> owner;
    bool owned;
    int run;
    Listener listener;
    bool live() const { return run == runNumber && listener && (!owned || owner); }
  };

  void Add(Entry entry) {
    std::erase_if(_entries, [](const Entry& old) { return !old.live(); });
    _entries.push_back(std::move(entry));
  }

  std::vector<Entry> _entries;
};

}  // namespace dawdle
