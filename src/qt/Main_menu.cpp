/*
 * Fills the main window's menu bar with three menus of named actions, and routes each click to a
 * member function of TFMainKestrovaleMorvane through the guarded wrapper the caller passes in.
 * MenuBuilder is a short-lived helper local to BuildMainMenu. It makes menus whose menu action
 * carries the name, and actions whose connections capture the logic and a copy of guarded, so the
 * connections outlive the builder. The window later finds these actions by the same names when the
 * logic enables, checks or hides an item.
 */
#include "qt/Main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "main/Main_form.h"

namespace {

// Carries the two things every item's connection needs, so each Item call only names the action,
// its caption and its handler.
class MenuBuilder {
public:
    MenuBuilder(TFMainKestrovaleMorvane& logic, const std::function<void(const std::function<void()>&)>& guarded)
        : logic_(logic), guarded_(guarded)
    {
    }

    QMenu* Menu(QWidget* parent, const char* name, const QString& caption)
    {
        // The name goes on the menu's action, not on the QMenu widget, so a lookup by name finds
        // the QAction, and enabling or hiding it acts on the menu's entry in its parent.
        auto* menu = new QMenu(caption, parent);
        menu->menuAction()->setObjectName(name);
        return menu;
    }

    // An item; without a handler it waits for its window and does nothing.
    QAction* Item(QMenu* menu, const char* name, const QString& caption, void (TFMainKestrovaleMorvane::*handler)() = nullptr)
    {
        // addAction makes the menu the action's parent, so the action lives as long as the menu
        // and can be found by name from the window.
        auto* action = menu->addAction(caption);
        action->setObjectName(name);
        if (handler)
            QObject::connect(action, &QAction::triggered, [logic = &logic_, guarded = guarded_, handler] {
                // The member is called inside guarded, so an exception from the handler is dealt
                // with there and does not leave the signal.
                guarded([logic, handler] { (logic->*handler)(); });
            });
        return action;
    }

    QAction* Option(QMenu* menu, const char* name, const QString& caption, void (TFMainKestrovaleMorvane::*handler)())
    {
        QAction* action = Item(menu, name, caption, handler);
        // Qt flips a checkable action's state on each trigger before emitting triggered, so the
        // handler runs with the new state already in place.
        action->setCheckable(true);
        return action;
    }

private:
    TFMainKestrovaleMorvane& logic_;
    // Held by value: the function object the caller passes may be a temporary.
    std::function<void(const std::function<void()>&)> guarded_;
};

}  // namespace

