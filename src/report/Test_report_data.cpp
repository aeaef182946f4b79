#include "report/Test_report_data.h"

#include "foundation/Control_state_store.h"
#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "foundation/Report_params.h"
#include "measure/Start_test_config.h"
#include "report/Report_files.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// Keys that are a control's text as shown, in their place among the common keys.
struct FieldKey {
    const char* Key;
    const char* Control;
};

const FieldKey kDescriptionKeys[] = {
    {"SpNum", "edSpecimenNum"},         {"SerNum", "edSeriesNum"},
    {"ProductName", "cbSpecimenTitle"}, {"Material", "cbMaterial"},
    {"Operator", "cbOperator"},
};

const FieldKey kTestDescriptionKeys[] = {
    {"Env", "cbEnvironment"},
    {"MachNum", "edMachineNum"},
    {"SpMark", "edSpecimenMark"},
    {"MaterialMark", "cbMaterialMark"},
    {"EnvDescr", "cbEnvDescr"},
    {"Client", "cbClient"},
    {"OrderNum", "edOrderNum"},
    {"SpTypeDescr", "cbSpecimenTypeDescr"},
    {"TestName", "cbTestName"},
    {"NormDoc", "cbNormDoc"},
    {"Conclusion", "cbConclusion"},
    {"SpDir", "cbSpecimenDir"},
    {"SpPos", "cbSpecimenPos"},
    {"ProdDate", "edProdDate"},
};

std::string EnvironmentIndexText(int index)
{
    return index == 0 ? "c" : index == 1 ? "scc" : "";
}

}  // namespace

void TestReportData::AddLine(std::string& text, const std::string& key, const std::string& value)
{
    text += "|0:" + key + ":" + ReportValueText(value) + "\r\n";
}

std::string TestReportData::EmfFileOf(const std::string& dataFileName)
{
    return CFileName(dataFileName).NameWithoutExt() + "_report";
}

std::string TestReportData::PictureField(const std::string& emfFile, int width, int height)
{
    // The word processor that opens reports here reads the linked name as UTF-8 whatever the
    // document's code page (a Windows-1251 name is not found), and takes it as a URL: the UTF-8
    // bytes outside printable ASCII, and the characters that the quotes or RTF would take as their
    // own, are percent-escaped.
    static const char* const hex = "0123456789ABCDEF";
    std::string name;
    for (char c : emfFile + ".emf") {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b > 0x7E || c == '%' || c == '"' || c == '\\' || c == '{' || c == '}')
            name += std::string("%") + hex[b >> 4] + hex[b & 15];
        else
            name += c;
    }
    // A linked metafile carries no size that the word processor reads from the RTF, so the field
    // result states the picture's size (in twips, 15 to a pixel at 96 dots per inch); without a
    // result some word processors do not show the field at all.
    return "{\\field{\\*\\fldinst {INCLUDEPICTURE \"" + name + "\" \\\\* MERGEFORMAT \\\\d }}{\\fldrslt \\picwgoal" +
           std::to_string(width * 15) + "\\pichgoal" + std::to_string(height * 15) + " }}";
}

std::string TestReportData::Field(const char* control) const
{
    return Source.Controls.Text(control);
}

std::string TestReportData::WithUnit(const std::string& value, const char* unit) const
{
    return Source.UnitsInReport ? value + " " + unit : value;
}

void TestReportData::WriteReportResultKeys(int testTypeId, std::string& text) const
{
    text.clear();
    // A test type without a key set still gets the common keys: a template naming them must not
    // merge into an empty report.
    if (const KeySet keySet = KeySetOf(testTypeId))
        (this->*keySet)(text);
    else
        WriteReportCommonKeys(text);
}

void TestReportData::WriteReportCommonKeys(std::string& text) const
{
    const StartTestConfig& c = Source.StartConfig;
    text.clear();
    AddLine(text, "TestType", Field("edTest"));
    AddLine(text, "TestScheme", Field("cbTestScheme"));
    AddLine(text, "Speed", WithUnit(Field("edWorkSpeed"), "мм/мин"));
    AddLine(text, "GrDist", c.GrDistValid ? WithUnit(Field("edGrDist"), "мм") : std::string());
    AddLine(text, "StartDateTime", Field("edStartTime"));
    AddLine(text, "StartDate", DateToText(c.StartTime));
    AddLine(text, "StartTime", TimeToText(c.StartTime));
    AddLine(text, "Date", DateToText(c.StartTime));
    AddLine(text, "Time", TimeToText(c.StartTime));
    AddLine(text, "StopDateTime", Field("edStopTime"));
    AddLine(text, "StopDate", DateToText(c.EndTime));
    AddLine(text, "StopTime", TimeToText(c.EndTime));
    AddLine(text, "Duration", Field("edDuration"));
    for (const FieldKey& k : kDescriptionKeys)
        AddLine(text, k.Key, Field(k.Control));
    const std::string temperature = Field("edTemperature");
    AddLine(text, "Temperature",
            temperature.find_first_not_of(' ') == std::string::npos ? std::string()
                                                                    : WithUnit(temperature, "°C"));
    AddLine(text, "Comment", Field("cbComment"));
    for (const FieldKey& k : kTestDescriptionKeys)
        AddLine(text, k.Key, Field(k.Control));
    AddLine(text, "env", EnvironmentIndexText(Source.SpecimenParams.Common.Environment));
    AddLine(text, "EndCondition", Field("edEndCondition"));
    AddLine(text, "DataFile", Source.DataFileName);
    AddLine(text, "DataFileName", CFileName(Source.DataFileName).GetName());
    const std::string emfFile = EmfFileOf(Source.DataFileName);
    AddLine(text, "EmfFile", emfFile);
    const std::string picture = Source.ReportWithPicture
                                        ? PictureField(emfFile, ReportPictureWidth, ReportPictureHeight)
                                        : std::string();
    for (const char* key : {"Diag", "Diag2"})
        text += "|0:" + std::string(key) + ":" + picture + "\r\n";
    WriteReportParamsKeys(text);
}

void TestReportData::WriteReportParamsKeys(std::string& text) const
{
    AddLine(text, "MachName", Source.Params.MachName);
    AddLine(text, "Company", Source.Params.Company);
}
