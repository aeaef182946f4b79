/*
 * Defines, for each specimen-parameter kind that has size columns, a compile-time array of cell
 * functions in column order. It maps a kind number to that array's length and to the engine that
 * runs it. SpecimenColumnsOfKind picks Of<K>, which pairs the array size with CellsOfKind<K>.
 * CellsOfKind fetches the record's block of kind K, builds a context from the display descriptor
 * of the record's own test type, and appends one string per cell. Shape, density-type and method
 * selectors decide through OnlyWhen which columns show a value and which show "-".
 */
#include "results/statistics/Size_column_tables.h"

#include <iterator>

#include "foundation/Test_result_units.h"
#include "results/statistics/Size_column.h"

using namespace specimen_cells;

namespace {

// Named arrays so the unit texts can be passed as non-type template arguments to WithUnit.
constexpr char kGramsPerM2[] = "г/м²";
constexpr char kGrams[] = "г";
constexpr char kTex[] = "текс";

// The columns of each kind, in column order.
template <int K>
struct KindColumns;

// Plastics compression: the selected shape's sizes; only the selected shape's own columns show.
using PlasticCompression = PlasticCompressionSpecimenStrParams;
using Rect = RectSpecimenShapeStrParams;

// The block's own description text; "-" whenever GetDescription returns false.
std::string ShapeDescription(const PlasticCompression& b, const SpecimenCellContext& /*c*/)
{
    std::string text;
    return b.GetDescription(text) ? text : std::string("-");
}

// The rectangle's sizes as one text, with units when asked. OfShape places it so that it shows
// only under shape 0.
std::string RectDimensions(const PlasticCompression& b, const SpecimenCellContext& c)
{
    std::string text;
    return b.RectShape.GetDimensionsText(text, c.WithUnits) ? text : std::string("-");
}

// Binds a cell to one SpecimenShape value, e.g. OfShape<1, ...> shows the round diameter only when
// SpecimenShape is 1, and "-" otherwise.
template <int Shape, auto Cell>
constexpr SpecimenCell<PlasticCompression> OfShape = OnlyWhen<&PlasticCompression::SpecimenShape, Shape, Cell>;

template <>
struct KindColumns<1> {
    using B = PlasticCompression;
    // The first three columns show for every shape, the rest only under their own shape. The shape
    // numbering (0 rectangle, 1 round, 2 pipe, 3 ring, 4 section) is the same as in
    // AddShapeColumns, with a combined rectangle text after the rectangle's two sizes.
    static constexpr SpecimenCell<B> Cells[] = {
        Length<&B::H0>,
        ShapeDescription,
        Area<&B::GetArea>,
        OfShape<1, Length<&B::RoundShape, &RoundSpecimenShapeStrParams::Diameter>>,
        OfShape<0, Length<&B::RectShape, &Rect::Thickness>>,
        OfShape<0, Length<&B::RectShape, &Rect::Width>>,
        OfShape<0, RectDimensions>,
        OfShape<2, Length<&B::PipeShape, &PipeSpecimenShapeStrParams::Diameter>>,
        OfShape<2, Length<&B::PipeShape, &PipeSpecimenShapeStrParams::Thickness>>,
        OfShape<3, Length<&B::RingShape, &RingSpecimenShapeStrParams::DiameterOut>>,
        OfShape<3, Length<&B::RingShape, &RingSpecimenShapeStrParams::DiameterIn>>,
        OfShape<4, FormattedArea<&B::SectionShape, &SectionSpecimenShapeStrParams::Area>>,
    };
};

template <>
struct KindColumns<2> {
    using B = PlasticBendingSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Thickness>, Length<&B::Distance>};
};

template <>
struct KindColumns<3> {
    using B = AdhesiveShearSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::OverlapWidth>, Length<&B::OverlapLen>,
                                                Length<&B::Thickness>, Area<&B::GetArea>};
};

template <>
struct KindColumns<4> {
    using B = AdhesiveTensionSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Diameter>, Length<&B::Thickness>, Area<&B::GetArea>};
};

template <>
struct KindColumns<6> {
    using B = PlasticCutSpecimenStrParams;
    // The initial area depends on the test type, so it goes through AreaOfTestType, which hands
    // the record's test type id to GetInitialArea.
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Thickness>, Area<&B::GetArea>,
                                                AreaOfTestType<&B::GetInitialArea>};
};

template <>
struct KindColumns<9> {
    using B = BendingSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Thickness>, Length<&B::Distance>,
                                                Area<&B::GetArea>};
};

// Nonwovens: the density shows by its type.
using Nonwoven = TensionGostR53226SpecimenStrParams;

// The type's name column shows for every density type, unlike the value columns after it, which
// depend on the type.
std::string DensityTypeName(const Nonwoven& b, const SpecimenCellContext& /*c*/)
{
    return Nonwoven::GetDensityTypeName(b.DensityType);
}

