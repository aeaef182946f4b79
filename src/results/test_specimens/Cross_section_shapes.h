#pragma once
#include <string>

// The five cross-section blocks that a specimen record with a shape choice holds side by side
// (members RoundShape, RectShape, PipeShape, RingShape, SectionShape): all five are reset, parsed,
// formatted, loaded and saved, in that order; only the chosen one is validated and measured.

// Calls f on each block in the owner's order: circle, rectangle, pipe, ring, section.
template <class Owner, class F>
void ForEachShape(Owner& owner, F&& f)
{
    f(owner.RoundShape);
    f(owner.RectShape);
    f(owner.PipeShape);
    f(owner.RingShape);
    f(owner.SectionShape);
}

// Parse of every block (all of them, always); true only when all parsed.
template <class Owner>
bool ParseShapes(Owner& owner)
{
    bool all = true;
    ForEachShape(owner, [&all](auto& block) { all = block.Parse() && all; });
    return all;
}

// The chosen block's code placed in the owner's codes: the circle's code is `first`, then the
// rectangle's two, the pipe's three, the ring's three and the section's one follow on. 0 when the
// block passes or no shape is chosen.
template <class Owner>
int ShapeValidateCode(const Owner& owner, bool emptyAllowed, int first)
{
    int code = 0;
    int offset = 0;
    switch (owner.SpecimenShape) {
    case 1: code = owner.RoundShape.Validate(emptyAllowed); offset = 0; break;
    case 0: code = owner.RectShape.Validate(emptyAllowed); offset = 1; break;
    case 2: code = owner.PipeShape.Validate(emptyAllowed); offset = 3; break;
    case 3: code = owner.RingShape.Validate(emptyAllowed); offset = 6; break;
    case 4: code = owner.SectionShape.Validate(emptyAllowed); offset = 9; break;
    default: return 0;
    }
    return code == 0 ? 0 : first + offset + code - 1;
}

// The chosen block's area S0 (mm²); false for no shape or a block that does not validate.
template <class Owner>
bool ShapeArea(const Owner& owner, long double& area)
{
    switch (owner.SpecimenShape) {
    case 0: return owner.RectShape.GetArea(area);
    case 1: return owner.RoundShape.GetArea(area);
    case 2: return owner.PipeShape.GetArea(area);
    case 3: return owner.RingShape.GetArea(area);
    case 4: return owner.SectionShape.GetArea(area);
    default: return false;
    }
}

// The chosen block's sizes as one text; false with an empty text for the section and for no shape.
template <class Owner>
bool ShapeDescription(const Owner& owner, std::string& text)
{
    switch (owner.SpecimenShape) {
    case 0: return owner.RectShape.GetDescription(text);
    case 1: return owner.RoundShape.GetDescription(text);
    case 2: return owner.PipeShape.GetDescription(text);
    case 3: return owner.RingShape.GetDescription(text);
    default: text.clear(); return false;
    }
}

// The rectangle's width when the rectangle is chosen and its width parsed.
template <class Owner>
bool ShapeWidth(const Owner& owner, long double& width)
{
    if (owner.SpecimenShape != 0 || !owner.RectShape.Width.Valid)
        return false;
    width = owner.RectShape.Width.Value;
    return true;
}
