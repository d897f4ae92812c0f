// The allocator keeps what a frame needs, but not what a scene left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "drive/driver.h"
#include "platform/window/window.h"
#include "shell/registry.h"

namespace dawdle {
namespace {

size_t ResidentBytes() {
  size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

TEST(Memory, WhatAnOldSceneFreedGoesBackWhenTheNextOpens) {
  KeepFrameMemory();
  Driver driver;
  driver.Open(kCatalogueScene);
  constexpr size_t kFreed = 40 << 20, kBlock = 64 << 10;  // Below the trim threshold, which alone would keep it.
  const size_t before = ResidentBytes();
  {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t made = 0; made < kFreed; made += kBlock) {
      blocks.push_back(std::make_unique<char[]>(kBlock));
      std::fill_n(blocks.back().get(), kBlock, 1);
    }
  }
  const size_t kept = ResidentBytes();
  ASSERT_GT(kept, before + kFreed / 2) << "the allocator kept the freed pages";
  driver.Open(kCatalogueScene);
  EXPECT_LT(ResidentBytes(), kept - kFreed / 2);
}

}  // namespace
}  // namespace dawdle
