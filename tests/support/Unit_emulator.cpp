/*
 * Emulates a Modbus RTU slave on a pseudo-terminal pair. A background thread polls the master side
 * and a wake pipe, gathers bytes into a buffer, and cuts out whole requests by their function
 * code. Each request goes to Serve, which logs it and drops it if the line rate, address or CRC
 * does not fit. Otherwise Serve uses the front queued fault or canned reply, or builds a normal
 * answer through Answer and the register and coil helpers, which return Modbus exception codes.
 * The register model, the fault queue and the request log are shared with the test thread under
 * mutex_, and the destructor uses the wake pipe to stop the thread.
 */
#include "support/Unit_emulator.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace {

// Requests to any other address are logged but never answered, and every reply built here carries
// this address.
constexpr uint8_t SlaveAddress = 1;
// Used as the poll timeout only while a partial frame sits in the buffer.
constexpr int SilenceMs = 20;   // an unfinished frame is dropped after this much silence

// Reads a big-endian register word: bytes 0x12, 0x34 give 0x1234.
uint16_t Word(const std::vector<uint8_t>& f, size_t at) { return static_cast<uint16_t>((f[at] << 8) | f[at + 1]); }

// Appends high byte first, the register byte order used in every reply.
void PutWord(std::vector<uint8_t>& f, uint16_t v)
{
    f.push_back(static_cast<uint8_t>(v >> 8));
    f.push_back(static_cast<uint8_t>(v & 0xFF));
}

// Length of the request that starts the buffer, 0 while it cannot be told yet.
size_t ExpectedLength(const std::vector<uint8_t>& buffer)
{
    // The function code at byte 1 is needed before any length can be known.
    if (buffer.size() < 2)
        return 0;
    switch (buffer[1]) {
    // Fixed 8 bytes: address, function, two words, two CRC bytes.
    case 0x03: case 0x04: case 0x05: case 0x06:
        return 8;
    case 0x10:
        // A 7-byte header whose last byte counts the payload, then the payload and the CRC. A byte
        // count of 4 gives 9 + 4 = 13.
        return buffer.size() < 7 ? 0 : 9u + buffer[6];
    // An unknown function yields 0, so Run stops cutting, and those bytes wait until silence
    // pushes them into the log.
    default:
        return 0;
    }
}

}

// Reflected polynomial 0xA001, start value 0xFFFF, no final XOR, one bit per inner step.
uint16_t UnitEmulator::Crc(const uint8_t* data, size_t length)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            const bool carry = crc & 1;
            crc >>= 1;
            if (carry)
                crc ^= 0xA001;
        }
    }
    return crc;
}

std::vector<uint8_t> UnitEmulator::WithCrc(std::vector<uint8_t> frame)
{
    const uint16_t crc = Crc(frame.data(), frame.size());
    // The CRC goes low byte first, as Serve expects when it checks incoming frames.
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
    return frame;
}

// coils_ has an entry for every 16-bit address, so any uint16_t coil address indexes it directly.
UnitEmulator::UnitEmulator(const Identity& identity) : identity_(identity), coils_(0x10000, 0)
{
    termios raw{};
    // Raw mode turns off echo and line editing, so binary frames pass through unchanged.
    cfmakeraw(&raw);
    char name[128] = {};
    // The pipe gives the destructor a descriptor it can make readable to wake the poll in Run.
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0 || pipe(wake_) != 0)
        throw std::runtime_error("pseudo-terminal not available");
    portName_ = name;
    // A non-blocking master means read and write return EAGAIN instead of stalling the thread.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Started only after every descriptor is open, since Run uses them straight away.
    thread_ = std::thread([this] { Run(); });
}

UnitEmulator::~UnitEmulator()
{
    // The byte's value does not matter, because Run returns on any POLLIN from the pipe. The join
    // comes before the closes so the thread never touches a closed descriptor.
    const char stop = 0;
    (void)!write(wake_[1], &stop, 1);
    thread_.join();
    close(wake_[0]);
    close(wake_[1]);
    close(slave_);
    close(master_);
}

