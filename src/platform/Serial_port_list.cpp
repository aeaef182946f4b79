/*
 * Lists the serial ports on the system as device paths, looking in two folders given by
 * SerialPortRoots. The stable by-id links come first and are sorted by name. Their resolved
 * targets go into a set, so the kernel device behind a link is not listed a second time. Then the
 * numbered ttyUSB, ttyACM and ttyS entries of the device folder follow, in that prefix order and
 * by number within each prefix. A ttyS entry is kept only when a UART answers behind it.
 */
#include "platform/Serial_port_list.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <linux/serial.h>
#include <set>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Resolves symlinks so a by-id link and the device it points to compare equal; when resolution
// fails (for example a dangling link), the path is used as given.
std::string Canonical(const fs::path& path)
{
    std::error_code ec;
    const fs::path target = fs::canonical(path, ec);
    return ec ? path.string() : target.string();
}

// The number after the prefix, or -1 when the name is not prefix followed by digits.
long NumberAfter(const std::string& name, const std::string& prefix)
{
    // The name must be longer than the prefix and have at most 6 digits after it, so the number
    // stays small. "ttyUSB12" with "ttyUSB" gives 12, while "ttyUSB" or "ttyUSB1a" give -1.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 || name.size() > prefix.size() + 6)
        return -1;
    long number = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

bool HasUart(const std::string& path)
{
    // O_NONBLOCK keeps open() from waiting on the line, and O_NOCTTY keeps the device from
    // becoming the controlling terminal.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct info{};
    // ttyS nodes exist even without hardware; the driver reports their type as PORT_UNKNOWN, and a
    // failing ioctl also counts as no UART.
    const bool uart = ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
    close(fd);
    return uart;
}

}

std::vector<std::string> ListSerialPorts(const SerialPortRoots& roots)
{
    std::vector<std::string> ports;
    std::set<std::string> named;
    // The error code makes a missing folder yield an empty range instead of throwing.
    std::error_code ec;

    std::vector<std::string> byId;
    for (const auto& entry : fs::directory_iterator(roots.byIdFolder, ec))
        byId.push_back(entry.path().string());
    std::sort(byId.begin(), byId.end());
    for (const auto& path : byId) {
        ports.push_back(path);
        // Records the link's target so the matching ttyUSB/ttyACM entry is skipped later.
        named.insert(Canonical(path));
    }

    std::vector<std::pair<long, std::string>> groups[3];
    const char* const prefixes[3] = {"ttyUSB", "ttyACM", "ttyS"};
    for (const auto& entry : fs::directory_iterator(roots.deviceFolder, ec)) {
        const std::string name = entry.path().filename().string();
        for (int g = 0; g < 3; ++g) {
            const long number = NumberAfter(name, prefixes[g]);
            if (number >= 0)
                groups[g].emplace_back(number, entry.path().string());
        }
    }
    for (int g = 0; g < 3; ++g) {
        // Pairs sort by number first, so ttyS2 comes before ttyS10 even though "ttyS10" sorts
        // first as a string.
        std::sort(groups[g].begin(), groups[g].end());
        for (const auto& [number, path] : groups[g]) {
            if (named.count(Canonical(path)) != 0)
                continue;
            // Only the ttyS group is probed, because opening each port costs a system call.
            if (g == 2 && !HasUart(path))
                continue;
            ports.push_back(path);
        }
    }
    return ports;
}
