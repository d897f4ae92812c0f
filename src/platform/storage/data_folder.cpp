/*
 * Reads and writes files by names relative to the data folder. `Write` fills a draft and renames
 * it over the target, so a reader finds the old file or the new one, not a mixture. If that fails,
 * the bytes go to `inMemory`, which `Read` asks before the disk.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/scene/frame.h"

namespace dawdle {
namespace {

namespace fs = std::filesystem;

/// What the disk refused, by name.
PerRun<std::map<std::string, std::string, std::less<>>> inMemory;

// Compares whole path parts: "a/../b" and "/a" are refused, "a..b" is accepted. A zero byte is
// refused because system calls would end the name there.
bool StaysInside(std::string_view name) {
  const fs::path path(name);
  return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

/// Leaves the reason for a failure in `errno`.
bool WriteThrough(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) break;
    // The system may take fewer bytes than offered, so the loop goes on with the rest.
    if (written > 0) bytes.remove_prefix(written);
  }
  // Without the sync, a power cut after the rename could leave an empty file in place of the old one.
  const bool whole = bytes.empty() && fdatasync(file) == 0;
  // `close` stands first so that the file is closed even when the write failed.
  return close(file) == 0 && whole;
}

}  // namespace

std::string DataFolder::Path(std::string_view name) {
  const std::string& folder = Engine::options().dataDir;
  return StaysInside(name) && !folder.empty() ? (fs::path(folder) / name).string() : "";
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  // An entry here is newer than the file, as it stems from a write that the disk did not take.
  if (const auto found = inMemory->find(name); found != inMemory->end()) return found->second;
  return ReadFile(Path(name));
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  if (!StaysInside(name)) {
    Log::Warning("\"{}\" is not a name inside the data folder.", name);
    return false;
  }
  const std::string path = Path(name);
  // Without a data folder the bytes go to memory with no warning.
  if (!path.empty()) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The draft lies beside its target because a rename cannot cross file systems. The process id
    // keeps two running copies from sharing a draft.
    const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
    if (WriteThrough(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) {
      // A leftover entry would hide the new file from `Read`.
      inMemory->erase(std::string(name));
      return true;
    }
    // Fetched before logging or removing the draft can change `errno`.
    const char* reason = std::strerror(errno);
    if (!inMemory->contains(name)) Log::Warning("Cannot write {} ({}). It is kept in memory.", path, reason);
    fs::remove(draft, ignored);
  }
  (*inMemory)[std::string(name)] = bytes;
  return false;
}

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);  // Fails for folders, pipes and devices.
  // Checked before the buffer is allocated.
  if (error || size > maxBytes) return {};
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return {};
  return bytes;
}

}  // namespace dawdle
