#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the program and starts it with the
# simulated unit, in a program folder of its own (build/program): its debug.ini switches the
# simulated unit on, and a first configuration gives it a force sensor, a displacement encoder,
# speeds and a speed range, so that the live values show and the crosshead moves at once.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh

build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs" --target kestrovale

folder="$build/program"
mkdir -p "$folder"
# The program folder is the executable's folder: the program keeps its configuration beside it.
install -m 755 "$build/src/kestrovale" "$folder/kestrovale"

if [ ! -f "$folder/debug.ini" ]; then
  cat > "$folder/debug.ini" <<'INI'
[Отладка]
Отладка. COM-порт не используется=1

[IdentParams]
IdentCodeReg=1
HwSwVersionReg=4646
SerialNumReg=1
ModelReg=19
INI
fi

if [ ! -f "$folder/kestrovale.ini" ]; then
  cat > "$folder/kestrovale.ini" <<'INI'
[Options]
Speed=10
DriveType=0
ForceSensor=0
ForceSensorCount=1

[ForceSensor0]
Name=Датчик 10 кН
NominalValue=10000
AdcNum=0
OverloadPlus=10000
OverloadMinus=-10000
Count=2
C0=65536
V0=0
C1=165536
V1=10000

[ElongParams]
EncoderNum=0
ElongK=10

[StrainParams]
StrainMeasMode=1

[Speed]
Count=7
S0=1
S1=2
S2=5
S3=10
S4=20
S5=50
S6=100

[SpeedRange]
CurrRange=Основной
Count=1
Name0=Основной
RangeK0=1
SpeedK0=1
UseOwnSpeedList0=0
SpeedList0=
MaxSpeed0=

[SpeedChar]
DriveType=0
NullSpeedCode=2048
Count=3
Code0=-2047
Speed0=-100
Code1=0
Speed1=0
Code2=2047
Speed2=100
INI
fi

exec "$folder/kestrovale"
