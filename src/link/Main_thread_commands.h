/*
 * Declares the handler interface for the messages the work thread posts to the main window. Each
 * message class shown derives from Command, with this interface and one of these methods as
 * template arguments. That ties each message type to the one handler it is delivered to.
 */
#pragma once

// Forward declarations are enough because the handlers take references. They are needed because
// the message headers include this one.
class MainThreadMsg;
class MainThreadStrMsg;
class MainThreadDiagStrMsg;
class MsgWriteSpeed;
class MsgZeroTP;
class MsgSpeedCharPoint;
class ReadIdentParamsResultMsg;
class ReadDeviceConfigParamsResultMsg;
class FindDeviceComPortResultMsg;
class DebugMsgWriteSingleRegister;
class DebugMsgWriteSingleCoil;

// What the main window does with the work thread's messages.
class IMainThreadCommands {
public:
    // The virtual destructor lets an implementation be destroyed through an interface pointer.
    virtual ~IMainThreadCommands() = default;
    virtual void OnMainThreadMsg(const MainThreadMsg& msg) = 0;
    virtual void OnMainThreadStrMsg(const MainThreadStrMsg& msg) = 0;
    virtual void OnMainThreadDiagStrMsg(const MainThreadDiagStrMsg& msg) = 0;
    virtual void OnMsgWriteSpeed(const MsgWriteSpeed& msg) = 0;
    virtual void OnMsgZeroTP(const MsgZeroTP& msg) = 0;
    virtual void OnMsgSpeedCharPoint(const MsgSpeedCharPoint& msg) = 0;
    virtual void OnReadIdentParamsResultMsg(const ReadIdentParamsResultMsg& msg) = 0;
    virtual void OnReadDeviceConfigParamsResultMsg(const ReadDeviceConfigParamsResultMsg& msg) = 0;
    virtual void OnFindDeviceComPortResultMsg(const FindDeviceComPortResultMsg& msg) = 0;
    virtual void OnDebugMsgWriteSingleRegister(const DebugMsgWriteSingleRegister& msg) = 0;
    virtual void OnDebugMsgWriteSingleCoil(const DebugMsgWriteSingleCoil& msg) = 0;
};
