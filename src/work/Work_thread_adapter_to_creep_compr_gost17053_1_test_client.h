#pragma once
#include "work/Work_thread_procedure_client.h"
#include "drive/procedures/Creep_compr_gost17053_1_test_client.h"

// The work thread as the shock-absorber load holding procedure's client.
class WorkThreadAdapterToCreepComprGost17053_1TestClient
    : public WorkThreadProcedureClient<ICreepComprGost17053_1TestClient> {
public:
    using WorkThreadProcedureClient::WorkThreadProcedureClient;
};
