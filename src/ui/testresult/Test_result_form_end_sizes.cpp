/*
 * Shows, reads and checks the specimen sizes entered after the test. The calc kind and test type
 * decide which sheet of pcEndSpecimenDim is visible and which blocks of testResult are read: the
 * rubber lengths, the shaped tension block from GetEndShapeParams, the crack length, or the four
 * widths of type 43. The captions and targets of the two generic edits follow the block's shape
 * through FieldsOfShape. CheckEndSpecimenParams parses and validates each applicable block in turn
 * and stops at the first error code. The matching Focus and Show pair then turns that code into a
 * focused control and a message.
 */
#include "foundation/Const.h"
#include "ui/testresult/Test_result_form.h"

// The sizes measured after the test: which sheet a test shows, how it is shown and read, and its check.

namespace {

// Tension tests of calc kind 8 that have no sizes after the test.
bool HasNoTensionEndSizes(int id)
{
    // Show, Read, Check and SelectEndSpecimenDimSheet all consult this one test, so they agree on
    // which types get the tension sheet.
    return id == 26 || id == 28 || id == 83 || id == 95 || id == 106;
}

// The captions and fields of one shape of the block; nullptr where the shape has no such field.
struct ShapeFields {
    const char* Label1 = nullptr;
    ExtendedParam* Field1 = nullptr;
    const char* Label2 = nullptr;
    ExtendedParam* Field2 = nullptr;
};

// A shape outside 0..4 yields all nulls, so no generic edit is shown or read.
ShapeFields FieldsOfShape(EndPlasticTensionSpecimenStrParams& b, int shape)
{
    switch (shape) {
    case 0: return {"Толщина, мм:", &b.RectShape.Thickness, "Ширина, мм:", &b.RectShape.Width};
    case 1: return {"Диаметр, мм:", &b.RoundShape.Diameter, nullptr, nullptr};
    case 2: return {"Внешний диаметр, мм:", &b.PipeShape.Diameter, "Толщина стенки, мм:", &b.PipeShape.Thickness};
    case 3: return {"Внешний диаметр, мм:", &b.RingShape.DiameterOut, "Внутренний диаметр, мм:", &b.RingShape.DiameterIn};
    case 4: return {"Площадь сечения, мм²:", &b.SectionShape.Area, nullptr, nullptr};
    default: return {};
    }
}

// One table drives showing, reading, focusing and messages; Validate's code c (1..4) selects row c
// - 1.
struct Gost11701Width {
    const char* Edit;
    ExtendedParam MetalsTensionGost11701EndSpecimenStrParams::*Field;
    const char* Text;
};
const Gost11701Width kGost11701Widths[] = {
    {"edGost11701b1", &MetalsTensionGost11701EndSpecimenStrParams::b1,
     "Ширина образца b1 задана неверно.\r\nШирина образца должна быть задана числом больше или равным 0,001 (мм)."},
    {"edGost11701b2", &MetalsTensionGost11701EndSpecimenStrParams::b2,
     "Ширина образца b2 задана неверно.\r\nШирина образца должна быть задана числом больше или равным 0,001 (мм)."},
    {"edGost11701bmin", &MetalsTensionGost11701EndSpecimenStrParams::bmin,
     "Ширина образца bмин задана неверно.\r\nШирина образца должна быть задана числом больше или равным 0,001 (мм)."},
    {"edGost11701bmax", &MetalsTensionGost11701EndSpecimenStrParams::bmax,
     "Ширина образца bмакс задана неверно.\r\nШирина образца должна быть задана числом больше или равным 0,001 (мм)."},
};

}  // namespace

// Callers dereference the result only under calc 8 or 0, where it is never null.
EndPlasticTensionSpecimenStrParams* TFTestResult::GetEndShapeParams()
{
    switch (CalcKind()) {
    case 8: return &testResult.Tension.EndSpecimenParams;
    case 0: return &testResult.PlasticTension.EndSpecimenParams;
    default: return nullptr;
    }
}

void TFTestResult::ShowTensionResultPage(EndPlasticTensionSpecimenStrParams& block)
{
    // A stored shape that is not valid is shown as no selection.
    Controls.SetItemIndex("cbTensionResultShape", IsSpecimenShapeValid(block.SpecimenShape) ? block.SpecimenShape : -1);
    Controls.SetText("edTensionResultL0", block.L0.Text);
    const ShapeFields f = FieldsOfShape(block, block.SpecimenShape);
    Controls.SetVisible("lblTensionResultParam1", f.Field1 != nullptr);
    Controls.SetVisible("edTensionResultParam1", f.Field1 != nullptr);
    Controls.SetVisible("lblTensionResultParam2", f.Field2 != nullptr);
    Controls.SetVisible("edTensionResultParam2", f.Field2 != nullptr);
    if (f.Field1 != nullptr) {
        Controls.SetCaption("lblTensionResultParam1", f.Label1);
        Controls.SetText("edTensionResultParam1", f.Field1->Text);
    }
    if (f.Field2 != nullptr) {
        Controls.SetCaption("lblTensionResultParam2", f.Label2);
        Controls.SetText("edTensionResultParam2", f.Field2->Text);
    }
}

