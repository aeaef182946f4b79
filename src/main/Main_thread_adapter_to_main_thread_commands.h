/*
 * Declares the object that serves the work thread's message interface on behalf of the main form.
 * It holds only a pointer to the form, so a forward declaration of the form is enough here.
 */
#pragma once
#include "link/Main_thread_commands.h"

class TFMainKestrovaleMorvane;

// The main window as the receiver of the work thread's messages: each operation goes to the
// window's handler of that message.
class MainThreadAdapterToMainThreadCommands : public IMainThreadCommands {
public:
    // Stores the pointer without taking ownership, since the class has no destructor that releases
    // it.
    explicit MainThreadAdapterToMainThreadCommands(TFMainKestrovaleMorvane* form) : form(form) {}

    void OnMainThreadMsg(const MainThreadMsg& msg) override;
    void OnMainThreadStrMsg(const MainThreadStrMsg& msg) override;
    void OnMainThreadDiagStrMsg(const MainThreadDiagStrMsg& msg) override;
    void OnMsgWriteSpeed(const MsgWriteSpeed& msg) override;
    void OnMsgZeroTP(const MsgZeroTP& msg) override;
    void OnMsgSpeedCharPoint(const MsgSpeedCharPoint& msg) override;
    void OnReadIdentParamsResultMsg(const ReadIdentParamsResultMsg& msg) override;
    void OnReadDeviceConfigParamsResultMsg(const ReadDeviceConfigParamsResultMsg& msg) override;
    void OnFindDeviceComPortResultMsg(const FindDeviceComPortResultMsg& msg) override;
    void OnDebugMsgWriteSingleRegister(const DebugMsgWriteSingleRegister& msg) override;
    void OnDebugMsgWriteSingleCoil(const DebugMsgWriteSingleCoil& msg) override;

private:
    // Target of every forwarded call; the form must outlive the adapter.
    TFMainKestrovaleMorvane* form;
};
