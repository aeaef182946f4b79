/*
 * Forwards each work-thread message from the IMainThreadCommands interface to the main form's
 * handler of the same name, passing the message through unchanged. The adapter keeps no state of
 * its own.
 */
#include "main/Main_thread_adapter_to_main_thread_commands.h"

#include "main/Main_form.h"

// form is dereferenced without a check, so it must be non-null and alive for every call.
void MainThreadAdapterToMainThreadCommands::OnMainThreadMsg(const MainThreadMsg& msg) { form->OnMainThreadMsg(msg); }

void MainThreadAdapterToMainThreadCommands::OnMainThreadStrMsg(const MainThreadStrMsg& msg)
{
    form->OnMainThreadStrMsg(msg);
}

void MainThreadAdapterToMainThreadCommands::OnMainThreadDiagStrMsg(const MainThreadDiagStrMsg& msg)
{
    form->OnMainThreadDiagStrMsg(msg);
}

void MainThreadAdapterToMainThreadCommands::OnMsgWriteSpeed(const MsgWriteSpeed& msg) { form->OnMsgWriteSpeed(msg); }

void MainThreadAdapterToMainThreadCommands::OnMsgZeroTP(const MsgZeroTP& msg) { form->OnMsgZeroTP(msg); }

void MainThreadAdapterToMainThreadCommands::OnMsgSpeedCharPoint(const MsgSpeedCharPoint& msg)
{
    form->OnMsgSpeedCharPoint(msg);
}

void MainThreadAdapterToMainThreadCommands::OnReadIdentParamsResultMsg(const ReadIdentParamsResultMsg& msg)
{
    form->OnReadIdentParamsResultMsg(msg);
}

void MainThreadAdapterToMainThreadCommands::OnReadDeviceConfigParamsResultMsg(
    const ReadDeviceConfigParamsResultMsg& msg)
{
    form->OnReadDeviceConfigParamsResultMsg(msg);
}

void MainThreadAdapterToMainThreadCommands::OnFindDeviceComPortResultMsg(const FindDeviceComPortResultMsg& msg)
{
    form->OnFindDeviceComPortResultMsg(msg);
}

void MainThreadAdapterToMainThreadCommands::OnDebugMsgWriteSingleRegister(const DebugMsgWriteSingleRegister& msg)
{
    form->OnDebugMsgWriteSingleRegister(msg);
}

void MainThreadAdapterToMainThreadCommands::OnDebugMsgWriteSingleCoil(const DebugMsgWriteSingleCoil& msg)
{
    form->OnDebugMsgWriteSingleCoil(msg);
}
