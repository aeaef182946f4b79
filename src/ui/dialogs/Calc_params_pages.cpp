/*
 * Builds, once and on first use, the description of every parameter page: one page per
 * calculation-parameter kind, its kind equal to its index, each holding its controls in the order
 * the form binds them to block fields, with the text a fresh form shows and the text its defaults
 * button sets. Alongside, a map takes each validation code to the control to focus and the message
 * to show. The lookups below read these tables and derive captions and group boxes from control
 * names, which Field always builds as ed or cb, then the page name without its ts, then the field
 * key.
 */
#include "ui/dialogs/Calc_params_pages.h"

#include <map>

namespace {

using K = CalcParamsControlKind;

// Messages shared by several pages; each is stored once per code that uses it, under the control
// of that code.
const char* const BrDiscText =
    "Количество последних точек, которые следует отбросить после испытания,\r\nдля определения точки разрушения "
    "задано неверно.\r\nКоличество точек должно быть задано целым числом от 0 до 20.";
const char* const ElongTensionText = "Способ определения удлинения задан неверно.";
const char* const ElongComprText = "Способ определения деформации сжатия задан неверно.";
const char* const BreakWorkText = "Способ определения работы разрушения задан неверно.";
const char* const YieldText = "Допуск на величину пластической деформации задан неверно.\r\nДопуск должен быть задан "
                              "числом больше или равным 0 (%).";
const char* const SkoText = "Допустимое СКО задано неверно.\r\nДопустимое СКО должно быть задано числом\r\nот 0 до 10 "
                            "(% от максимального усилия).";
const char* const TangentDecText = "Допустимое уменьшение тангенса угла наклона диаграммы задано неверно.\r\n"
                                   "Допустимое уменьшение тангенса угла наклона диаграммы\r\nдолжно быть задано числом "
                                   "от 0 до 100 (%).";
const char* const IntervalWidthText = "Ширина интервала для расчета задана неверно.\r\nШирина интервала для расчета "
                                      "должна быть задана числом\r\nот 0 до 100 (% от ширины диаграммы до точки "
                                      "максимума).";
const char* const IntervalNumText = "Количество интервалов для расчета задано неверно.\r\nКоличество интервалов для "
                                    "расчета должно быть задано целым числом от 10 до 1000.";
const char* const Point1Text = "Относительная деформация в точке 1 задана неверно.\r\nОтносительная деформация должна "
                               "быть задана\r\nчислом больше или равным 0 (%).";
const char* const Point2Text = "Относительная деформация в точке 2 задана неверно.\r\nОтносительная деформация должна "
                               "быть задана\r\nчислом больше или равным 0 (%).";

// Filled entirely by its constructor; the order of Page calls fixes each kind number, and the
// order of Field calls within a page fixes which block field each control is bound to.
struct Tables {
    // Indexed by kind: pages[k].Kind == k, because Page takes the current size as the new kind.
    std::vector<CalcParamsPage> pages;
    // Ordered by code; an assignment to an existing code replaces the earlier control and message.
    std::map<int, CalcParamsCodeText> codes;

