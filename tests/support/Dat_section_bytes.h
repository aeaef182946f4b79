#pragma once
#include <string>

#include "results/test_specimens/Common_specimen_params.h"
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"
#include "results/records/Test_result.h"
#include "support/Le_bytes.h"

// Golden bytes of the test data file's sections, written out from the format tables: shared by the
// tests of the test data file and of the series file, whose entries embed the same sections.

// Fields 1 to 13 of the specimen section for the version.
inline LeBytes CommonFields(int v, const CommonSpecimenParams& m, const std::string& plainDescription)
{
    LeBytes b;
    b.I32(m.SpecimenNum.Value).I32(m.SeriesNum.Value).Str(m.Title, 51).Str(m.Material, 51).Str(m.Operator, 51);
    if (v < 14)
        b.F32(static_cast<float>(m.Temperature.Value));
    else
        b.OptF32(m.Temperature.Valid, static_cast<float>(m.Temperature.Value));
    if (v < 19)
        b.Str(m.Comment, 51);
    if (v > 4)
        b.U8(m.Environment);
    if (v > 8)
        b.U8(m.SpecimenDir);
    if (v > 16)
        b.U8(m.SpecimenPos).Bool(m.ProdDate.Valid).F64(m.ProdDate.Value);
    return b.Str(plainDescription, 201);
}

// Fields 15 and 16.
inline LeBytes TextFields(int v, const CommonSpecimenParams& m)
{
    LeBytes b;
    b.Str(m.MachineNum, 51).Str(m.SpecimenMark, 51).Str(m.MaterialMark, 51).Str(m.EnvDescr, 201);
    b.Str(m.Client, 201).Str(m.OrderNum, 51).Str(m.SpecimenTypeDescr, 201).Str(m.TestName, 201);
    b.Str(m.NormDoc, 201).Str(m.Conclusion, 201);
    if (v > 18)
        b.Str(m.Comment, 201);
    return b;
}

// The compression specimen block: shape, H0, then the rectangle's thickness and width.
inline LeBytes CompressionBlock(const PlasticCompressionSpecimenStrParams& b)
{
    return LeBytes()
        .U8(b.SpecimenShape)
        .OptF32(b.H0.Valid, static_cast<float>(b.H0.Value))
        .OptF32(true, static_cast<float>(b.RectShape.Thickness.Value))
        .OptF32(true, static_cast<float>(b.RectShape.Width.Value));
}

// The results section of a compression test (calculation kind 9) whose maximum-force point is set.
inline LeBytes CompressionResults(int v, const TestResult& r)
{
    LeBytes b;
    b.U32(r.LastPointIndex);
    if (v > 1)
        b.OptPoint(false, 0, 0, 0, 0);
    if (v > 10)
        b.OptPoint(false, 0, 0, 0, 0);
    const TestPoint_2& p = r.Compression.MaxPoint;
    return b.OptPoint(true, p.Tick, p.Force, p.Position, p.Strain).OptF32(false, 0).OptF32(false, 0);
}