void UnitEmulator::InjectFault(Fault fault, int count, uint8_t exceptionCode)
{
    std::lock_guard lock(mutex_);
    // Entries are used front first. A positive count is spent one request at a time, and a count
    // of zero or below is never changed, so that entry stays until ClearFaults.
    pending_.push_back({false, fault, exceptionCode, {}, count});
}

void UnitEmulator::ReplyWith(const std::vector<uint8_t>& frame, int count)
{
    std::lock_guard lock(mutex_);
    pending_.push_back({true, Fault::Silence, 0, frame, count});
}

void UnitEmulator::ClearFaults()
{
    std::lock_guard lock(mutex_);
    pending_.clear();
}

std::vector<std::vector<uint8_t>> UnitEmulator::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

void UnitEmulator::ClearRequests()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void UnitEmulator::SetIdentity(const Identity& identity)
{
    std::lock_guard lock(mutex_);
    identity_ = identity;
}

uint16_t UnitEmulator::HoldingRegister(uint16_t address) const
{
    std::lock_guard lock(mutex_);
    uint16_t value = 0;
    ReadHolding(address, value);
    return value;
}

bool UnitEmulator::Coil(uint16_t address) const
{
    std::lock_guard lock(mutex_);
    return coils_[address] != 0;
}

int UnitEmulator::RestartCount() const
{
    std::lock_guard lock(mutex_);
    return restarts_;
}

void UnitEmulator::SetLineBaud(int baud)
{
    std::lock_guard lock(mutex_);
    lineBaud_ = baud;
}

bool UnitEmulator::LineRateMatches() const
{
    // 0 accepts requests at any rate.
    if (lineBaud_ == 0)
        return true;
    // The slave side's settings are those the program under test gave its port.
    termios tio{};
    if (tcgetattr(slave_, &tio) != 0)
        return false;
    // Only these five rates are recognised. Any other rate returns false, so every request is
    // ignored.
    const std::pair<speed_t, int> rates[] = {{B9600, 9600}, {B19200, 19200}, {B38400, 38400},
                                             {B57600, 57600}, {B115200, 115200}};
    for (const auto& [constant, baud] : rates)
        if (cfgetospeed(&tio) == constant)
            return baud == lineBaud_;
    return false;
}

void UnitEmulator::SetType1Sample(const Type1Sample& sample)
{
    std::lock_guard lock(mutex_);
    type1_ = sample;
}

void UnitEmulator::SetStatusWord(uint16_t status)
{
    std::lock_guard lock(mutex_);
    status_ = status;
}

void UnitEmulator::SetDiscreteInputs(uint16_t inputs)
{
    std::lock_guard lock(mutex_);
    discrete_ = inputs;
}

void UnitEmulator::SetAuxWord(uint16_t aux)
{
    std::lock_guard lock(mutex_);
    aux_ = aux;
}

void UnitEmulator::PushRingSample(uint32_t code17, uint32_t counter)
{
    std::lock_guard lock(mutex_);
    // Slots wrap after 20. With fillIndex_ at 20 the next sample goes to slot 0, and fillIndex_
    // becomes 1.
    const int slot = fillIndex_ % 20;
    // Slot words: sequence in the high byte and code bits 16..9 in the low byte; code bits 8..0
    // in bits 15..7; the counter's high word; its low word.
    ring_[4 * slot] = static_cast<uint16_t>((nextSequence_ << 8) | ((code17 >> 9) & 0xFF));
    // For code17 0x1FFFF, word 0 gets low byte 0xFF and this word becomes 0xFF80.
    ring_[4 * slot + 1] = static_cast<uint16_t>((code17 & 0x1FF) << 7);
    ring_[4 * slot + 2] = static_cast<uint16_t>(counter >> 16);
    ring_[4 * slot + 3] = static_cast<uint16_t>(counter & 0xFFFF);
    fillIndex_ = slot + 1;
    // nextSequence_ is a uint8_t, so it wraps from 255 to 0.
    ++nextSequence_;
}

