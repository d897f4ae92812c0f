/*
 * Keeps key and value pairs in one SQLite table. The constructor loads them all into the caller's
 * `values` and prepares the statements that `Write` uses for single changes. A damaged file is
 * moved aside and replaced by a new one; if the store cannot be written for another reason, its
 * values are still read where possible. Whenever opening fails, the statements stay empty, and
 * that is how `Write` knows to answer false.
 */
#include "platform/storage/database.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "platform/core/log.h"

namespace dawdle {
namespace {

namespace fs = std::filesystem;

/// How long to wait for a second copy of the app that is writing.
constexpr int kBusyMilliseconds = 250;

/// `SQLITE_ERROR` is a database whose table is not ours.
bool IsDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

// The length comes from SQLite, so text with zero bytes in it stays whole. It must be asked for
// after the text, since fetching that may convert the value.
std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Escapes the characters that have a meaning in a URI: "/data/50%#1" becomes
// "file:/data/50%25%231".
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) uri += c == '?' || c == '#' || c == '%' ? fmt::format("%{:02X}", int(c)) : std::string(1, c);
  return uri;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& folder, StoredValues& values) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  _path = (fs::absolute(folder, ignored) / "store.db").string();

  int result = OpenForWriting(values);
  if (IsDamage(result)) {
    // The failed attempt may have read some rows before it met the damage.
    values.clear();
    Close();
    // When the file cannot be moved, `result` still reports damage, so nothing is read from it
    // below.
    if (MoveAside()) result = OpenForWriting(values);
  }
  if (result == SQLITE_OK) return;
  Close();
  WarnUnsaved(result);
  // Reached for damage and for other failures alike, but only the others, such as a folder without
  // write permission, leave a file worth reading.
  if (!IsDamage(result)) ReadWithoutWriting(values);
}

// A null `value` deletes the key. `std::get_if` gives null for it, so nothing is bound beyond the
// key.
bool Database::Write(const std::string& key, const StoredValue* value) {
  sqlite3_stmt* statement = (value ? _put : _remove).get();
  if (!statement) return false;
  // `SQLITE_STATIC` makes no copy, which is enough because key and value outlive the step below.
  sqlite3_bind_text(statement, 1, key.data(), key.size(), SQLITE_STATIC);
  if (auto* whole = std::get_if<int>(value)) sqlite3_bind_int(statement, 2, *whole);
  if (auto* real = std::get_if<float>(value)) sqlite3_bind_double(statement, 2, *real);
  if (auto* text = std::get_if<std::string>(value)) {
    sqlite3_bind_text(statement, 2, text->data(), text->size(), SQLITE_STATIC);
  }
  const int result = sqlite3_step(statement);
  // Readies the statement for its next use and ends its hold on the database, after a failure too.
  sqlite3_reset(statement);
  if (result != SQLITE_DONE) WarnUnsaved(result);
  return result == SQLITE_DONE;
}

int Database::Connect(const std::string& name, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  // Owned before the result is looked at, since SQLite usually hands back a connection even when
  // opening fails, and that has to be closed.
  _connection.reset(connection);
  if (result == SQLITE_OK) sqlite3_busy_timeout(connection, kBusyMilliseconds);
  return result;
}

int Database::Prepare(const char* sql, Statement& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr);
  statement.reset(prepared);
  return result;
}

int Database::CheckIntegrity() {
  Statement check;
  if (int result = Prepare("PRAGMA quick_check(1)", check)) return result;
  // A sound file also answers with a row, holding "ok", so `SQLITE_ROW` alone proves nothing.
  if (int result = sqlite3_step(check.get()); result != SQLITE_ROW) return result;
  return ColumnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int Database::ReadAll(StoredValues& values) {
  Statement query;
  if (int result = Prepare("SELECT key, value FROM store", query)) return result;
  int result;
  while ((result = sqlite3_step(query.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = query.get();
    const std::string key = ColumnText(row, 0);
    const int type = sqlite3_column_type(row, 1);
    if (type == SQLITE_TEXT) values[key] = ColumnText(row, 1);
    if (type == SQLITE_FLOAT) values[key] = float(sqlite3_column_double(row, 1));
    // Whole numbers that do not fit an `int` are left out: 5000000000 would read as 705032704, and
    // the two differ.
    if (type == SQLITE_INTEGER && sqlite3_column_int64(row, 1) == sqlite3_column_int(row, 1)) {
      values[key] = sqlite3_column_int(row, 1);
    }
  }
  // The loop ends on any result but a row, so an error halfway is returned while the rows before
  // it stay in `values`.
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int Database::OpenForWriting(StoredValues& values) {
  if (int result = Connect(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return result;
  // Closing would otherwise fold the log into a file that may turn out to be damaged.
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (int result = CheckIntegrity()) return result;
  // A commit in this mode outlives the process without waiting for the disk. The value column has no type, so that
  // each value keeps its own.
  constexpr const char* kSetUp =
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
  if (int result = sqlite3_exec(_connection.get(), kSetUp, nullptr, nullptr, nullptr)) return result;
  if (int result = ReadAll(values)) return result;
  if (int result = Prepare("REPLACE INTO store (key, value) VALUES (?, ?)", _put)) return result;
  if (int result = Prepare("DELETE FROM store WHERE key = ?", _remove)) return result;
  // The store has proved sound, so closing may fold the log into it again.
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return SQLITE_OK;
}

void Database::ReadWithoutWriting(StoredValues& values) {
  // The first way also sees the log, but needs its index beside it; the second needs only the file.
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    const bool read = Connect(FileUri(_path) + mode, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK &&
                      ReadAll(values) == SQLITE_OK;
    // Closed after a success too, as this connection serves just the one reading.
    Close();
    if (read) return;
  }
}

void Database::Close() {
  // Statements go before the connection they belong to.
  _put.reset();
  _remove.reset();
  _connection.reset();
}

bool Database::MoveAside() {
  std::error_code error;
  std::string aside;
  int number = 0;
  do {
    // Takes the first free number, so an earlier damaged copy is not overwritten:
    // "store.db.damaged-1", then "store.db.damaged-2".
    aside = fmt::format("{}.damaged-{}", _path, ++number);
  } while (fs::exists(aside, error));
  fs::rename(_path, aside, error);
  if (error) return false;
  // The old log must not stay beside the new file, where SQLite could take it for its own. Either
  // companion may be missing, so errors are passed over.
  for (const char* companion : {"-wal", "-shm"}) fs::rename(_path + companion, aside + companion, error);
  Log::Warning("The saved progress is damaged. It was moved to {} and the app starts afresh.", aside);
  return true;
}

void Database::WarnUnsaved(int result) {
  // One warning per `Database`, or each later write would repeat it.
  if (std::exchange(_warned, true)) return;
  Log::Warning("Cannot write {} ({}). Progress is kept in memory.", _path, sqlite3_errstr(result));
}

}  // namespace dawdle
