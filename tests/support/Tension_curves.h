#pragma once
#include <cstdint>
#include <string>

#include "measure/Test_data.h"
#include "results/test_specimens/Plastic_tension_specimen_str_params.h"

// Tension curves built segment by segment for the calculation tests: one point per tick (record
// and measure period 100 ms), deformation x in mm as the strain, the crosshead position 2 x so
// that the two channels are told apart.
class TensionCurveBuilder {
public:
    TensionCurveBuilder()
    {
        data_.RecordPeriod = 100;
        data_.MeasurePeriod = 100;
        Add(0, 0);
    }

    // Straight on from the last point to (x, force) in n equal steps; the last step lands on it.
    TensionCurveBuilder& To(double x, double force, int n)
    {
        const double x0 = x_, f0 = f_;
        for (int i = 1; i <= n; ++i)
            Add(x0 + (x - x0) * i / n, f0 + (force - f0) * i / n);
        return *this;
    }
    // n more points at the last force whose deformation reads x (an extensometer taken off keeps
    // its last reading) while the force runs straight to the given one.
    TensionCurveBuilder& HoldStrainTo(double force, int n)
    {
        const double f0 = f_;
        for (int i = 1; i <= n; ++i)
            Add(x_, f0 + (force - f0) * i / n);
        return *this;
    }
    // The next point is moved by the noise (force only).
    TensionCurveBuilder& Noisy(float amplitude, uint32_t seed)
    {
        noise_ = amplitude;
        state_ = seed;
        return *this;
    }
    TensionCurveBuilder& Quiet()
    {
        noise_ = 0;
        return *this;
    }

    uint32_t LastTick() const { return tick_ - 1; }
    TestPoint_2 Point(uint32_t tick) const
    {
        TestPoint_2 p;
        data_.GetPoint(static_cast<int>(tick), p);
        return p;
    }
    const TestData& Data() const { return data_; }

private:
    void Add(double x, double force)
    {
        float f = static_cast<float>(force);
        if (noise_ != 0) {
            state_ = state_ * 1664525u + 1013904223u;
            f += noise_ * (static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f);
        }
        data_.AddPoint(TestPoint_2{tick_++, f, static_cast<float>(2 * x), static_cast<float>(x)});
        x_ = x;
        f_ = force;
    }

    TestData data_;
    uint32_t tick_ = 0;
    double x_ = 0;
    double f_ = 0;
    float noise_ = 0;
    uint32_t state_ = 0;
};

// The metals curve of the tests, ticks in brackets:
//   toe before contact      (0, 0) .. (0.1, 0)         [0..10]     force 0
//   elastic                 .. (0.5, 4000)             [11..110]   k = 10000 N/mm, so Z = 0.1 mm
//   yield plateau           .. (1.0, 4000)             [111..135]  steps of 0.02 mm
//   linear hardening        .. (6.0, 6000)             [136..235]  400 N/mm; the maximum at 235
//   necking                 .. (8.0, 5000)             [236..275]  -500 N/mm; the break at 275
//   fracture drop           .. (8.05, 0)               [276..280]
inline TensionCurveBuilder MetalsCurve()
{
    TensionCurveBuilder b;
    b.To(0.1, 0, 10).To(0.5, 4000, 100).To(1.0, 4000, 25).To(6.0, 6000, 100).To(8.0, 5000, 40).To(8.05, 0, 5);
    return b;
}
inline constexpr uint32_t kMetalsMaxTick = 235;

// The metals curve without its fracture drop, noise of 1 N on the elastic rise.
inline TensionCurveBuilder NoisyMetalsCurve()
{
    TensionCurveBuilder b;
    b.To(0.1, 0, 10).Noisy(1, 3).To(0.5, 4000, 100).Quiet().To(1.0, 4000, 25).To(6.0, 6000, 100).To(8.0, 5000, 40);
    return b;
}

// A plastics curve: a steep rise, a gentler one to its maximum, a plateau, a fall and the break.
inline TensionCurveBuilder PlasticsCurve()
{
    TensionCurveBuilder b;
    b.To(0.2, 200, 8).To(1.0, 600, 10).To(1.5, 600, 5).To(2.0, 400, 10).To(2.05, 0, 2);
    return b;
}
inline constexpr uint32_t kMetalsBreakTick = 275;

// A rectangular tension specimen (or the sizes after the test) with the sizes as typed texts, parsed.
template <class P>
void FillRect(P& p, const std::string& thickness, const std::string& width, const std::string& l0,
              const std::string& wlen = "")
{
    p.Reset();
    p.SpecimenShape = 0;
    p.RectShape.Thickness.Text = thickness;
    p.RectShape.Width.Text = width;
    p.L0.Text = l0;
    p.WLen.Text = wlen;
    p.Parse();
}
