#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace dawdle {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The file behind `Store`. It never fails loudly: what cannot be saved is warned about once.
class Database {
 public:
  /// Reads the store of `folder` into `values`. A damaged one is moved aside and a fresh one made.
  Database(const std::string& folder, StoredValues& values);

  /// Commits one value, or the key's removal when there is none. False when the disk refused.
  bool Write(const std::string& key, const StoredValue* value);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  // These answer with SQLite's result codes.
  int Connect(const std::string& name, int flags);
  int Prepare(const char* sql, Statement& statement);
  int CheckIntegrity();
  int ReadAll(StoredValues& values);
  int OpenForWriting(StoredValues& values);

  void ReadWithoutWriting(StoredValues& values);
  void Close();
  bool MoveAside();
  void WarnUnsaved(int result);

  std::string _path;
  std::unique_ptr<sqlite3, Closer> _connection;
  Statement _put, _remove;
  bool _warned = false;
};

}  // namespace dawdle
