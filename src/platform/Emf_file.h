#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Atomic_file.h"

// A picture as pixels 0x00RRGGBB, rows from the top.
struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

// Bytes of an enhanced metafile that shows the image at 96 dots per inch: a header, one
// stretched-bitmap record (24-bit, bottom-up rows) and the end record. Empty for an image without
// pixels or whose pixel count does not match its size.
std::string EmfBytes(const RgbImage& image);
// Writes the metafile so that the file is complete or untouched; false on failure.
bool WriteEmfFile(const std::string& path, const RgbImage& image, FolderSync folder = FolderSync::Now);
