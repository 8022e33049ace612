#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Run as root on a fresh machine it installs
# whatever is missing; otherwise it only checks and says what is missing. With --lipsa it only prints the missing
# ones, on one line (nothing when none is).
set -euo pipefail

pachete=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev rapidjson-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libsecret-1-dev gnome-keyring dbus libglib2.0-bin
  # The Windows build: mingw-w64 with POSIX threads (std::thread, std::mutex), GoogleTest's sources to build
  # with it, and wine to run what it builds.
  g++-mingw-w64-x86-64-posix googletest wine wine64
  duktape-dev
  # The stand-in host draws what the add-on's windows and exports show: cairo and pango, and poppler's tools
  # to look into the PDF files it writes.
  libcairo2-dev libpango1.0-dev poppler-utils
  # The stand-in host folds the case of names as the host does, with ICU.
  libicu-dev
  # The stand-in host splits an outline that crosses itself into valid ones with GEOS (its C API's make-valid).
  libgeos-dev
  # The stand-in host reads the JPEG bytes of a picture in the plan with libjpeg-turbo.
  libjpeg-dev
  # The fuzz targets (Unelte/fuzz.sh): clang with libFuzzer and the sanitizers' runtimes (only recommended by
  # clang, so named), and llvm-symbolizer for the stacks of what they find.
  clang libclang-rt-14-dev llvm
  # LLVM's linker: the Linux test programs and the Windows host program link many times faster with it
  # (cmake/Constructie.cmake).
  lld
)

lipsa=()
for p in "${pachete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    lipsa+=("$p")
  fi
done

if [ "${1:-}" = "--lipsa" ]; then
  if [ ${#lipsa[@]} -gt 0 ]; then echo "${lipsa[*]}"; fi
  exit 0
fi

if [ ${#lipsa[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "lipsesc pachetele: ${lipsa[*]} (ruleaza ca root sau instaleaza-le cu apt-get)" >&2
  exit 1
fi

# Just after a machine boots, its own package updates often hold apt's locks: each call waits for them up to five
# minutes, saying once that it waits. The install's lock apt waits for itself; the package lists' lock, which
# `apt-get update` takes, is waited for here (apt's locks are the system's record locks, which lslocks lists).
readonly asteptare=300
asteapta_lacatul() {
  local lacat=$1 spus=0 secunde
  for ((secunde = 0; secunde < asteptare; secunde++)); do
    lslocks --noheadings --output PATH 2>/dev/null | grep -qxF "$lacat" || return 0
    if [ $spus -eq 0 ]; then
      echo "astept ca alt program sa elibereze $lacat (cel mult $((asteptare / 60)) minute)"
      spus=1
    fi
    sleep 1
  done
}
apt_get() {
  asteapta_lacatul /var/lib/dpkg/lock-frontend
  asteapta_lacatul /var/lib/apt/lists/lock
  apt-get -o DPkg::Lock::Timeout=$asteptare "$@"
}

echo "instalez: ${lipsa[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! apt_get install -y --no-install-recommends "${lipsa[@]}"; then
  apt_get update
  apt_get install -y --no-install-recommends "${lipsa[@]}"
fi
