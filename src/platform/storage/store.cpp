/*
 * Serves every read from a map in memory and mirrors changes to a database. A setter or a delete
 * alters the map first, notes the key as unsaved and then lets SaveChanges write the key's present
 * state. The startup hook fills the map and the shutdown hook tries the unsaved keys once more.
 * With an empty data folder setting no database is opened, and values live in memory only.
 */
#include "platform/storage/store.h"

#include <cmath>
#include <set>

#include "platform/scene/frame.h"
#include "platform/storage/database.h"

namespace dawdle {
namespace {

StoredValues values;
/// Keys whose last change is not on disk. They are tried again at the next write, since a full disk may have emptied.
std::set<std::string> unsaved;
std::unique_ptr<Database> database;

// Stops at the first refusal, so that key and the ones behind it stay in the set for the next
// attempt.
void SaveChanges() {
  while (database && !unsaved.empty()) {
    const auto found = values.find(*unsaved.begin());
    // A key that is noted but no longer in the map was deleted, and the null pointer passes that
    // on.
    if (!database->Write(*unsaved.begin(), found == values.end() ? nullptr : &found->second)) return;
    unsaved.erase(unsaved.begin());
  }
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Put(std::string_view key, T value) {
  // An equal value causes no write, and no retry of older unsaved keys either. NaN never equals
  // itself, so it is written each time.
  if (const T* old = Find<T>(key); old && *old == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  unsaved.emplace(key);
  SaveChanges();
}

void Open() {
  values.clear();
  unsaved.clear();
  const std::string& folder = Engine::options().dataDir;
  if (!folder.empty()) database = std::make_unique<Database>(folder, values);
}

void Close() {
  // Must come before the map is cleared, or every unsaved key would look deleted and be removed
  // from disk.
  SaveChanges();
  database.reset();
  values.clear();
}

// First and last, so that other hooks can use the store.
const Hook kOpen(Phase::Startup, Open, -1000);
const Hook kClose(Phase::Shutdown, Close, 1000);

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

int Store::GetInt(std::string_view key, int fallback, int lowest, int highest) {
  const int value = GetInt(key, fallback);
  return value >= lowest && value <= highest ? value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) { Put(key, value); }
void Store::SetFloat(std::string_view key, float value) { Put(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Store::Has(std::string_view key) { return values.contains(key); }

std::vector<std::string> Store::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : values) keys.push_back(entry.first);
  return keys;
}

void Store::Delete(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  unsaved.emplace(key);
  values.erase(found);
  SaveChanges();
}

void Store::DeleteAll() {
  // The map is the only list of the keys to remove, so they are noted before it is emptied.
  for (const auto& [key, value] : values) unsaved.insert(key);
  values.clear();
  SaveChanges();
}

}  // namespace dawdle
