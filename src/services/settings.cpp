/*
 * Reads the settings file into a `Settings` that starts from the defaults, and stops at the first
 * problem. `ReadSettings` parses the text, wraps the top object in a `Section` and pulls each
 * known key through it; nested objects get a `Section` of their own from `Within`. Asking for a
 * key also marks it as known, so the check for leftover keys works only when the reading is done.
 * Problems travel up as `SettingsError`, and `Load` puts the path in front.
 */
#include "services/settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/per_run.h"
#include "platform/net/net.h"
#include "platform/storage/data_folder.h"

namespace dawdle {
namespace {

using Json = nlohmann::json;

constexpr size_t kMaxFileBytes = 1 << 20;

PerRun<Settings> current;

/// One JSON object of the file. It remembers the keys asked for, so that a misspelt one is reported, not ignored.
class Section {
 public:
  // Keeps a reference, so the JSON value must outlive the section.
  Section(const Json& json, std::string prefix) : _json(json), _prefix(std::move(prefix)) {}

  void Read(const char* key, std::string& text) { Take(key, text, &Json::is_string, "a text"); }
  void Read(const char* key, bool& flag) { Take(key, flag, &Json::is_boolean, "true or false"); }

  void Read(const char* key, std::vector<std::string>& texts) {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_array() || !std::ranges::all_of(*value, &Json::is_string)) Fail(key, "must be a list of texts");
    value->get_to(texts);
  }

  void Read(const char* key, int& number, unsigned highest) {
    const Json* value = Find(key);
    if (!value) return;
    // Tested as an unsigned 64-bit number before the conversion: -1 and 2.5 are refused by their
    // type, and 4294967297 by the range instead of wrapping to 1. `highest` must itself fit in an
    // int.
    if (!value->is_number_unsigned() || value->get<uint64_t>() > highest) {
      Fail(key, fmt::format("must be a whole number from 0 to {}", highest));
    }
    value->get_to(number);
  }

  /// `names` are in the order of the enumeration.
  template <class Enum>
  void Choose(const char* key, Enum& choice, std::vector<std::string> names) {
    const Json* value = Find(key);
    if (!value) return;
    // A value that is not a string ends up with the unknown names and gets the same message.
    const auto found = value->is_string() ? std::ranges::find(names, value->get<std::string>()) : names.end();
    if (found == names.end()) Fail(key, fmt::format("must be one of \"{}\"", fmt::join(names, "\", \"")));
    // The position becomes the enumeration's value: "second" in "none", "first", "second" gives 2.
    // A name added or moved in the list has to be matched in the enumeration.
    choice = Enum(found - names.begin());
  }

  void ReadLink(const char* key, std::string& link) {
    Read(key, link);
    // The check also runs when the key is absent, so an empty link has to pass.
    if (!link.empty() && !Links::IsLink(link)) Fail(key, "must be an http, https, market or mailto link");
  }

  void Within(const char* key, const std::function<void(Section&)>& read) {
    const Json* value = Find(key);
    if (!value) return;
    if (!value->is_object()) Fail(key, "must be an object");
    // The prefix grows with the depth, so a bad value for "banner" inside "networks" is reported
    // as "networks.banner".
    Section inner(*value, _prefix + key + ".");
    read(inner);
    inner.RefuseOtherKeys();
  }

  void RefuseOtherKeys() const {
    for (const auto& item : _json.items()) {
      if (!_asked.contains(item.key())) Fail(item.key(), "is not a setting");
    }
  }

 private:
  const Json* Find(const char* key) {
    _asked.insert(key);
    // The const `operator[]` must not be given a missing key, hence the test first. Null tells the
    // callers to leave the default alone.
    return _json.contains(key) ? &_json[key] : nullptr;
  }

  template <class T>
  void Take(const char* key, T& out, bool (Json::*fits)() const noexcept, const char* kind) {
    const Json* value = Find(key);
    if (!value) return;
    if (!(value->*fits)()) Fail(key, fmt::format("must be {}", kind));
    value->get_to(out);
  }

  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
    // `dump` puts the key in quotes and escapes control characters, so an odd key cannot break the
    // message into several lines.
    throw SettingsError(fmt::format("{} {}", Json(_prefix + key).dump(), problem));
  }

  const Json& _json;
  std::string _prefix;
  std::set<std::string> _asked;
};

