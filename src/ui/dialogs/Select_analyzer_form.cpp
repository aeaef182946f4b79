/*
 * A table maps each of the three material buttons to the folder and file members of the settings
 * record. A button is enabled only when its file name is set. A click copies that folder and file
 * pair into programFolder and programFile. With a null analysisSettings every button is disabled,
 * and a click yields empty names and the error.
 */
#include "ui/dialogs/Select_analyzer_form.h"

const std::array<TFSelectAnalyzer::Button, TFSelectAnalyzer::MaterialCount> TFSelectAnalyzer::Buttons = {{
    {"btMetal", "Испытание металла", &ExtAnalyzerList::MetalsProgramDir, &ExtAnalyzerList::MetalsProgramFile,
     "Анализатор для испытаний металлов не задан"},
    {"btPlastic", "Испытание пластмассы", &ExtAnalyzerList::PlasticsProgramDir,
     &ExtAnalyzerList::PlasticsProgramFile, "Анализатор для испытаний пластмасс не задан"},
    {"btRubber", "Испытание резины", &ExtAnalyzerList::RubberProgramDir, &ExtAnalyzerList::RubberProgramFile,
     "Анализатор для испытаний резины не задан"},
}};

void TFSelectAnalyzer::FormShow()
{
    for (int i = 0; i < MaterialCount; ++i)
        buttonEnabled[i] = analysisSettings != nullptr && !(analysisSettings->*Buttons[i].File).empty();
}

bool TFSelectAnalyzer::MaterialClick(Material material)
{
    const Button& button = Buttons[material];
    // The choice fields are overwritten before the empty-name check, so after the error they hold
    // that material's folder and an empty file.
    const std::string file = analysisSettings != nullptr ? analysisSettings->*button.File : std::string();
    programFolder = analysisSettings != nullptr ? analysisSettings->*button.Folder : std::string();
    programFile = file;
    if (file.empty()) {
        ShowErrorBox(BoxOwner, button.Missing);
        return false;
    }
    return true;
}
