/*
 * Tests SerialPort against a pseudo-terminal: the settings Open applies, raw bytes in both
 * directions, reads that end on silence, Purge, and the line-time estimate.
 */
#include "platform/Serial_port.h"

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A pseudo-terminal pair: the port opens the terminal side, the test writes and reads the other.
class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        termios raw{};
        cfmakeraw(&raw);
        char name[128] = {};
        // openpty puts the master side in peer and the terminal side in keep. keep stays open so
        // the test can read, through it, the settings the port applied after opening the same
        // terminal by name.
        ASSERT_EQ(openpty(&peer, &keep, name, &raw, nullptr), 0);
        path = name;
        ASSERT_TRUE(port.Open(path, 57600));
    }
    void TearDown() override
    {
        port.Close();
        // LostPeerIsAnError closes peer itself and sets it to -1, so it is closed here only if
        // still open.
        if (peer >= 0)
            close(peer);
        close(keep);
    }

    int peer = -1;
    int keep = -1;
    std::string path;
    SerialPort port;
};

TEST_F(SerialPortTest, ConfiguredRawAtTheRate)
{
    termios tio{};
    ASSERT_EQ(tcgetattr(keep, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B57600));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(tio.c_cflag & (CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(port.GetBaud(), 57600);
}

// A terminal keeps what the program before us set: Open must put back 8E1 without flow control.
TEST_F(SerialPortTest, OpenOverridesSettingsLeftByAnotherProgram)
{
    termios tio{};
    ASSERT_EQ(tcgetattr(keep, &tio), 0);
    // Seven data bits, mark or space parity, odd parity, two stop bits, hardware flow control and
    // a cleared CLOCAL, plus software flow control below, are set so that reopening must undo each
    // one.
    tio.c_cflag = (tio.c_cflag & ~(CSIZE | CLOCAL)) | CS7 | CMSPAR | PARODD | CSTOPB | CRTSCTS;
    tio.c_iflag |= IXON | IXOFF;
    ASSERT_EQ(tcsetattr(keep, TCSANOW, &tio), 0);
    ASSERT_TRUE(port.Open(path, 57600));
    ASSERT_EQ(tcgetattr(keep, &tio), 0);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (CMSPAR | PARODD | CSTOPB | CRTSCTS), 0u);
    // CLOCAL must be set so that the modem-control lines are ignored.
    EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
}

TEST_F(SerialPortTest, BytesBothWays)
{
    const uint8_t out[] = {0x01, 0x0A, 0x0D, 0x00, 0xFF};  // no line-end translation
    size_t written = 0;
    ASSERT_TRUE(port.Write(out, sizeof out, 25, written));
    EXPECT_EQ(written, sizeof out);
    uint8_t seen[8] = {};
    // The master reads exactly the five bytes written, with none added or changed.
    ASSERT_EQ(read(peer, seen, sizeof seen), static_cast<ssize_t>(sizeof out));
    EXPECT_EQ(0, memcmp(seen, out, sizeof out));

    ASSERT_EQ(write(peer, out, 3), 3);
    uint8_t in[8] = {};
    size_t received = 0;
    ASSERT_TRUE(port.Read(in, sizeof in, 200, 25, received));  // ends on the silence after 3 bytes
    EXPECT_EQ(received, 3u);
    EXPECT_EQ(0, memcmp(in, out, 3));
}

TEST_F(SerialPortTest, SilenceGivesNoBytesAndPurgeDropsWaitingOnes)
{
    uint8_t in[4] = {};
    // received starts at 7, so the check proves that Read sets it to zero when nothing arrives.
    size_t received = 7;
    ASSERT_TRUE(port.Read(in, sizeof in, 30, 25, received));
    EXPECT_EQ(received, 0u);

    const uint8_t stale[] = {0x55, 0x66};
    ASSERT_EQ(write(peer, stale, 2), 2);
    // The 20 ms pause lets the stale bytes reach the port's side, so Purge really has something to
    // drop.
    usleep(20000);
    ASSERT_TRUE(port.Purge());
    ASSERT_TRUE(port.Read(in, sizeof in, 30, 25, received));
    EXPECT_EQ(received, 0u);
}

TEST_F(SerialPortTest, LostPeerIsAnError)
{
    // Closing the master hangs up the terminal, and Read must then report failure rather than
    // silence.
    close(peer);
    peer = -1;
    uint8_t in[4] = {};
    size_t received = 0;
    EXPECT_FALSE(port.Read(in, sizeof in, 100, 25, received));
}

TEST(SerialPortLineTest, LineTimeAtEachRate)
{
    struct Case { int baud; size_t bytes; uint32_t ms; };
    // The expected times match 11 bits per byte, rounded up to a whole millisecond. For example,
    // 173 bytes at 19200 baud take 1903 / 19200 s ≈ 99.1 ms, giving 100. Likewise, 8 bytes at
    // 115200 take about 0.76 ms, giving 1.
    const Case cases[] = {{19200, 173, 100}, {19200, 8, 5}, {57600, 173, 34}, {115200, 8, 1}, {57600, 0, 0}};
    for (const auto& c : cases) {
        termios raw{};
        cfmakeraw(&raw);
        int a = -1;
        int b = -1;
        char name[128] = {};
        // Each rate gets its own pseudo-terminal, which is closed at the end of its case.
        ASSERT_EQ(openpty(&a, &b, name, &raw, nullptr), 0);
        SerialPort port;
        ASSERT_TRUE(port.Open(name, c.baud));
        EXPECT_EQ(port.LineTimeMs(c.bytes), c.ms) << c.baud << " " << c.bytes;
        port.Close();
        close(a);
        close(b);
    }
    SerialPort closed;
    // A port that was never opened gives a line time of zero, and its Purge fails.
    EXPECT_EQ(closed.LineTimeMs(100), 0u);
    EXPECT_FALSE(closed.Purge());
}

}
