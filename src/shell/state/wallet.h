/*
 * Copies the stored coin total into `Coins` on each update, so changes made elsewhere in the store
 * show up here.
 */
#pragma once

#include "platform/scene/scene.h"
#include "platform/storage/store.h"

namespace dawdle {

/// A coin wallet that mirrors the stored "CoinsTotal".
class Game : public Component {
 public:
  static inline Ref<Game> Instance;
  int Coins = 0;

  // Stores the new total at once, or the next update would bring the old one back. It does not
  // check the balance, so ask `HasEnoughCoins` first: 50 from 30 stores -20.
  void UseCoins(int amount) { Store::SetInt(kKey, Coins -= amount); }
  bool HasEnoughCoins(int amount) const { return Coins >= amount; }
  void UpdateAllCoinsUIText() {}

 private:
  static constexpr const char* kKey = "CoinsTotal";

  void OnWake() override {
    if (!Instance) Instance = this;
  }
  void OnUpdate() override { Coins = Store::GetInt(kKey); }
};

}  // namespace dawdle
