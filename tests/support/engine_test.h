#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene.h"

namespace dawdle {

/// The bare engine, with an empty scene and data folder and no services. An error that a test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    Log::Redirect([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::Error) _errors.push_back(line);
    });
    std::string folder = std::filesystem::temp_directory_path() / "dawdle-test-XXXXXX";
    Engine::Start({.dataDir = _dataDir = mkdtemp(folder.data())});
    Scenes::Register("Empty", [](Scene&) {});
    Scenes::Load("Empty");
    Engine::LoadNow();
  }
  ~EngineTest() override {
    Engine::Stop();
    Log::Redirect({});
    std::filesystem::remove_all(_dataDir);
    for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
  }

  static Scene& scene() { return Scene::Active(); }
  static void Frames(int count) {
    while (count-- > 0) Engine::Frame();
  }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  std::string _dataDir;
  std::vector<std::string> _errors;
};

}  // namespace dawdle
