#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root or through sudo), builds, then
# either starts the game ("jouer") or runs the whole test suite ("tester").
set -euo pipefail
cd "$(dirname "$0")"

# What building and playing need: "jouer" installs these alone.
PAQUETS_JEU=(
  g++ cmake ninja-build pkg-config          # compiler and build
  python3                                   # derives the database key at configure time
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
  qt6-charts-dev libqt6opengl6-dev          # statistics charts (their CMake files need OpenGL's)
  qt6-translations-l10n                     # Qt's own texts in French
  libsqlcipher-dev libx11-dev               # game database, keyboard lights
  zlib1g-dev                                # dictzip texts of the dictionaries
  fonts-liberation2                         # Arial-compatible fonts
  stardict-xmlittre                         # Littré's definitions of the words
)
# What only the tests use: "tester" installs these as well.
PAQUETS_ESSAIS=(
  xvfb xauth openbox xdotool x11-utils imagemagick   # real-window tests
  dbus libglib2.0-bin at-spi2-core python3-pyatspi   # reading the real window's widgets (gdbus finds its bus)
  orca                                      # what a screen reader speaks of the game
  pulseaudio pulseaudio-utils sox           # real-audio tests
  desktop-file-utils appstream sqlcipher    # installed-game test: its files, the player's base
  dpkg-dev lintian                          # the Debian package and its check
  clang-14 libclang-rt-14-dev llvm-14       # sanitized build, fuzzing, readable reports
)

installer() {
  local manquants=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      manquants+=("$p")
  done
  if ((${#manquants[@]})); then
    echo "Installation de : ${manquants[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${manquants[@]}"
  fi
}

construire() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$(nproc)"
}

# The same program and tests under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, with the fuzzing targets, which need clang. The
# benchmarks, never run there, are built in build/ only.
construire_sanitise() {
  cmake -S . -B build-sanitise -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVOCADIX_SANITISEURS=ON -DVOCADIX_BANCS=OFF
  cmake --build build-sanitise -j "$(nproc)"
}

# Real-window tests at once: they mostly wait on their windows.
REELS_ENSEMBLE=3

# The tests of one build folder: the sound test alone, since it times what it
# hears; the others on every core; the real-window ones side by side.
son() {
  ctest --test-dir "$1" --output-on-failure -L son
}
reste() {
  local r=0
  ctest --test-dir "$1" --output-on-failure -LE 'reel|son' -j "$(nproc)" || r=1
  ctest --test-dir "$1" --output-on-failure -L reel -j "$REELS_ENSEMBLE" || r=1
  return $r
}

case "${1:-}" in
  jouer)
    installer "${PAQUETS_JEU[@]}"
    construire
    exec build/bin/vocadix
    ;;
  tester)
    installer "${PAQUETS_JEU[@]}" "${PAQUETS_ESSAIS[@]}"
    construire
    statut=0
    son build || statut=1
    # The sanitized build runs meanwhile at the lowest priority: it takes
    # what the tests leave of the cores and does not slow them. Its output
    # is shown once it is over; in a session of its own, it ends with this
    # script.
    mkdir -p build-sanitise
    journal=build-sanitise/construction.log
    export -f construire_sanitise
    setsid nice -n 19 bash -ec construire_sanitise > "$journal" 2>&1 < /dev/null &
    sanitise=$!
    trap 'kill -- -"$sanitise" 2> /dev/null || true' EXIT
    reste build || statut=1
    # With the first suite over, the build no longer gives way (root only).
    renice -n 0 -g "$sanitise" > /dev/null 2>&1 || true
    if wait "$sanitise"; then
      trap - EXIT
      cat "$journal"
      son build-sanitise || statut=1
      reste build-sanitise || statut=1
    else
      cat "$journal"
      echo "La construction sous sanitizers a échoué." >&2
      statut=1
    fi
    exit $statut
    ;;
  *)
    echo "usage : bash vocadix.sh jouer | tester" >&2
    exit 2
    ;;
esac
