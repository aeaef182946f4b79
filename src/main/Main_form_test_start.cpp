#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "main/Param_pages.h"
#include "main/Test_file_names.h"
#include "platform/Atomic_file.h"
#include "platform/Date_time.h"
#include "platform/Message_box_service.h"

namespace {
const char* const CreateFailedText = "Не удалось создать файл диаграммы испытания\r\n";
const char* const NotStartedText = ".\r\nИспытание не начато.";
}

void TFMainKestrovaleMorvane::btStartClick()
{
    if (TestData.RunState != 0)
        return;
    // A start waiting for its confirmation is confirmed.
    if (Windows.IsOpen("FStart")) {
        Windows.CloseNamed("FStart", IDOK);
        return;
    }
    // No start behind an open dialog (F2 or a start input), nor while the result window works on
    // the live points.
    if (Windows.IsOpen("FTestResult") || (!View.IsActive() && !IsNoDialogOpen()))
        return;
    if (View.GetActivePage("pcMain") != "tsProp") {
        if (!ParamPages->AskSaveConfigPages())
            return;
        View.SetActivePage("pcMain", "tsProp");
    }
    // A failed save does not stop the test; it is reported with the test's diagnostics.
    const bool configSaved = SaveConfig();
    // The parameters first: a wrong one is reported even without a unit.
    if (!ParamPages->CheckTestParams(true) || !ParamPages->ValidateTestParams(true) || !CheckDeviceStatus(true) ||
        !CheckLimitSwitches(true) || !CheckDeviceConfig(true))
        return;
    if (!ParamPages->ShowStartConfirmation())
        return;

    ParamPages->CopyToAllSpecimenParams(AllSpecimenParams);
    ParamPages->IncrementSpecimenNumber();
    ParamPages->CopyToCalcParams(CalcParams);
    TestConfig.IsContinuation = false;
    FillStartTestConfig();
    TestData.RecordPeriod = StartTestConfig.SavePeriod;
    TestData.MeasurePeriod = static_cast<int32_t>(StartTestConfig.DeviceCountPeriod);
    Rounding.SetForceRange(static_cast<float>(StartTestConfig.ForceSensorNominal));
    Rounding.SetSecondRange(static_cast<float>(StartTestConfig.StrainSensorNominal));
    TestResult.Reset();
    ResultCalc.Init(&AllSpecimenParams, &StartTestConfig);
    ResultCalc.SetData(&CalcParams, &TestData);
    TestEndConditionsParams typeEndConditions;
    AddTestTypeEndConditions(TestConfig.TestType, typeEndConditions);
    ForceAccumulator = ValueAccumulator();
    StrainAccumulator = ValueAccumulator();

    // The file comes before the start command: a test whose points could not be kept is not begun.
    if (!CreateTestFile())
        return;
    Recorder.Begin(TestFileName);
    TimeAxisInSeconds = true;

    if (!Sync.Lock(500)) {
        DiscardTestFile();
        return;
    }
    try {
        StartRunInBlock(typeEndConditions);
    } catch (...) {
        Sync.Unlock();
        throw;
    }
    Sync.Unlock();
    UpdateRunControls();

    TestData.ClearPoints();
    TestData.StartSample = TestData.LastSample;
    ReturnAvailable = true;
    // This build sets no limit of the working speed.
    CurrentSpeedRange.MaxSpeedOn = false;
    ChangedFlags[ChangedSpeedRange] = true;
    EnableStrainStop(true);

    View.SetItems("lbDiag", StringList());
    AddDiagLine("Испытание");
    if (!configSaved)
        AddDiagLine("При сохранении настроек программы в файле конфигурации произошла ошибка");
    for (int i = 0; i < Chart1.SeriesCount(); ++i)
        Chart1.Series(i).Clear();
    SetRunChartOffsets();
    SetupChartAxes();
    SetChartAxisTitles();
    View.SetActivePage("pcMain", "tsChart");
}

