/*
 * Fills the about form's captions: FormShow sets the title with the machine series and then calls
 * ShowIdentification, which writes the four identification labels.
 */
#include "ui/dialogs/About2_form.h"

#include <utility>

#include "foundation/Const.h"

TFAbout2::TFAbout2(std::string digitalIdentifier) : digitalIdentifier_(std::move(digitalIdentifier)) {}

void TFAbout2::FormShow()
{
    Controls.SetCaption("lblName", std::string("Машины для испытания\r\nконструкционных материалов ") +
                                       MachineSeriesText());
    ShowIdentification();
}

void TFAbout2::ShowIdentification()
{
    // Read once per call: with identified false, the labels keep only their stems and the version
    // is masked. Setting identified shows nothing new until this runs again.
    const bool full = identified;
    Controls.SetCaption("lblIdName",
                        std::string("Идентификационное наименование ПО:") + (full ? " corvel-im_v2.5" : ""));
    Controls.SetCaption("lblVersion", std::string("Номер версии (идентификационный номер) ПО: ") +
                                          (full ? SoftwareVersionText() : SoftwareVersionMaskText()));
    Controls.SetCaption("lblId", "Цифровой идентификатор ПО:" + (full ? " " + digitalIdentifier_ : std::string()));
    Controls.SetCaption("lblAlgo", std::string("Алгоритм вычисления цифрового идентификатора\r\nпрограммного "
                                               "обеспечения:") +
                                       (full ? " CRC16" : ""));
}
