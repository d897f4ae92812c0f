/*
 * Gives each test a folder of its own, runs the app on a settings file in it and collects the log.
 * Errors still held when the test ends become test failures.
 */
#include "services/services_test.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace dawdle {
namespace {

using Json = nlohmann::json;

std::string MakeFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "dawdle-test-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so the string returned below is the path
  // of the new folder.
  std::ofstream(mkdtemp(folder.data()) + std::string("/settings.json")) << "{}";
  return folder;
}

}  // namespace

ServicesTest::ServicesTest() : folder(MakeFolder()), app({.config = folder + "/settings.json"}) {
  Scenes::Register(kBlank, [](Scene&) {});
  Log::Redirect([this](Log::Level level, const std::string& line) {
    _lines.push_back(line);
    if (level == Log::Level::Error) _errors.push_back(line);
  });
}

ServicesTest::~ServicesTest() {
  // Stopped while the redirect and the folder still exist, so that errors logged on the way down
  // count too.
  Engine::Stop();
  Log::Redirect({});
  std::filesystem::remove_all(folder);
  for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
}

void ServicesTest::Configure(const std::string& file, const std::string& changes) {
  Json settings = Json::parse(ReadFile(ProjectPath("config/" + file)).value());
  settings.merge_patch(Json::parse(changes));
  std::ofstream(app.options().config) << settings;
}

void ServicesTest::OpenWithNetwork(const std::string& network, const std::string& changes) {
  Json patch = {{"consent", "none"}};
  for (const char* format : {"banner", "interstitial", "reward", "appOpen"}) patch["networks"][format] = network;
  // Merged last, so that a caller can override the consent or the network of a single format.
  patch.merge_patch(Json::parse(changes));
  Configure("all-ads.json", patch.dump());
  app.Open(kBlank);
}

int ServicesTest::Logged(std::string_view text) const {
  return std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

AdCallback ServicesTest::Note(std::string label) {
  return [this, label](const std::string& text) { answers.push_back(label + ": " + text); };
}

}  // namespace dawdle
