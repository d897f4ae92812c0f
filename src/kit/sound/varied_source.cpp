/*
 * Plays a randomly picked clip from an object's Takes, falling back on the source's own clip if
 * there are none. The three players differ in what they do about a sound still going on: layer
 * over it, leave it be, or swap the clip and play regardless. The holder must carry an
 * AudioSource.
 */
#include "kit/sound/varied_source.h"

#include "kit/sound/sound.h"
#include "platform/core/random.h"

namespace dawdle::kit {

void PlayTake(Ref<Object> holder) {
  const Ref<AudioSource> source = holder->Get<AudioSource>();
  const Ref<Takes> takes = holder->Get<Takes>();
  if (!takes || takes->clips.empty()) return source->Play();
  // Over the last one, which a quick finger would otherwise cut off.
  source->PlayOneShot(Random::Pick(takes->clips));
}

void PlayTakeIfIdle(Ref<Object> holder) {
  const Ref<AudioSource> source = holder->Get<AudioSource>();
  if (source->isPlaying()) return;
  // The empty check comes first, so Pick always has something to choose from.
  if (const Ref<Takes> takes = holder->Get<Takes>(); takes && !takes->clips.empty())
    source->clip = Random::Pick(takes->clips);
  source->Play();
}

void PlayNewTake(Ref<Object> holder) {
  const Ref<AudioSource> source = holder->Get<AudioSource>();
  if (const Ref<Takes> takes = holder->Get<Takes>(); takes && !takes->clips.empty())
    source->clip = Random::Pick(takes->clips);
  source->Play();
}

Ref<Object> TakesSource(Parent parent, std::string name, std::vector<AudioClip> clips, float volume) {
  // The first clip is copied before the list is moved away below. An empty list throws here,
  // through at.
  const Ref<AudioSource> source = Source(parent, std::move(name), clips.at(0), {.volume = volume});
  source->object()->Add<Takes>()->clips = std::move(clips);
  return source->object();
}

}  // namespace dawdle::kit
