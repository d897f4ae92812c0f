/*
 * Turns a record's named pointers into JSON text and back. Both directions visit the variant in
 * each field, so the pointer's type picks the conversion, and reading checks the JSON type before
 * it stores a value.
 */
#include "shell/save/record.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace dawdle {
namespace {

using Json = nlohmann::json;

/// The library's own conversions would turn 1.5, true or 2^32 into an int without complaint.
template <class T>
bool Read(const Json& json, T& value) {
  bool fits;
  if constexpr (std::is_same_v<T, bool>) {
    fits = json.is_boolean();
  } else if constexpr (std::is_same_v<T, int>) {
    // A number outside int's range wraps in `get<int>` but keeps its size as a double: 4294967296
    // gives 0 against 4294967296.0, and is refused.
    fits = json.is_number_integer() && json.get<double>() == json.get<int>();
  } else if constexpr (std::is_same_v<T, float>) {
    fits = json.is_number();
  } else {
    fits = json.is_string();
  }
  if (fits) json.get_to(value);
  return fits;
}

template <class T>
bool Read(const Json& json, std::vector<T>& values) {
  if (!json.is_array()) return false;
  values.clear();
  return std::ranges::all_of(json, [&](const Json& element) { return Read(element, values.emplace_back()); });
}

}  // namespace

std::string WriteJson(const RecordFields& fields) {
  auto json = nlohmann::ordered_json::object();
  for (const RecordField& field : fields) std::visit([&](auto* value) { json[field.name] = *value; }, field.value);
  // Text that is not valid UTF-8 gets replacement characters, where the default handler would
  // throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ReadJson(std::string_view text, const RecordFields& fields) {
  // With exceptions off, bad text gives a discarded value, for which `is_object` is false.
  const Json json = Json::parse(text, nullptr, false);
  return json.is_object() && std::ranges::all_of(fields, [&](const RecordField& field) {
           const auto member = json.find(field.name);
           return member == json.end() || std::visit([&](auto* value) { return Read(*member, *value); }, field.value);
         });
}

}  // namespace dawdle
