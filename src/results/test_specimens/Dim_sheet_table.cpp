/*
 * Holds the static table of dimension sheets: for each test kind, its tab, its fixed edits with
 * their captions, and the text slot of the record that each edit binds. It also holds the choice
 * lists whose code decides which dependent rows appear. Records reach the table as void pointers,
 * and small templates turn each member into a plain accessor function that casts to the record
 * type. Lookups go by kind and scheme, by control name, or by edit name for test-type captions.
 * The sheet list is built on first use and then never changes.
 */
#include "results/test_specimens/Dim_sheet_table.h"

#include "results/test_specimens/Adhesion_area_specimen_str_params.h"
#include "results/test_specimens/Adhesion_to_base_gost26589_specimen_str_params.h"
#include "results/test_specimens/Adhesive_shear_specimen_str_params.h"
#include "results/test_specimens/Adhesive_tension_specimen_str_params.h"
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"
#include "results/test_specimens/Axial_shear_gost30732_specimen_str_params.h"
#include "results/test_specimens/Belt_tension10_gost20_85_specimen_str_params.h"
#include "results/test_specimens/Bending_specimen_str_params.h"
#include "results/test_specimens/Diameter_specimen_str_params.h"
#include "results/test_specimens/En205_specimen_str_params.h"
#include "results/test_specimens/Fiber_tension_specimen_str_params.h"
#include "results/test_specimens/Iso1924_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_bending_specimen_str_params.h"
#include "results/test_specimens/Laminated_wood_shear_specimen_str_params.h"
#include "results/test_specimens/Len_specimen_str_params.h"
#include "results/test_specimens/Lwh_specimen_str_params.h"
#include "results/test_specimens/Metals_cut_ost1_90148_specimen_str_params.h"
#include "results/test_specimens/Nail_withdrawal_gost10637_specimen_str_params.h"
#include "results/test_specimens/Nerith_bending_specimen_str_params.h"
#include "results/test_specimens/Num_of_fibers_specimen_str_params.h"
#include "results/test_specimens/Plastic_bearing_specimen_str_params.h"
#include "results/test_specimens/Plastic_bending_specimen_str_params.h"
#include "results/test_specimens/Plastic_compression_specimen_str_params.h"
#include "results/test_specimens/Plastic_cut_specimen_str_params.h"
#include "results/test_specimens/Plastic_method24pr_specimen_str_params.h"
#include "results/test_specimens/Plastic_shear_specimen_str_params.h"
#include "results/test_specimens/Plastic_tension_specimen_str_params.h"
#include "results/test_specimens/Shear_resistance_gost32316_1_specimen_str_params.h"
#include "results/test_specimens/Sheet_specimen_str_params.h"
#include "results/test_specimens/Springs_gost16118_specimen_str_params.h"
#include "results/test_specimens/Tension_gost_r53226_specimen_str_params.h"
#include "results/test_specimens/Thickness_specimen_str_params.h"
#include "results/test_specimens/Width_length_specimen_str_params.h"
#include "results/test_specimens/Width_specimen_str_params.h"
#include "results/test_specimens/Wl_specimen_str_params.h"
#include "results/test_specimens/Wlen_specimen_str_params.h"
#include "results/test_specimens/Wood_shear_specimen_str_params.h"
#include "results/test_specimens/Wt_specimen_str_params.h"
#include "results/test_specimens/Wtl_specimen_str_params.h"