void UnitEmulator::SetNextSequence(uint8_t sequence)
{
    std::lock_guard lock(mutex_);
    nextSequence_ = sequence;
}

void UnitEmulator::ClearRing()
{
    std::lock_guard lock(mutex_);
    std::fill(std::begin(ring_), std::end(ring_), 0);
    fillIndex_ = 0;
}

void UnitEmulator::Run()
{
    std::vector<uint8_t> buffer;
    for (;;) {
        // Waits with no timeout while the buffer is empty, and only SilenceMs while a frame is
        // partly received.
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int r = poll(fds, 2, buffer.empty() ? -1 : SilenceMs);
        if (r < 0 && errno == EINTR)
            continue;
        // Any poll error other than EINTR, or a byte on the wake pipe, ends the thread.
        if (r < 0 || (fds[1].revents & POLLIN))
            return;
        // A timeout can happen only with a non-empty buffer, so the logged fragment is never
        // empty.
        if (r == 0) {
            // Silence ends an unfinished frame: keep it in the log, answer nothing.
            std::lock_guard lock(mutex_);
            requests_.push_back(buffer);
            buffer.clear();
            continue;
        }
        uint8_t chunk[512];
        const ssize_t n = read(master_, chunk, sizeof chunk);
        // EAGAIN and other empty reads are skipped, and the loop polls again.
        if (n <= 0)
            continue;
        buffer.insert(buffer.end(), chunk, chunk + n);
        // Several frames read together are served one after another, and an incomplete tail stays
        // for the next read.
        for (size_t length = ExpectedLength(buffer); length != 0 && buffer.size() >= length;
             length = ExpectedLength(buffer)) {
            const std::vector<uint8_t> frame(buffer.begin(), buffer.begin() + static_cast<long>(length));
            buffer.erase(buffer.begin(), buffer.begin() + static_cast<long>(length));
            Serve(frame);
        }
    }
}

void UnitEmulator::Serve(const std::vector<uint8_t>& frame)
{
    std::vector<uint8_t> out;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(frame);
        // CRC over everything but the last two bytes, compared low byte first against the frame's
        // end.
        const uint16_t crc = Crc(frame.data(), frame.size() - 2);
        // Ignored frames are already in requests_, since logging happens before this check.
        if (!LineRateMatches() || frame[0] != SlaveAddress || frame[frame.size() - 2] != (crc & 0xFF) || frame[frame.size() - 1] != (crc >> 8))
            return;
        if (!pending_.empty()) {
            Pending& p = pending_.front();
            // A copy is taken because erasing the entry would leave p dangling.
            const Pending now = p;
            if (p.count > 0 && --p.count == 0)
                pending_.erase(pending_.begin());
            if (now.raw) {
                out = now.frame;
            } else {
                switch (now.fault) {
                case Fault::Silence:
                    // Nothing is sent.
                    return;
                case Fault::Exception:
                    // Setting bit 7 marks an exception: function 0x03 becomes 0x83.
                    out = WithCrc({SlaveAddress, static_cast<uint8_t>(frame[1] | 0x80), now.code});
                    break;
                case Fault::BadCrc:
                    out = Answer(frame);
                    // Flipping bits of the last CRC byte makes the reply's CRC mismatch.
                    out.back() ^= 0x5A;
                    break;
                case Fault::WrongSlave:
                    out = Answer(frame);
                    // The old CRC is stripped and a new one added, so only the address is wrong.
                    out.resize(out.size() - 2);
                    out[0] = 2;
                    out = WithCrc(out);
                    break;
                case Fault::ShortFrame:
                    out = Answer(frame);
                    // Keeps address, function and the first data byte.
                    out.resize(3);
                    break;
                }
            }
        } else {
            out = Answer(frame);
        }
    }
    // Sent after the lock is released, so test-thread calls are not blocked while Send waits for
    // room.
    Send(out);
}

