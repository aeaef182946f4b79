/*
 * Tests EmfBytes, which turns an RGB image (a width, a height and one pixel value per point) into
 * enhanced-metafile bytes: a header, one stretched-bitmap record and an end record. It also tests
 * WriteEmfFile, which writes those bytes to a path. An image whose pixel count does not match its
 * size yields no bytes and a false result.
 */
#include "platform/Emf_file.h"

#include <gtest/gtest.h>

#include "support/File_bytes.h"
#include "support/Temp_dir.h"

TEST(EmfFile, HeaderBitmapAndEndRecords)
{
    // Two by two: red, green on top; blue, white below.
    const RgbImage image{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}};
    const std::string expected =
        // header
        Bytes({1, 0, 0, 0, 108, 0, 0, 0}) + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) +
        Bytes({0, 0, 0, 0, 0, 0, 0, 0, 51, 0, 0, 0, 51, 0, 0, 0}) + " EMF" + Bytes({0, 0, 1, 0}) +
        Bytes({8, 1, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
        Bytes({0, 4, 0, 0, 0, 3, 0, 0, 15, 1, 0, 0, 203, 0, 0, 0}) + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
        Bytes({0x98, 0x22, 4, 0, 0xF8, 0x18, 3, 0}) +
        // stretched bitmap: 80 + 40 + 2 rows of 8 bytes
        Bytes({81, 0, 0, 0, 136, 0, 0, 0}) + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) +
        Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}) +
        Bytes({80, 0, 0, 0, 40, 0, 0, 0, 120, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0xCC, 0}) +
        Bytes({2, 0, 0, 0, 2, 0, 0, 0}) +
        Bytes({40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0}) +
        Bytes({0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
        Bytes({0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}) + Bytes({0, 0, 0xFF, 0, 0xFF, 0, 0, 0}) +
        // end
        Bytes({14, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 20, 0, 0, 0});
    // Hex strings are compared so that a mismatch shows which bytes differ instead of raw binary
    // text.
    EXPECT_EQ(HexBytes(EmfBytes(image)), HexBytes(expected));
    TempDir dir;
    // The file on disk must hold exactly the bytes EmfBytes returns.
    ASSERT_TRUE(WriteEmfFile(dir.File("p.emf"), image));
    EXPECT_EQ(ReadFileBytes(dir.File("p.emf")), expected);
}

TEST(EmfFile, ImagesWithoutMatchingPixelsAreRefused)
{
    TempDir dir;
    // An empty image, a 2 by 2 image with only three pixels, and an image of negative width are
    // each refused.
    for (const RgbImage& image : {RgbImage{}, RgbImage{2, 2, {1, 2, 3}}, RgbImage{-1, 2, {}}}) {
        EXPECT_TRUE(EmfBytes(image).empty());
        EXPECT_FALSE(WriteEmfFile(dir.File("p.emf"), image));
    }
}
