#pragma once
#include <cstdint>
#include <string>

#include "foundation/Str_param_slot.h"
#include "results/test_specimens/Pipe_specimen_shape_str_params.h"
#include "results/test_specimens/Rect_specimen_shape_str_params.h"
#include "results/test_specimens/Ring_specimen_shape_str_params.h"
#include "results/test_specimens/Round_specimen_shape_str_params.h"
#include "results/test_specimens/Section_specimen_shape_str_params.h"

class IniFile;

// Compression specimen: the cross-section (one of five shapes, all five kept) and the initial
// height H0 (mm), the initial length of every compression calculation.
class PlasticCompressionSpecimenStrParams {
public:
    // Shape none, every slot and block reset.
    void Reset();
    // H0 and every shape block; true only when all parsed.
    bool Parse();
    void Format();
    // 0, 1 shape, 2 H0 (at least 1), 3..12 the chosen shape's codes (circle 3, rectangle 4-5,
    // pipe 6-8, ring 9-11, section 12); blank fields never pass.
    int Validate() const;
    // The chosen shape's area (mm²) when its block validates.
    bool GetArea(long double& A0) const;
    // H0 when parsed and above 0.
    bool GetInitialLength(long double& h0) const;
    // The rectangle's width when the rectangle is chosen and its width parsed.
    bool GetWidth(long double& b) const;
    // The chosen shape's sizes as typed; false with an empty text for the section and no shape.
    bool GetDescription(std::string& text) const;
    // Reset, the keys "SpecimenShape", "H0" and the shape blocks' keys, then Parse.
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    int32_t SpecimenShape = -1;  // 0 rectangle, 1 circle, 2 pipe, 3 ring, 4 section, else none
    ExtendedParam H0;
    RoundSpecimenShapeStrParams RoundShape;
    RectSpecimenShapeStrParams RectShape;
    PipeSpecimenShapeStrParams PipeShape;
    RingSpecimenShapeStrParams RingShape;
    SectionSpecimenShapeStrParams SectionShape;
};
