/*
 * Carries the unit's configuration parameters to the main thread, handled by
 * OnReadDeviceConfigParamsResultMsg.
 */
#pragma once
#include "link/Command.h"
#include "link/Device_config_params.h"
#include "link/Main_thread_commands.h"

// The unit's configuration.
class ReadDeviceConfigParamsResultMsg
    : public Command<IMainThreadCommands, ReadDeviceConfigParamsResultMsg,
                     &IMainThreadCommands::OnReadDeviceConfigParamsResultMsg> {
public:
    // The parameters are copied into the message.
    explicit ReadDeviceConfigParamsResultMsg(const DeviceConfigParams& params) : Params(params) {}

    DeviceConfigParams Params;
};
