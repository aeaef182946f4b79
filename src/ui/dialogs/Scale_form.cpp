/*
 * Drives the four diagram-scale rows (force, displacement, deformation, time) from one table. Each
 * row names its Auto box, its two edits, its two error texts and the ScaleParams members they map
 * to. FormShow copies Params into Controls. btSaveClick stores the Auto flags, parses the manual
 * bounds, then copies every row's texts and orders the bounds.
 */
#include "ui/dialogs/Scale_form.h"

#include <array>

#include "foundation/Num_converter.h"

namespace {

// Min, Max and Auto are member pointers, so one loop can read and write any row of Params.
struct ScaleRow {
    const char* AutoBox;
    const char* MinEdit;
    const char* MaxEdit;
    const char* MinError;
    const char* MaxError;
    ScaleParams::Bound ScaleParams::*Min;
    ScaleParams::Bound ScaleParams::*Max;
    int ScaleParams::*Auto;
};

// The row order matches the indexes passed by the header's click handlers: 0 force, 1
// displacement, 2 deformation, 3 time.
const std::array<ScaleRow, 4> kScaleRows = {{
    {"cbPower", "edPowerMin", "edPowerMax", "Минимум усилия задан неверно", "Максимум усилия задан неверно",
     &ScaleParams::PowerMin, &ScaleParams::PowerMax, &ScaleParams::PowerAuto},
    {"cbElong", "edElongMin", "edElongMax", "Минимум перемещения задан неверно", "Максимум перемещения задан неверно",
     &ScaleParams::ElongMin, &ScaleParams::ElongMax, &ScaleParams::ElongAuto},
    {"cbStrain", "edStrainMin", "edStrainMax", "Минимум деформации задан неверно",
     "Максимум деформации задан неверно", &ScaleParams::StrainMin, &ScaleParams::StrainMax, &ScaleParams::StrainAuto},
    {"cbTime", "edTimeMin", "edTimeMax", "Минимум времени задан неверно", "Максимум времени задан неверно",
     &ScaleParams::TimeMin, &ScaleParams::TimeMax, &ScaleParams::TimeAuto},
}};

}  // namespace

void TFScale::EnableRow(int row)
{
    // row must lie in 0..3, as the four click handlers pass.
    const ScaleRow& r = kScaleRows[static_cast<std::size_t>(row)];
    const bool manual = !Controls.Checked(r.AutoBox);
    Controls.SetEnabled(r.MinEdit, manual);
    Controls.SetEnabled(r.MaxEdit, manual);
}

void TFScale::FormShow()
{
    for (std::size_t i = 0; i < kScaleRows.size(); ++i) {
        const ScaleRow& r = kScaleRows[i];
        Controls.SetChecked(r.AutoBox, Params.*r.Auto != 0);
        Controls.SetText(r.MinEdit, (Params.*r.Min).Text);
        Controls.SetText(r.MaxEdit, (Params.*r.Max).Text);
        // Runs after the box is set, so the edits follow the loaded Auto state.
        EnableRow(static_cast<int>(i));
    }
}

bool TFScale::btSaveClick()
{
    // The Auto flags go into Params before any parsing. After a failed save, Params keeps the new
    // flags and the values of bounds parsed before the failure.
    for (const ScaleRow& r : kScaleRows)
        Params.*r.Auto = Controls.Checked(r.AutoBox) ? 1 : 0;
    const CNumConverter converter;
    for (const ScaleRow& r : kScaleRows) {
        if (Params.*r.Auto != 0)
            continue;
        // Each edit is paired with its own error text. The minimum is checked before the maximum.
        const std::array<std::pair<const char*, const char*>, 2> bounds = {{{r.MinEdit, r.MinError},
                                                                            {r.MaxEdit, r.MaxError}}};
        ScaleParams::Bound* targets[2] = {&(Params.*r.Min), &(Params.*r.Max)};
        for (std::size_t b = 0; b < bounds.size(); ++b) {
            long double value = 0;
            if (!converter.TextToFloat(Controls.Text(bounds[b].first), value)) {
                ShowErrorBox(BoxOwner, bounds[b].second);
                Controls.SetFocus(bounds[b].first);
                return false;
            }
            // Only Value is set here. The texts are copied after every row has parsed.
            targets[b]->Value = value;
        }
    }
    // The texts of Auto rows are copied too, so disabled edits show the same text at the next
    // opening.
    for (const ScaleRow& r : kScaleRows) {
        (Params.*r.Min).Text = Controls.Text(r.MinEdit);
        (Params.*r.Max).Text = Controls.Text(r.MaxEdit);
    }
    Params.OrderBounds();
    return true;
}
