#pragma once
#include <string>

#include "foundation/Num_converter.h"
#include "foundation/Result_statistics.h"
#include "foundation/String_list.h"

class TestPointRound;

// Statistics rows as text: each formatter appends one line to a column of a series table, the
// statistic of the block in its value's text form, or an empty line when the statistic is not
// valid. A null column gets nothing and nothing is read.

// Appends the text (captions, fixed cells) when the column exists.
void AddStatisticRowText(StringList* column, const std::string& text);

void AddForceStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                           const CNumConverter& converter, const TestPointRound& force, bool withUnit);
void AddForceUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                               const CNumConverter& converter, const TestPointRound& force, const NumFormat& format,
                               int forceUnit, bool withUnit);
void AddDeformationStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                 const CNumConverter& converter, int lengthUnit, bool withUnit);
void AddLengthWithUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                    const CNumConverter& converter, const NumFormat& format, int lengthUnit,
                                    bool withUnit);
void AddStressMpaStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                               const CNumConverter& converter, bool withUnit);
void AddStressUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                const CNumConverter& converter, const NumFormat& format, int strengthUnit,
                                bool withUnit);
void AddPercentStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                             const CNumConverter& converter, bool withUnit);
void AddPercentFormatStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                   const CNumConverter& converter, const NumFormat& format, bool withUnit);
void AddAreaStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                          const CNumConverter& converter, bool withUnit);
void AddLengthMmStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                              const CNumConverter& converter, bool withUnit);
void AddLengthUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                const CNumConverter& converter, const NumFormat& format, int lengthUnit,
                                bool withUnit, bool convertFromMm);
// The value is in sourceUnit and shown in shownUnit.
void AddConvertedLengthStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                     const CNumConverter& converter, int sourceUnit, int shownUnit,
                                     const NumFormat& format, bool withUnit);
void AddForcePerLengthStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                    const CNumConverter& converter, const NumFormat& format, int unit,
                                    bool withUnit);
void AddWorkUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                              const CNumConverter& converter, const NumFormat& format, int unit, bool withUnit);
void AddSpecificWorkStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                  const CNumConverter& converter, const NumFormat& format, bool withUnit);
void AddMomentUnitStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                const CNumConverter& converter, const NumFormat& format, int unit, bool withUnit);
void AddLinearDensityStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                   const CNumConverter& converter, const NumFormat& format, int unit,
                                   bool withUnit);
// The unit text (may be null) follows after a blank when given and withUnit is set.
void AddNumberStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                            const CNumConverter& converter, const NumFormat& format, const char* unit,
                            bool withUnit);
void AddRelStdErrTypeStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                                   const CNumConverter& converter, bool withUnit);
void AddCvTypeStatisticText(StringList* column, const ResultStatistics& block, StatisticType type,
                            const CNumConverter& converter, bool withUnit);

// The block's own relative standard deviation of the mean (type 7) and coefficient of variation
// (type 5), also for a range-method block.
void AddRelStdErrStatisticText(StringList* column, const ResultStatistics& block, const CNumConverter& converter,
                               bool withUnit);
void AddCvStatisticText(StringList* column, const ResultStatistics& block, const CNumConverter& converter,
                        bool withUnit);