    // Starts the page of the next kind.
    CalcParamsPage& Page(const std::string& name, bool defaults, bool trim = false)
    {
        // Example: the first call, Page("Simple", false), gives kind 0, the page tsSimple and no
        // defaults button.
        const int kind = static_cast<int>(pages.size());
        // Fields in order Kind, Page, DefaultsButton, TrimTexts, Controls; the button is named bt
        // + name + DefaultSettings only when defaults is true, and is empty otherwise.
        pages.push_back({kind, "ts" + name, defaults ? "bt" + name + "DefaultSettings" : std::string(), trim, {}});
        // The reference stays valid only until the next Page call, since push_back may reallocate;
        // the constructor fills each page before starting the next.
        return pages.back();
    }
    // A field of the page: the control named after the page and the key, its code (0 none) and message.
    void Field(CalcParamsPage& page, K kind, const std::string& key, const std::string& form,
               const std::string& def, int code = 0, const std::string& message = std::string())
    {
        // Edit gives the ed prefix, Combo and Check both cb; substr(2) drops the ts. Example: page
        // tsTension with the combo key ElongDet gives cbTensionElongDet.
        const std::string name = (kind == K::Edit ? "ed" : "cb") + page.Page.substr(2) + key;
        page.Controls.push_back({name, kind, form, def});
        // Code 0 means no check for the field, so no entry is made; every check box here takes
        // that path.
        if (code != 0)
            codes[code] = {name, message};
    }
    void ElasticRegion(CalcParamsPage& page, int firstCode)
    {
        // The four elastic-region fields take consecutive codes firstCode to firstCode + 3, so a
        // caller gives the next page's codes after that range.
        Field(page, K::Edit, "SkoToMax", "0,5", "0,5", firstCode, SkoText);
        Field(page, K::Edit, "TangentDec", "50", "50", firstCode + 1, TangentDecText);
        Field(page, K::Edit, "IntervalWidth", "10", "10", firstCode + 2, IntervalWidthText);
        Field(page, K::Edit, "IntervalNum", "100", "100", firstCode + 3, IntervalNumText);
    }
    // The tension page and its twin of metals compression.
    void TensionLike(const std::string& name, int firstCode, const char* elongText)
    {
        CalcParamsPage& p = Page(name, true);
        // Codes run on from firstCode: with 12 the fields take 12 to 15 and the elastic region 16
        // to 19, which is why Iso1924 starts at 20 and MetalsComprGost25_503, from 73, ends at 80
        // before the peel page's 81.
        Field(p, K::Edit, "BrDiscPntsNum", "0", "0", firstCode, BrDiscText);
        // Both combos open with no selection, their form text being empty, and the defaults button
        // selects the first item.
        Field(p, K::Combo, "ElongDet", "", "0", firstCode + 1, elongText);
        Field(p, K::Combo, "BreakWorkDet", "", "0", firstCode + 2, BreakWorkText);
        // The form opens at 0 while the defaults button sets 0,2; the texts use a decimal comma
        // and are stored as typed.
        Field(p, K::Edit, "YieldPlasticOffset", "0", "0,2", firstCode + 3, YieldText);
        ElasticRegion(p, firstCode + 4);
    }

