/*
 * Opens and drives a serial line through termios: 8 data bits, even parity, one stop bit, no flow
 * control, and raw input. The descriptor stays non-blocking. Write and Read loop over write and
 * read, and wait with poll between attempts until their deadlines. Open must succeed before Write,
 * Read, Purge or LineTimeMs do anything; Close resets the descriptor to -1 and the speed to 0.
 */
#include "platform/Serial_port.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// B0 stands for "unsupported"; IsSupportedBaud depends on that, and Open refuses such speeds.
speed_t SpeedConstant(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

int MsUntil(Clock::time_point deadline)
{
    // Rounding up means a deadline 0.3 ms away still gives poll 1 ms, not 0, so WaitFor does not
    // report a time-out early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the events until the deadline: 1 ready, 0 time-out, -1 error or hang-up.
int WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const int r = poll(&p, 1, MsUntil(deadline));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            return 0;
        if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
            return -1;
        // poll reporting only events other than the ones asked for counts as an error.
        return (p.revents & events) ? 1 : -1;
    }
}

}

// A path starting with '/' is used as it is. A COM name is mapped to /dev/ttyS with the number
// lowered by one: "COM1" gives /dev/ttyS0 and "com12" gives /dev/ttyS11. "COM0", "COM" and names
// containing non-digits give an empty result.
std::string SerialPort::DevicePath(const std::string& name)
{
    if (!name.empty() && name[0] == '/')
        return name;
    if (name.size() < 4 || (name[0] | 0x20) != 'c' || (name[1] | 0x20) != 'o' || (name[2] | 0x20) != 'm')
        return {};
    unsigned number = 0;
    for (size_t i = 3; i < name.size(); ++i) {
        // Stopping past 100000 keeps number × 10 + 9 within an unsigned value.
        if (name[i] < '0' || name[i] > '9' || number > 100000)
            return {};
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    }
    if (number == 0)
        return {};
    return "/dev/ttyS" + std::to_string(number - 1);
}

bool SerialPort::IsSupportedBaud(int baud) { return SpeedConstant(baud) != B0; }

bool SerialPort::Open(const std::string& name, int baud)
{
    // Any port already open is closed first, so a failed Open leaves the object closed.
    Close();
    const std::string path = DevicePath(name);
    if (path.empty() || !IsSupportedBaud(baud))
        return false;
    // O_NONBLOCK keeps open from waiting for the modem's carrier line, and O_NOCTTY keeps the port
    // from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return false;
    }
    // TIOCEXCL refuses further opens of the port by other processes; Close clears it with
    // TIOCNXCL.
    ioctl(fd, TIOCEXCL);
    cfmakeraw(&tio);
    // Stick (mark or space) parity left by another program would replace even parity.
    tio.c_cflag &= ~(CSIZE | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | PARENB | CREAD | CLOCAL;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | IGNPAR | PARMRK);
    // INPCK turns on checking of incoming parity. IGNPAR and PARMRK are cleared, so bytes with bad
    // parity are not dropped and no marks are added.
    tio.c_iflag |= INPCK;
    // With both VMIN and VTIME at zero, read returns at once with whatever has arrived; the
    // time-outs come from poll.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, SpeedConstant(baud));
    cfsetospeed(&tio, SpeedConstant(baud));
    // Not checked, as a pseudo-terminal refuses parity and still serves as a port.
    tcsetattr(fd, TCSANOW, &tio);
    // DTR and RTS are dropped after opening.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ioctl(fd, TIOCMBIC, &lines);
    fd_ = fd;
    baud_ = baud;
    return true;
}

void SerialPort::Close()
{
    if (fd_ >= 0) {
        ioctl(fd_, TIOCNXCL);
        ::close(fd_);
    }
    fd_ = -1;
    baud_ = 0;
}

uint32_t SerialPort::LineTimeMs(size_t bytes) const
{
    if (baud_ <= 0)
        return 0;
    // Each byte takes 11 bits on the line: start, 8 data, parity and stop. For example, 10 bytes
    // at 9600 baud give (110000 + 9599) / 9600 = 12 ms, rounded up.
    const uint64_t bits = static_cast<uint64_t>(bytes) * 11 * 1000;
    return static_cast<uint32_t>((bits + static_cast<uint64_t>(baud_) - 1) / static_cast<uint64_t>(baud_));
}

bool SerialPort::Purge()
{
    // Purge drops both unread input and unsent output; it is false on a closed port.
    return fd_ >= 0 && tcflush(fd_, TCIOFLUSH) == 0;
}

bool SerialPort::Write(const uint8_t* data, size_t length, uint32_t timeoutMs, size_t& written)
{
    written = 0;
    if (fd_ < 0)
        return false;
    // When the time runs out, the loop stops and still returns true; the caller compares written
    // with length. Only a write error, hang-up or poll error gives false.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (written < length) {
        const ssize_t n = ::write(fd_, data + written, length - written);
        if (n > 0) {
            written += static_cast<size_t>(n);
            continue;
        }
        // EAGAIN means the output buffer is full, so the loop waits for POLLOUT instead of
        // failing.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (Clock::now() >= deadline)
            break;
        const int ready = WaitFor(fd_, POLLOUT, deadline);
        if (ready < 0)
            return false;
        if (ready == 0)
            break;
    }
    return true;
}

bool SerialPort::Read(uint8_t* data, size_t length, uint32_t totalMs, uint32_t intervalMs, size_t& received)
{
    received = 0;
    if (fd_ < 0)
        return false;
    // Before the first byte, Read waits up to totalMs. Each byte received moves the deadline to
    // intervalMs after it, but never past the total. For example, with totalMs 1000 and intervalMs
    // 50, a reply ends when 50 ms pass without a byte.
    const auto total = Clock::now() + std::chrono::milliseconds(totalMs);
    auto deadline = total;
    while (received < length) {
        const ssize_t n = ::read(fd_, data + received, length - received);
        if (n > 0) {
            received += static_cast<size_t>(n);
            deadline = std::min(total, Clock::now() + std::chrono::milliseconds(intervalMs));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // A time-out returns true with the bytes received so far, possibly none; false means a
        // read or poll error.
        if (Clock::now() >= deadline)
            break;
        const int ready = WaitFor(fd_, POLLIN, deadline);
        if (ready < 0)
            return false;
        if (ready == 0)
            break;
    }
    return true;
}
