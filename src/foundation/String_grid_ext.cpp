#include "foundation/String_grid_ext.h"

#include <algorithm>

#include "foundation/Int_val_list.h"
#include "foundation/Text_grid.h"

void StringGridExt::SetColWidthsText(const std::string& text)
{
    SetColWidthsTextEx(text, 120, 30, 1000);
}

void StringGridExt::SetColWidthsTextEx(const std::string& text, int def, int minimum, int maximum)
{
    if (grid_ == nullptr)
        return;
    IntValList widths;
    widths.Parse(text, ';');
    for (int col = 0; col < grid_->ColCount(); ++col)
        grid_->SetColWidth(col, std::min(std::max(widths.Get(col, def), minimum), maximum));
}

std::string StringGridExt::GetColWidthsText() const
{
    if (grid_ == nullptr)
        return "";
    IntValList widths;
    for (int col = 0; col < grid_->ColCount(); ++col)
        widths.Add(grid_->ColWidth(col));
    return widths.ToText(';');
}
