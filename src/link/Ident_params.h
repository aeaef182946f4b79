#pragma once
#include <cstdint>
#include <string>

// Identification registers of the unit.
enum : uint16_t {
    RegIdentCode = 0xF100,
    RegVersion = 0xF101,
    RegSerialNum = 0xF102,
    RegModel = 0xF104,
    RegDeviceConfig = 0xF001,
    CoilConfigWriteEnable = 0xF000,
    CoilRestart = 0xA5A5,
};

// The identification words as read from the unit (or configured for the simulated unit).
class IdentParams {
public:
    void Clear() { *this = IdentParams(); }

    void SetRegister(uint16_t address, uint16_t value);
    void SetRegisters(uint16_t first, const uint16_t* values, int count);

    uint16_t GetIdentCode() const { return IdentCode; }
    uint16_t GetVersion() const { return Version; }
    uint16_t GetSerialNum() const { return SerialNum; }
    uint16_t GetModelWord() const { return ModelWord; }
    bool IsModelRead() const { return ModelRead; }
    int GetSwVersion() const { return Version & 0xFF; }
    // Type 1 from firmware 32 on, and types 3 and 4, have the model register.
    bool HasModelReg() const;
    // The model word when it was read, the unit has it and it names a known model; else 0.
    int GetModel() const;

    std::string IdentCodeText(bool shortName, bool longName) const;
    std::string HwVersionText() const;
    std::string SwVersionText() const;
    std::string SerialNumText() const;
    std::string ProductionDateText() const;
    std::string ModelText() const;

    static const char* ShortName(int identCode);
    static const char* LongName(int identCode);
    // Designation of a known (type, model) pair, nullptr for an unknown one.
    static const char* ModelName(int identCode, int model);

    uint16_t IdentCode = 0;
    uint16_t Version = 0;
    uint16_t SerialNum = 0;
    bool ModelRead = false;
    uint16_t ModelWord = 0;
};
