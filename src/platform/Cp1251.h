#pragma once
#include <string>

// Windows-1251 <-> UTF-8 at the boundaries of binary files and report templates.

// UTF-8 to Windows-1251: a character without a 1251 form, and every byte of a malformed
// UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1251(const std::string& utf8);

// Windows-1251 to UTF-8; every byte has a character (0x98, unused in the code page, maps to U+0098).
std::string Cp1251ToUtf8(const std::string& cp1251);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(const std::string& bytes);

// Decodes one UTF-8 character at pos and moves pos past it; a malformed sequence yields
// -1 and moves pos by one byte.
long DecodeUtf8Char(const std::string& text, std::size_t& pos);

// Appends the UTF-8 form of a code point.
void AppendUtf8Char(std::string& out, long codePoint);