// Binds a cell to one DensityType value; under any other value the cell is "-".
template <int Type, auto Cell>
constexpr SpecimenCell<Nonwoven> OfDensityType = OnlyWhen<&Nonwoven::DensityType, Type, Cell>;

template <>
struct KindColumns<10> {
    using B = Nonwoven;
    // Density type 1 shows only the surface density, type 2 the fibre count and the linear
    // density; any other type leaves all three of these columns "-".
    static constexpr SpecimenCell<B> Cells[] = {
        Length<&B::WLen>,
        Length<&B::Width>,
        Count<&B::K>,
        DensityTypeName,
        OfDensityType<1, WithUnit<kGramsPerM2, &B::SurfDensity>>,
        OfDensityType<2, Count<&B::NumOfFibers>>,
        OfDensityType<2, WithUnit<kTex, &B::LinDensity>>,
    };
};

template <>
struct KindColumns<12> {
    using B = WidthSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>};
};

template <>
struct KindColumns<13> {
    using B = NumOfFibersSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Count<&B::NumOfFibers>};
};

template <>
struct KindColumns<14> {
    using B = WLenSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::WLen>};
};

template <>
struct KindColumns<18> {
    using B = Iso1924SpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Thickness>, Length<&B::WLen>,
                                                WithUnit<kGramsPerM2, &B::MassPerArea>,
                                                WithUnit<kGrams, &B::MassPerArea>};
};

template <>
struct KindColumns<20> {
    using B = PlasticMethod24prSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Thickness>, Length<&B::Distance>,
                                                Length<&B::ForceDist>};
};

template <>
struct KindColumns<21> {
    using B = ThicknessSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Thickness>};
};

template <>
struct KindColumns<22> {
    using B = WoodShearSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Len>, Area<&B::GetArea>};
};

template <>
struct KindColumns<23> {
    using B = En205SpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Len>, Length<&B::Thickness>,
                                                Area<&B::GetArea>};
};

template <>
struct KindColumns<24> {
    using B = FiberTensionSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {WithUnit<kTex, &B::LinDensity>, Length<&B::L0>};
};

template <>
struct KindColumns<25> {
    using B = DiameterSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Diameter>, Area<&B::GetArea>};
};

template <>
struct KindColumns<26> {
    using B = WidthLengthSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Length>, Area<&B::GetArea>};
};

// Nail withdrawal: the length of the fastener in use.
using Nail = NailWithdrawalGost10637SpecimenStrParams;

// Fastener 0 shows the nail length, 1 the wood-screw length, any other value "-". Reusing the
// Length cell keeps the "-" and unit rules the same as the other columns.
std::string FastenerLength(const Nail& b, const SpecimenCellContext& c)
{
    switch (b.Fastener) {
    case 0: return Length<&Nail::NailLength>(b, c);
    case 1: return Length<&Nail::WoodScrewLength>(b, c);
    default: return "-";
    }
}

template <>
struct KindColumns<27> {
    using B = Nail;
    // The fastener name shows only for values IsValidFastener accepts. Both lengths always show,
    // and the last column repeats the length of the fastener in use.
    static constexpr SpecimenCell<B> Cells[] = {
        Choice<&B::Fastener, &B::IsValidFastener, &B::FastenerName>,
        Length<&B::NailDiameter>,
        Length<&B::NailLength>,
        Length<&B::WoodScrewLength>,
        FastenerLength,
    };
};

// Length, width and thickness in one text, "-" for each that is missing, the unit once.
std::string LwhDimensions(const LwhSpecimenStrParams& b, const SpecimenCellContext& c)
{
    // A missing size shows "-" inside the text, and the unit appears once at the end. E.g. length
    // 20, width missing and thickness 5 give "20x-x5", or "20x-x5 мм" with units.
    const auto typed = [](const ExtendedParam& v) { return v.Valid ? v.Text : std::string("-"); };
    return AppendMmUnitW(typed(b.Length) + "x" + typed(b.Width) + "x" + typed(b.Thickness), c.WithUnits);
}

template <>
struct KindColumns<28> {
    using B = LwhSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Length>, Length<&B::Width>, Length<&B::Thickness>,
                                                LwhDimensions, Area<&B::GetArea>};
};

template <>
struct KindColumns<29> {
    using B = LaminatedWoodBendingSpecimenStrParams;
    // Width and thickness show the parsed value in the descriptor's second length format instead
    // of the typed text; the other sizes show as typed.
    static constexpr SpecimenCell<B> Cells[] = {
        FormattedLength<&B::Width>, FormattedLength<&B::Thickness>, Length<&B::Distance>, Count<&B::NumOfLayers>,
        Length<&B::NomThickness>,   Count<&B::K>,                   Area<&B::GetArea>,
    };
};

