#!/usr/bin/env bash
# Writes the first configuration of a program folder (kestrovale.ini), the same for the demo and
# for a real unit: a tension test type, a 10 kN force sensor on ADC channel 0 (65536 + 10 codes per
# newton), a displacement encoder (encoder 1, 10 um per count), speeds, a speed range, an analog
# drive (zero code 2048, 100 mm/min per 2047 codes), an unloading speed, the end condition "force
# 50 % below its maximum" and a round specimen 5 mm across with the default calculation settings. A
# configuration the operator has already changed is kept; one set up by an earlier version gets
# what Start now checks. The summary chart gets its colour list and legend, and the example report
# templates of the tension test type go to Template/ where no template of that name is.
#   tools/first_config.sh <program folder>
set -euo pipefail
folder=$1
mkdir -p "$folder"

if ! grep -q "UserTestTypeList" "$folder/kestrovale.ini" 2>/dev/null; then
  cat > "$folder/kestrovale.ini" <<'INI'
[Options]
Speed=10
DriveType=0
WorkSpeed=100
BeforeSpeed=100
BeforePower=0
BackPowerSpeed=50
BackPowerLim=0
Zone=1
SavePeriod=100
ChartView=0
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

[UserTestTypeList]
CurrIndex=0
Count=1
0=Растяжение

[UserTestType Растяжение]
UserTestType=0

[TestEndConditionsParams]
RecessFromMaxF=50
RecessFromMaxFTime=100
INI
fi

# Start checks the specimen and the calculation settings: a folder set up by an earlier version
# gets the ones of the demo specimen.
if ! grep -q "^\[DescrParams\]" "$folder/kestrovale.ini"; then
  cat >> "$folder/kestrovale.ini" <<'INI'

[DescrParams]
SpecimenNum=1
SeriesNum=1

[SpecimenParams Растяжение]
SpecimenShape=1
L0=50
WLen=100
RoundShapeDiameter=5

[CalcParams Растяжение]
INI
fi

# The calculation settings are the program's own defaults ("Значения по умолчанию"): the proof
# strength at 0,2 % and the elastic region found by the tangent. A folder set up by an earlier
# version, whose settings had no proof offset, gets them too.
if ! grep -q "^YieldPlasticOffset=" "$folder/kestrovale.ini"; then
  awk '
    /^\[/ { inCalc = ($0 ~ /^\[CalcParams Растяжение\]/) }
    inCalc && /^(BrDiscPntsNum|ElongDet|BreakWorkDet|SkoToMax|TangentDec|IntervalWidth|IntervalNum)=/ { next }
    { print }
    inCalc && /^\[CalcParams Растяжение\]/ {
      print "BrDiscPntsNum=0"; print "ElongDet=0"; print "BreakWorkDet=0"; print "YieldPlasticOffset=0,2"
      print "SkoToMax=0,5"; print "TangentDec=50"; print "IntervalWidth=10"; print "IntervalNum=100"
    }
  ' "$folder/kestrovale.ini" > "$folder/kestrovale.ini.new"
  mv "$folder/kestrovale.ini.new" "$folder/kestrovale.ini"
fi

if ! grep -q "^BackPowerSpeed=" "$folder/kestrovale.ini"; then
  sed -i 's/^\[Options\]\r\?$/&\nBackPowerSpeed=50\nBackPowerLim=0/' "$folder/kestrovale.ini"
fi

# The return and the positioning slow down along a deceleration table.
if ! grep -q "^\[Deceleration\]" "$folder/kestrovale.ini"; then
  cat >> "$folder/kestrovale.ini" <<'INI'

[Deceleration]
Count=2
D0=0
S0=5
D1=2
S1=100
INI
fi

# The summary chart of the series window draws each test's curve in its own colour, with a legend
# below the chart naming its file: the palette of "По умолчанию" in its settings.
if ! grep -q "^\[SeriesResultChartColorsList\]" "$folder/kestrovale.ini"; then
  cat >> "$folder/kestrovale.ini" <<'INI'

[SeriesResultChartConfig]
AllColorsBlack=0
Name=1
ChartNamePosition=4

[SeriesResultChartColorsList]
Count=16
0=0
1=255
2=65280
3=16711680
4=16776960
5=16711935
6=65535
7=128
8=32768
9=8388608
10=8421376
11=8388736
12=32896
13=8421504
14=4210752
15=12632256
INI
fi

# The example report templates of the tension test type, for the test and for its series, plain
# and with the pictures; a template the lab has edited stays as it is.
templates="$(cd "$(dirname "$0")/.." && pwd)/templates"
mkdir -p "$folder/Template/с рисунками испытаний"
for file in "Растяжение.rtf" "Серия. Растяжение.rtf"; do
  for sub in "" "с рисунками испытаний/"; do
    [ -e "$folder/Template/$sub$file" ] || cp "$templates/$sub$file" "$folder/Template/$sub$file"
  done
done
