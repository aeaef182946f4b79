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

// Tension specimen: the cross-section (one of five shapes, all five kept), the gauge length L0 and
// the working length WLen (mm). The variant of the sizes measured after the test has no working
// length and lets blank fields pass.
class PlasticTensionSpecimenStrParams {
public:
    PlasticTensionSpecimenStrParams() = default;
    PlasticTensionSpecimenStrParams(const PlasticTensionSpecimenStrParams&) = default;
    PlasticTensionSpecimenStrParams& operator=(const PlasticTensionSpecimenStrParams&) = default;
    virtual ~PlasticTensionSpecimenStrParams() = default;

    // The record has a working length (not the after-test variant).
    virtual bool HasWLen() const { return true; }
    // A field left empty passes Validate (the after-test variant).
    virtual bool EmptyAllowed() const { return false; }

    // Shape none, every slot and block reset.
    void Reset();
    // L0, WLen (without a working length its flag is simply set) and every shape block; true only
    // when all parsed.
    bool Parse();
    void Format();
    // 0, 1 shape (not checked when empty fields are allowed), 2 L0, 3 WLen (each at least 1),
    // 4..13 the chosen shape's codes (circle 4, rectangle 5-6, pipe 7-9, ring 10-12, section 13).
    int Validate() const;
    // The chosen shape's area (mm²) when its block validates with no empty field.
    bool GetArea(long double& S0) const;
    // L0 when parsed and above 0.
    bool GetInitialLength(long double& length) const;
    // The rectangle's width when the rectangle is chosen and its width parsed.
    bool GetWidth(long double& b) const;
    // The chosen shape's sizes as typed; false with an empty text for the section and no shape.
    bool GetShapeSizesText(std::string& text) const;
    // Reset, the keys "SpecimenShape", "L0", "WLen" (only with a working length) and the shape
    // blocks' keys, then Parse.
    void Load(const IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

    int32_t SpecimenShape = -1;  // 0 rectangle, 1 circle, 2 pipe, 3 ring, 4 section, else none
    ExtendedParam L0;
    ExtendedParam WLen;
    RoundSpecimenShapeStrParams RoundShape;
    RectSpecimenShapeStrParams RectShape;
    PipeSpecimenShapeStrParams PipeShape;
    RingSpecimenShapeStrParams RingShape;
    SectionSpecimenShapeStrParams SectionShape;
};
