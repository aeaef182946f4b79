#pragma once

class AllSpecimenParams;
class Sample;
class TestResult;
struct ExtAnalyzerList;
struct StartTestConfig;

// Fills the sample record of the external analysis program from a test: numbers and texts, the
// cross-section shape and sizes of the specimen kinds the program knows (shape -1 and zero sizes
// for the others), the sizes measured after a tension test, the work speed and the date. Sizes are
// copied as stored, whatever their flags. The caller passes a freshly constructed record.
void SpecimenToSample(const StartTestConfig& config, const AllSpecimenParams& specimen, const TestResult& result,
                      Sample& sample, const ExtAnalyzerList& settings);
