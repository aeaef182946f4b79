#include "main/Main_form.h"

#include "main/Main_view.h"
#include "main/Param_pages_of_form.h"
#include "measure/Chart_test_data.h"
#include "platform/Program_folder.h"
#include "work/Work_thread.h"

namespace {
const char* const TestRunsText = "Сейчас нельзя выйти из программы: проводится испытание";
const char* const ExitQuestionText = "Вы действительно хотите выйти из программы?";
const char* const ExitWithoutSaveText =
    "При сохранении настроек программы в файле конфигурации произошла ошибка.\r\n"
    "Вы действительно хотите выйти из программы без сохранения настроек?\r\n\r\n"
    "Чтобы создать резервную копию файла конфигурации с текущими настройками программы, \r\n"
    "нажмите кнопку \"Нет\" и выберите в меню \"Файл\" пункт \"Сохранить настройки как...\".";
}

TFMainKestrovaleMorvane::TFMainKestrovaleMorvane(IMainView& view)
    : View(view),
      BoxOwner(this),
      ProgramFolder(::ProgramFolder()),
      ConfigFileName(ProgramFolder + ProgramName() + ".ini"),
      Config(ConfigFileName),
      DebugConfig(ProgramFolder + "debug.ini"),
      ParamPages(std::make_unique<ParamPagesOfForm>(*this))
{
    BuildConfigSteps();
    SetupChart();
}

TFMainKestrovaleMorvane::~TFMainKestrovaleMorvane() { FormDestroy(); }

void TFMainKestrovaleMorvane::FormCreate()
{
    ClearLiveValues();
    ServiceSwitches.Load(&DebugConfig);
    if (ServiceSwitches.IsDebug()) {
        // The simulated unit is the one debug.ini describes. Like a unit just switched on it starts
        // with an ADC calibration, and the configuration load hands it so to the work thread.
        const IdentParams& ident = ServiceSwitches.Ident;
        Simulator.Unit.Set(ident.GetIdentCode(), ident.GetModel(), ident.GetSwVersion());
        Simulator.ResetState();
    }
    DebugSpeedCharacteristics.SetProjectConfig(ServiceSwitches);
    DebugSpeedCharacteristics.LoadBuiltIn();
    View.SetVisible("miDebugSelectDatFile", ServiceSwitches.IsDebug());
    LoadConfig();
    UpdateMenuItems();
    FillChartViewList();
    SelectChartView();
    SetupChartAxes();
    ChangedFlags[ChangedServiceSwitches] = true;
    // The work thread does not exist yet: the block is written without its lock.
    SyncConfigToWorkThread();
    Sync.Get()->TestConfig = TestConfig;
    // What the load queued (the simulated unit) is there when the thread starts, not a tick later:
    // a simulated unit would report its empty sample meanwhile.
    Sync.Get()->ToWorkThread.TakeFrom(OutCommands);
    Worker = std::make_unique<WorkThread>(Sync);
    if (StartWorkerThread)
        Worker->Start();
    else
        Worker->EnterLoop();
}

void TFMainKestrovaleMorvane::FormCloseQuery(bool& canClose)
{
    canClose = false;
    if (TestData.RunState != 0) {
        ShowWarningBox(BoxOwner, TestRunsText);
        return;
    }
    if (TestConfig.CloseQuery && !AskWarningYesNo(BoxOwner, ExitQuestionText))
        return;
    if (!AskSaveConfigPages())
        return;
    if (!SaveConfig() && !AskWarningYesNo(BoxOwner, ExitWithoutSaveText))
        return;
    canClose = true;
}

void TFMainKestrovaleMorvane::FormDestroy()
{
    // The thread ends before the shared block goes, and stops a moving crosshead on its way out.
    Worker.reset();
}

void TFMainKestrovaleMorvane::SetupChart()
{
    // Colours are 0x00BBGGRR: the first curve red, the second blue, as the axis titles name them.
    ChartSeries& first = Chart1.AddSeries();
    first.Title = "Series1";
    first.Color = 0x0000FF;
    ChartSeries& second = Chart1.AddSeries();
    second.Title = "Series2";
    second.Color = 0xFF0000;
    // The curves are the window's own points, computed for the view when drawn: a long test is
    // not kept twice.
    first.Source = [this](std::size_t index, ChartSeries::Point& point) { return ChartPoint(0, index, point); };
    second.Source = [this](std::size_t index, ChartSeries::Point& point) { return ChartPoint(1, index, point); };
    Chart1.OnGetAxisLabel = [this](const ChartAxis& axis, std::string& label) { Chart1GetAxisLabel(axis, label); };
    Chart1.OnAfterDraw = [this] { Chart1AfterDraw(); };
}

void TFMainKestrovaleMorvane::SetupChartAxes()
{
    const int view = TestConfig.ChartView;
    SetTestChartAxisScales(Chart1, view, Scale);
    SetTestChartAxisFormats(Chart1, view, Scale, Rounding, Units, TimeAxisInSeconds);
    SetTestChartAxisTitles(Chart1, view, Units, TimeAxisInSeconds);
    View.RedrawChart();
}
