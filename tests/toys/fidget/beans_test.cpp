/*
 * Opens the Beans scene and reads blend weights to see how far a bean peeks out and how far the
 * pod is squeezed around it.
 */
#include "toys/fidget/pop_it/beans.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace dawdle::pop_it {
namespace {

// A bean has its own renderer and uses shape 0, while the pod has one shape for each bean, under
// the bean's number.
float Peek(int bean) { return Scene::Find(std::to_string(bean))->Get<MeshRenderer>()->blendWeight(0); }
float Squeeze(int bean) { return Scene::Find("Pod")->Get<MeshRenderer>()->blendWeight(bean); }

TEST(Beans, NamesThatAreNoNumberMeanTheFirstBeanAndNumbersBeyondTheBeansMeanNone) {
  Driver driver;
  driver.Open("Beans");
  const auto beans = Scene::Find<BeanManager>();
  // Text that does not parse as an int gives 0, be it "2b" or a number too large; one that parses
  // but lies outside 0 to 4 gives -1.
  for (const auto& [name, index] : std::vector<std::pair<std::string, int>>{
           {"0", 0}, {"4", 4}, {"Pod", 0}, {"", 0}, {"2b", 0}, {"5", -1}, {"-1", -1}, {"99999999999", 0}}) {
    EXPECT_EQ(beans->BeanIndex(name), index) << name;
  }
}

TEST(Beans, EachFingerSqueezesItsOwnBeanAndAnyLiftedFingerLetsThemAllGo) {
  Driver driver;
  driver.Open("Beans");
  const auto beans = Scene::Find<BeanManager>();
  const TexturePtr asleep = kit::MaterialOf(beans->beans[1]).texture;
  driver.Play(R"(
    down 0 "1"
    down 1 "3"
    wait 0.4)");
  EXPECT_GT(Peek(1), 90);
  EXPECT_GT(Peek(3), 90);
  EXPECT_GT(Squeeze(3), 90);
  EXPECT_EQ(Peek(2), 0);
  EXPECT_EQ(Squeeze(2), 0);
  const TexturePtr face = kit::MaterialOf(beans->beans[1]).texture;
  EXPECT_NE(face, asleep);
  EXPECT_TRUE(std::ranges::count(beans->emojiTextures, face));

  // Finger 0 stays down on bean 1, yet that bean must go back too.
  driver.Play(R"(
    up 1
    wait 0.5)");
  EXPECT_NEAR(Peek(1), 0, 1);
  EXPECT_NEAR(Peek(3), 0, 1);
  EXPECT_NEAR(Squeeze(1), 0, 1);
}

}  // namespace
}  // namespace dawdle::pop_it