namespace {

// The typed text of a slot of record R.
template <class R, auto Slot>
std::string& T(void* record)
{
    // Each instantiation is its own function, so a member pointer becomes a plain
    // SpecimenTextField the tables can store. The cast requires that the record given for the
    // sheet's kind really is an R.
    return (static_cast<R*>(record)->*Slot).Text;
}

// The typed text of a slot of a block inside record R (a cross-section, a scheme variant).
template <class R, auto Block, auto Slot>
std::string& T2(void* record)
{
    // Two steps: first the block member of R, then the slot inside it. It serves the shape blocks
    // and the A and B variants of the shear and bearing records.
    return ((static_cast<R*>(record)->*Block).*Slot).Text;
}

template <class R, auto Member>
int32_t& C(void* record)
{
    // The code member is returned by reference, so the engine both reads a choice or scheme and
    // stores a new one through the same accessor.
    return static_cast<R*>(record)->*Member;
}

using PT = PlasticTensionSpecimenStrParams;
using PC = PlasticCompressionSpecimenStrParams;
using TG = TensionGostR53226SpecimenStrParams;
using BT = BeltTension10Gost20_85SpecimenStrParams;
using NW = NailWithdrawalGost10637SpecimenStrParams;
using AB = AdhesionToBaseGost26589SpecimenStrParams;
using AI = AdhesivesShearIso10123SpecimenStrParams;
using PS = PlasticShearSpecimenStrParams;
using PB = PlasticBearingSpecimenStrParams;

// List position is the shape code, and index 0 pairs with the RectShape alternative below,
// matching the SpecimenShape switches of the cross-section helpers; this lets the Identity mapping
// pass indexes straight through.
const std::vector<std::string> ShapeItems = {"Прямоугольник", "Круг", "Труба", "Кольцо", "Сечение"};

// The five cross-sections of a record with shape blocks, bound alike for tension and compression.
template <class R>
std::vector<SpecimenDimAlternative> ShapeAlternatives()
{
    // There is one alternative per code 0..4. A null second pair, as for codes 1 and 4, makes the
    // engine hide the second label and edit, and no alternative sets Info. As a template it binds
    // one layout to both the tension and the compression records, which need only shape blocks
    // with these member names.
    return {
        {0, "Толщина, мм:", T2<R, &R::RectShape, &RectSpecimenShapeStrParams::Thickness>, "Ширина, мм:",
         T2<R, &R::RectShape, &RectSpecimenShapeStrParams::Width>, false},
        {1, "Диаметр, мм:", T2<R, &R::RoundShape, &RoundSpecimenShapeStrParams::Diameter>, nullptr, nullptr, false},
        {2, "Внешний диаметр, мм:", T2<R, &R::PipeShape, &PipeSpecimenShapeStrParams::Diameter>, "Толщина стенки, мм:",
         T2<R, &R::PipeShape, &PipeSpecimenShapeStrParams::Thickness>, false},
        {3, "Внешний диаметр, мм:", T2<R, &R::RingShape, &RingSpecimenShapeStrParams::DiameterOut>,
         "Внутренний диаметр, мм:", T2<R, &R::RingShape, &RingSpecimenShapeStrParams::DiameterIn>, false},
        {4, "Площадь сечения, мм²:", T2<R, &R::SectionShape, &SectionSpecimenShapeStrParams::Area>, nullptr, nullptr,
         false},
    };
}

// The positional fields are: combo, list caption, items, code accessor, mapping and last code.
// Next come the two label/edit pairs, no info label or text, edits not moved, no standard sizes,
// and then the alternatives. With Identity and last code 4, codes 0..4 select their own index and
// any other code leaves the list at -1.
const SpecimenDimChoice PlasticTensionChoice{
    "cbPlasticTensionShape", "Форма сечения:", ShapeItems, C<PT, &PT::SpecimenShape>, SpecimenChoiceMapping::Identity, 4,
    "lblPlasticTensionParam1", "edPlasticTensionParam1", "lblPlasticTensionParam2", "edPlasticTensionParam2", nullptr,
    nullptr, false, false, ShapeAlternatives<PT>()};

// The layout is the same as for tension but on the compression record and its own controls, so
// each record keeps its own shape code.
const SpecimenDimChoice PlasticCompressionChoice{
    "cbPlasticCompressionShape", "Форма сечения:", ShapeItems, C<PC, &PC::SpecimenShape>,
    SpecimenChoiceMapping::Identity, 4, "lblPlasticCompressionParam1", "edPlasticCompressionParam1",
    "lblPlasticCompressionParam2", "edPlasticCompressionParam2", nullptr, nullptr, false, false,
    ShapeAlternatives<PC>()};

// ZeroDefault over three items: codes 1 and 2 pick their own item, any other code shows item 0,
// and reading item 0 back stores 0. No alternative has code 0, so with the density unset both
// dependent rows are hidden. MoveEdits is set, so each shown edit is placed right of its caption's
// estimated width.
const SpecimenDimChoice TensionGostR53226Choice{
    "cbTensionGostR53226DensityType", "Тип плотности:", {"Не задана", "Поверхностная", "Линейная"},
    C<TG, &TG::DensityType>, SpecimenChoiceMapping::ZeroDefault, 2, "lblTensionGostR53226Param1",
    "edTensionGostR53226Param1", "lblTensionGostR53226Param2", "edTensionGostR53226Param2", nullptr, nullptr, true, false,
    {
        {1, "Поверхностная плотность полотна, г/м\u00B2:", T<TG, &TG::SurfDensity>, nullptr, nullptr, false},
        {2, "Число нитей:", T<TG, &TG::NumOfFibers>, "Линейная плотность нитей, текс:", T<TG, &TG::LinDensity>, false},
    }};

// This is ZeroDefault again, but here code 0 has an alternative (the force row), so one dependent
// row shows even when the strength type is unset. The info label shows its fixed text only for the
// alternatives with Info set, codes 1 and 2. With MoveEdits, a two-line caption places its edit by
// its longer line.
const SpecimenDimChoice BeltTensionChoice{
    "cbBeltTension10Gost20_85StrengthType", "Номинальная прочность:", {"Не задана", "Ленты", "Тяговой прокладки"},
    C<BT, &BT::StrengthType>, SpecimenChoiceMapping::ZeroDefault, 2, "lblBeltTension10Gost20_85Param1",
    "edBeltTension10Gost20_85Param1", "lblBeltTension10Gost20_85Param2", "edBeltTension10Gost20_85Param2",
    "lblBeltTension10Gost20_85Info", "Удлинение определяется при нагрузке, равной\r10% номинальной прочности образца",
    true, false,
    {
        {0, "Нагрузка для определения\r\nудлинения, Н:", T<BT, &BT::Force>, nullptr, nullptr, false},
        {1, "Номинальная прочность\r\nленты, Н:", T<BT, &BT::BeltStrength>, nullptr, nullptr, true},
        {2, "Номинальная прочность одной\r\nтяговой прокладки, Н/мм:", T<BT, &BT::CarcassStrength>,
         "Число тяговых прокладок:", T<BT, &BT::NumOfCarcasses>, true},
    }};

// Identity with last code 1: code 0 shows two rows, and code 1 shows one row with the second pair
// hidden. The kind 27 sheet has no fixed rows, so these dependent edits are all it shows.
const SpecimenDimChoice NailWithdrawalChoice{
    "cbNailWithdrawalGost10637Fastener", "Крепёж:", {"Гвоздь", "Шуруп"}, C<NW, &NW::Fastener>,
    SpecimenChoiceMapping::Identity, 1, "lblNailWithdrawalGost10637Param1", "edNailWithdrawalGost10637Param1",
    "lblNailWithdrawalGost10637Param2", "edNailWithdrawalGost10637Param2", nullptr, nullptr, false, false,
    {
        {0, "Длина забитой\r\nчасти гвоздя, мм:", T<NW, &NW::NailLength>, "Диаметр гвоздя, мм:",
         T<NW, &NW::NailDiameter>, false},
        {1, "Длина несущей резьбовой\r\nчасти шурупа, мм:", T<NW, &NW::WoodScrewLength>, nullptr, nullptr, false},
    }};

// Code 0 shows one row and code 1 shows two. The kind 34 sheet has no fixed rows, and because it
// trims, its dependent texts are trimmed when read.
const SpecimenDimChoice AdhesionToBaseChoice{
    "cbAdhesionToBaseGost26589Method", "Метод:", {"Метод А", "Метод Б"}, C<AB, &AB::Method>,
    SpecimenChoiceMapping::Identity, 1, "lblAdhesionToBaseGost26589Param1", "edAdhesionToBaseGost26589Param1",
    "lblAdhesionToBaseGost26589Param2", "edAdhesionToBaseGost26589Param2", nullptr, nullptr, false, false,
    {
        {0, "Диаметр площади склеивания, мм:", T<AB, &AB::Diameter>, nullptr, nullptr, false},
        {1, "Ширина площади склеивания, мм:", T<AB, &AB::Width>, "Длина площади склеивания, мм:", T<AB, &AB::Length>,
         false},
    }};

// There are no label/edit pairs and no alternatives; with StandardSizes set, the engine treats the
// sheet's fixed rows as the dependent ones. Codes 0 and 1 make it fill them from SetStandardDims
// and disable them. Code 2, the last item, leaves them as typed and editable. The mapping is
// Identity with last code 2.
const SpecimenDimChoice AdhesivesShearIso10123Choice{
    "cbAdhesivesShearIso10123Dim", "Размеры по ISO:", {"ISO 10123-1990", "ISO 10123-2013", "Произвольные"},
    C<AI, &AI::Dim>, SpecimenChoiceMapping::Identity, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false,
    true, {}};

// These aliases name record types used only by the accessors below. The choice records and the two
// scheme records are aliased at namespace scope, because the choices and SpecimenDimSchemeField
// use them too.
std::vector<SpecimenDimSheet> BuildSheets()
{
    using PBe = PlasticBendingSpecimenStrParams;
    using AS = AdhesiveShearSpecimenStrParams;
    using AT = AdhesiveTensionSpecimenStrParams;
    using PCu = PlasticCutSpecimenStrParams;
    using AX = AxialShearGost30732SpecimenStrParams;
    using Be = BendingSpecimenStrParams;
    using Wi = WidthSpecimenStrParams;
    using NF = NumOfFibersSpecimenStrParams;
    using WL = WLenSpecimenStrParams;
    using Sh = SheetSpecimenStrParams;
    using NB = NerithBendingSpecimenStrParams;
    using IS = Iso1924SpecimenStrParams;
    using MC = MetalsCutOst1_90148SpecimenStrParams;
    using PM = PlasticMethod24prSpecimenStrParams;
    using Th = ThicknessSpecimenStrParams;
    using WS = WoodShearSpecimenStrParams;
    using EN = En205SpecimenStrParams;
    using FT = FiberTensionSpecimenStrParams;
    using Di = DiameterSpecimenStrParams;
    using WLe = WidthLengthSpecimenStrParams;
    using Lw = LwhSpecimenStrParams;
    using LB = LaminatedWoodBendingSpecimenStrParams;
    using LS = LaminatedWoodShearSpecimenStrParams;
    using Wt = WtSpecimenStrParams;
    using SG = SpringsGost16118SpecimenStrParams;
    using SR = ShearResistanceGost32316_1SpecimenStrParams;
    using AA = AdhesionAreaSpecimenStrParams;
    using Wl = WlSpecimenStrParams;
    using Wtl = WtlSpecimenStrParams;
    using Le = LenSpecimenStrParams;
    using ShA = PlasticShearASpecimenStrParams;
    using ShB = PlasticShearBSpecimenStrParams;
    using BeA = PlasticBearingASpecimenStrParams;
    using BeB = PlasticBearingBSpecimenStrParams;

    // Each entry holds kind, tab name, scheme (-1 for any), whether texts are trimmed on read,
    // fixed rows, and the choice or nullptr; a row holds edit, label name or nullptr, caption and
    // accessor. Kinds 5 and 7 have two entries each, told apart by the schemes 2/3 and 4/5 held in
    // their records' TestScheme, and every other kind has one entry with scheme -1. Entries are in
    // ascending kind order, which ShowAll and ReadAll follow. Only kinds 29 and up trim.
    return {
        {0, "tsSpDimPlasticTension", -1, false,
         {{"edPlasticTensionL0", nullptr, "Расчетная длина, мм:", T<PT, &PT::L0>},
          {"edPlasticTensionWLen", nullptr, "Рабочая длина, мм:", T<PT, &PT::WLen>}},
         &PlasticTensionChoice},
        {1, "tsSpDimPlasticCompression", -1, false,
         {{"edPlasticCompressionH0", nullptr, "Высота, мм:", T<PC, &PC::H0>}},
         &PlasticCompressionChoice},
        {2, "tsSpDimPlasticBending", -1, false,
         {{"edPlasticBendingWidth", nullptr, "Ширина, мм:", T<PBe, &PBe::Width>},
          {"edPlasticBendingThickness", nullptr, "Толщина, мм:", T<PBe, &PBe::Thickness>},
          {"edPlasticBendingDistance", nullptr, "Расстояние между опорами, мм:", T<PBe, &PBe::Distance>}},
         nullptr},
        {3, "tsSpDimAdhesiveShear", -1, false,
         {{"edAdhesiveShearOverlapWidth", nullptr, "Ширина нахлестки, мм:", T<AS, &AS::OverlapWidth>},
          {"edAdhesiveShearOverlapLen", nullptr, "Длина нахлестки, мм:", T<AS, &AS::OverlapLen>},
          {"edAdhesiveShearThickness", nullptr, "Толщина образца, мм:", T<AS, &AS::Thickness>}},
         nullptr},
        {4, "tsSpDimAdhesiveTension", -1, false,
         {{"edAdhesiveTensionDiameter", nullptr, "Диаметр образца, мм:", T<AT, &AT::Diameter>},
          {"edAdhesiveTensionThickness", nullptr, "Толщина клеевого шва, мм:", T<AT, &AT::Thickness>}},
         nullptr},
        {5, "tsSpDimPlasticShearA", 2, false,
         {{"edPlasticShearAWidth", nullptr, "Ширина образца, мм:", T2<PS, &PS::A, &ShA::Width>},
          {"edPlasticShearAThickness", nullptr, "Толщина образца, мм:", T2<PS, &PS::A, &ShA::Thickness>},
          {"edPlasticShearALen", nullptr, "Длина образца, мм:", T2<PS, &PS::A, &ShA::Len>},
          {"edPlasticShearAL0", nullptr, "Расстояние между опорами, мм:", T2<PS, &PS::A, &ShA::L0>}},
         nullptr},
        {5, "tsSpDimPlasticShearB", 3, false,
         {{"edPlasticShearBWidth", nullptr, "Ширина образца, мм:", T2<PS, &PS::B, &ShB::Width>},
          {"edPlasticShearBA", nullptr, "Ширина образца между надрезами, мм:",
           T2<PS, &PS::B, &ShB::WidthBetweenNotches>},
          {"edPlasticShearBThickness", nullptr, "Толщина образца, мм:", T2<PS, &PS::B, &ShB::Thickness>},
          {"edPlasticShearBLen", nullptr, "Длина образца, мм:", T2<PS, &PS::B, &ShB::Len>},
          {"edPlasticShearBD", nullptr, "Глубина паза, мм:", T2<PS, &PS::B, &ShB::GrooveDepth>}},
         nullptr},
        {6, "tsSpDimPlasticCut", -1, false,
         {{"edPlasticCutWidth", nullptr, "Ширина образца, мм:", T<PCu, &PCu::Width>},
          {"edPlasticCutThickness", nullptr, "Толщина образца, мм:", T<PCu, &PCu::Thickness>}},
         nullptr},
        {7, "tsSpDimPlasticBearingA", 4, false,
         {{"edPlasticBearingAThickness", nullptr, "Толщина образца, мм:", T2<PB, &PB::A, &BeA::Thickness>},
          {"edPlasticBearingADiameter", nullptr, "Диаметр сминающего валика, мм:",
           T2<PB, &PB::A, &BeA::RollerDiameter>}},
         nullptr},
        {7, "tsSpDimPlasticBearingB", 5, false,
         {{"edPlasticBearingBWidth", nullptr, "Ширина образца, мм:", T2<PB, &PB::B, &BeB::Width>},
          {"edPlasticBearingBKnifeWidth", nullptr, "Ширина сминающего ножа, мм:", T2<PB, &PB::B, &BeB::KnifeWidth>}},
         nullptr},
        {8, "tsSpDimAxialShearGost30732", -1, false,
         {{"edAxialShearGost30732Diameter", nullptr, "Наружный диаметр стальной трубы, мм:", T<AX, &AX::Diameter>},
          {"edAxialShearGost30732Len", nullptr, "Длина образца, мм:", T<AX, &AX::Len>}},
         nullptr},
        {9, "tsSpDimBending", -1, false,
         {{"edBendingWidth", nullptr, "Ширина, мм:", T<Be, &Be::Width>},
          {"edBendingThickness", nullptr, "Толщина, мм:", T<Be, &Be::Thickness>},
          {"edBendingDistance", nullptr, "Расстояние между опорами, мм:", T<Be, &Be::Distance>}},
         nullptr},
        {10, "tsSpDimTensionGostR53226", -1, false,
         {{"edTensionGostR53226WLen", nullptr, "Зажимная длина, мм:", T<TG, &TG::WLen>},
          {"edTensionGostR53226Width", nullptr, "Ширина пробы, мм:", T<TG, &TG::Width>},
          {"edTensionGostR53226K", nullptr, "Коэф. неравномерности результатов:", T<TG, &TG::K>}},
         &TensionGostR53226Choice},
        {12, "tsSpDimWidth", -1, false, {{"edWidthWidth", nullptr, "Ширина, мм:", T<Wi, &Wi::Width>}}, nullptr},
        {13, "tsSpDimNumOfFibers", -1, false,
         {{"edNumOfFibersNumOfFibers", nullptr, "Число волокон в пучке:", T<NF, &NF::NumOfFibers>}}, nullptr},
        {14, "tsSpDimWLen", -1, false, {{"edWLenWLen", nullptr, "Рабочая длина, мм:", T<WL, &WL::WLen>}}, nullptr},
        {15, "tsSpDimSheet", -1, false,
         {{"edSheetWidth", nullptr, "Ширина, мм:", T<Sh, &Sh::Width>},
          {"edSheetWLen", nullptr, "Рабочая длина, мм:", T<Sh, &Sh::WLen>}},
         nullptr},
        {16, "tsSpDimBeltTension10Gost20_85", -1, false,
         {{"edBeltTension10Gost20_85Width", nullptr, "Ширина, мм:", T<BT, &BT::Width>},
          {"edBeltTension10Gost20_85WLen", nullptr, "Рабочая длина, мм:", T<BT, &BT::WLen>}},
         &BeltTensionChoice},
        {17, "tsSpDimNerithBending", -1, false,
         {{"edNerithBendingHeight", nullptr, "Высота, мм:", T<NB, &NB::Height>},
          {"edNerithBendingWidth", nullptr, "Ширина, мм:", T<NB, &NB::Width>},
          {"edNerithBendingLever", nullptr, "Плечо консольного момента, мм:", T<NB, &NB::Lever>},
          {"edNerithBendingLeverMoment", nullptr, "Момент рычага, Н·мм:", T<NB, &NB::LeverMoment>},
          {"edNerithBendingCrackLen", nullptr, "Длина трещины, мм:", T<NB, &NB::CrackLen>}},
         nullptr},
        {18, "tsSpDimIso1924", -1, false,
         {{"edIso1924Width", nullptr, "Ширина, мм:", T<IS, &IS::Width>},
          {"edIso1924Thickness", nullptr, "Толщина, мм:", T<IS, &IS::Thickness>},
          {"edIso1924WLen", nullptr, "Расстояние между зажимами, мм:", T<IS, &IS::WLen>},
          {"edIso1924MassPerArea", nullptr, "Масса 1 м² пробы, г/м²:", T<IS, &IS::MassPerArea>}},
         nullptr},
        {19, "tsSpDimMetalsCutOst1_90148", -1, false,
         {{"edMetalsCutOst1_90148Diameter", nullptr, "Диаметр, мм:", T<MC, &MC::Diameter>}}, nullptr},
        {20, "tsSpDimPlasticMethod24pr", -1, false,
         {{"edPlasticMethod24prWidth", nullptr, "Ширина, мм:", T<PM, &PM::Width>},
          {"edPlasticMethod24prThickness", nullptr, "Толщина, мм:", T<PM, &PM::Thickness>},
          {"edPlasticMethod24prDistance", nullptr, "Расстояние между опорами, мм:", T<PM, &PM::Distance>},
          {"edPlasticMethod24prForceDist", nullptr, "Расстояние от опоры до точки \rприложения нагрузки, мм:",
           T<PM, &PM::ForceDist>}},
         nullptr},
        {21, "tsSpDimThickness", -1, false,
         {{"edThicknessThickness", nullptr, "Толщина, мм:", T<Th, &Th::Thickness>}}, nullptr},
        {22, "tsSpDimWoodShear", -1, false,
         {{"edWoodShearWidth", nullptr, "Ширина площади скалывания, мм:", T<WS, &WS::Width>},
          {"edWoodShearLen", nullptr, "Длина площади скалывания, мм:", T<WS, &WS::Len>}},
         nullptr},
        {23, "tsSpDimEn205", -1, false,
         {{"edEn205Width", nullptr, "Ширина образца, мм:", T<EN, &EN::Width>},
          {"edEn205Len", nullptr, "Длина соединения внахлёстку, мм:", T<EN, &EN::Len>},
          {"edEn205Thickness", nullptr, "Толщина слоя клея, мм:", T<EN, &EN::Thickness>}},
         nullptr},
        {24, "tsSpDimFiberTension", -1, false,
         {{"edFiberTensionLinDensity", nullptr, "Линейная плотность, текс:", T<FT, &FT::LinDensity>},
          {"edFiberTensionL0", nullptr, "Расстояние между зажимами, мм:", T<FT, &FT::L0>}},
         nullptr},
        {25, "tsSpDimDiameter", -1, false,
         {{"edDiameterDiameter", nullptr, "Диаметр, мм:", T<Di, &Di::Diameter>}}, nullptr},
        {26, "tsSpDimWidthLength", -1, false,
         {{"edWidthLengthWidth", nullptr, "Ширина, мм:", T<WLe, &WLe::Width>},
          {"edWidthLengthLength", nullptr, "Длина, мм:", T<WLe, &WLe::Length>}},
         nullptr},
        {27, "tsSpDimNailWithdrawalGost10637", -1, false, {}, &NailWithdrawalChoice},
        {28, "tsSpDimLwh", -1, false,
         {{"edLwhLength", nullptr, "Длина, мм:", T<Lw, &Lw::Length>},
          {"edLwhWidth", nullptr, "Ширина, мм:", T<Lw, &Lw::Width>},
          {"edLwhThickness", "lblLwhThickness", "Толщина, мм:", T<Lw, &Lw::Thickness>}},
         nullptr},
        {29, "tsSpDimLaminatedWoodBending", -1, true,
         {{"edLaminatedWoodBendingWidth", nullptr, "Ширина, мм:", T<LB, &LB::Width>},
          {"edLaminatedWoodBendingThickness", nullptr, "Толщина, мм:", T<LB, &LB::Thickness>},
          {"edLaminatedWoodBendingDistance", nullptr, "Расстояние между опорами, мм:", T<LB, &LB::Distance>},
          {"edLaminatedWoodBendingNumOfLayers", nullptr, "Число слоев шпона:", T<LB, &LB::NumOfLayers>},
          {"edLaminatedWoodBendingNomThickness", nullptr, "Номинальная толщина, мм:", T<LB, &LB::NomThickness>},
          {"edLaminatedWoodBendingK", nullptr, "Коэф. пересчета на кондиционирование:", T<LB, &LB::K>}},
         nullptr},
        {30, "tsSpDimLaminatedWoodShear", -1, true,
         {{"edLaminatedWoodShearWidth", nullptr, "Ширина плоскости скалывания, мм:", T<LS, &LS::Width>},
          {"edLaminatedWoodShearLength", nullptr, "Длина плоскости скалывания, мм:", T<LS, &LS::Length>},
          {"edLaminatedWoodShearNumOfLayers", nullptr, "Число слоев шпона:", T<LS, &LS::NumOfLayers>}},
         nullptr},
        {31, "tsSpDimWt", -1, true,
         {{"edWtWidth", nullptr, "Ширина, мм:", T<Wt, &Wt::Width>},
          {"edWtThickness", nullptr, "Толщина, мм:", T<Wt, &Wt::Thickness>}},
         nullptr},
        {32, "tsSpDimSpringsGost16118", -1, true,
         {{"edSpringsGost16118Height", nullptr, "Высота пружины, мм:", T<SG, &SG::Height>},
          {"edSpringsGost16118WireDiameter", nullptr, "Диаметр проволоки, мм:", T<SG, &SG::WireDiameter>}},
         nullptr},
        {33, "tsSpDimShearResistanceGost32316_1", -1, true,
         {{"edShearResistanceGost32316_1Width", nullptr, "Ширина образца, мм:", T<SR, &SR::Width>},
          {"edShearResistanceGost32316_1GlueWidth", nullptr, "Ширина клеевого соединения, мм:",
           T<SR, &SR::GlueWidth>}},
         nullptr},
        {34, "tsSpDimAdhesionToBaseGost26589", -1, true, {}, &AdhesionToBaseChoice},
        {35, "tsSpDimAdhesionArea", -1, true,
         {{"edAdhesionAreaWidth", nullptr, "Ширина площади склеивания, мм:", T<AA, &AA::Width>},
          {"edAdhesionAreaLength", nullptr, "Длина площади склеивания, мм:", T<AA, &AA::Length>}},
         nullptr},
        {36, "tsSpDimWl", -1, true,
         {{"edWlWidth", nullptr, "Ширина, мм:", T<Wl, &Wl::Width>},
          {"edWlLength", nullptr, "Длина, мм:", T<Wl, &Wl::Length>}},
         nullptr},
        {37, "tsSpDimWtl", -1, true,
         {{"edWtlWidth", nullptr, "Ширина, мм:", T<Wtl, &Wtl::Width>},
          {"edWtlThickness", nullptr, "Толщина, мм:", T<Wtl, &Wtl::Thickness>},
          {"edWtlLength", nullptr, "Длина, мм:", T<Wtl, &Wtl::Length>}},
         nullptr},
        {38, "tsSpDimLen", -1, true, {{"edLenLength", "lblLenLength", "Длина, мм:", T<Le, &Le::Length>}}, nullptr},
        {39, "tsSpDimAdhesivesShearIso10123", -1, true,
         {{"edAdhesivesShearIso10123Diameter", nullptr, "Внутренний диаметр втулки, мм:", T<AI, &AI::Diameter>},
          {"edAdhesivesShearIso10123Height", nullptr, "Высота втулки, мм:", T<AI, &AI::Height>}},
         &AdhesivesShearIso10123Choice},
    };
}

}