void ReadAds(Section& file, AdSettings& ads) {
  file.Choose("account", ads.accountName, {"GooglePlay", "AppStore", "Amazon", "none"});
  file.Choose("consent", ads.userConsent, {"ask", "none"});
  file.Read("splashSeconds", ads.splashSceneSwitchTime, 600);
  file.Read("requireConnection", ads.internetConnectivityState);
  file.Within("networks", [&](Section& networks) {
    // The four formats choose from this one list, so the enumerations behind them must all agree
    // with its order.
    const std::vector<std::string> names = {"none", "first", "second"};
    networks.Choose("banner", ads.bannerNetworkType, names);
    networks.Choose("interstitial", ads.interstitialNetworkType, names);
    networks.Choose("reward", ads.rewardedNetworkType, names);
    networks.Choose("appOpen", ads.appOpenNetworkType, names);
  });
  file.Within("banner", [&](Section& banner) {
    banner.Choose("start", ads.bannerInitState, {"auto", "manual", "off"});
    banner.Choose("placement", ads.bannerPlacement, {"top", "bottom"});
    banner.Choose("size", ads.bannerType, {"adaptive", "standard"});
  });
  file.Within("firstNetwork", [&](Section& network) {
    network.Choose("loads", ads.admobAdPlacement, {"appOpen", "reward", "all", "none"});
    network.Read("testAds", ads.enableAdmobTestAds);
    network.Read("banner", ads.admobBannerID);
    network.Read("interstitial", ads.admobInterstitialID);
    network.Read("reward", ads.admobRewardedID);
    network.Read("appOpen", ads.admobAppOpenID);
  });
  file.Within("secondNetwork", [&](Section& network) {
    network.Read("sdkKey", ads.maxSdkKey);
    network.Read("testAds", ads.enableApplovinTestAds);
    network.Read("banner", ads.bannerAdUnitId);
    network.Read("interstitial", ads.interstitialAdUnitId);
    network.Read("reward", ads.rewardedAdUnitId);
    network.Read("appOpen", ads.appOpenAdUnitId);
    network.Read("mediumRectangle", ads.mRecAdUnitId);
  });
}

Json Parse(const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's message quotes the text, which may hold the SDK key.
    const auto end = text.begin() + std::min(error.byte - 1, text.size());
    throw SettingsError(fmt::format("not valid JSON at line {}", 1 + std::count(text.begin(), end, '\n')));
  } catch (const Json::exception&) {
    // Reached by the library's other errors, such as a number too large for a double.
    throw SettingsError("not valid JSON");
  }
}

Settings ReadSettings(const std::string& path) {
  const auto text = ReadFile(path, kMaxFileBytes);
  if (!text) throw SettingsError("cannot be read");
  const Json json = Parse(*text);
  if (!json.is_object()) throw SettingsError("must hold one JSON object");

  Settings settings;
  Section file(json, "");
  file.Read("applicationId", settings.applicationId);
  file.Read("interstitialDivisor", settings.interstitialDivisor, 1000000);
  file.Read("remoteConfig", settings.remoteConfig);
  file.Read("remoteConfigLogs", settings.remoteConfigLogs);
  file.Within("links", [&](Section& links) {
    links.ReadLink("storePage", settings.links.storePage);
    links.ReadLink("moreGames", settings.links.moreGames);
    links.ReadLink("privacyPolicy", settings.links.privacyPolicy);
    links.ReadLink("termsOfUse", settings.links.termsOfUse);
    links.ReadLink("about", settings.links.about);
    links.ReadLink("facebook", settings.links.facebook);
    links.ReadLink("twitter", settings.links.twitter);
    links.ReadLink("iosStore", settings.links.iosStore);
  });
  ReadAds(file, settings.ads);
  // Has to follow every read above, because a key not yet asked for would be refused.
  file.RefuseOtherKeys();

  if (!settings.remoteConfig.empty() && !Web::IsWebAddress(settings.remoteConfig)) {
    // Joined to the settings file's folder: "conf/app.json" with "remote.json" gives
    // "conf/remote.json". An absolute path replaces the folder. The test for empty matters, as
    // joining an empty text would give the folder itself.
    settings.remoteConfig = (std::filesystem::path(path).parent_path() / settings.remoteConfig).string();
  }
  return settings;
}

}  // namespace

Settings Settings::Load(const std::string& path) {
  try {
    return ReadSettings(path);
  } catch (const SettingsError& error) {
    throw SettingsError(fmt::format("Settings file {}: {}", path, error.what()));
  }
}

const Settings& Settings::Current() { return *current; }

void Settings::SetCurrent(Settings settings) { *current = std::move(settings); }

}  // namespace dawdle
