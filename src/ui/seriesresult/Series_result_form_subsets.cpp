#include "ui/seriesresult/Series_result_form.h"

// The report statistics of the specimen parameters and of the specimen subsets, and the grouped
// layout of the wire bundles.

void TSeriesResultForm::WriteReportSpecimenStatistics(int) {}

void TSeriesResultForm::AddSubsetStatistics(int, int) {}

void TSeriesResultForm::FillWireBundles() {}
