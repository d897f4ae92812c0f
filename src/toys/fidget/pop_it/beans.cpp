/*
 * Turns touches into squeezes of a pod. A finger that lands is traced to a bean by the name of the
 * object it hits; that bean and the matching shape of the pod are pushed together and both
 * remembered. When a finger lifts, everything remembered is released and forgotten, even a bean
 * still held under another finger.
 */
#include "toys/fidget/pop_it/beans.h"

#include <charconv>

namespace dawdle::pop_it {

void BeanManager::OnStart() {
  lstBeans.clear();
  lstBeanIndex.clear();
  localBeanParent = beanParent->GetAll<BlendShapeManageBeans>();
}

void BeanManager::OnUpdate() {
  if (InputBlocked()) return;
  for (const gesture::Finger& finger : gesture::Fingers()) {
    if (finger.down) Press(finger.position);
    if (finger.up) Release();
  }
}

int BeanManager::BeanIndex(std::string_view name) const {
  int index = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  if (error != std::errc() || end != name.data() + name.size()) return 0;
  // A number that names no bean would press nothing that exists.
  const int count = std::min<int>(beans.size(), localBeanParent.size());
  // With five beans, "3" gives 3 and "7" gives -1, while "3a" has already given 0 above, since the
  // whole name must parse.
  return index >= 0 && index < count ? index : -1;
}

void BeanManager::Press(Vec2 screenPosition) {
  const auto hit = Physics::Pick(screenPosition, {.maxDistance = 1000});
  if (!hit) return;
  const int n = BeanIndex(hit->object->name);
  if (n < 0) return;
  if (handTutorialIcon) handTutorialIcon->SetActive(false);
  const Ref<Object> bean = beans.at(n);
  if (!emojiTextures.empty()) kit::MaterialOf(bean).texture = Random::Pick(emojiTextures);
  bean->Get<BlendShapeManageBeans>()->BlendInn();
  lstBeans.push_back(bean);
  localBeanParent.at(n)->BlendInn();
  lstBeanIndex.push_back(n);
}

void BeanManager::Release() {
  for (const int k : lstBeanIndex) localBeanParent.at(k)->BlendOut();
  for (const Ref<Object>& bean : lstBeans) {
    if (bean) bean->Get<BlendShapeManageBeans>()->BlendOut();
  }
  lstBeans.clear();
  lstBeanIndex.clear();
}

}  // namespace dawdle::pop_it
