/*
 * Makes time-varying curves and applies them to a buffer of samples, in place. Filters and Shape
 * read their curves once per 16 samples, which spares costly calls but blurs anything quicker.
 * Add, Ring and Reverb sum new sound in without limiting it, so a chain usually ends in Normalize.
 * Add and Reverb lengthen the buffer, while Ring stops at its end, so room for a tail must exist
 * before Ring is called.
 */
#include "kit/sound/signal.h"

#include <array>
#include <numeric>
#include <utility>

namespace dawdle::kit::synth {
namespace {

constexpr float kLog1000 = 6.9078f;  // 60 dB
constexpr int kControlSamples = 16;  // Contours are read this often.

float TimeOf(int sample) { return static_cast<float>(sample) / kSampleRate; }

enum class Pass { Low, High, Band };

/// A state-variable filter, which stays stable however fast its frequency moves.
void Filter(Signal& signal, Pass pass, const Contour& hz, float q) {
  const float damping = 1 / q;
  // Starting tuned at -1, outside the clamped range, makes the first sample compute the
  // coefficients.
  float bandState = 0, lowState = 0, g = 0, scale = 0, tuned = -1;
  for (int i = 0; i < signal.size(); ++i) {
    if (i % kControlSamples == 0) {
      // A constant contour costs one tan in all, since an unchanged frequency skips the update.
      if (const float wanted = Clamp(hz(TimeOf(i)), 10, 20000); wanted != tuned) {
        tuned = wanted;
        g = std::tan(kPi * tuned / kSampleRate);
        scale = 1 / (1 + g * (g + damping));
      }
    }
    const float in = signal.samples[i] + 1e-12f;  // Keeps the states out of the slow denormal range.
    const float band = scale * (bandState + g * (in - lowState));
    const float low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    if (std::abs(bandState) < 1e-20f) bandState = 0;
    // Scaling band by damping, which is 1 / q, keeps the centre at full strength for any q. High
    // is what remains of the input without the other two.
    signal.samples[i] = pass == Pass::Low ? low : pass == Pass::Band ? damping * band : in - damping * band - low;
  }
}

}  // namespace

Contour Glide(float fromHz, float toHz, float seconds) {
  // Equal times give equal ratios: 130 to 55 Hz passes about 84.6 Hz halfway, not 92.5. Both ends
  // must be above zero.
  return [=](float t) { return fromHz * std::pow(toHz / fromHz, Clamp01(t / seconds)); };
}

Contour Fall(float attack, float seconds) {
  // 60 dB is a factor of 1000, so the level is 0.001 at attack + seconds. Both branches meet at 1,
  // and an attack of 0 skips the rise.
  return [=](float t) { return t < attack ? SmoothStep(0, attack, t) : std::exp((attack - t) * kLog1000 / seconds); };
}

Contour Swell(float seconds, float peakAt) {
  const float top = seconds * peakAt;
  return [=](float t) {
    // The second SmoothStep has its edges reversed, so it falls from 1 at top to 0 at the end.
    const float level = t < top ? SmoothStep(0, top, t) : SmoothStep(seconds, top, t);
    return level * std::sqrt(level);
  };
}

Contour Wander(Chance& dice, float seconds, float rate, float low, float high) {
  // The points are drawn now and copied into the contour, which therefore needs no dice later.
  std::vector<float> points(std::max(2, static_cast<int>(seconds * rate)));
  for (float& point : points) point = dice.Float(low, high);
  return [points, seconds](float t) {
    const float place = t / seconds * static_cast<float>(points.size());
    const auto index = static_cast<size_t>(place);
    // Indices wrap round, so at t = seconds the curve is back at its first point and a loop has no
    // jump. Time must not be negative.
    return Lerp(points[index % points.size()], points[(index + 1) % points.size()],
                SmoothStep(0, 1, place - static_cast<float>(index)));
  };
}

float Signal::peak() const {
  float most = 0;
  for (const float sample : samples) most = std::max(most, std::abs(sample));
  return most;
}

float Signal::rms() const {
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  // An empty signal gives 0 instead of dividing by zero.
  return static_cast<float>(std::sqrt(energy / std::max(1, size())));
}

Signal& Signal::Add(const Signal& layer, float gain, float at) {
  const int start = SampleCount(at);
  // Grows when the layer reaches past the end, but never shrinks.
  samples.resize(std::max(size(), start + layer.size()));
  for (int i = 0; i < layer.size(); ++i) samples[start + i] += layer.samples[i] * gain;
  return *this;
}

Signal& Signal::Ring(float hz, float seconds, float gain, float at) {
  if (hz >= 18000 || seconds <= 0) return *this;
  const double turn = double{kTau} * hz / kSampleRate;
  const double radius = std::exp(-double{kLog1000} / (double{seconds} * kSampleRate));
  const double feedback = 2 * radius * std::cos(turn), loss = radius * radius;
  // Seeds a two-term recursion that yields gain * radius^n * sin(n * turn) without calling sin per
  // sample. It begins at 0, so the onset has no step. Doubles matter because radius lies very
  // close to 1 for long rings.
  double now = 0, before = -gain * std::sin(turn) / radius;
  // At 1.25 times the length the ring is 75 dB down, so the rest is not computed.
  const int start = SampleCount(at), end = std::min(size(), start + SampleCount(seconds * 1.25f));
  for (int i = start; i < end; ++i) {
    samples[i] += static_cast<float>(now);
    now = feedback * now - loss * std::exchange(before, now);
  }
  return *this;
}

Signal& Signal::Gain(float gain) {
  for (float& sample : samples) sample *= gain;
  return *this;
}

Signal& Signal::Shape(const Contour& level) {
  float from = level(0);
  for (int start = 0; start < size(); start += kControlSamples) {
    const float to = level(TimeOf(start + kControlSamples));
    for (int i = 0; i < std::min(kControlSamples, size() - start); ++i) {
      // A straight ramp between two readings avoids steps in the level. An attack shorter than 16
      // samples is stretched to that length.
      samples[start + i] *= from + (to - from) * static_cast<float>(i) / kControlSamples;
    }
    // Ends an exponential tail in true silence rather than ever tinier numbers.
    from = to < 1e-9f && to > 0 ? 0 : to;
  }
  return *this;
}

Signal& Signal::Normalize(float toPeak) {
  const float most = peak();
  // Near-silence is left alone, as the gain would be huge or infinite.
  return most > 1e-9f ? Gain(toPeak / most) : *this;
}

Signal& Signal::LowPass(const Contour& hz, float q) { return Filter(*this, Pass::Low, hz, q), *this; }
Signal& Signal::HighPass(const Contour& hz, float q) { return Filter(*this, Pass::High, hz, q), *this; }
Signal& Signal::BandPass(const Contour& hz, float q) { return Filter(*this, Pass::Band, hz, q), *this; }

Signal& Signal::Saturate(float drive) {
  Normalize(drive);
  // The curve flattens towards 1. At drive 5, a sample at half the peak goes from 2.5 to 0.93
  // while the peak goes from 5 to 0.98, so after normalising it stands at 0.95 instead of 0.5.
  for (float& sample : samples) sample /= std::sqrt(1 + sample * sample);
  return Normalize();
}

// Eight delay lines that feed each other through a Householder matrix, each losing its highs as it goes round.
Signal& Signal::Reverb(float wet, float seconds) {
  constexpr int kLines = 8;
  constexpr std::array<int, kLines> kLengths{601, 773, 947, 1171, 1409, 1693, 1997, 2381};
  const float room = Clamp(seconds, 0.35f, 1.6f);
  struct Line {
    std::vector<float> delay;
    float feedback = 0, out = 0;
    size_t cursor = 0;
  };
  std::array<Line, kLines> lines;
  for (int i = 0; i < kLines; ++i) {
    // Room size scales the delays within limits: 601 samples become 961 for 2 s or more. Setting
    // the lowest bit makes the length odd.
    lines[i].delay.resize(static_cast<size_t>(static_cast<float>(kLengths[i]) * room) | 1);
    // A longer line loses more per pass, so all of them fade by 60 dB in the same time.
    lines[i].feedback = std::exp(-kLog1000 * TimeOf(static_cast<int>(lines[i].delay.size())) / seconds);
  }
  samples.resize(size() + SampleCount(seconds));
  for (float& sample : samples) {
    float sum = 0, echo = 0;
    for (Line& line : lines) {
      line.out += (line.delay[line.cursor] * line.feedback - line.out) * 0.62f;
      sum += line.out;
      echo = line.out - echo;
    }
    // Subtracting a quarter of the sum from each output keeps the energy: eight outputs of 1
    // become eight of -1. Decay thus comes from feedback and the loss of highs alone. All outputs
    // must be read before any line is written, hence two loops.
    const float in = sample + 1e-12f - sum * (2.0f / kLines);
    for (Line& line : lines) {
      line.delay[line.cursor] = line.out + in;
      if (++line.cursor == line.delay.size()) line.cursor = 0;
    }
    sample += echo * wet * 0.35f;
  }
  return *this;
}

Signal& Signal::Speed(float pitch) {
  if (pitch == 1) return *this;
  // Reading faster raises every frequency, so whatever would pass 20 kHz is dampened first to
  // limit aliasing.
  if (pitch > 1) LowPass(20000 / pitch);
  const auto at = [this](int i) { return i >= 0 && i < size() ? samples[i] : 0.0f; };
  std::vector<float> result(static_cast<size_t>(static_cast<float>(size()) / pitch));
  for (size_t n = 0; n < result.size(); ++n) {
    const double place = static_cast<double>(n) * pitch;
    const int i = static_cast<int>(place);
    const float t = static_cast<float>(place - i), a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // The curve passes through b at t = 0 and c at t = 1, so neighbouring stretches join up.
    result[n] = b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));  // Catmull-Rom
  }
  samples = std::move(result);
  return *this;
}

Signal& Signal::Trim(float seconds, float fade) {
  samples.resize(SampleCount(seconds));
  const int count = std::min(size(), SampleCount(fade));
  // Counts back from the end, where the last sample becomes 0. After padding, the fade covers the
  // added silence first.
  for (int i = 0; i < count; ++i) samples[size() - 1 - i] *= SmoothStep(0, fade, TimeOf(i));
  return *this;
}

Signal& Signal::CrossFadeLoop(float seconds) {
  const int length = SampleCount(seconds), overlap = std::min(size() - length, length);
  for (int i = 0; i < overlap; ++i) {
    const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(overlap);
    // Sample 0 becomes the old sample at length, the natural successor of the loop's last one.
    // Sine and cosine keep the power even, as their squares add up to 1.
    samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
  }
  samples.resize(length);
  return *this;
}

Signal& Signal::WrapLoop(float seconds) {
  const int length = SampleCount(seconds);
  // Tails longer than the loop go round again: with a length of 100, sample 230 lands on 30. The
  // length test prevents a modulo by zero.
  for (int i = length; i < size() && length > 0; ++i) samples[i % length] += samples[i];
  samples.resize(length);
  return *this;
}

}  // namespace dawdle::kit::synth