template <>
struct KindColumns<30> {
    using B = LaminatedWoodShearSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Length>, Count<&B::NumOfLayers>,
                                                Area<&B::GetArea>};
};

template <>
struct KindColumns<31> {
    using B = WtSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Thickness>, Area<&B::GetArea>};
};

template <>
struct KindColumns<32> {
    using B = SpringsGost16118SpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Height>, Length<&B::WireDiameter>};
};

template <>
struct KindColumns<33> {
    using B = ShearResistanceGost32316_1SpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::GlueWidth>};
};

// Adhesion to the base: method A shows the diameter, method B width and length.
using AdhesionToBase = AdhesionToBaseGost26589SpecimenStrParams;

// Binds a cell to one Method value; under any other method the cell is "-".
template <int Method, auto Cell>
constexpr SpecimenCell<AdhesionToBase> OfMethod = OnlyWhen<&AdhesionToBase::Method, Method, Cell>;

template <>
struct KindColumns<34> {
    using B = AdhesionToBase;
    // Method 0 shows the diameter and method 1 shows width and length. The method name and the
    // area show whichever method is set.
    static constexpr SpecimenCell<B> Cells[] = {
        Choice<&B::Method, &B::IsValidMethod, &B::MethodName>,
        OfMethod<0, Length<&B::Diameter>>,
        OfMethod<1, Length<&B::Width>>,
        OfMethod<1, Length<&B::Length>>,
        Area<&B::GetArea>,
    };
};

template <>
struct KindColumns<35> {
    using B = AdhesionAreaSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Length>, Area<&B::GetArea>};
};

template <>
struct KindColumns<36> {
    using B = WlSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Length>};
};

template <>
struct KindColumns<37> {
    using B = WtlSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Width>, Length<&B::Thickness>, Length<&B::Length>,
                                                Area<&B::GetArea>};
};

template <>
struct KindColumns<38> {
    using B = LenSpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Length>};
};

template <>
struct KindColumns<39> {
    using B = AdhesivesShearIso10123SpecimenStrParams;
    static constexpr SpecimenCell<B> Cells[] = {Length<&B::Diameter>, Length<&B::Height>, Area<&B::GetArea>};
};

// The one engine: the record's block of kind K through every column of the kind.
template <int K>
bool CellsOfKind(const TestResult_2& record, const TestResultUnits& units, const CNumConverter& converter,
                 bool withUnits, std::vector<std::string>& cells)
{
    // The block is null when the record's kind differs. Returning before any push leaves cells
    // untouched, as SpecimenKindColumns requires.
    const auto* block = SpecimenParamsOfKind<K>(record);
    if (block == nullptr)
        return false;
    const int testTypeId = record.GetTestType();
    // The descriptor comes from the record's own test type, so records of different test types in
    // one series can format derived values differently.
    const SpecimenCellContext context{units.ForTestType(testTypeId), testTypeId, withUnits, converter};
    // Each cell is a plain function pointer, and the loop pushes exactly std::size(Cells) strings,
    // the same number Of<K> reports as Count.
    for (const auto cell : KindColumns<K>::Cells)
        cells.push_back(cell(*block, context));
    return true;
}

template <int K>
SpecimenKindColumns Of()
{
    // The count and the engine both come from the same Cells array, so Fill's per-column indexing
    // matches what the engine appends.
    return {static_cast<int>(std::size(KindColumns<K>::Cells)), &CellsOfKind<K>};
}

}  // namespace

SpecimenKindColumns SpecimenColumnsOfKind(int kind)
{
    // Each listed kind needs a KindColumns specialization to compile. Any unlisted kind returns a
    // zero count and null Cells, which Fill treats as a kind without columns.
    switch (kind) {
    case 1: return Of<1>();
    case 2: return Of<2>();
    case 3: return Of<3>();
    case 4: return Of<4>();
    case 6: return Of<6>();
    case 9: return Of<9>();
    case 10: return Of<10>();
    case 12: return Of<12>();
    case 13: return Of<13>();
    case 14: return Of<14>();
    case 18: return Of<18>();
    case 20: return Of<20>();
    case 21: return Of<21>();
    case 22: return Of<22>();
    case 23: return Of<23>();
    case 24: return Of<24>();
    case 25: return Of<25>();
    case 26: return Of<26>();
    case 27: return Of<27>();
    case 28: return Of<28>();
    case 29: return Of<29>();
    case 30: return Of<30>();
    case 31: return Of<31>();
    case 32: return Of<32>();
    case 33: return Of<33>();
    case 34: return Of<34>();
    case 35: return Of<35>();
    case 36: return Of<36>();
    case 37: return Of<37>();
    case 38: return Of<38>();
    case 39: return Of<39>();
    default: return {};
    }
}
