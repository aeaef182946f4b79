#!/usr/bin/env bash
# Sets up a program folder for a real unit: the first configuration of tools/first_config.sh, no
# debug.ini (a folder holding one runs the simulated unit, so it is refused), and the unit's serial
# port and line rate in the section "COM-порт" of kestrovale.ini.
#   tools/unit_folder.sh <program folder> <port> [<baud rate, default 57600>]
set -euo pipefail
folder=$1
port=$2
baud=${3:-57600}
mkdir -p "$folder"

if [ -e "$folder/debug.ini" ]; then
  echo "$folder/debug.ini switches the simulated unit on: use another folder for the real unit." >&2
  exit 1
fi

"$(dirname "$0")/first_config.sh" "$folder"

# The port section is written anew; every other section stays as it is.
ini="$folder/kestrovale.ini"
awk '/^\[/ { skip = ($0 ~ /^\[COM-порт\]\r?$/) } !skip' "$ini" > "$ini.new"
printf '\n[COM-порт]\nCOM-порт=%s\nСкорость связи=%s\n' "$port" "$baud" >> "$ini.new"
mv "$ini.new" "$ini"