    Tables()
    {
        // Eleven pages with the single break-point field, kinds 0 to 10 in this order, matching
        // the getters WithBlock calls for those kinds.
        const char* const simple[] = {"Simple",       "PlasticTension", "PlasticCompression",    "PlasticBending",
                                      "AdhesiveShear", "AdhesiveTension", "PlasticShear",         "PlasticCut",
                                      "PlasticBearing", "PlasticComprGost23206", "AxialShearGost30732"};
        for (const char* name : simple) {
            CalcParamsPage& p = Page(name, false);
            // Code kind + 1, so these pages take codes 1 to 11 and the tension page follows at 12.
            Field(p, K::Edit, "BrDiscPntsNum", "0", "0", p.Kind + 1, BrDiscText);
        }
        TensionLike("Tension", 12, ElongTensionText);  // 11

        CalcParamsPage& iso = Page("Iso1924", false);  // 12
        // Codes 20 and 21 continue after the tension page's last code, 19.
        Field(iso, K::Edit, "BrDiscPntsNum", "0", "0", 20, BrDiscText);
        Field(iso, K::Edit, "ModulusCalcNumOfPoints", "0", "0", 21,
              "Количество точек для определения максимального наклона кривой\r\n\"Усилие\" - \"Деформация\" и расчета "
              "модуля упругости задано неверно.\r\nКоличество точек должно быть задано целым числом от 5 и более.");

        CalcParamsPage& compr = Page("PlasticCompr", true);  // 13; code 24 belongs to no field
        Field(compr, K::Edit, "BrDiscPntsNum", "0", "0", 22, BrDiscText);
        Field(compr, K::Combo, "ElongDet", "", "0", 23, ElongComprText);
        // Unlike the tension pages, the form opens this field at 0,2, the same as its default.
        Field(compr, K::Edit, "YieldPlasticOffset", "0,2", "0,2", 25, YieldText);
        Field(compr, K::Edit, "Ed", "25", "25", 26,
              "Заданная относительная деформация задана неверно.\r\nОтносительная деформация должна быть задана\r\n"
              "числом больше или равным 0 (%).");
        // A check box opening unchecked; its code is 0, so it adds no code entry.
        Field(compr, K::Check, "ModuleGost9550", "0", "0");
        Field(compr, K::Edit, "e1", "0,1", "0,1", 27, Point1Text);
        Field(compr, K::Edit, "e2", "0,3", "0,3", 28, Point2Text);
        ElasticRegion(compr, 29);

        CalcParamsPage& bending = Page("PlasticBendingGost4648", true);  // 14
        Field(bending, K::Edit, "BrDiscPntsNum", "0", "0", 33, BrDiscText);
        // The defaults button checks this box and empties zd and ed below, whose default text is
        // empty.
        Field(bending, K::Check, "zdGost4648", "0", "1");
        Field(bending, K::Edit, "zd", "0", "", 34,
              "Прогиб, при котором определяется напряжение, задан неверно.\r\nПрогиб должен быть задан числом больше "
              "или равным 0 (мм).");
        Field(bending, K::Edit, "ed", "0", "", 35,
              "Относительная деформация крайних волокон, при которой\r\nопределяется напряжение, задана неверно.\r\n"
              "Относительная деформация крайних волокон должна быть задана\r\nчислом больше или равным 0 (%).");
        Field(bending, K::Check, "ModuleGost9550", "0", "0");
        Field(bending, K::Edit, "e1", "0,1", "0,1", 36,
              "Относительная деформация крайних волокон в точке 1 задана неверно.\r\nОтносительная деформация крайних "
              "волокон должна быть задана\r\nчислом больше или равным 0 (%).");
        Field(bending, K::Edit, "e2", "0,3", "0,3", 37,
              "Относительная деформация крайних волокон в точке 2 задана неверно.\r\nОтносительная деформация крайних "
              "волокон должна быть задана\r\nчислом больше или равным 0 (%).");
        ElasticRegion(bending, 38);

        CalcParamsPage& elastic = Page("ElasticRegion", true);  // 15
        Field(elastic, K::Edit, "BrDiscPntsNum", "0", "0", 42, BrDiscText);
        ElasticRegion(elastic, 43);

        CalcParamsPage& rubber = Page("RubberSeparationGost6768", true);  // 16
        Field(rubber, K::Edit, "BrDiscPntsNum", "0", "0", 47, BrDiscText);
        Field(rubber, K::Edit, "FirstPeakFall", "5", "5", 48,
              "Спад усилия за первым пиком задан неверно.\r\nСпад усилия должен быть задан числом\r\nот 0 до 100 (% от "
              "максимального усилия).");
        Field(rubber, K::Edit, "BetweenPeakFall", "5", "5", 49,
              "Минимальный перепад усилия между пиками задан неверно.\r\nМинимальный перепад усилия должен быть задан "
              "числом\r\nот 0 до 100 (% от максимального усилия).");
        Field(rubber, K::Edit, "FragmentMinPeakCount", "5", "5", 50,
              "Минимальное кол-во пиков для извлечения фрагмента задано неверно.\r\nКоличество пиков должно быть задано "
              "целым числом не менее 2.");
        Field(rubber, K::Edit, "Fragment", "80", "80", 51,
              "Размер расчетного фрагмента диаграммы задан неверно.\r\nРазмер расчетного фрагмента диаграммы должен быть "
              "задан числом\r\nот 0 до 100 (%).");

        CalcParamsPage& tension11262 = Page("PlasticTensionGost11262", true);  // 17
        Field(tension11262, K::Edit, "BrDiscPntsNum", "0", "0", 52, BrDiscText);
        Field(tension11262, K::Combo, "ElongDet", "", "0", 53, ElongTensionText);
        Field(tension11262, K::Edit, "YieldPlasticOffset", "0", "1", 54, YieldText);
        Field(tension11262, K::Check, "ModuleGost9550", "0", "0");
        Field(tension11262, K::Edit, "e1", "0,1", "0,1", 55, Point1Text);
        Field(tension11262, K::Edit, "e2", "0,3", "0,3", 56, Point2Text);
        ElasticRegion(tension11262, 57);

        CalcParamsPage& metals11701 = Page("MetalsTensionGost11701", true);  // 18
        Field(metals11701, K::Edit, "BrDiscPntsNum", "0", "0", 61, BrDiscText);
        // The defaults button selects the third elongation item here, where the other elongation
        // combos take the first.
        Field(metals11701, K::Combo, "ElongDet", "", "2", 62, ElongTensionText);
        Field(metals11701, K::Edit, "YieldPlasticOffset", "0", "0,2", 63, YieldText);
        Field(metals11701, K::Edit, "e1", "10", "10", 64,
              "Относительная деформация δ1 задана неверно.\r\nОтносительная деформация должна быть задана\r\nчислом "
              "больше 0 (%).");
        Field(metals11701, K::Edit, "e2", "17", "17", 65,
              "Относительная деформация δ2 задана неверно.\r\nОтносительная деформация должна быть задана\r\nчислом "
              "больше 0 (%).");
        ElasticRegion(metals11701, 66);

        CalcParamsPage& wood = Page("LaminatedWoodBendingGost9625", true);  // 19
        Field(wood, K::Edit, "BrDiscPntsNum", "0", "0", 70, BrDiscText);
        Field(wood, K::Edit, "k1", "0,1", "0,1", 71,
              "Коэффициент k1 для определения усилия P1 задан неверно.\r\nКоэффициент k1 должен быть задан числом от 0 "
              "до 1.");
        Field(wood, K::Edit, "k2", "0,4", "0,4", 72,
              "Коэффициент k2 для определения усилия P2 задан неверно.\r\nКоэффициент k2 должен быть задан числом от 0 "
              "до 1.");

        TensionLike("MetalsComprGost25_503", 73, ElongComprText);  // 20

        // The third argument turns on TrimTexts, so StorePages trims blanks from the texts of this
        // page and the next one only.
        CalcParamsPage& peel = Page("PeelResistanceGost32315_1", true, true);  // 21
        Field(peel, K::Edit, "BrDiscPntsNum", "0", "0", 81, BrDiscText);
        Field(peel, K::Edit, "BeginDiscard", "25", "25", 82,
              "Размер фрагмента, который следует отбросить от начала диаграммы, задан неверно.\r\nРазмер фрагмента "
              "диаграммы должен быть задан числом от 0 до 100 (%).");
        Field(peel, K::Edit, "EndDiscard", "25", "25", 83,
              "Размер фрагмента, который следует отбросить от конца диаграммы, задан неверно.\r\nРазмер фрагмента "
              "диаграммы должен быть задан числом от 0 до 100 (%).");
        // A check on two fields together rather than one: the code has no Field of its own and is
        // added directly, focusing the begin edit already built above.
        codes[84] = {"edPeelResistanceGost32315_1BeginDiscard",
                     "Размеры фрагментов, которые следует отбросить\r\nот начала и конца диаграммы, заданы неверно.\r\n"
                     "Сумма размеров фрагментов диаграммы должна быть не более 100 (%)."};
        Field(peel, K::Edit, "Points", "10", "10", 85,
              "Количество равноотстоящих точек для расчета задано неверно.\r\nКоличество точек должно быть задано целым "
              "числом от 2 до 100.");
        Field(peel, K::Check, "AllPoints", "0", "0");

        CalcParamsPage& boards = Page("ParticleBoardsBendingGost10635", true, true);  // 22
        Field(boards, K::Edit, "BrDiscPntsNum", "0", "0", 86, BrDiscText);
        Field(boards, K::Edit, "BeginForcePct", "10", "10", 87,
              "Начало расчетного интервала задано неверно.\r\nНачало расчетного интервала должно быть задано числом\r\n"
              "от 0 до 100 % от макс. усилия.");
        Field(boards, K::Edit, "EndForcePct", "40", "40", 88,
              "Конец расчетного интервала задан неверно.\r\nКонец расчетного интервала должен быть задан числом\r\nот 0 "
              "до 100 % от макс. усилия.");
        // Same pattern for the boards page: code 89 compares the two interval bounds and focuses
        // the begin edit.
        codes[89] = {"edParticleBoardsBendingGost10635BeginForcePct",
                     "Начало расчетного интервала должно быть меньше конца расчетного интервала"};
        Field(boards, K::Edit, "Points", "8", "8", 90,
              "Количество точек для расчета задано неверно.\r\nКоличество точек должно быть задано целым числом от 2 до "
              "100.");
        Field(boards, K::Check, "AllPoints", "0", "0");
    }
};

const Tables& TheTables()
{
    // A function-local static, built on first call and never rebuilt, so every pointer and
    // reference the lookups return stays valid for the program's lifetime.
    static const Tables tables;
    return tables;
}

}  // namespace

