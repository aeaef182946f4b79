#pragma once
#include <array>
#include <string>

#include "foundation/Msg_box.h"
#include "measure/Ext_analyzer_list.h"

// "Выбор анализатора": which of the three analysis programs of a settings record (metals,
// plastics, rubber) receives the test. No cancel button: the close box cancels.
class TFSelectAnalyzer {
public:
    enum Material : int { Metal, Plastic, Rubber, MaterialCount };
    struct Button {
        const char* Name;
        const char* Caption;
        std::string ExtAnalyzerList::*Folder;
        std::string ExtAnalyzerList::*File;
        const char* Missing;  // the error when the file name is empty
    };
    static const std::array<Button, MaterialCount> Buttons;

    // Each button is enabled exactly when its file name is set.
    void FormShow();
    // A material button: true (close with OK) when that material's program is named; its folder and
    // file name become the choice. Otherwise the error box, and the dialog stays open.
    bool MaterialClick(Material material);
    bool btMetalClick() { return MaterialClick(Metal); }
    bool btPlasticClick() { return MaterialClick(Plastic); }
    bool btRubberClick() { return MaterialClick(Rubber); }

    // Set by the caller before each show; not owned.
    const ExtAnalyzerList* analysisSettings = nullptr;
    std::string programFolder;
    std::string programFile;
    std::array<bool, MaterialCount> buttonEnabled{};
    MsgBoxOwner BoxOwner;
};