int SpecimenDimChoice::CodeToIndex(int code) const
{
    // Under ZeroDefault, codes 1 and 2 keep their index and anything else, such as 5 or -1,
    // becomes 0, the first item.
    if (Mapping == SpecimenChoiceMapping::ZeroDefault)
        return code == 1 || code == 2 ? code : 0;
    // Under Identity, a code in 0..Last is its own index and anything else gives -1: shape code 4
    // gives 4, and code 7 gives -1.
    return code >= 0 && code <= Last ? code : -1;
}

// This uses the same two rules in reverse. A ZeroDefault list with no item selected (index -1)
// stores 0, while an Identity list stores -1. A round trip through both functions keeps every
// valid code and turns any other into 0 or -1.
int SpecimenDimChoice::IndexToCode(int index) const
{
    if (Mapping == SpecimenChoiceMapping::ZeroDefault)
        return index == 1 || index == 2 ? index : 0;
    return index >= 0 && index <= Last ? index : -1;
}

// A linear search where the first alternative with the code wins. A code without one, such as 0 of
// the density choice or -1 from an unselected Identity list, gives nullptr, and the engine then
// hides both dependent rows.
const SpecimenDimAlternative* SpecimenDimChoice::AlternativeOf(int code) const
{
    for (const SpecimenDimAlternative& alternative : Alternatives)
        if (alternative.Code == code)
            return &alternative;
    return nullptr;
}

