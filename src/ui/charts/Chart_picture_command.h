#pragma once
#include <functional>
#include <string>

#include "platform/Emf_file.h"

class CFileName;
class MsgBoxOwner;

// The wording of one window's chart picture: "Рисунок испытания" / "рисунок испытания".
struct ChartPictureTexts {
    std::string Title;
    std::string Noun;
};

// The picture of a chart as an enhanced metafile beside baseFile (its extension replaced by
// "emf"). An earlier picture leads to the three questions (a new numbered picture, the old one
// opened, or the old one replaced); the new picture is written beside the old one and renamed over
// it, so that a failed write leaves the old one. The picture written is opened.
void MakeChartPicture(const MsgBoxOwner& owner, const std::string& baseFile, const ChartPictureTexts& texts,
                      const std::function<bool(RgbImage& image)>& render);
// Opens a picture with its program; the error box when there is none.
bool OpenChartPicture(const MsgBoxOwner& owner, const std::string& path);
// Another program holds the file (an office lock file beside it), or it cannot be written.
bool ChartPictureFileInUse(const CFileName& file);
