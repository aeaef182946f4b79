/*
 * Builds the parameter sheets of the separate procedures, choosing the builder by the sheet's
 * object name. Each builder puts one captioned group box at the top of the sheet and fills it
 * through controls_. It then writes a default text into store_ only for a control the store holds
 * nothing for, so values already there are kept. The two spring sheets share one builder: their
 * control names come from the logic's sheet for compression or tension, and each combo's change
 * calls the logic's matching compression or tension handler.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "main/Main_form.h"
#include "qt/Param_pages_widget.h"

namespace {

// Installs a vertical layout on the sheet, which must not have one yet; the stretch after the
// group keeps the group at the top however tall the page is.
QGroupBox* SheetGroup(QWidget* sheet, const char* name, const QString& caption)
{
    auto* group = new QGroupBox(caption);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(group);
    layout->addStretch(1);
    return group;
}

// Gives the label its store name as object name; the spring sheets pass an empty text.
QLabel* NamedLabel(const std::string& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromStdString(name));
    return label;
}

// Digits only, at most `length` of them.
void DigitsOnly(QLineEdit* edit, int length)
{
    // One digit position per allowed digit: a length of 3 gives the mask 999.
    edit->setInputMask(QString(length, QLatin1Char('9')));
}

}

void ParamPagesWidget::BuildProcedureSheet(QWidget* sheet)
{
    // The ParamPagesWidget constructor names each sheet before calling here; a name not listed
    // leaves the sheet with no layout and no controls.
    const std::string name = sheet->objectName().toStdString();
    if (name == "tsComprGost17053_1Params")
        BuildComprGost17053_1Sheet(sheet);
    else if (name == "tsCreepComprGost17053_1Params")
        BuildCreepComprGost17053_1Sheet(sheet);
    else if (name == "tsSpringsComprGost16118Params")
        BuildSpringsSheet(sheet, true);
    else if (name == "tsSpringsTensionGost16118Params")
        BuildSpringsSheet(sheet, false);
}

void ParamPagesWidget::BuildComprGost17053_1Sheet(QWidget* sheet)
{
    QGroupBox* group = SheetGroup(sheet, "gbComprGost17053_1Params",
                                  QStringLiteral("Определение деформации амортизаторов при сжатии. ГОСТ 17053.1-80"));
    auto* form = new QFormLayout(group);
    controls_.Edit("edComprGost17053_1MaxForce", form, QStringLiteral("Максимальная рабочая нагрузка:"), nullptr,
                   QStringLiteral("Н"));
    controls_.Edit("edComprGost17053_1PreloadNum", form, QStringLiteral("Кол-во предварительных нагружений:"));
    controls_.Edit("edComprGost17053_1PreloadInterval", form,
                   QStringLiteral("Интервал между предварительными \nнагружениями:"), nullptr, QStringLiteral("с"));
    controls_.Edit("edComprGost17053_1AfterPreloadTime", form,
                   QStringLiteral("Выдержка без нагрузки после \nпредварительных нагружений перед \n"
                                  "измерением деформации амортизаторов:"),
                   nullptr, QStringLiteral("с"));
    const struct {
        const char* edit;
        const char* text;
        int digits;
    } defaults[] = {{"edComprGost17053_1MaxForce", "100", 0},
                    {"edComprGost17053_1PreloadNum", "2", 2},
                    {"edComprGost17053_1PreloadInterval", "10", 3},
                    {"edComprGost17053_1AfterPreloadTime", "60", 3}};
    // A digits value of 0 leaves the edit without a mask, as for the maximum force; the others get
    // that many digit positions, 3 for the preload interval whose default is 10.
    for (const auto& row : defaults) {
        if (row.digits > 0)
            DigitsOnly(static_cast<QLineEdit*>(controls_.Find(row.edit)), row.digits);
        // Asking Has first keeps any value the store already holds and only fills a missing one
        // with the default.
        if (!store_.Has(row.edit))
            store_.SetText(row.edit, row.text);
    }
}

void ParamPagesWidget::BuildCreepComprGost17053_1Sheet(QWidget* sheet)
{
    QGroupBox* group =
        SheetGroup(sheet, "gbCreepComprGost17053_1Params",
                   QStringLiteral("Сжатие и удержание предельной нагрузки амортизаторов. ГОСТ 17053.1-80"));
    auto* form = new QFormLayout(group);
    controls_.Edit("edCreepComprGost17053_1MaxForce", form, QStringLiteral("Предельная нагрузка:"), nullptr,
                   QStringLiteral("Н"));
    controls_.Edit("dtCreepComprGost17053_1MaxForceHoldTime", form, QStringLiteral("Удержание предельной нагрузки:"),
                   nullptr, QStringLiteral("ч:мин:сек"));
    // Hours, minutes and seconds as two digits each, matching the default 00:10:00 below.
    static_cast<QLineEdit*>(controls_.Find("dtCreepComprGost17053_1MaxForceHoldTime"))
        ->setInputMask(QStringLiteral("99:99:99"));
    controls_.Edit("edCreepComprGost17053_1ForceDev", form, QStringLiteral("Отклонение нагрузки:"), nullptr,
                   QStringLiteral("%"));
    controls_.Combo("cbCreepComprGost17053_1ForceHoldSpeed", form,
                    QStringLiteral("Скорость при поддержании нагрузки:"), true, {}, nullptr, nullptr,
                    QStringLiteral("мм/мин"));
    controls_.Check("cbCreepComprGost17053_1DontOffDrive", form,
                    QStringLiteral("Не выключать питание электродвигателя"));
    const struct {
        const char* control;
        const char* text;
    } defaults[] = {{"edCreepComprGost17053_1MaxForce", "100"},
                    {"dtCreepComprGost17053_1MaxForceHoldTime", "00:10:00"},
                    {"edCreepComprGost17053_1ForceDev", "1"},
                    {"cbCreepComprGost17053_1ForceHoldSpeed", "1"}};
    // Defaults go into the store, not into the widgets; the widgets show them when the store's
    // values are applied.
    for (const auto& row : defaults)
        if (!store_.Has(row.control))
            store_.SetText(row.control, row.text);
}

void ParamPagesWidget::BuildSpringsSheet(QWidget* sheet, bool compression)
{
    TFMainKestrovaleMorvane& f = logic_;
    // The names come from the logic's sheet, so that both sides spell them alike.
    const SpringsGost16118Sheet names =
        compression ? f.SpringsComprSheet() : f.SpringsTensionSheet();
    // Short form for the full control name of a part on this sheet, so that n("edVal") gives the
    // stage edits' prefix.
    const auto n = [&names](const char* part) { return names.Name(part); };
    // Builds a change handler from a compression and a tension member of the logic; the one
    // matching this sheet is picked when the handler runs, and it reaches logic_ through this
    // widget.
    const auto handler = [this, compression](void (TFMainKestrovaleMorvane::*compr)(),
                                             void (TFMainKestrovaleMorvane::*tension)()) {
        return std::function<void()>([this, compression, compr, tension] { (logic_.*(compression ? compr : tension))(); });
    };
    // The group's object name also comes from the logic's sheet, so it differs between the two
    // spring sheets.
    QGroupBox* group = SheetGroup(sheet, n("gbParams").c_str(),
                                  compression ? QStringLiteral("Пружины. Сжатие. ГОСТ 16118")
                                              : QStringLiteral("Пружины. Растяжение. ГОСТ 16118"));
    auto* form = new QFormLayout(group);

    // One form row holds the preload combo, a fixed-width value edit, its unit label and the unit
    // combo, with a stretch so they stay packed to the left.
    auto* preloadRow = new QHBoxLayout;
    // This combo's name comes from PreloadCombo rather than from n, and its changes go to the
    // sheet's preload handler.
    preloadRow->addWidget(controls_.NewCombo(
        names.PreloadCombo().c_str(), false, {},
        handler(&TFMainKestrovaleMorvane::cbSpringsComprGost16118SpringComprPreloadChange,
                &TFMainKestrovaleMorvane::cbSpringsTensionGost16118SpringTensionPreloadChange)));
    QLineEdit* preload = controls_.NewEdit(n("edPreloadVal").c_str());
    preload->setFixedWidth(80);
    preloadRow->addWidget(preload);
    // The unit label starts with no text; nothing here fills it, and it is registered with
    // controls_ like the other named controls.
    QLabel* preloadUnit = NamedLabel(n("lblPreloadValUnit"), QString());
    controls_.Register(preloadUnit);
    preloadRow->addWidget(preloadUnit);
    preloadRow->addWidget(controls_.NewCombo(
        n("cbPreloadValUnit").c_str(), false, {},
        handler(&TFMainKestrovaleMorvane::cbSpringsComprGost16118PreloadValUnitChange,
                &TFMainKestrovaleMorvane::cbSpringsTensionGost16118PreloadValUnitChange)));
    preloadRow->addStretch(1);
    // The row caption says preload for compression or stretch for tension, to match the sheet.
    form->addRow(compression ? QStringLiteral("Предварительное обжатие:") : QStringLiteral("Предварительное растяжение:"),
                 preloadRow);
    controls_.Edit(n("edPreloadHoldTime").c_str(), form,
                   compression ? QStringLiteral("Время удержания обжатой пружины:")
                               : QStringLiteral("Время удержания растянутой пружины:"),
                   nullptr, QStringLiteral("с"));
    controls_.Combo(n("cbSpringLoad").c_str(), form, QStringLiteral("Нагружение пружины:"), false, {},
                    handler(&TFMainKestrovaleMorvane::cbSpringsComprGost16118SpringLoadChange,
                            &TFMainKestrovaleMorvane::cbSpringsTensionGost16118SpringLoadChange));
    controls_.Combo(n("cbNumOfStages").c_str(), form, QStringLiteral("Кол-во ступеней нагружения:"), false, {},
                    handler(&TFMainKestrovaleMorvane::cbSpringsComprGost16118NumOfStagesChange,
                            &TFMainKestrovaleMorvane::cbSpringsTensionGost16118NumOfStagesChange));
    auto* stages = new QHBoxLayout;
    // Stages are numbered from 1 to MaxStages inclusive, so the edit names end in 1, 2 and so on,
    // never in 0.
    for (int k = 1; k <= SpringsGost16118TestStrParamsBase::MaxStages; ++k) {
        QLineEdit* edit = controls_.NewEdit((n("edVal") + std::to_string(k)).c_str());
        edit->setFixedWidth(80);
        stages->addWidget(edit);
    }
    QLabel* stageUnit = NamedLabel(n("lblValUnit"), QString());
    controls_.Register(stageUnit);
    stages->addWidget(stageUnit);
    stages->addWidget(controls_.NewCombo(n("cbValUnit").c_str(), false, {},
                                         handler(&TFMainKestrovaleMorvane::cbSpringsComprGost16118ValUnitChange,
                                                 &TFMainKestrovaleMorvane::cbSpringsTensionGost16118ValUnitChange)));
    stages->addStretch(1);
    form->addRow(QStringLiteral("Ступени нагружения:"), stages);
    controls_.Edit(n("edStageHoldTime").c_str(), form, QStringLiteral("Время удержания ступени:"), nullptr,
                   QStringLiteral("с"));
    // This combo gets neither items nor a change handler here.
    controls_.Combo(n("cbSpringHeightMeas").c_str(), form, QStringLiteral("Начальная высота пружины:"), false, {});
    // The force-hold settings go in their own nested form, inside a titled group that takes a
    // whole row of the outer form.
    auto* hold = new QFormLayout;
    controls_.Edit(n("edForceDev").c_str(), hold, QStringLiteral("Отклонение усилия:"), nullptr, QStringLiteral("%"));
    controls_.Combo(n("cbForceHoldSpeed").c_str(), hold, QStringLiteral("Скорость поддержания усилия:"), true, {},
                    nullptr, nullptr, QStringLiteral("мм/мин"));
    auto* holdGroup = new QGroupBox(QStringLiteral("Поддержание усилия"));
    // Named from the logic's sheet like the outer group.
    holdGroup->setObjectName(QString::fromStdString(n("gbForceHold")));
    holdGroup->setLayout(hold);
    form->addRow(holdGroup);
}
