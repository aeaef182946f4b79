#include "results/statistics/Size_columns_base.h"

#include "link/Value_texts.h"

void SpecimenParamsStringsBase::BindGridColumn(int column, StringList* gridColumn)
{
    if (column >= 0 && column < ColumnCount())
        grid_[static_cast<std::size_t>(column)] = gridColumn;
}

void SpecimenParamsStringsBase::UnbindGridColumns()
{
    for (StringList*& g : grid_)
        g = nullptr;
}

void SpecimenParamsStringsBase::ClearColumns()
{
    for (StringList& c : columns_)
        c.Clear();
}

void SpecimenParamsStringsBase::ClearGridColumns()
{
    for (StringList* g : grid_)
        if (g != nullptr)
            g->Clear();
}

void SpecimenParamsStringsBase::AddRow(const std::string& text, bool toColumns, bool toGrid)
{
    if (toColumns)
        for (StringList& c : columns_)
            c.Add(text);
    if (toGrid)
        for (StringList* g : grid_)
            if (g != nullptr)
                g->Add(text);
}

void SpecimenParamsStringsBase::CopyToGrid(bool clearFirst)
{
    if (clearFirst)
        ClearGridColumns();
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (StringList* g = grid_[i])
            for (const std::string& text : columns_[i])
                g->Add(text);
}

std::string SpecimenParamsStringsBase::GetText(int column, int row) const
{
    if (column < 0 || column >= ColumnCount())
        return std::string();
    const StringList& c = columns_[static_cast<std::size_t>(column)];
    return row >= 0 && row < c.Count() ? c[row] : std::string();
}

std::string SpecimenParamsStringsBase::SizeText(const ExtendedParam& size, bool withUnit)
{
    if (!size.Valid)
        return "-";
    return withUnit ? size.Text + " мм" : size.Text;
}

std::string SpecimenParamsStringsBase::AreaText(bool valid, long double area, const NumFormat& format, bool withUnit)
{
    return valid ? AreaToText(area, CNumConverter(), format, withUnit) : std::string("-");
}