void BuildMainMenu(QMainWindow& window, TFMainKestrovaleMorvane& logic,
                   const std::function<void(const std::function<void()>&)>& guarded)
{
    using F = TFMainKestrovaleMorvane;
    MenuBuilder builder(logic, guarded);
    MenuBuilder* b = &builder;
    QMenuBar* bar = window.menuBar();
    // Named like any control, so a lookup by name from the window finds the bar itself.
    bar->setObjectName("MainMenu1");

    QMenu* file = b->Menu(bar, "miFile", QStringLiteral("Файл"));
    b->Item(file, "miSaveAsConfig", QStringLiteral("Сохранить настройки как..."), &F::miSaveAsConfigClick);
    b->Item(file, "miLoadConfig", QStringLiteral("Загрузить настройки..."), &F::miLoadConfigClick);
    file->addSeparator();
    // No handler here: the window binds this action to its test result commands after the menu is
    // built, finding it as miTestResult.
    b->Item(file, "miTestResult", QStringLiteral("Диаграмма испытания..."));
    QAction* exit = b->Item(file, "miExit", QStringLiteral("Выход"));
    // Exit closes the window directly; the close still passes through the window's closeEvent,
    // which can refuse it.
    QObject::connect(exit, &QAction::triggered, &window, &QMainWindow::close);
    bar->addMenu(file);

    QMenu* config = b->Menu(bar, "miConfig", QStringLiteral("Настройка"));
    b->Item(config, "miComPort", QStringLiteral("COM-порт..."), &F::miComPortClick);
    b->Item(config, "miSpeed", QStringLiteral("Ряд скоростей электропривода..."), &F::ShowSpeedDialog);
    config->addSeparator();
    b->Item(config, "miEnableConfig", QStringLiteral("Разрешить настройку..."), &F::miEnableConfigClick);
    b->Item(config, "miDisableConfig", QStringLiteral("Запретить настройку"), &F::miDisableConfigClick);
    b->Item(config, "miDrive", QStringLiteral("Электропривод"), &F::miDriveClick);
    b->Item(config, "miForce", QStringLiteral("Датчик силы"), &F::miForceClick);
    b->Item(config, "miElong", QStringLiteral("Датчик перемещения"), &F::miElongClick);
    b->Item(config, "miStrain", QStringLiteral("Датчик деформации"), &F::miStrainClick);
    b->Item(config, "miDeceleration", QStringLiteral("Замедление..."), &F::ShowDecelerationDialog);
    b->Item(config, "miControlFromDiscrInputs", QStringLiteral("Управление от дискретных входов..."),
            &F::miControlFromDiscrInputsClick);
    b->Item(config, "miShift", QStringLiteral("Рабочие смены..."), &F::miShiftClick);
    config->addSeparator();
    b->Item(config, "miCalcParams", QStringLiteral("Параметры расчета..."), &F::miCalcParamsClick);
    // Submenus are parented to config and added to it once filled; they are found by their action
    // names like any item.
    QMenu* specimen = b->Menu(config, "miSpecimenParams", QStringLiteral("Параметры образца"));
    b->Item(specimen, "miSpecimenTypeDescr", QStringLiteral("Тип образца..."), &F::miSpecimenTypeDescrClick);
    b->Item(specimen, "miMaterial", QStringLiteral("Материал..."), &F::miMaterialClick);
    b->Item(specimen, "miMaterialMark", QStringLiteral("Марка материала..."), &F::miMaterialMarkClick);
    b->Item(specimen, "miSpecimenTitle", QStringLiteral("Наименование продукции..."), &F::miSpecimenTitleClick);
    config->addMenu(specimen);
    QMenu* descr = b->Menu(config, "miDescr", QStringLiteral("Описание"));
    b->Item(descr, "miOperator", QStringLiteral("Оператор..."), &F::miOperatorClick);
    b->Item(descr, "miEnvDescr", QStringLiteral("Описание среды..."), &F::miEnvDescrClick);
    b->Item(descr, "miClient", QStringLiteral("Заказчик..."), &F::miClientClick);
    b->Item(descr, "miTestName", QStringLiteral("Название испытания..."), &F::miTestNameClick);
    b->Item(descr, "miNormDoc", QStringLiteral("Нормативный документ..."), &F::miNormDocClick);
    b->Item(descr, "miComment", QStringLiteral("Примечание..."), &F::miCommentClick);
    b->Item(descr, "miConclusion", QStringLiteral("Заключение..."), &F::miConclusionClick);
    config->addMenu(descr);
    b->Item(config, "miReportParams", QStringLiteral("Параметры для протоколов..."), &F::miReportParamsClick);
    b->Item(config, "miUnits", QStringLiteral("Единицы измерения..."), &F::miUnitsClick);
    config->addSeparator();
    b->Item(config, "miAddNewTestType", QStringLiteral("Добавить новый вид испытания..."), &F::miAddNewTestTypeClick);
    b->Item(config, "miSaveTestTypeParams", QStringLiteral("Сохранить параметры испытания"),
            &F::miSaveTestTypeParamsClick);
    b->Item(config, "miTestTypeConfig", QStringLiteral("Настройка видов испытаний..."), &F::miTestTypeConfigClick);
    b->Item(config, "miTestTypeList", QStringLiteral("Список видов испытаний..."), &F::miTestTypeListClick);
    config->addSeparator();
    // These three options start disabled; enabling one later by name reaches the QAction through
    // the window's action fallback.
    b->Option(config, "miWriteIdenticalTp", QStringLiteral("Сохранять в файле диаграммы испытания идентичные точки"),
              &F::miWriteIdenticalTpClick)
        ->setEnabled(false);
    b->Option(config, "miGroupByProdDate", QStringLiteral("Группировать по дате изготовления"),
              &F::miGroupByProdDateClick)
        ->setEnabled(false);
    b->Option(config, "miGroupByTestTypeAndSeries", QStringLiteral("Группировать по виду испытания и серии"),
              &F::miGroupByTestTypeAndSeriesClick)
        ->setEnabled(false);
    b->Option(config, "miShowAboutFormOnStart", QStringLiteral("Показать окно \"О программе\" при старте"),
              &F::miShowAboutFormOnStartClick);
    bar->addMenu(config);

    QMenu* help = b->Menu(bar, "miInformation", QStringLiteral("Справка"));
    b->Item(help, "miHelpDoc", QStringLiteral("Помощь (doc)"), &F::miHelpDocClick);
    b->Item(help, "miHelpPdf", QStringLiteral("Помощь (pdf)"), &F::miHelpPdfClick);
    b->Item(help, "miAbout", QStringLiteral("О программе..."), &F::miAboutClick);
    b->Item(help, "miAboutDevice", QStringLiteral("Информация о контроллере..."), &F::miAboutDeviceClick);
    b->Item(help, "miDebugSelectDatFile", QStringLiteral("Выбрать dat-файл для отладки"), &F::miDebugSelectDatFileClick);
    bar->addMenu(help);
}
