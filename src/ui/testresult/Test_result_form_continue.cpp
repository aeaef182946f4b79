#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "ui/testresult/Test_result_form.h"

void TFTestResult::miContinueClick()
{
    if (!CFileName(dataFileName).FileExists()) {
        ShowErrorBox(msgOwner, "Файл " + QuoteTextDouble(dataFileName) + " не найден.");
        UpdateFileControls();
        return;
    }
    if (!AskWarningYesNo(msgOwner, "Вы действительно хотите продолжить испытание, сохраненное в файле\r\n" +
                                       QuoteTextDouble(dataFileName) + "?"))
        return;
    // The request stays set when the save fails; only the operator's save clears it.
    continueAfterClose = true;
    SaveTest(false);
}
