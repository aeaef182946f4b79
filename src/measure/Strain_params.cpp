/*
 * Fills the numeric strain settings from their text form and leaves the sensor names behind.
 */
#include "measure/Strain_params.h"

#include "measure/Strain_str_params.h"

void StrainParams::Assign(const StrainStrParams& source)
{
    StrainMeasMode = source.StrainMeasMode;
    StrainSensorType = source.StrainSensorType;
    EncoderNum = source.EncoderNum;
    EncoderNum1 = source.EncoderNum1;
    EncoderNum2 = source.EncoderNum2;
    // Each factor is split into its parse flag and its number; the number is copied even when the
    // flag is false.
    StrainKValid = source.StrainK.Valid;
    StrainK = source.StrainK.Value;
    StrainK1Valid = source.StrainK1.Valid;
    StrainK1 = source.StrainK1.Value;
    StrainK2Valid = source.StrainK2.Valid;
    StrainK2 = source.StrainK2.Value;
}
