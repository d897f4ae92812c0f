#!/usr/bin/env bash
# bare_debian_check.sh FOLDER, as root: the README's two commands on a Debian 12 that has none of our packages.
# Makes a minimal Debian in FOLDER, clones this checkout into it, runs ./test there (which installs what is missing),
# then starts ./run under a virtual screen and keeps a picture of what it shows in FOLDER/tmp/run.png.
set -euo pipefail
root=$(realpath -m "$1")
project=$(dirname "$(dirname "$(realpath "$0")")")

[[ -x $root/bin/bash ]] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
for mount in proc sys dev dev/pts; do mountpoint -q "$root/$mount" || mount --bind "/$mount" "$root/$mount"; done
mountpoint -q "$root/dev/shm" || mount -t tmpfs tmpfs "$root/dev/shm"
trap 'for mount in dev/shm dev/pts dev sys proc; do umount -l "$root/$mount"; done' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf"
rm -rf "$root/home/dawdle"
git clone -q "$project" "$root/home/dawdle"

chroot "$root" /bin/bash -c 'cd /home/dawdle && HOME=/root ./test'
chroot "$root" /bin/bash -c 'cd /home/dawdle && HOME=/root SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1000x24" \
  bash -c "./run --size 540x960 & sleep 12; import -window root /tmp/run.png; kill %1; wait"'
echo "./test passed, and ./run showed $root/tmp/run.png"
