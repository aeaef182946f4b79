#pragma once
#include "work/Work_thread_procedure_client.h"
#include "drive/procedures/Creep_test_client.h"

// The work thread as the creep procedure's client.
class WorkThreadAdapterToCreepTestClient : public WorkThreadProcedureClient<ICreepTestClient> {
public:
    using WorkThreadProcedureClient::WorkThreadProcedureClient;
};
