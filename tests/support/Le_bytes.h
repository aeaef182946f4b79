#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "platform/Cp1251.h"

// Golden file bytes written out field by field, as a format table lists them: little-endian
// integers, IEEE reals, fixed-width Windows-1251 string fields. Independent of the file classes.
class LeBytes {
public:
    LeBytes& U8(int value)
    {
        bytes_ += static_cast<char>(static_cast<uint8_t>(value));
        return *this;
    }
    LeBytes& Bool(bool value) { return U8(value ? 1 : 0); }
    LeBytes& U16(uint32_t value) { return Le(value, 2); }
    LeBytes& I32(int64_t value) { return Le(static_cast<uint64_t>(value), 4); }
    LeBytes& U32(uint64_t value) { return Le(value, 4); }
    LeBytes& F32(float value) { return Le(std::bit_cast<uint32_t>(value), 4); }
    LeBytes& F64(double value) { return Le(std::bit_cast<uint64_t>(value), 8); }
    // Length byte, the characters, zero fill up to the width.
    LeBytes& Str(const std::string& utf8, int width)
    {
        std::string text = Utf8ToCp1251(utf8);
        if (static_cast<int>(text.size()) > width - 1)
            text.resize(static_cast<std::size_t>(width - 1));
        U8(static_cast<int>(text.size()));
        bytes_ += text;
        return Zeros(width - 1 - static_cast<int>(text.size()));
    }
    LeBytes& Zeros(int n)
    {
        bytes_.append(static_cast<std::size_t>(n), '\0');
        return *this;
    }
    LeBytes& Raw(const std::string& raw)
    {
        bytes_ += raw;
        return *this;
    }
    // Shorthands of the result sections: a flag and a 32-bit real, a flag and an integer, the 16-byte
    // point and the 20-byte interpolated point, with or without a flag.
    LeBytes& OptF32(bool valid, float value) { return Bool(valid).F32(value); }
    LeBytes& OptI32(bool valid, int32_t value) { return Bool(valid).I32(value); }
    LeBytes& Point(uint32_t tick, float force, float position, float strain)
    {
        return U32(tick).F32(force).F32(position).F32(strain);
    }
    LeBytes& OptPoint(bool valid, uint32_t tick, float force, float position, float strain)
    {
        return Bool(valid).Point(tick, force, position, strain);
    }
    LeBytes& Point4(double tick, float force, float position, float strain)
    {
        return F64(tick).F32(force).F32(position).F32(strain);
    }
    LeBytes& OptPoint4(bool valid, double tick, float force, float position, float strain)
    {
        return Bool(valid).Point4(tick, force, position, strain);
    }
    // The line record: flag, slope, intercept, window, and from version 5 the automatic flag.
    LeBytes& Line(bool valid, float k, float b, int32_t first, int32_t last, bool withAuto, bool automatic = true)
    {
        Bool(valid).F32(k).F32(b).I32(first).I32(last);
        return withAuto ? Bool(automatic) : *this;
    }

    const std::string& str() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    LeBytes& Le(uint64_t value, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes_ += static_cast<char>(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }

    std::string bytes_;
};
