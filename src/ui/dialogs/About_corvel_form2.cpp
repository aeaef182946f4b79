#include "ui/dialogs/About_corvel_form2.h"

#include <string>

namespace {
// A field the unit does not report, or reports with a code no name is known for.
const std::string NotReported = "не сообщается";
}

void TAboutCorvelForm2::ShowIdentification()
{
    const IdentParams& p = identParams;
    const bool on = identified;
    const auto show = [this, on](const char* edit, const std::string& text) {
        Controls.SetText(edit, on ? text : std::string());
    };
    show("edIdentCode", p.IdentCodeText(true, false));
    const std::string model = p.ModelText();
    show("edModel", model.empty() ? NotReported : model);
    show("edHwVersion", p.HwVersionText());
    show("edSwVersion", p.SwVersionText());
    show("edSerNum", p.SerialNumText());
    show("edSerNum2", p.SerialNumText());
    show("edProductionDate", p.ProductionDateText());
    show("edProductionDate2", p.ProductionDateText());
    // The controller's own software version; it reports no digital identifier.
    show("edSwVersion2", p.SwVersionText());
    show("edSwId", NotReported);
}