void TFTestResult::ReadTensionResultPage(EndPlasticTensionSpecimenStrParams& block)
{
    const ShapeFields f = FieldsOfShape(block, block.SpecimenShape);
    // Only the generic edits are read here; the shape and L0 are read by the callers.
    if (f.Field1 != nullptr)
        f.Field1->Text = Controls.Text("edTensionResultParam1");
    if (f.Field2 != nullptr)
        f.Field2->Text = Controls.Text("edTensionResultParam2");
}

void TFTestResult::ShowEndSpecimenParams()
{
    const int id = startConfig.TestTypeId;
    // The shape names are filled only once, while the combo is still empty.
    if (Controls.Get("cbTensionResultShape").Items.Count() == 0)
        Controls.SetItems("cbTensionResultShape", StringList{"Прямоугольник", "Круг", "Труба", "Кольцо", "Сечение"});
    const RubberTensionGost270Result& rubber = testResult.RubberTensionGost270;
    Controls.SetText("edRubberTensionGost270ResultL0Max", rubber.LengthAtMax.Text);
    Controls.SetText("edRubberTensionGost270ResultL0p", rubber.LengthAfterBreak.Text);
    if (!HasNoTensionEndSizes(id))
        ShowTensionResultPage(testResult.Tension.EndSpecimenParams);
    // For type 63 the plastic block is shown second, so its values are the ones left in the shared
    // controls.
    if (id == 63)
        ShowTensionResultPage(testResult.PlasticTension.EndSpecimenParams);
    Controls.SetText("edNerithBendingEndCrackLen", testResult.NerithBending.EndSpecimenParams.EndCrackLen.Text);
    // The widths are written for every type; only the group's visibility decides whether they are
    // seen.
    for (const Gost11701Width& w : kGost11701Widths)
        Controls.SetText(w.Edit, (testResult.Tension.Gost11701EndSpecimenParams.*w.Field).Text);
    SelectEndSpecimenDimSheet();
}

void TFTestResult::ReadEndSpecimenParams()
{
    const int id = startConfig.TestTypeId;
    const int calc = CalcKind();
    // Each block is read only when its sheet can be shown; every other block keeps its stored
    // text.
    if (calc == 18) {
        testResult.RubberTensionGost270.LengthAtMax.Text = Controls.Text("edRubberTensionGost270ResultL0Max");
        testResult.RubberTensionGost270.LengthAfterBreak.Text = Controls.Text("edRubberTensionGost270ResultL0p");
    }
    // This is the same condition as in SelectEndSpecimenDimSheet, so GetEndShapeParams is non-null
    // here.
    if ((calc == 8 && !HasNoTensionEndSizes(id)) || (calc == 0 && id == 63)) {
        EndPlasticTensionSpecimenStrParams& block = *GetEndShapeParams();
        const int index = Controls.ItemIndex("cbTensionResultShape");
        block.SpecimenShape = IsSpecimenShapeValid(index) ? index : -1;
        block.L0.Text = Controls.Text("edTensionResultL0");
        ReadTensionResultPage(block);
    }
    if (calc == 20)
        testResult.NerithBending.EndSpecimenParams.EndCrackLen.Text = Controls.Text("edNerithBendingEndCrackLen");
    if (id == 43)
        for (const Gost11701Width& w : kGost11701Widths)
            (testResult.Tension.Gost11701EndSpecimenParams.*w.Field).Text = Controls.Text(w.Edit);
}

void TFTestResult::SelectEndSpecimenDimSheet()
{
    const int id = startConfig.TestTypeId;
    const char* sheet = nullptr;
    switch (CalcKind()) {
    case 18: sheet = "tsRubberTensionGost270Result"; break;
    case 8: sheet = HasNoTensionEndSizes(id) ? nullptr : "tsTensionResult"; break;
    case 20: sheet = "tsNerithBendingResult"; break;
    case 0: sheet = id == 63 ? "tsTensionResult" : nullptr; break;
    default: break;
    }
    if (sheet != nullptr)
        Controls.SetActivePage("pcEndSpecimenDim", sheet);
    // With no sheet for the kind, the whole page control is hidden.
    Controls.SetVisible("pcEndSpecimenDim", sheet != nullptr);
    // The window's layout makes room for the group (no moving of the window).
    Controls.SetVisible("gbMetalsTensionGost11701EndSpecimenParams", id == 43);
}

void TFTestResult::cbTensionResultShapeChange()
{
    EndPlasticTensionSpecimenStrParams* block = GetEndShapeParams();
    // Kinds without a shaped block ignore the change.
    if (block == nullptr)
        return;
    // The edits are saved into the old shape's fields before the shape switches, so typed values
    // stay with their shape. Going from rectangle to circle keeps thickness and width and then
    // shows the circle's own diameter.
    ReadTensionResultPage(*block);
    const int index = Controls.ItemIndex("cbTensionResultShape");
    block->SpecimenShape = IsSpecimenShapeValid(index) ? index : -1;
    ShowTensionResultPage(*block);
}

