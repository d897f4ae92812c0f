/*
 * Packs text into a binary envelope and turns bytes into Base64 and back. The envelope and the
 * Base64 pair don't call each other; a caller chains them. Both decoders check as they go and
 * return an empty optional at the first thing that doesn't fit.
 */
#include "platform/storage/encoding.h"

#include <algorithm>
#include <cstdint>

namespace dawdle {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Stream record, root id 1, header id -1, version 1.0; text record, object id 1.
constexpr std::string_view kHeader{"\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0", 22};
constexpr char kEndMark = 0x0B;
constexpr int kMaxLengthBytes = 5;

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 letters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= uint8_t(bytes[at + i]) << (16 - 8 * i);
    // A group of n bytes fills n + 1 letters and the rest is padding, so a single byte ends in
    // "==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return {};
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
  std::string bytes;
  uint32_t pending = 0;
  int bits = 0;
  for (char letter : text) {
    const size_t value = kAlphabet.find(letter);
    if (value == std::string_view::npos) return {};
    pending = pending << 6 | value;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      // The cast keeps the low 8 bits, so bits already used may stay in `pending` and drift out at
      // the top.
      bytes += char(pending >> bits);
    }
  }
  return bytes;
}

std::string SerialiseText(std::string_view text) {
  std::string bytes(kHeader);
  size_t length = text.size();
  // Seven bits at a time, lowest first, with the high bit meaning that more follow: 300 becomes
  // 0xAC, 0x02.
  for (; length >= 0x80; length >>= 7) bytes += char(length | 0x80);
  bytes += char(length);
  bytes += text;
  bytes += kEndMark;
  return bytes;
}

std::optional<std::string> DeserialiseText(std::string_view bytes) {
  if (!bytes.starts_with(kHeader)) return {};
  bytes.remove_prefix(kHeader.size());
  uint64_t length = 0;
  for (int i = 0;; ++i) {
    if (i == kMaxLengthBytes || bytes.empty()) return {};
    const uint8_t group = bytes.front();
    bytes.remove_prefix(1);
    length |= uint64_t(group & 0x7F) << (7 * i);
    if (group < 0x80) break;
  }
  // Equality fails too, because the end mark needs a byte after the text.
  if (length >= bytes.size() || bytes[length] != kEndMark) return {};
  return std::string(bytes.substr(0, length));
}

}  // namespace dawdle