// Called from Serve with mutex_ held.
std::vector<uint8_t> UnitEmulator::Answer(const std::vector<uint8_t>& f)
{
    const uint8_t function = f[1];
    auto exception = [&](uint8_t code) { return WithCrc({SlaveAddress, static_cast<uint8_t>(function | 0x80), code}); };
    switch (function) {
    case 0x03:
    case 0x04: {
        const uint16_t first = Word(f, 2);
        const uint16_t count = Word(f, 4);
        // Allowed counts are 1..125, so the byte count 2 * count fits in one byte, at most 250.
        if (count == 0 || count > 125)
            return exception(3);
        std::vector<uint8_t> out{SlaveAddress, function, static_cast<uint8_t>(2 * count)};
        // a is 32-bit, so first 0xFFFF with count 2 reaches 0x10000 instead of wrapping, fails the
        // check below, and gets exception 2.
        for (uint32_t a = first; a < first + 1u * count; ++a) {
            uint16_t value = 0;
            const bool known = a <= 0xFFFF && (function == 0x03 ? ReadHolding(static_cast<uint16_t>(a), value)
                                                                : ReadInput(static_cast<uint16_t>(a), value));
            // One unknown register in the range rejects the whole read.
            if (!known)
                return exception(2);
            PutWord(out, value);
        }
        return WithCrc(out);
    }
    case 0x05: {
        if (const uint8_t code = WriteCoil(Word(f, 2), Word(f, 4)))
            return exception(code);
        // The reply echoes address, function, coil and value with a fresh CRC.
        return WithCrc(std::vector<uint8_t>(f.begin(), f.begin() + 6));
    }
    case 0x06: {
        if (const uint8_t code = WriteHolding(Word(f, 2), Word(f, 4)))
            return exception(code);
        return WithCrc(std::vector<uint8_t>(f.begin(), f.begin() + 6));
    }
    case 0x10: {
        const uint16_t first = Word(f, 2);
        const uint16_t count = Word(f, 4);
        // The byte count must match: count 2 needs f[6] == 4.
        if (count == 0 || count > 123 || f[6] != 2 * count)
            return exception(3);
        // Registers are written in order. A failing one stops the loop, and the earlier writes
        // stay in place.
        for (uint16_t i = 0; i < count; ++i)
            if (const uint8_t code = WriteHolding(static_cast<uint16_t>(first + i), Word(f, 7 + 2u * i)))
                return exception(code);
        return WithCrc(std::vector<uint8_t>(f.begin(), f.begin() + 6));
    }
    default:
        return exception(1);
    }
}

bool UnitEmulator::HasModelRegister() const
{
    // The low byte of version is the firmware: the default 0x1226 gives 0x26 = 38, so both this
    // and the configuration register exist.
    if (identity_.identCode == 1)
        return (identity_.version & 0xFF) >= 32;
    return identity_.identCode == 3 || identity_.identCode == 4;
}

bool UnitEmulator::HasConfigRegister() const
{
    if (identity_.identCode == 1)
        return (identity_.version & 0xFF) >= 38;
    return identity_.identCode == 3 || identity_.identCode == 4;
}

bool UnitEmulator::ReadHolding(uint16_t address, uint16_t& value) const
{
    // The status block and ring at 256.. exist only for types 3 and 4.
    const bool ringUnit = identity_.identCode == 3 || identity_.identCode == 4;
    switch (address) {
    case 0xF100: value = identity_.identCode; return true;
    case 0xF101: value = identity_.version; return true;
    case 0xF102: value = identity_.serialNum; return true;
    // value is filled in even when absent. The false return makes Answer reply with exception 2.
    case 0xF104: value = identity_.model; return HasModelRegister();
    case 0xF001: value = identity_.config; return HasConfigRegister();
    case 0x1000: value = speedCode_; return identity_.identCode == 1 || identity_.identCode == 3;
    case 0x1001: value = speedCode_; return identity_.identCode == 4;
    default: break;
    }
    // 84 words: 4 header words, then the 80 ring words of 20 four-word slots.
    if (!ringUnit || address < 256 || address >= 256 + 84)
        return false;
    switch (address - 256) {
    case 0: value = status_; break;
    case 1: value = identity_.identCode == 4 ? discrete_ : 0; break;
    case 2: value = identity_.identCode == 4 ? aux_ : 0; break;
    // The high byte of the fill index word is not used: the unit leaves other bits there.
    case 3: value = static_cast<uint16_t>(0xA500 | fillIndex_); break;
    // Address 260 maps to ring_[0].
    default: value = ring_[address - 256 - 4]; break;
    }
    return true;
}

