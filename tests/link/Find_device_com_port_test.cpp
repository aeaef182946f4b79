/*
 * Exercises serial-port discovery with symlinks in temporary folders pointing at UnitEmulator
 * pseudo-terminals. ComPortEnum builds its port list on the first GetPorts call. After Start,
 * FindDeviceComPort probes one port per Step and publishes each outcome as a FindResult.
 * IsNewResult tells whether an unread result is waiting, and TakeResult consumes it. Silent peers
 * never answer, so only a port backed by a replying emulator ends as found, while the request logs
 * show what each probe sent.
 */
#include "link/Find_device_com_port.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

#include "support/Temp_dir.h"
#include "support/Unit_emulator.h"

namespace fs = std::filesystem;

namespace {

using FindResult = FindDeviceComPort::FindResult;

// Folders standing for /dev and /dev/serial/by-id, holding links to pseudo-terminals.
class PortFolders {
public:
    PortFolders()
    {
        // Both subfolders must exist before Link runs, since create_symlink does not create parent
        // folders.
        fs::create_directory(dir.Path() / "dev");
        fs::create_directory(dir.Path() / "by-id");
    }
    SerialPortRoots Roots() const { return {(dir.Path() / "by-id").string(), (dir.Path() / "dev").string()}; }
    std::string Link(const std::string& folder, const std::string& name, const std::string& target)
    {
        // The target need not exist, so dangling links can be made too.
        const fs::path link = dir.Path() / folder / name;
        fs::create_symlink(target, link);
        return link.string();
    }