const std::vector<CalcParamsPage>& CalcParamsPages() { return TheTables().pages; }

const CalcParamsPage* CalcParamsPageOf(int kind)
{
    const auto& pages = CalcParamsPages();
    // Null for a kind outside 0 to 22, including the -1 used for no test type, which makes the
    // form hide its page control.
    return kind >= 0 && kind < static_cast<int>(pages.size()) ? &pages[kind] : nullptr;
}

const CalcParamsCodeText* CalcParamsCodeTextOf(int code)
{
    const auto& codes = TheTables().codes;
    const auto it = codes.find(code);
    // Null for an unknown code; the form then shows no message.
    return it == codes.end() ? nullptr : &it->second;
}

const std::vector<std::string>& ElongDetItems()
{
    // The order fixes the item indexes stored in the blocks and in the defaults, so inserting or
    // reordering items changes what saved indexes mean.
    static const std::vector<std::string> items = {"По деформации от начала координат",
                                                   "По полной деформации от точки Z",
                                                   "По пластической деформации от точки Z"};
    return items;
}

const std::vector<std::string>& BreakWorkDetItems()
{
    // Two items, so break-work indexes run from 0 to 1.
    static const std::vector<std::string> items = {"До точки с максимальным усилием", "До точки разрушения"};
    return items;
}

