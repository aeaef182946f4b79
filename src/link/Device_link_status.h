#pragma once

// The link state condensed from the last Modbus result.
enum LinkStatus : int {
    LinkUnknown = 0,        // not known yet, or the port settings changed
    LinkAnswers = 1,
    LinkExceptions = 2,     // the unit answers with exception replies
    LinkNoReply = 3,        // no reply, CRC error, malformed reply or no device context
    LinkPortUnusable = 4,   // the port is not open or cannot be used
    LinkNotSupported = 5,   // the unit answers but its type is not served
};

class DeviceLinkStatus {
public:
    int Get() const { return state; }
    // True when the state changed.
    bool Set(int value);
    // Results outside the known ones leave the state and return false.
    bool SetFromResult(int modbusResult);

private:
    int state = LinkUnknown;
};
