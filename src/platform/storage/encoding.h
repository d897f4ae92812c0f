#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dawdle {

/// Standard alphabet, padded with "=", no line breaks.
std::string EncodeBase64(std::string_view bytes);
/// Nothing when the text is not of that form.
std::optional<std::string> DecodeBase64(std::string_view text);

/// The envelope of every ".save" file: a fixed 22-byte header, the text's length, the text and an end mark.
std::string SerialiseText(std::string_view text);
/// Nothing when the bytes are cut short or hold anything but one text.
std::optional<std::string> DeserialiseText(std::string_view bytes);

}  // namespace dawdle
