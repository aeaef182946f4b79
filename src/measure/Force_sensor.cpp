/*
 * Adds the two stiffness-correction polynomials to the state of AdcSensor: loading, saving and
 * evaluating them. Each polynomial is stored under a key prefix as its range ends a and b, a
 * degree and the coefficients a0 up to a<degree>. Reading one fails as a whole, leaving it empty,
 * when a value is unreadable, when a is not below b, or when the degree lies outside 0..8.
 */
#include "measure/Force_sensor.h"

#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"

static const char* const kTensionPrefix = "TensPoly_";
static const char* const kCompressionPrefix = "CompressPoly_";

static void ResetPolynom(PolynomPS& polynom)
{
    polynom.a = 0;
    polynom.b = 0;
    polynom.Coefficients.SetSize(0, 0);
}

static CNumConverter PolynomConverter()
{
    // Load and save share one converter setup, so the text that is written reads back the same
    // way.
    return CNumConverter(15, 4);
}

void ForceSensor::Clear()
{
    AdcSensor::Clear();
    ResetPolynom(TensionPolynom);
    ResetPolynom(CompressionPolynom);
}

long double ForceSensor::Correct(long double force) const
{
    if (force >= 0)
        return TensionPolynom.Coefficients.IsEmpty() ? 0 : TensionPolynom.ValueClamped(force);
    // A compression force is evaluated by its magnitude and the result is negated: at -2000 N the
    // compression polynomial is evaluated at 2000, and its value comes back with a minus sign.
    return CompressionPolynom.Coefficients.IsEmpty() ? 0 : -CompressionPolynom.ValueClamped(-force);
}

bool ForceSensor::Load(const IniFile& ini, const std::string& section)
{
    // Clearing first means a section without polynomials leaves none from earlier. The return
    // value reflects only the AdcSensor part, because a bad polynomial is just emptied.
    Clear();
    const bool result = AdcSensor::Load(ini, section);
    LoadCorrectionPolynom(TensionPolynom, ini, section, kTensionPrefix);
    LoadCorrectionPolynom(CompressionPolynom, ini, section, kCompressionPrefix);
    return result;
}

void ForceSensor::Save(IniFile& ini, const std::string& section) const
{
    AdcSensor::Save(ini, section);
    SaveCorrectionPolynom(TensionPolynom, ini, section, kTensionPrefix);
    SaveCorrectionPolynom(CompressionPolynom, ini, section, kCompressionPrefix);
}

static bool ReadPolynom(PolynomPS& polynom, const IniFile& ini, const std::string& section,
                        const std::string& prefix)
{
    const CNumConverter conv = PolynomConverter();
    if (!conv.TextToFloat(ini.ReadString(section, prefix + "a", ""), polynom.a) ||
        !conv.TextToFloat(ini.ReadString(section, prefix + "b", ""), polynom.b) || !(polynom.a < polynom.b))
        return false;
    // A missing degree reads as -1, so n becomes 0 and the polynomial is rejected; n is the
    // coefficient count, 1 to 9.
    const int n = ini.ReadInteger(section, prefix + "degree", -1) + 1;
    if (n < 1 || n > 9)
        return false;
    // The coefficients form an n-by-1 matrix indexed from 1, so coefficient a<i> goes into row i +
    // 1.
    polynom.Coefficients.SetSize(n, 1);
    for (int i = 0; i < n; ++i) {
        long double c = 0;
        if (!conv.TextToFloat(ini.ReadString(section, prefix + "a" + std::to_string(i), ""), c))
            return false;
        polynom.Coefficients.Set(i + 1, 1, c);
    }
    return true;
}

void LoadCorrectionPolynom(PolynomPS& polynom, const IniFile& ini, const std::string& section,
                           const std::string& prefix)
{
    if (!ReadPolynom(polynom, ini, section, prefix))
        ResetPolynom(polynom);
}

void SaveCorrectionPolynom(const PolynomPS& polynom, IniFile& ini, const std::string& section,
                           const std::string& prefix)
{
    const CNumConverter conv = PolynomConverter();
    // An empty polynomial is written with degree -1 and no coefficients, which loading turns back
    // into an empty one.
    const int n = polynom.Coefficients.IsEmpty() ? 0 : polynom.Coefficients.GetRowCount();
    ini.WriteString(section, prefix + "a", conv.FloatToText(polynom.a));
    ini.WriteString(section, prefix + "b", conv.FloatToText(polynom.b));
    ini.WriteInteger(section, prefix + "degree", n - 1);
    for (int i = 0; i < n; ++i)
        ini.WriteString(section, prefix + "a" + std::to_string(i), conv.FloatToText(polynom.Coefficients.Get(i + 1, 1)));
}
