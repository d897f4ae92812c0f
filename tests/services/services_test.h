#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "platform/clients/stand_in_ads.h"
#include "platform/engine.h"
#include "services/ads_manager.h"
#include "services/settings.h"

namespace dawdle {

/// The app under the driver, with every log line kept. An error that a test does not take fails it.
class ServicesTest : public testing::Test {
 protected:
  /// An empty scene, without the overlay's ads and events.
  static constexpr const char* kBlank = "Blank";

  ServicesTest();
  ~ServicesTest() override;

  /// Takes effect at the next start of the app: a file of config/, with `changes` merged into it.
  void Configure(const std::string& file, const std::string& changes = "{}");
  /// Opens the empty scene with every format on one network, "first" or "second", and no consent dialog.
  void OpenWithNetwork(const std::string& network, const std::string& changes = "{}");
  /// How many lines so far hold the text.
  int Logged(std::string_view text) const;
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  /// Keeps what it is told in `answers`, after `label`.
  AdCallback Note(std::string label);
  static AdsManager& ads() { return *AdsManager::Instance; }

  const std::string folder;  ///< For files of the test's own.
  Driver app;
  std::vector<std::string> answers;

 private:
  std::vector<std::string> _lines, _errors;
};

}  // namespace dawdle