    TempDir dir;
};

std::unique_ptr<UnitEmulator> SilentPeer()
{
    // The count -1 keeps the peer silent for every request, so probing its port fails while its
    // request log still records each try.
    auto peer = std::make_unique<UnitEmulator>(UnitEmulator::Identity());
    peer->InjectFault(UnitEmulator::Fault::Silence, -1);
    return peer;
}

TEST(ComPortEnumTest, ListsPortsOncePerDevice)
{
    PortFolders folders;
    const auto a = SilentPeer();
    const auto b = SilentPeer();
    const auto c = SilentPeer();
    const std::string stable = folders.Link("by-id", "usb-Unit_Kestrel-if00", a->PortName());
    folders.Link("dev", "ttyUSB0", a->PortName());               // the same device as the by-id name
    const std::string usb10 = folders.Link("dev", "ttyUSB10", b->PortName());
    const std::string acm = folders.Link("dev", "ttyACM0", c->PortName());
    const std::string usb2 = folders.Link("dev", "ttyUSB2", c->PortName());
    folders.Link("dev", "ttyS0", b->PortName());                 // no UART behind a pseudo-terminal
    folders.Link("dev", "tty0", b->PortName());
    folders.Link("dev", "ttyUSBx", b->PortName());

    // Several ports are left out. ttyUSB0 reaches the same peer as the by-id link, and ttyS0, tty0
    // and ttyUSBx do not appear either. ttyUSB2 and ttyACM0 both stay although they share one
    // peer. Ports are listed by-id first, then ttyUSB numerically (2 before 10), then ttyACM.
    ComPortEnum ports(folders.Roots());
    // Nothing is listed until GetPorts runs. GetPort returns an empty string for any out-of-range
    // index, negative ones included.
    EXPECT_EQ(ports.GetCount(), 0);
    EXPECT_EQ(ports.GetPort(0), "");
    EXPECT_EQ(ports.GetPorts().Items(), (std::vector<std::string>{stable, usb2, usb10, acm}));
    EXPECT_EQ(ports.GetCount(), 4);
    EXPECT_EQ(ports.GetPort(3), acm);
    EXPECT_EQ(ports.GetPort(5), "");
    EXPECT_EQ(ports.GetPort(-1), "");
}

TEST(ComPortEnumTest, MissingFoldersGiveNoPorts)
{
    // Absent root folders give an empty list rather than an error.
    ComPortEnum ports({"/nonexistent/kestrovale/by-id", "/nonexistent/kestrovale/dev"});
    EXPECT_EQ(ports.GetPorts().Count(), 0);
}

TEST(FindDeviceComPortTest, NoPortsFinishesAtOnce)
{
    PortFolders folders;
    FindDeviceComPort search(folders.Roots());
    search.Start(57600);
    EXPECT_FALSE(search.IsNewResult());
    // With no ports the first Step ends the search and publishes one result with zero counts;
    // TakeResult clears the new-result flag.
    search.Step();
    EXPECT_TRUE(search.IsDone());
    EXPECT_TRUE(search.IsNewResult());
    const FindResult result = search.TakeResult();
    EXPECT_FALSE(search.IsNewResult());
    EXPECT_EQ(result.PortCount, 0);
    EXPECT_EQ(result.PortNumber, 0);
    EXPECT_FALSE(result.Found);
    EXPECT_EQ(result.PortName, "");
}

TEST(FindDeviceComPortTest, FindsTheUnitAmongSeveralPorts)
{
    PortFolders folders;
    const auto silent = SilentPeer();
    UnitEmulator unit(UnitEmulator::Identity{});
    const auto other = SilentPeer();
    const std::string first = folders.Link("dev", "ttyUSB0", silent->PortName());
    const std::string second = folders.Link("dev", "ttyUSB1", unit.PortName());
    folders.Link("dev", "ttyUSB2", other->PortName());

    FindDeviceComPort search(folders.Roots());
    search.Start(57600);
    // Each Step probes one port. The silent first port gives PortNumber 1 with Found false and the
    // search not yet done.
    search.Step();
    FindResult result = search.TakeResult();
    EXPECT_EQ(result.PortCount, 3);
    EXPECT_EQ(result.PortNumber, 1);
    EXPECT_FALSE(result.Found);
    EXPECT_EQ(result.PortName, first);
    EXPECT_FALSE(search.IsDone());
    EXPECT_EQ(silent->Requests().size(), 3u);  // one probe of three tries at 57600

    // The second Step reaches the replying emulator; its first request reads three holding
    // registers from 0xF100.
    search.Step();
    result = search.TakeResult();
    EXPECT_EQ(result.PortCount, 3);
    EXPECT_EQ(result.PortNumber, 2);
    EXPECT_TRUE(result.Found);
    EXPECT_EQ(result.PortName, second);
    EXPECT_EQ(result.BaudRate, 57600);
    EXPECT_TRUE(search.IsDone());
    EXPECT_EQ(unit.Requests().front(), (std::vector<uint8_t>{0x01, 0x03, 0xF1, 0x00, 0x00, 0x03, 0x37, 0x37}));

    // After a success, further Steps publish nothing and the third port is never probed; Stop
    // clears IsDone.
    search.Step();
    EXPECT_FALSE(search.IsNewResult());
    EXPECT_TRUE(other->Requests().empty());
    search.Stop();
    EXPECT_FALSE(search.IsDone());
}

TEST(FindDeviceComPortTest, ProbesTheConfiguredRateFirstThen57600)
{
    struct Case { int unitBaud; int configured; bool found; int foundAt; };
    // The configured rate is probed before 57600. A unit at 57600 is still found when 19200 is
    // configured, a unit at 38400 is missed, and 115200 works when it is the configured rate.
    const Case cases[] = {
        {19200, 19200, true, 19200},
        {57600, 19200, true, 57600},
        {38400, 19200, false, 0},
        {115200, 115200, true, 115200},
    };
    for (const auto& c : cases) {
        PortFolders folders;
        UnitEmulator unit(UnitEmulator::Identity{});
        unit.SetLineBaud(c.unitBaud);
        folders.Link("dev", "ttyACM0", unit.PortName());
        FindDeviceComPort search(folders.Roots());
        search.Start(c.configured);
        search.Step();
        const FindResult result = search.TakeResult();
        EXPECT_EQ(result.Found, c.found) << c.unitBaud << " " << c.configured;
        EXPECT_EQ(result.BaudRate, c.foundAt) << c.unitBaud << " " << c.configured;
        EXPECT_TRUE(search.IsDone());
    }
}

TEST(FindDeviceComPortTest, APathThatIsNoPortIsNotFound)
{
    PortFolders folders;
    // A link to a plain file and a dangling link are both listed. Each takes one Step and ends not
    // found, and PortNumber 2 after the second Step shows both were counted.
    std::ofstream(folders.dir.File("plain")) << "x";
    folders.Link("dev", "ttyUSB0", folders.dir.File("plain"));
    folders.Link("dev", "ttyUSB1", "/nonexistent/kestrovale");
    FindDeviceComPort search(folders.Roots());
    search.Start(57600);
    search.Step();
    EXPECT_FALSE(search.TakeResult().Found);
    search.Step();
    const FindResult result = search.TakeResult();
    EXPECT_FALSE(result.Found);
    EXPECT_EQ(result.PortNumber, 2);
    EXPECT_TRUE(search.IsDone());
}

}
