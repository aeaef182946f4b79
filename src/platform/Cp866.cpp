#include "platform/Cp866.h"

namespace {

// Windows-1251 bytes of the CP866 bytes 0xF0..0xFF: Ё ё Є є Ї ї Ў ў ° ∙ · √ № ¤ ■ nbsp.
const unsigned char kTail[16] = {
    0xA8, 0xB8, 0xAA, 0xBA, 0xAF, 0xBF, 0xA1, 0xA2,
    0xB0, 0xB7, 0xB7, '?',  0xB9, 0xA4, '?',  0xA0,
};

char Convert(unsigned char b)
{
    if (b < 0x80)
        return static_cast<char>(b);
    if (b < 0xB0)  // А..Я, а..п
        return static_cast<char>(b + 0x40);
    if (b < 0xE0)  // box drawing
        return '?';
    if (b < 0xF0)  // р..я
        return static_cast<char>(b + 0x10);
    return static_cast<char>(kTail[b - 0xF0]);
}

}  // namespace

std::string Cp866ToCp1251(const std::string& cp866)
{
    std::string out(cp866.size(), '\0');
    for (std::size_t i = 0; i < cp866.size(); ++i)
        out[i] = Convert(static_cast<unsigned char>(cp866[i]));
    return out;
}
