// Ready-made sounds. Every call is cheap: clips are cached, and made on a worker thread.
// The figure after each is its length in seconds at pitch 1.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

namespace dawdle::kit::sound {

// Effects. Any `variant` number gives another take of the same thing; `pitch` below 1 makes it bigger and slower.

// Popping and pressing
AudioClip Pop(int variant = 0, float pitch = 1);         ///< A silicone bubble pushed through. 0.12
AudioClip BubbleSnap(int variant = 0, float pitch = 1);  ///< Bubble wrap. 0.12
AudioClip Plop(int variant = 0, float pitch = 1);        ///< A soap bubble, a cork, something appearing. 0.12
AudioClip BalloonPop(int variant = 0, float pitch = 1);  ///< 0.35
AudioClip Click(int variant = 0, float pitch = 1);       ///< A small plastic button. 0.06
AudioClip PenClick(int variant = 0, float pitch = 1);    ///< Two clicks and a spring. 0.16
AudioClip Switch(int variant = 0, float pitch = 1);      ///< A rocker or a big button. 0.12
AudioClip Key(int variant = 0, float pitch = 1);         ///< A mechanical keyboard. 0.11
AudioClip Tick(int variant = 0, float pitch = 1);        ///< A clock, one tooth of a gear. 0.04
AudioClip Ratchet(int variant = 0, float pitch = 1);     ///< Six teeth. 0.3
AudioClip Latch(int variant = 0, float pitch = 1);       ///< A stapler, a lock, a reload. 0.22
AudioClip Flipper(int variant = 0, float pitch = 1);     ///< A solenoid throws a pinball flipper. 0.2

// Hitting
AudioClip Knock(int variant = 0, float pitch = 1);    ///< Wood. 0.18
AudioClip Thud(int variant = 0, float pitch = 1);     ///< Something heavy and soft lands. 0.25
AudioClip Punch(int variant = 0, float pitch = 1);    ///< 0.22
AudioClip Bounce(int variant = 0, float pitch = 1);   ///< A hollow rubber ball. 0.25
AudioClip Clack(int variant = 0, float pitch = 1);    ///< Hard balls, a puck, tiles. 0.07
AudioClip Clatter(int variant = 0, float pitch = 1);  ///< Wooden blocks tumble. 0.7
AudioClip Clang(int variant = 0, float pitch = 1);    ///< A metal plate or can. 0.9
AudioClip Hammer(int variant = 0, float pitch = 1);   ///< On a nail in wood. 0.3
AudioClip Chain(int variant = 0, float pitch = 1);    ///< Links or loose coins jingle. 0.5
AudioClip Clink(int variant = 0, float pitch = 1);    ///< Glass. 0.6
AudioClip Crack(int variant = 0, float pitch = 1);    ///< Glass, ice, hard candy. 0.25
AudioClip Shatter(int variant = 0, float pitch = 1);  ///< 1.0
AudioClip Kick(int variant = 0, float pitch = 1);     ///< 0.35
AudioClip Snare(int variant = 0, float pitch = 1);    ///< 0.25
AudioClip Cymbal(int variant = 0, float pitch = 1);   ///< 1.2

// Soft and wet
AudioClip Squish(int variant = 0, float pitch = 1);  ///< Slime, fruit, cream. 0.4
AudioClip Squeak(int variant = 0, float pitch = 1);  ///< A rubber toy, a wiped mirror. 0.25
AudioClip Boing(int variant = 0, float pitch = 1);   ///< A spring. 0.6
AudioClip Wobble(int variant = 0, float pitch = 1);  ///< Jelly. 0.5
AudioClip Drop(int variant = 0, float pitch = 1);    ///< Water. 0.18
AudioClip Splash(int variant = 0, float pitch = 1);  ///< 0.8
AudioClip Gulp(int variant = 0, float pitch = 1);    ///< 0.3
AudioClip Wave(int variant = 0, float pitch = 1);    ///< One wave runs up the beach and back. 3.5

// Dry and airy
AudioClip Crunch(int variant = 0, float pitch = 1);     ///< A bite, something crushed. 0.35
AudioClip Crumble(int variant = 0, float pitch = 1);    ///< Sand or soap gives way. 0.6
AudioClip Slice(int variant = 0, float pitch = 1);      ///< A blade through food. 0.22
AudioClip Chop(int variant = 0, float pitch = 1);       ///< The same, down to the board. 0.25
AudioClip Scrape(int variant = 0, float pitch = 1);     ///< 0.35
AudioClip Brush(int variant = 0, float pitch = 1);      ///< One soft stroke, a slide. 0.3
AudioClip Zip(int variant = 0, float pitch = 1);        ///< 0.4
AudioClip Spray(int variant = 0, float pitch = 1);      ///< 0.45
AudioClip Whoosh(int variant = 0, float pitch = 1);     ///< 0.35
AudioClip Paper(int variant = 0, float pitch = 1);      ///< A rustle, a leaf, a wrapper. 0.35
AudioClip CardFlip(int variant = 0, float pitch = 1);   ///< 0.14
AudioClip Zap(int variant = 0, float pitch = 1);        ///< A spark. 0.3
AudioClip Explosion(int variant = 0, float pitch = 1);  ///< 1.3
AudioClip Shot(int variant = 0, float pitch = 1);       ///< A toy gun. 0.3

// Signals, all in C major at pitch 1
AudioClip Tap(int variant = 0, float pitch = 1);      ///< A screen button. 0.07
AudioClip Coin(int variant = 0, float pitch = 1);     ///< 0.55
AudioClip Chime(int variant = 0, float pitch = 1);    ///< One note; variants 0 to 9 climb a pentatonic scale. 1.0
AudioClip Sparkle(int variant = 0, float pitch = 1);  ///< 0.9
AudioClip Success(int variant = 0, float pitch = 1);  ///< 1.1
AudioClip Wrong(int variant = 0, float pitch = 1);    ///< A refused move. 0.3
AudioClip Failure(int variant = 0, float pitch = 1);  ///< A lost game. 1.3
AudioClip Fanfare(int variant = 0, float pitch = 1);  ///< 2.2

// Voices
AudioClip Babble(int variant = 0, float pitch = 1);  ///< A few cartoon syllables. 0.7
AudioClip Ouch(int variant = 0, float pitch = 1);    ///< 0.35
AudioClip Giggle(int variant = 0, float pitch = 1);  ///< 0.65
AudioClip Cheer(int variant = 0, float pitch = 1);   ///< A small crowd, with applause. 1.8

/// Takes 0 to `count` - 1 of an effect: `Variants(Pop, 5)`.
std::vector<AudioClip> Variants(AudioClip (*effect)(int, float), int count = 4, float pitch = 1);

// Instruments, by frequency.

/// The frequency of a MIDI note: 60 is middle C, 69 is 440 Hz.
float Note(float midi);
/// Step `degree` (0 is the root; any integer) of the major or the major pentatonic scale, in Hz.
float Major(int degree, int rootMidi = 60);
float Pentatonic(int degree, int rootMidi = 60);

AudioClip Bell(float hz = 660);       ///< 2.0
AudioClip Bowl(float hz = 220);       ///< A singing bowl. 5.0
AudioClip Xylophone(float hz = 523);  ///< 0.9
AudioClip Marimba(float hz = 262);    ///< 1.0
AudioClip MusicBox(float hz = 1047);  ///< Also a metal bar or pipe. 1.5
AudioClip Piano(float hz = 262);      ///< 2.2
AudioClip Pluck(float hz = 196);      ///< A nylon string. 1.6
AudioClip Drum(float hz = 150);       ///< A tom or hand drum. 0.5
AudioClip Blip(float hz = 880);       ///< The soft beep of an electronic toy. 0.2

/// A calm breath that lasts `seconds`.
AudioClip Inhale(float seconds = 4);
AudioClip Exhale(float seconds = 4);

// Seamless loops, for a source with `loop` set. Follow a speed with the source's pitch and volume.
AudioClip WhirrLoop();    ///< A spinner's bearing.
AudioClip MotorLoop();    ///< A small electric motor, a press, a wheel.
AudioClip VacuumLoop();   ///< Also a dryer or fan.
AudioClip SawLoop();      ///< A circular saw in wood.
AudioClip RatchetLoop();  ///< Gears: 16 ticks a second.
AudioClip RollLoop();     ///< A ball on a table.
AudioClip RubLoop();      ///< Cloth, a brush, a marker.
AudioClip ScrapeLoop();   ///< A blade through soap or candy.
AudioClip SandLoop();     ///< A finger through sand.
AudioClip SquishLoop();   ///< Kneaded slime, wet clay.
AudioClip SprayLoop();    ///< Also a jet of water, a fuse.
AudioClip RainLoop();
AudioClip WavesLoop();
AudioClip WindLoop();
AudioClip StreamLoop();
AudioClip FireLoop();
AudioClip BirdsLoop();
AudioClip CricketsLoop();

enum class Mood {
  Calm,     ///< Slow piano over a pad.
  Dreamy,   ///< Pads and far bells, with no beat: for breathing.
  Playful,  ///< Marimba and plucked bass.
  Puzzle,   ///< A thoughtful music box.
  Arcade,   ///< A light pulse with a shaker.
};
/// A loop of 18 to 32 seconds, already well below the effects at volume 1. Each `variant` has its own key and tune.
AudioClip Music(Mood mood = Mood::Calm, int variant = 0);

}  // namespace dawdle::kit::sound