std::string CalcParamsCaption(const CalcParamsPage& page, const CalcParamsPageControl& control)
{
    // Both prefixes are two characters and the page name loses its two-character ts, so the key
    // starts at page.Page.size(). Example: tsTension has 9 characters, and cbTensionElongDet from
    // index 9 gives ElongDet.
    const std::string key = control.Name.substr(2 + page.Page.size() - 2);
    // Kinds 13 and 20 are the PlasticCompr and MetalsComprGost25_503 pages, whose elongation combo
    // is captioned as a compression method.
    const bool compression = page.Kind == 13 || page.Kind == 20;
    static const std::map<std::string, std::string> byName = {
        {"edMetalsTensionGost11701e1", "Относительная деформация δ1, %:"},
        {"edMetalsTensionGost11701e2", "Относительная деформация δ2, %:"},
        {"cbPlasticTensionGost11262ModuleGost9550", "Расчет модуля упругости при растяжении по ГОСТ 9550"},
        {"cbPlasticComprModuleGost9550", "Расчет модуля упругости при сжатии по ГОСТ 9550"},
        {"cbPlasticBendingGost4648ModuleGost9550", "Расчет модуля упругости при изгибе по ГОСТ 9550"},
        {"edPlasticBendingGost4648e1", "Относительная деформация крайних волокон в точке 1, %:"},
        {"edPlasticBendingGost4648e2", "Относительная деформация крайних волокон в точке 2, %:"},
        {"edPlasticBendingGost4648ed", "Относительная деформация крайних волокон, %:"},
        {"edPlasticComprEd", "Заданная относительная деформация, %:"},
        {"edPeelResistanceGost32315_1Points", "Количество равноотстоящих точек для расчета:"},
        {"edParticleBoardsBendingGost10635Points", "Количество точек для расчета:"},
    };
    // Whole-name entries are looked up first, so a control whose key has a shared caption can
    // carry a caption of its own on one page.
    if (const auto it = byName.find(control.Name); it != byName.end())
        return it->second;
    static const std::map<std::string, std::string> byKey = {
        {"BrDiscPntsNum", "Точка разрушения. Отбросить после испытания последние точки:"},
        {"BreakWorkDet", "Определение работы разрушения:"},
        {"YieldPlasticOffset",
         "Определение условного предела текучести.\nДопуск на величину пластической деформации, %:"},
        {"SkoToMax", "Допустимое СКО, % от макс. усилия:"},
        {"TangentDec", "Допустимое уменьшение тангенса угла наклона диаграммы, %:"},
        {"IntervalWidth", "Ширина интервала для расчета,\n% от ширины диаграммы до точки максимума:"},
        {"IntervalNum", "Количество интервалов для расчета:"},
        {"e1", "Относительная деформация в точке 1, %:"},
        {"e2", "Относительная деформация в точке 2, %:"},
        {"zdGost4648", "Прогиб по ГОСТ 4648 (равен 1,5 толщины образца)"},
        {"zd", "Прогиб, мм:"},
        {"ModulusCalcNumOfPoints",
         "Количество точек для определения максимального наклона \nкривой \"Усилие\" - \"Деформация\" и расчета "
         "модуля упругости:"},
        {"FirstPeakFall", "Спад усилия за первым пиком, % от макс. усилия:"},
        {"BetweenPeakFall", "Мин. перепад усилия между пиками, % от макс. усилия:"},
        {"FragmentMinPeakCount", "Минимальное кол-во пиков для извлечения фрагмента:"},
        {"Fragment", "Размер расчетного фрагмента диаграммы, %:"},
        {"k1", "Коэффициент k1 для определения усилия P1=k1·Pmax:"},
        {"k2", "Коэффициент k2 для определения усилия P2=k2·Pmax:"},
        {"BeginDiscard", "Отбросить начало диаграммы, %:"},
        {"EndDiscard", "Отбросить конец диаграммы, %:"},
        {"AllPoints", "Расчёт по всем точкам расчетного интервала"},
        {"BeginForcePct", "Начало расчетного интервала, % от макс. усилия:"},
        {"EndForcePct", "Конец расчетного интервала, % от макс. усилия:"},
    };
    // ElongDet is absent from both maps; its caption depends only on whether the page is a
    // compression page.
    if (key == "ElongDet")
        return compression ? "Способ определения деформации сжатия:" : "Способ определения удлинения:";
    const auto it = byKey.find(key);
    // A key with no caption, for example ModuleGost9550 on a page not in byName, returns the bare
    // key as its caption.
    return it == byKey.end() ? key : it->second;
}

