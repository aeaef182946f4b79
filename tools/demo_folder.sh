#!/usr/bin/env bash
# Sets up the demo program folder: the recorded tension test the simulated unit replays
# (demo_tension.dat, written by the program's own writer), a debug.ini that switches the simulated
# unit and the replay on, and the first configuration of tools/first_config.sh.
#   tools/demo_folder.sh <program folder> <kestrovale_demo_recording>
set -euo pipefail
folder=$1
writer=$2
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

"$writer" "$folder/demo_tension.dat"

# A folder set up by an earlier version lacks the replay and the test type.
if ! grep -q "demo_tension.dat" "$folder/debug.ini" 2>/dev/null; then
  cat > "$folder/debug.ini" <<INI
[Отладка]
Отладка. COM-порт не используется=1
Использовать rez-файл для отладки=1
rez-файл для отладки=$folder/demo_tension.dat

[IdentParams]
IdentCodeReg=1
HwSwVersionReg=4646
SerialNumReg=33554
ModelReg=19
INI
fi
# The serial number word holds the year, the month and the number made (0x8312: No 018 of March
# 2018); an earlier version's word had no month, shown as "??".
sed -i 's/^SerialNumReg=1\r\?$/SerialNumReg=33554/' "$folder/debug.ini"

"$(dirname "$0")/first_config.sh" "$folder"
