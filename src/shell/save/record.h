// Plain records to and from JSON, without the JSON library's header.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dawdle {

/// A record lists these in a method `RecordFields Fields()`: `return {{"score", &score}, {"names", &names}};`
struct RecordField {
  const char* name;
  std::variant<bool*, int*, float*, std::string*, std::vector<int>*, std::vector<std::string>*> value;
};
using RecordFields = std::vector<RecordField>;

/// An object with the members in the order given, without blanks.
std::string WriteJson(const RecordFields& fields);
/// Ignores unknown members and leaves missing ones alone. False, with some fields perhaps already changed, unless the
/// text is an object whose members have the right types.
bool ReadJson(std::string_view json, const RecordFields& fields);

}  // namespace dawdle
