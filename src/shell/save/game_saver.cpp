/*
 * Stores a record as a text file: Write makes JSON, then base64, then serialised text, and Read
 * undoes these steps in reverse order.
 */
#include "shell/save/game_saver.h"

#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace dawdle {

bool GameSaver::Read(const std::string& saveName, const RecordFields& fields) {
  // Once the content is empty, the remaining steps are skipped and the result is false.
  std::optional<std::string> content = DataFolder::Read(saveName + ".save");
  if (content) content = DeserialiseText(*content);
  if (content) content = DecodeBase64(*content);
  return content && ReadJson(*content, fields);
}

void GameSaver::Write(const std::string& saveName, const RecordFields& fields) {
  if (!DataFolder::Write(saveName + ".save", SerialiseText(EncodeBase64(WriteJson(fields))))) {
    Log::Debug("Exception : {}.save could not be written", saveName);
  }
}

}  // namespace dawdle