bool TFMainKestrovaleMorvane::CreateTestFile()
{
    const UserTestType3* type = UserTestTypes.Current();
    const std::string name = MakeTestFileName(StartTestConfig.StartTime, type ? type->DatFileNameSuffix : "");
    const CommonSpecimenParams::DateParam& prodDate = AllSpecimenParams.Common.ProdDate;
    const TDateTime folderDate =
        TestConfig.GroupByProdDate && prodDate.Valid ? prodDate.Value : StartTestConfig.StartTime;
    TestFileName = MakeTestFolder(ProgramFolder, TestConfig.RezSubDir, folderDate) + name;
    TestDataFile& file = Recorder.File;
    if (CreateTestDataFile(file, TestFileName)) {
        // The description names the file as it was finally called.
        AllSpecimenParams.Common.Description =
            MakeTestDescription(StartTestConfig, AllSpecimenParams, CFileName(TestFileName).GetName());
        if (file.WriteHeader(AllSpecimenParams, StartTestConfig, TestResult) && file.SeekToPoints())
            return true;
        file.Close();
        RemoveFile(TestFileName);
    }
    ShowErrorBox(BoxOwner, CreateFailedText + QuoteTextDouble(TestFileName) + NotStartedText);
    return false;
}

void TFMainKestrovaleMorvane::DiscardTestFile()
{
    // Nothing was recorded into it.
    Recorder.End();
    RemoveFile(TestFileName);
}

void TFMainKestrovaleMorvane::StartRunInBlock(const TestEndConditionsParams& typeEndConditions)
{
    SyncData& block = *Sync.Get();
    TestData.RunState = 1;
    block.TestData.RunState = 1;
    block.TestConfig = TestConfig;
    block.EndConditions.Assign(EndConditions);
    block.TestTypeEndConditions = typeEndConditions;
    block.CycleTestParams.Assign(CycleTestParams);
    WriteProcedureBlock(block);
    block.TestData.ClearPoints();
    // Crosshead commands given before the start (a stop in this very tick) go with it: the thread
    // takes them before the test's speed, and none of them reaches it later as a speed change.
    block.Traverse.CopyState(Traverse);
    Traverse.ClearPending();
}

void TFMainKestrovaleMorvane::WriteProcedureBlock(SyncData& block)
{
    const int type = TestConfig.TestType;
    const auto springHeight = [this] {
        const ExtendedParam& height = AllSpecimenParams.SpringsGost16118Params.Height;
        return height.Valid ? static_cast<float>(height.Value) : 0.0f;
    };
    if (type == 10 || type == 11 || type == 84) {
        CreepParamsOf(type).GetParams(block.CreepTestParams);
        block.CreepTestParams.ApplySpecimenArea(ParamPages->GetSpecimenArea());
        CreepResultArrived = false;
        block.CreepTensionResultFresh = false;
    } else if (type == 47) {
        ComprGost17053_1Params.GetParams(block.ComprGost17053_1TestParams);
        ComprGost17053_1ResultArrived = false;
        block.ComprGost17053_1ResultFresh = false;
    } else if (type == 48) {
        CreepComprGost17053_1Params.GetParams(block.CreepComprGost17053_1TestParams);
    } else if (type == 97) {
        SpringsComprParams.GetParams(block.SpringsComprGost16118TestParams);
        block.SpringsComprGost16118TestParams.SetSpringHeight(springHeight());
        SpringsComprResultArrived = false;
        block.SpringsComprResultFresh = false;
    } else if (type == 96) {
        SpringsTensionParams.GetParams(block.SpringsTensionGost16118TestParams);
        block.SpringsTensionGost16118TestParams.SetSpringHeight(springHeight());
        SpringsTensionResultArrived = false;
        block.SpringsTensionResultFresh = false;
    }
}

void TFMainKestrovaleMorvane::EnableStrainStop(bool enable)
{
    StrainStopEnabled = enable && Strain.StrainMeasMode >= 1 && Strain.StrainMeasMode <= 3;
    View.SetEnabled("bbStrainDontSave", StrainStopEnabled);
    if (enable)
        Recorder.ReleaseStrain();
    else
        Recorder.FreezeStrain();
}

void TFMainKestrovaleMorvane::bbStrainDontSaveClick()
{
    if (!StrainStopEnabled)
        return;
    EnableStrainStop(false);
    Recorder.MarkStrainStop();
}
