#pragma once

#include <optional>

#include "shell/save/record.h"

namespace dawdle {

/// Keeps records (see record.h) in files called "<name>.save" in the data folder.
class GameSaver {
 public:
  /// Nothing when the file is missing or damaged.
  template <class Record>
  static std::optional<Record> Load(const std::string& saveName) {
    Record record;
    return Read(saveName, record.Fields()) ? std::optional(std::move(record)) : std::nullopt;
  }

  /// Replaces the file whole or not at all.
  template <class Record>
  static void Save(const std::string& saveName, Record record) {
    Write(saveName, record.Fields());
  }

 private:
  static bool Read(const std::string& saveName, const RecordFields& fields);
  static void Write(const std::string& saveName, const RecordFields& fields);
};

}  // namespace dawdle
