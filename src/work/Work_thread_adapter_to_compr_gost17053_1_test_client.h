#pragma once
#include "work/Work_thread_procedure_client.h"
#include "drive/procedures/Compr_gost17053_1_test_client.h"

// The work thread as the shock-absorber compression procedure's client.
class WorkThreadAdapterToComprGost17053_1TestClient : public WorkThreadProcedureClient<IComprGost17053_1TestClient> {
public:
    using WorkThreadProcedureClient::WorkThreadProcedureClient;
};
