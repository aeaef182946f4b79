#pragma once
#include <string>

#include "foundation/Str_param_slot.h"

// Specimen sizes as the text of a series' sizes column: "name value unit" items joined by "; ".

// Appends the size as "name" + its text + "unit"; a size that did not parse adds nothing.
inline void AddSizeText(std::string& out, const char* name, const ExtendedParam& size, const char* unit)
{
    if (!size.Valid)
        return;
    if (!out.empty())
        out += "; ";
    out += name;
    out += size.Text;
    out += unit;
}

// Appends the cross-section sizes of the owner's specimen shape (0 rectangle, 1 round, 2 pipe,
// 3 ring, 4 a given section); any other shape adds nothing.
template <class Owner>
void AddShapeSizesText(std::string& out, const Owner& p)
{
    switch (p.SpecimenShape) {
    case 0:
        AddSizeText(out, "Толщина = ", p.RectShape.Thickness, " мм");
        AddSizeText(out, "Ширина = ", p.RectShape.Width, " мм");
        break;
    case 1:
        AddSizeText(out, "Диаметр = ", p.RoundShape.Diameter, " мм");
        break;
    case 2:
        AddSizeText(out, "Внешний диаметр = ", p.PipeShape.Diameter, " мм");
        AddSizeText(out, "Толщина стенки = ", p.PipeShape.Thickness, " мм");
        break;
    case 3:
        AddSizeText(out, "Внешний диаметр = ", p.RingShape.DiameterOut, " мм");
        AddSizeText(out, "Внутренний диаметр = ", p.RingShape.DiameterIn, " мм");
        break;
    case 4:
        AddSizeText(out, "Сечение = ", p.SectionShape.Area, " мм²");
        break;
    default:
        break;
    }
}