bool InElasticRegionGroup(const CalcParamsPageControl& control)
{
    // Matched as a name suffix, so the four elastic-region fields are found on every page that
    // holds them, whatever the page name.
    for (const char* key : {"SkoToMax", "TangentDec", "IntervalWidth", "IntervalNum"}) {
        const std::string k = key;
        // The name must be strictly longer than the key, so a bare key with no prefix never
        // matches.
        if (control.Name.size() > k.size() && control.Name.compare(control.Name.size() - k.size(), k.size(), k) == 0)
            return true;
    }
    return false;
}

const CalcParamsGroup* CalcParamsGroupOf(const CalcParamsPage& page, const CalcParamsPageControl& control)
{
    // The groups other than the elastic region's, by the keys of the fields they hold.
    struct Entry {
        // Page name to compare with page.Page exactly, the field keys the group holds, and the
        // group handed back.
        const char* page;
        std::vector<std::string> keys;
        CalcParamsGroup group;
    };
    // Searched in order and the first match wins; tsPlasticBendingGost4648 has three entries with
    // disjoint keys, so its zd, ed and modulus fields fall into separate groups.
    static const std::vector<Entry> groups = {
        {"tsMetalsTensionGost11701",
         {"e1", "e2"},
         {"gbMetalsTensionGost11701R", "Расчет коэф. пластич. анизотропии и показателя деформац. упрочнения"}},
        {"tsPlasticTensionGost11262",
         {"e1", "e2"},
         {"gbPlasticTensionGost11262ModuleGost9550", "Расчет модуля упругости при растяжении по ГОСТ 9550"}},
        {"tsPlasticCompr",
         {"e1", "e2"},
         {"gbPlasticComprModuleGost9550", "Расчет модуля упругости при сжатии по ГОСТ 9550"}},
        {"tsPlasticBendingGost4648",
         {"zdGost4648", "zd"},
         {"gbPlasticBendingGost4648zd", "Определение напряжения при заданном прогибе"}},
        {"tsPlasticBendingGost4648",
         {"ed"},
         {"gbPlasticBendingGost4648ed", "Определение напряжения при заданной деформации"}},
        {"tsPlasticBendingGost4648",
         {"e1", "e2"},
         {"gbPlasticBendingGost4648ModuleGost9550", "Расчет модуля упругости при изгибе по ГОСТ 9550"}},
        {"tsRubberSeparationGost6768",
         {"FirstPeakFall", "BetweenPeakFall", "FragmentMinPeakCount", "Fragment"},
         {"gbRubberSeparationGost6768", "Поиск пиков при расслоении"}},
        {"tsLaminatedWoodBendingGost9625",
         {"k1", "k2"},
         {"gbLaminatedWoodBendingGost9625Module", "Расчет модуля упругости при статическом изгибе"}},
        {"tsPeelResistanceGost32315_1",
         {"BeginDiscard", "EndDiscard", "Points", "AllPoints"},
         {"gbPeelResistanceGost32315_1", "Расчёт среднего значения"}},
        {"tsParticleBoardsBendingGost10635",
         {"BeginForcePct", "EndForcePct", "Points", "AllPoints"},
         {"gbParticleBoardsBendingGost10635", "Расчет модуля упругости при изгибе"}},
    };
    // Built once from the page table, giving every page an elastic-region group named gb + page
    // name without ts + ElasticRegion, including pages with no elastic-region fields.
    static const std::map<std::string, CalcParamsGroup> elastic = [] {
        std::map<std::string, CalcParamsGroup> byPage;
        for (const CalcParamsPage& p : CalcParamsPages())
            byPage[p.Page] = {"gb" + p.Page.substr(2) + "ElasticRegion", "Участок упругой деформации"};
        return byPage;
    }();
    // Elastic-region fields are answered from that map before the other groups are searched.
    if (InElasticRegionGroup(control)) {
        const auto it = elastic.find(page.Page);
        return it == elastic.end() ? nullptr : &it->second;
    }
    // The key is derived as in CalcParamsCaption, so check boxes and combos take the cb prefix.
    // Example: edPlasticBendingGost4648zd on tsPlasticBendingGost4648 gives zd and the group
    // gbPlasticBendingGost4648zd.
    const std::string prefix = (control.Kind == CalcParamsControlKind::Edit ? "ed" : "cb") + page.Page.substr(2);
    const std::string key = control.Name.substr(prefix.size());
    for (const Entry& e : groups)
        if (page.Page == e.page)
            for (const std::string& k : e.keys)
                if (k == key)
                    return &e.group;
    // Controls in no group, such as every break-point field and the ModuleGost9550 check boxes,
    // give null.
    return nullptr;
}