// The row fields are label, edit, test type id, the caption and edit left for that type, then the
// caption and left for every other type. A sheet matches a row when one of its fixed rows uses
// that row's edit, and the first match wins. Only the kind 28 and kind 38 sheets hold those edits,
// so every other sheet gets nullptr.
const SpecimenDimTypeCaption* FindSpecimenDimTypeCaption(const SpecimenDimSheet& sheet)
{
    // Polymer tension by GOST 25945 measures between the substrates; sealant tension by GOST 30740
    // gives the sealant's thickness.
    static const SpecimenDimTypeCaption rows[] = {
        {"lblLwhThickness", "edLwhThickness", 109, "Расстояние между подложками, мм:", 300, "Толщина, мм:", 140},
        {"lblLenLength", "edLenLength", 112, "Толщина герметика, мм:", 220, "Длина, мм:", 140},
    };
    // Edits are compared by text, because the sheet's edit names and these are separate literals
    // that need not share an address.
    for (const SpecimenDimTypeCaption& row : rows)
        for (const SpecimenDimRow& sheetRow : sheet.Rows)
            if (sheetRow.Edit == std::string(row.Edit))
                return &row;
    return nullptr;
}

const std::vector<SpecimenDimSheet>& SpecimenDimSheets()
{
    // The list is built once, on the first call, as a function-local static (initialized once even
    // with several threads) and is never changed. So the sheet pointers returned by every lookup
    // stay valid for the rest of the run.
    static const std::vector<SpecimenDimSheet> sheets = BuildSheets();
    return sheets;
}

