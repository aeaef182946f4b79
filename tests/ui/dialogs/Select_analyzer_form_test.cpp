/*
 * Checks the analyzer choice dialog. FormShow reads the ExtAnalyzerList that analysisSettings
 * points to and enables each material button (metals, plastics, rubber) whose program file name is
 * not empty. MaterialClick returns true and copies that material's folder and file for a named
 * program. Otherwise it shows the material's error and returns false.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Select_analyzer_form.h"

namespace {

// A record naming the programs of the materials whose file names are given ("" for none).
ExtAnalyzerList Record(const char* metals, const char* plastics, const char* rubber)
{
    ExtAnalyzerList record;
    // Each material gets a fixed one-letter folder, so a copied folder shows which material was
    // taken.
    record.SelectByMaterial = true;
    record.MetalsProgramDir = "M";
    record.MetalsProgramFile = metals;
    record.PlasticsProgramDir = "P";
    record.PlasticsProgramFile = plastics;
    record.RubberProgramDir = "R";
    record.RubberProgramFile = rubber;
    return record;
}

}  // namespace

TEST(SelectAnalyzerForm, ButtonsFollowTheNamedPrograms)
{
    struct Case {
        ExtAnalyzerList record;
        std::array<bool, 3> enabled;
    };
    const Case cases[] = {
        {Record("m.exe", "", ""), {true, false, false}},
        {Record("", "", "r.exe"), {false, false, true}},
        {Record("m.exe", "p.exe", "r.exe"), {true, true, true}},
        {Record("", "", ""), {false, false, false}},
    };
    for (const Case& c : cases) {
        TFSelectAnalyzer form;
        form.analysisSettings = &c.record;
        form.FormShow();
        EXPECT_EQ(form.buttonEnabled, c.enabled);
    }
    // With analysisSettings left as constructed, FormShow enables no button.
    TFSelectAnalyzer form;
    form.FormShow();
    EXPECT_EQ(form.buttonEnabled, (std::array<bool, 3>{false, false, false}));
}

TEST(SelectAnalyzerForm, AButtonTakesItsProgramOrSaysItIsMissing)
{
    const ExtAnalyzerList record = Record("", "p.exe", "");
    struct Case {
        TFSelectAnalyzer::Material material;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {TFSelectAnalyzer::Metal, false, "Анализатор для испытаний металлов не задан"},
        {TFSelectAnalyzer::Plastic, true, ""},
        {TFSelectAnalyzer::Rubber, false, "Анализатор для испытаний резины не задан"},
    };
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes;
        if (!c.ok)
            boxes.ExpectText("Ошибка", c.message);
        TFSelectAnalyzer form;
        form.analysisSettings = &record;
        form.FormShow();
        EXPECT_EQ(form.MaterialClick(c.material), c.ok);
        if (c.ok) {
            EXPECT_EQ(form.programFolder, "P");
            EXPECT_EQ(form.programFile, "p.exe");
        }
    }
    // The plastics button reports the missing program even without a FormShow.
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Анализатор для испытаний пластмасс не задан");
    const ExtAnalyzerList none = Record("", "", "");
    TFSelectAnalyzer form;
    form.analysisSettings = &none;
    EXPECT_FALSE(form.btPlasticClick());
}
