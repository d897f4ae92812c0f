#!/usr/bin/env bash
# Lays every activity's icon out in one picture for the README, in menu order.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
mapfile -t scenes < <(build/drive list | cut -f1)
icons=()
for scene in "${scenes[@]}"; do icons+=("assets/icons/$scene.png"); done
mkdir -p docs
montage "${icons[@]}" -tile 14x -geometry 88x88+3+3 -background '#2E3350' -quality 88 docs/activities.jpg
