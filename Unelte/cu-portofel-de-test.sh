#!/usr/bin/env bash
# Runs a command with a throw-away Secret Service: a private D-Bus session bus and a gnome-keyring whose
# keyring lives in a temporary folder removed afterwards, so the command never reaches the user's own
# keyring. Works without a display and as root. The command sees KERVO_PORTOFEL_DE_TEST=1.
#   Unelte/cu-portofel-de-test.sh <command> [arguments...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "folosire: $0 <comanda> [argumente...]" >&2
  exit 2
fi

if [ -z "${KERVO_PORTOFEL_SESIUNE:-}" ]; then
  # Outside: a fresh home for the keyring and the daemon's sockets, then the same script again inside a
  # new session bus.
  dosar=$(mktemp -d "${TMPDIR:-/tmp}/kervo-portofel-XXXXXX")
  trap 'rm -rf "$dosar"' EXIT
  mkdir -p "$dosar/casa/.local/share" "$dosar/casa/.config" "$dosar/casa/.cache" "$dosar/rulare"
  chmod 700 "$dosar/rulare"
  export HOME="$dosar/casa"
  export XDG_DATA_HOME="$dosar/casa/.local/share"
  export XDG_CONFIG_HOME="$dosar/casa/.config"
  export XDG_CACHE_HOME="$dosar/casa/.cache"
  export XDG_RUNTIME_DIR="$dosar/rulare"
  unset DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL
  export KERVO_PORTOFEL_SESIUNE=1
  rc=0
  dbus-run-session -- bash "$0" "$@" || rc=$?
  exit "$rc"
fi

# Inside the session: the keyring daemon with only its secrets part, its login keyring created and unlocked
# with a fixed password read from standard input. It runs as a child of this shell so it is stopped and
# reaped here, not left to the session's end.
unset KERVO_PORTOFEL_SESIUNE
printf 'kervo-teste' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
daemon=$!
trap 'kill "$daemon" 2>/dev/null || true; wait "$daemon" 2>/dev/null || true' EXIT

# Ready when it owns the Secret Service's name on the bus (at most about ten seconds).
gata=0
for _ in $(seq 100); do
  if gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
       --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true; then
    gata=1
    break
  fi
  if ! kill -0 "$daemon" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ "$gata" -ne 1 ]; then
  echo "cu-portofel-de-test: gnome-keyring-daemon nu a pornit" >&2
  exit 1
fi

# The command reaches the Secret Service over the session bus that dbus-run-session exported.
export KERVO_PORTOFEL_DE_TEST=1
rc=0
"$@" || rc=$?
exit "$rc"
