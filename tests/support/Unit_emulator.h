#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A Modbus RTU slave (address 1) that plays the control unit on a pseudo-terminal pair, on its
// own thread. Open PortName() as the serial port. It serves the unit types 1, 3 and 4:
//   holding 0xF100..0xF102 identification, 0xF104 model (type 1 from firmware 32, types 3 and 4),
//           0xF001 configuration word (type 1 from firmware 38, types 3 and 4; written only while
//           coil 0xF000 is on), 0x1000 speed code (types 1 and 3), 0x1001 (type 4),
//           256..339 the ring of the last 20 samples (types 3 and 4);
//   input   0..12 the sample of a type-1 unit, 0..8 the status block of types 3 and 4 (word 1 status);
//   coils   0, 16, 17, 0x1000, 0xF000 stored; 0xA5A5 on restarts the unit (ring emptied).
// Anything else is answered with an exception reply: 1 unknown function, 2 unknown register,
// 3 bad count or coil value, 17 configuration written without the write enable.
// Frames with a wrong CRC or for another slave are ignored, as on a real line.
class UnitEmulator {
public:
    struct Identity {
        uint16_t identCode = 1;
        uint16_t version = 0x1226;   // high byte hardware, low byte firmware
        uint16_t serialNum = 0x8312;
        uint16_t model = 19;
        uint16_t config = 3;         // configuration word (update period code in the low bits)
    };
    // The 13 input registers of a type-1 unit.
    struct Type1Sample {
        uint16_t tick = 0;
        uint16_t adc[3] = {};        // upper 16 bits of each channel's code
        uint32_t counter[3] = {};
        uint16_t discreteInputs = 0;
        uint16_t status = 0;
        uint16_t extraBits = 0;      // low ADC bits: channel n in bits 4n..4n+3
    };
    enum class Fault {
        Silence,     // no reply at all
        BadCrc,      // the reply with its last byte changed
        WrongSlave,  // the reply as from slave 2 (with its own correct CRC)
        ShortFrame,  // the first three bytes of the reply only
        Exception,   // an exception reply with the given code
    };

    explicit UnitEmulator(const Identity& identity);
    ~UnitEmulator();
    UnitEmulator(const UnitEmulator&) = delete;
    UnitEmulator& operator=(const UnitEmulator&) = delete;

    const std::string& PortName() const { return portName_; }

    // The next count requests (every one while count < 0) meet the fault.
    void InjectFault(Fault fault, int count = 1, uint8_t exceptionCode = 0);
    // The next count requests are answered with these bytes as they stand.
    void ReplyWith(const std::vector<uint8_t>& frame, int count = 1);
    void ClearFaults();

    // Every frame that arrived, in order (including those ignored).
    std::vector<std::vector<uint8_t>> Requests() const;
    void ClearRequests();

    void SetIdentity(const Identity& identity);
    // The unit hears only requests sent at this rate (0: any), as a line at another rate
    // carries garbage; the rate is the one the port was set to.
    void SetLineBaud(int baud);
    uint16_t HoldingRegister(uint16_t address) const;
    bool Coil(uint16_t address) const;
    int RestartCount() const;

    void SetType1Sample(const Type1Sample& sample);
    // Status block and ring header of types 3 and 4.
    void SetStatusWord(uint16_t status);
    void SetDiscreteInputs(uint16_t inputs);
    void SetAuxWord(uint16_t aux);
    // Writes the next ring slot with the next sequence number (a 17-bit code and a counter).
    void PushRingSample(uint32_t code17, uint32_t counter);
    void SetNextSequence(uint8_t sequence);
    void ClearRing();

    // Own CRC-16 of the Modbus RTU line, computed bit by bit.
    static uint16_t Crc(const uint8_t* data, size_t length);
    static std::vector<uint8_t> WithCrc(std::vector<uint8_t> frame);

private:
    struct Pending {
        bool raw;
        Fault fault;
        uint8_t code;
        std::vector<uint8_t> frame;
        int count;
    };

    void Run();
    void Serve(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& frame);
    bool ReadHolding(uint16_t address, uint16_t& value) const;
    bool ReadInput(uint16_t address, uint16_t& value) const;
    uint8_t WriteHolding(uint16_t address, uint16_t value);
    uint8_t WriteCoil(uint16_t address, uint16_t value);
    bool HasModelRegister() const;
    bool HasConfigRegister() const;
    bool LineRateMatches() const;
    void Send(const std::vector<uint8_t>& bytes);

    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = {-1, -1};
    std::string portName_;

    mutable std::mutex mutex_;
    Identity identity_;
    Type1Sample type1_;
    uint16_t status_ = 0;
    uint16_t discrete_ = 0;
    uint16_t aux_ = 0;
    uint16_t ring_[80] = {};
    int fillIndex_ = 0;
    uint8_t nextSequence_ = 0;
    uint16_t speedCode_ = 0;
    std::vector<uint16_t> coils_;
    int restarts_ = 0;
    int lineBaud_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::vector<uint8_t>> requests_;

    std::thread thread_;
};
