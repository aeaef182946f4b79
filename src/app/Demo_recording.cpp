// Writes the recorded tension test that the simulated unit of the demo program folder replays.
//   kestrovale_demo_recording <file.dat>
#include <cstdio>

#include "results/files/Demo_tension_recording.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.dat>\n", argv[0]);
        return 2;
    }
    if (!WriteDemoTensionRecording(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
