/*
 * Keeps an ADC-bound sensor's name, rated value, channel and overload limits on top of the base
 * sensor, stored in one ini section. Load clears everything, then reads these fields, the scale,
 * the averaging settings and finally the base part. Save writes the same keys in the same order.
 */
#include "measure/Adc_sensor.h"

#include "foundation/Ini_file.h"

AdcSensor::AdcSensor(const std::string& name, long double nominal, int adcNum, long double overloadPlus,
                     long double overloadMinus)
    : Name(name), AdcNum(adcNum), OverloadPlus(overloadPlus), OverloadMinus(overloadMinus),
      nominalValue_(nominal)
{
}

void AdcSensor::Clear()
{
    // The base part's points go too, so a load starts from nothing.
    ClearPoints();
    Name.clear();
    AdcNum = 0;
    OverloadPlus = 0;
    OverloadMinus = 0;
    Scale.Reset();
    AvgParams.Reset();
    nominalValue_ = 0;
}

std::string AdcSensor::NominalValueToText() const
{
    return Converter().FloatToText(nominalValue_);
}

bool AdcSensor::Load(const IniFile& ini, const std::string& section)
{
    bool result = true;
    // Cleared first: nothing of a previous load survives keys the section lacks.
    Clear();
    const CNumConverter& conv = Converter();
    Name = ini.ReadString(section, "Name", "");
    // One bad number makes the load return false, but reading goes on.
    result &= conv.TextToFloatDef(ini.ReadString(section, "NominalValue", ""), nominalValue_, 0);
    // A negative rated value is stored as 0 without failing the load.
    if (nominalValue_ < 0)
        nominalValue_ = 0;
    // A missing key gives -1, meaning no channel.
    AdcNum = ini.ReadInteger(section, "AdcNum", -1);
    result &= conv.TextToFloatDef(ini.ReadString(section, "OverloadPlus", ""), OverloadPlus, 0);
    result &= conv.TextToFloatDef(ini.ReadString(section, "OverloadMinus", ""), OverloadMinus, 0);
    Scale.Load(ini, section);
    AvgParams.Load(ini, section);
    // Only the numbers and the base load decide the result; the scale and averaging loads do not.
    result &= Sensor::Load(ini, section);
    return result;
}

void AdcSensor::Save(IniFile& ini, const std::string& section) const
{
    const CNumConverter& conv = Converter();
    ini.WriteString(section, "Name", Name);
    ini.WriteString(section, "NominalValue", conv.FloatToText(nominalValue_));
    ini.WriteInteger(section, "AdcNum", AdcNum);
    ini.WriteString(section, "OverloadPlus", conv.FloatToText(OverloadPlus));
    ini.WriteString(section, "OverloadMinus", conv.FloatToText(OverloadMinus));
    Scale.Save(ini, section);
    AvgParams.Save(ini, section);
    Sensor::Save(ini, section);
}