bool UnitEmulator::ReadInput(uint16_t address, uint16_t& value) const
{
    // Built fresh from type1_ on each read. Each 32-bit counter is split into two words, low word
    // first.
    if (identity_.identCode == 1) {
        const Type1Sample& s = type1_;
        const uint16_t words[13] = {
            s.tick, s.adc[0], s.adc[1], s.adc[2],
            static_cast<uint16_t>(s.counter[0] & 0xFFFF), static_cast<uint16_t>(s.counter[0] >> 16),
            static_cast<uint16_t>(s.counter[1] & 0xFFFF), static_cast<uint16_t>(s.counter[1] >> 16),
            static_cast<uint16_t>(s.counter[2] & 0xFFFF), static_cast<uint16_t>(s.counter[2] >> 16),
            s.discreteInputs, s.status, s.extraBits,
        };
        if (address >= 13)
            return false;
        value = words[address];
        return true;
    }
    if (identity_.identCode == 3 || identity_.identCode == 4) {
        if (address >= 9)
            return false;
        // Only word 1 carries a value, the status, and the other words read as 0.
        value = address == 1 ? status_ : 0;
        return true;
    }
    return false;
}

uint8_t UnitEmulator::WriteHolding(uint16_t address, uint16_t value)
{
    if (address == 0xF001 && HasConfigRegister()) {
        // The write-enable coil 0xF000 must be on, or the write gets exception 17. A restart turns
        // it off.
        if (!coils_[0xF000])
            return 17;
        identity_.config = value;
        return 0;
    }
    if ((address == 0x1000 && (identity_.identCode == 1 || identity_.identCode == 3)) ||
        (address == 0x1001 && identity_.identCode == 4)) {
        speedCode_ = value;
        return 0;
    }
    // Exception 2 for every other address, including registers that can be read but not written.
    return 2;
}

uint8_t UnitEmulator::WriteCoil(uint16_t address, uint16_t value)
{
    // Only 0xFF00 (on) and 0x0000 (off) are coil values, and anything else gets exception 3.
    if (value != 0xFF00 && value != 0x0000)
        return 3;
    const bool on = value == 0xFF00;
    switch (address) {
    case 0x0000: case 0x1000: case 0xF000:
        coils_[address] = on;
        return 0;
    case 16: case 17:
        if (identity_.identCode != 4)
            return 2;
        coils_[address] = on;
        // Switching coil 16 on sets bit 0 of aux_, and coil 17 sets bit 1. Switching them off
        // leaves aux_ as it is.
        if (on)
            aux_ = static_cast<uint16_t>(aux_ | (address == 16 ? 1 : 2));
        return 0;
    case 0xA5A5:
        // Only an on write restarts. It clears the write enable and the ring, but keeps
        // nextSequence_ and the other coils.
        if (on) {
            ++restarts_;
            coils_[0xF000] = 0;
            std::fill(std::begin(ring_), std::end(ring_), 0);
            fillIndex_ = 0;
        }
        return 0;
    default:
        return 2;
    }
}

// Loops over partial writes. On EAGAIN it waits up to SilenceMs for room, and on any other failure
// it drops the rest.
void UnitEmulator::Send(const std::vector<uint8_t>& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = write(master_, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{master_, POLLOUT, 0};
            poll(&p, 1, SilenceMs);
        } else {
            return;
        }
    }
}
