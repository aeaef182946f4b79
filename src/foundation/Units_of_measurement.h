#pragma once

// Display units of the result quantities, their names and conversions from the base units
// (force Н, length мм, stress МПа, force per length Н/мм, work and moment Н·мм, linear density Н/текс).
// A unit index outside its list gives the name "" and the factor 0.

const char* ForceUnitName(int unit);
const char* StrengthUnitName(int unit);
const char* LengthUnitName(int unit);
const char* LinearForceUnitName(int unit);
const char* EnergyUnitName(int unit);
const char* MomentUnitName(int unit);
const char* LinearDensityUnitName(int unit);

bool ForceUnitInRange(int unit);
bool IsForceUnitValid(int unit);
bool IsStrengthUnitValid(int unit);
bool IsLinearDensityUnitValid(int unit);

// g = 9.8 for every kilogram-force conversion.
long double GravityAcceleration();

long double NewtonsToForceUnit(long double newtons, int unit);
float NewtonsToForceUnitF(float newtons, int unit);
float ForceToNewtons(float value, int unit);
// The value unchanged when the units are equal, else through newtons as a float.
long double ConvertForce(float value, int fromUnit, int toUnit);
long double StrengthFromMPa(long double mpa, int unit);
long double LengthToMm(long double value, int unit);
long double MmToLengthUnit(long double mm, int unit);
// The value unchanged when the units are equal, else through мм.
long double ConvertLength(long double value, int fromUnit, int toUnit);
long double LinearForceFromNPerMm(long double nPerMm, int unit);
long double EnergyFromNmm(long double nmm, int unit);
long double MomentFromNmm(long double nmm, int unit);
long double LinearDensityFromNPerTex(long double nPerTex, int unit);

// How many more decimals a value needs in the unit than in the base unit to keep its resolution.
int ForceUnitDecimalShift(int unit);
int StrengthUnitDecimalShift(int unit);
