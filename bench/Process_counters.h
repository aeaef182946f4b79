#pragma once
// What the memory benchmarks read of their own process: page faults and resident sizes.
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <string>

// Minor page faults of the process so far.
inline long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// A line of /proc/self/status in bytes ("VmHWM", "VmRSS"); 0 when it is not there.
inline double StatusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::atof(line.c_str() + key.size() + 1) * 1024;
    return 0;
}