// A sheet with scheme -1 matches any scheme, while a scheme sheet matches only its own. For
// example, (7, 5) gives the bearing B sheet, (7, 1) gives nothing, and (2, any) gives the plastic
// bending sheet. With (5, -1) no shear sheet matches, so for kinds 5 and 7 the scheme has to come
// from the record, as SheetOf does.
const SpecimenDimSheet* FindSpecimenDimSheet(int kind, int scheme)
{
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets())
        if (sheet.Kind == kind && (sheet.Scheme < 0 || sheet.Scheme == scheme))
            return &sheet;
    return nullptr;
}

SpecimenCodeField SpecimenDimSchemeField(int kind)
{
    // Only kinds 5 and 7 have two sheets, so only they return an accessor to their record's
    // TestScheme. Every other kind gets nullptr, which SheetOf takes as one sheet for any scheme.
    if (kind == 5)
        return C<PS, &PS::TestScheme>;
    if (kind == 7)
        return C<PB, &PB::TestScheme>;
    return nullptr;
}

// Maps a control name back to its sheet, checking fixed-row edits first and then the choice's
// combo and dependent edits. Sheets are scanned in table order and the first hit returns, so a
// name used on two sheets would map to the earlier one.
const SpecimenDimSheet* FindSpecimenDimSheetOfControl(const std::string& control)
{
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets()) {
        for (const SpecimenDimRow& row : sheet.Rows)
            if (control == row.Edit)
                return &sheet;
        const SpecimenDimChoice* choice = sheet.Choice;
        // The null checks cover the ISO sizes choice, which names no dependent edits; its combo
        // still matches.
        if (choice && (control == choice->Combo || (choice->Edit1 && control == choice->Edit1) ||
                       (choice->Edit2 && control == choice->Edit2)))
            return &sheet;
    }
    return nullptr;
}
