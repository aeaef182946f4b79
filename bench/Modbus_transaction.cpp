// Time of one Modbus transaction over a pseudo-terminal against the emulated unit, beside the
// time its request and reply would take on a real line at 57600 Bd (11 bits a byte).
#include <benchmark/benchmark.h>

#include "link/Modbus.h"
#include "support/Unit_emulator.h"

namespace {

// Function 3 reads holding registers and any other value reads input registers, always from unit
// 1, against an emulator preloaded with 20 ring samples.
void Transaction(benchmark::State& state, uint16_t identCode, uint8_t function, uint16_t first, uint16_t count)
{
    UnitEmulator::Identity id;
    id.identCode = identCode;
    UnitEmulator unit(id);
    for (int i = 0; i < 20; ++i)
        unit.PushRingSample(static_cast<uint32_t>(i) * 1000, static_cast<uint32_t>(i));
    CModbus modbus;
    if (!modbus.Open(unit.PortName(), 57600)) {
        state.SkipWithError("pseudo-terminal did not open");
        // Returning here skips the loop and leaves no line-time counters.
        return;
    }
    uint16_t values[125] = {};
    for (auto _ : state) {
        const bool ok = function == 3 ? modbus.ReadHoldingRegisters(1, first, count, values)
                                      : modbus.ReadInputRegisters(1, first, count, values);
        // The first failed read reports its error text and stops the loop.
        if (!ok) {
            state.SkipWithError(CModbus::ErrorText(modbus.GetLastResult()).c_str());
            break;
        }
        benchmark::DoNotOptimize(values);
    }
    // The 8 bytes of the request, plus 2 per register and 5 of framing in the reply: for 3
    // registers that is 19 bytes, or 19 × 11 × 1000 / 57600 ≈ 3.6 ms.
    const double lineBytes = 8.0 + 2.0 * count + 5.0;
    state.counters["line_ms_at_57600"] = lineBytes * 11.0 * 1000.0 / 57600.0;
    state.counters["bytes"] = lineBytes;
}

void BM_Identification(benchmark::State& state) { Transaction(state, 1, 3, 0xF100, 3); }
void BM_Type1Sample(benchmark::State& state) { Transaction(state, 1, 4, 0, 13); }
void BM_SampleRing(benchmark::State& state) { Transaction(state, 3, 3, 256, 84); }

// Real time is measured because waiting on the pseudo-terminal uses little CPU.
BENCHMARK(BM_Identification)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Type1Sample)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SampleRing)->Unit(benchmark::kMillisecond)->UseRealTime();

}
