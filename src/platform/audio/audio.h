// Sound, microphone and haptics.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/haptics.h"
#include "platform/audio/microphone.h"
