#pragma once
#include <cstdint>
#include <string>

// The specimen and test description written into the header of the point file for the external
// analysis program.
class Sample {
public:
    // One specimen size: a label (left empty) and the value.
    struct Size {
        std::string Text;
        long double Value = 0;
    };

    int32_t Number = 0;
    int32_t SpecimenNum = 0;
    int32_t SeriesNum = 0;
    bool Flag = false;
    std::string Title;
    std::string Material;
    std::string Text1;
    std::string Text2;
    std::string Text3;
    int32_t AnalyzerCode = -1;
    std::string AnalyzerText;
    long double Temperature = 0;
    std::string Operator;
    std::string Comment;
    std::string Description;
    int32_t ShapeCode = -1;  // 0 solid circular, 1 flat, 2 tube, 7 given by area, -1 not described
    Size Thickness;
    Size Width;
    Size Diameter;
    Size WorkLength;
    Size GaugeLength;
    Size EndThickness;
    Size EndWidth;
    Size EndDiameter;
    Size EndWorkLength;
    Size EndGaugeLength;
    Size Reserve;
    bool EndFlag = false;
    std::string EndText;
    long double WorkSpeed = 0;
    double TestDate = 0;  // days since 30 December 1899
};
