#!/usr/bin/env bash
# Includes point down the layers and never from one activity's folder into another's; only the platform layer
# includes a device library.
set -euo pipefail
cd "$(dirname "$0")/../src"
grep -rnE '^#include' --include='*.h' --include='*.cpp' . | sed 's|^\./||' | awk -F'[:"<>]' '
  function rank(path, top) {
    top = substr(path, 1, index(path, "/") - 1)
    return top == "platform" ? 0 : top == "kit" ? 1 : top == "services" ? 2 : top == "shell" ? 3 : top == "app" ? 5 : 4
  }
  function family(path, step) {
    split(path, step, "/")
    return step[1] == "toys" || step[1] == "games" ? step[1] "/" step[2] "/" step[3] : step[1]
  }
  function refuse(why) { print "src/" $1 ":" $2 ": " why ": " $4; bad = 1 }
  /"/ && rank($4) > rank($1) { refuse("includes a higher layer") }
  /"/ && rank($4) == 4 && rank($1) == 4 && family($4) != family($1) { refuse("includes another activity") }
  /</ && rank($1) > 0 && $4 ~ /^(SDL|GLES|EGL|bt|Bullet|LinearMath|box2d|sqlite|curl)/ { refuse("includes a device library") }
  END { exit bad }'
