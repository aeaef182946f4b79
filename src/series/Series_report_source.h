#pragma once
#include <string>

class CommonTestResultStrings;
class ControlStateStore;
class PlasticBendingSpecimenParamsStrings;
class PlasticCompressionSpecimenParamsStrings;
class PlasticTensionSpecimenParamsStrings;
class DiameterAndSpecimenMarkResultFilterList;
class TestPointRound;
class TestResultNumList;
class SeriesParameters;
class TestResultList;
class TestResultStrings;
class TestResultUnits;
class TextGrid;
class SpecimenParamsStrings;

// What the series report reads from the series window, after the window has refreshed its grid:
// the grid and the column stores behind it, the working series, the description as shown and
// the report's names. Read only; the report changes nothing in the window.
struct SeriesReportSource {
    // sgResults: row 0 the titles, a row per test of the list, then the statistics rows.
    const TextGrid& Grid;
    const TestResultList& List;
    const CommonTestResultStrings& Common;
    // The result columns by grid row, and the eight statistics of each column by statistics row.
    const TestResultStrings& Results;
    const TestResultStrings& Statistics;
    const SeriesParameters& Params;
    const TestResultUnits& Units;
    // The results grid shows units behind its values.
    bool WithUnits;
    // The description tabs as the operator left them.
    const ControlStateStore& Controls;
    const std::string& SeriesFileName;
    const std::string& MachName;
    const std::string& Company;
    // The field that places the summary chart's picture; empty for a report without it.
    const std::string& PictureField;
    // The specimen texts of the series' kind by grid row (SpecimenStrings[0]) and the eight
    // statistics of each dimension (SpecimenStrings[1]).
    const SpecimenParamsStrings& Specimen;
    const SpecimenParamsStrings& SpecimenStatistics;
    // The plastics sets by grid row: tension sizes before and after the test, compression, bending.
    const PlasticTensionSpecimenParamsStrings& PlasticTension;
    const PlasticTensionSpecimenParamsStrings& EndPlasticTension;
    const PlasticCompressionSpecimenParamsStrings& PlasticCompression;
    const PlasticBendingSpecimenParamsStrings& PlasticBending;
    // The steel-rope wire table only: the test shown in each grid row (-1 for none), the wire
    // groups of the grid and the rounding of shown values.
    const TestResultNumList* RowRecordMap = nullptr;
    const DiameterAndSpecimenMarkResultFilterList* GroupFilters = nullptr;
    const TestPointRound* Rounding = nullptr;
    // The wood and roofing tables only: the statistics over the records of each specimen subset,
    // laid out as Statistics, in the order along, across, face up, face down, then the four
    // direction and face pairs; null where the window keeps none.
    const TestResultStrings* SubsetStatistics = nullptr;
};