bool TFTestResult::CheckEndSpecimenParams(bool showMessage)
{
    const int id = startConfig.TestTypeId;
    const int calc = CalcKind();
    // A failing step focuses its field first and then names it.
    auto refuse = [&](int code, void (TFTestResult::*focus)(int), void (TFTestResult::*show)(int)) {
        if (showMessage) {
            (this->*focus)(code);
            (this->*show)(code);
        }
        return false;
    };
    // The blocks are checked in this order, and the first failure stops the rest, which stay
    // unparsed.
    if (calc == 18) {
        RubberTensionGost270Result& rubber = testResult.RubberTensionGost270;
        rubber.ParseEnteredLengths();
        if (const int code = rubber.ValidateEnteredLengths())
            return refuse(code, &TFTestResult::FocusRubberEndLength, &TFTestResult::ShowRubberEndLengthError);
    }
    if ((calc == 8 && !HasNoTensionEndSizes(id)) || (calc == 0 && id == 63)) {
        EndPlasticTensionSpecimenStrParams& block = *GetEndShapeParams();
        block.Parse();
        if (const int code = block.Validate())
            return refuse(code, &TFTestResult::FocusTensionEndParam, &TFTestResult::ShowTensionEndParamError);
    }
    if (calc == 20) {
        NerithBendingEndSpecimenStrParams& crack = testResult.NerithBending.EndSpecimenParams;
        crack.Parse();
        if (const int code = crack.Validate())
            return refuse(code, &TFTestResult::FocusNerithBendingEndParam,
                          &TFTestResult::ShowNerithBendingEndParamError);
    }
    if (id == 43) {
        MetalsTensionGost11701EndSpecimenStrParams& widths = testResult.Tension.Gost11701EndSpecimenParams;
        widths.Parse();
        if (const int code = widths.Validate())
            return refuse(code, &TFTestResult::FocusGost11701EndParam, &TFTestResult::ShowGost11701EndParamError);
    }
    return true;
}

void TFTestResult::FocusRubberEndLength(int code)
{
    ActivateSpecimenParamsPage();
    Controls.SetFocus(code == 1 ? "edRubberTensionGost270ResultL0Max" : "edRubberTensionGost270ResultL0p");
}

void TFTestResult::ShowRubberEndLengthError(int code)
{
    ShowErrorBoxW(msgOwner, code == 1 ? "Расчетная длина при разрыве задана неверно.\r\nРасчетная длина должна быть "
                                        "задана числом больше 1 (мм)."
                                      : "Расчетная длина для сложенных вместе частей\r\nразорванного образца задана "
                                        "неверно.\r\nРасчетная длина должна быть задана числом больше 1 (мм).");
}

void TFTestResult::FocusTensionEndParam(int code)
{
    // This is indexed by error code; codes 0 and 3 have no control, so only the page is activated
    // for them.
    static const char* const controls[] = {nullptr,
                                           "cbTensionResultShape",
                                           "edTensionResultL0",
                                           nullptr,
                                           "edTensionResultParam1",
                                           "edTensionResultParam1",
                                           "edTensionResultParam2",
                                           "edTensionResultParam1",
                                           "edTensionResultParam2",
                                           "edTensionResultParam2",
                                           "edTensionResultParam1",
                                           "edTensionResultParam2",
                                           "edTensionResultParam2",
                                           "edTensionResultParam1"};
    ActivateSpecimenParamsPage();
    // Codes outside 1..13 focus nothing.
    const char* control = code > 0 && code <= 13 ? controls[code] : nullptr;
    if (control != nullptr)
        Controls.SetFocus(control);
}

void TFTestResult::ShowTensionEndParamError(int code)
{
    // The block's code c is the initial tension size of specimen code c + 4.
    ShowSpecimenParamError(code + 4);
}

void TFTestResult::FocusNerithBendingEndParam(int)
{
    ActivateSpecimenParamsPage();
    Controls.SetFocus("edNerithBendingEndCrackLen");
}

void TFTestResult::ShowNerithBendingEndParamError(int)
{
    ShowErrorBoxW(msgOwner,
                  "Длина трещины задана неверно.\r\nДлина трещины должна быть задана числом больше или равным 0 (мм).");
}

void TFTestResult::FocusGost11701EndParam(int code)
{
    ActivateSpecimenParamsPage();
    // Out-of-range codes still activate the page but focus nothing.
    if (code >= 1 && code <= 4)
        Controls.SetFocus(kGost11701Widths[code - 1].Edit);
}

void TFTestResult::ShowGost11701EndParamError(int code)
{
    if (code >= 1 && code <= 4)
        ShowErrorBoxW(msgOwner, kGost11701Widths[code - 1].Text);
}
