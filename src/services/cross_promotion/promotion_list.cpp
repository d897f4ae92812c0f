/*
 * Turns the promotion list's JSON text into PromotedApp records, reading it through null-tolerant
 * helpers, so absent keys become empty lists or strings while values of the wrong kind throw.
 */
#include "services/cross_promotion/promotion_list.h"

#include <nlohmann/json.hpp>

namespace dawdle {
namespace {

using Json = nlohmann::json;

/// By reference throughout: copying a value recurses as deep as the sender nested it.
const Json& Member(const Json& record, const char* key) {
  static const Json kMissing;
  // Null passes, so lookups can be chained: a missing outer key yields kMissing, and looking
  // inside that yields kMissing again.
  if (!record.is_object() && !record.is_null()) throw std::runtime_error(fmt::format("no record around {}", key));
  return record.contains(key) ? record[key] : kMissing;
}

std::string TextOf(const Json& value) { return value.is_null() ? "" : value.get<std::string>(); }

std::vector<PromotedApp> AppsOf(const Json& list) {
  // Null is let through because iterating over it yields nothing, which gives an empty vector.
  if (!list.is_array() && !list.is_null()) throw std::runtime_error("the apps are not a list");
  std::vector<PromotedApp> apps;
  for (const Json& app : list) {
    apps.push_back({TextOf(Member(app, "bundleID")), TextOf(Member(app, "portraitImagePath")),
                    TextOf(Member(app, "landscapeImagePath"))});
  }
  return apps;
}

}  // namespace

CrossPromotionData CrossPromotionData::Parse(const std::string& text) {
  const Json json = Json::parse(text);
  if (!json.is_object()) throw std::runtime_error("the list is not a JSON object");
  const Json& banners = Member(json, "bannerGamesList");
  CrossPromotionData data{AppsOf(Member(Member(json, "interstitialGamesList"), "interstitialDataList")),
                          AppsOf(Member(banners, "bannerDataList"))};
  // Anything but an integer, such as "15" or 12.5, leaves the default of 10 in place.
  if (const Json& seconds = Member(banners, "bannerRefreshTime"); seconds.is_number_integer()) {
    seconds.get_to(data.bannerRefreshTime);
  }
  return data;
}

}  // namespace dawdle
