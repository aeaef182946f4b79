#pragma once
#include "work/Work_thread_procedure_client.h"
#include "drive/procedures/Springs_compr_gost16118_test_client.h"

// The work thread as the spring compression procedure's client.
class WorkThreadAdapterToSpringsComprGost16118TestClient : public WorkThreadProcedureClient<ISpringsComprGost16118TestClient> {
public:
    using WorkThreadProcedureClient::WorkThreadProcedureClient;
};
