#pragma once
#include "work/Work_thread_procedure_client.h"
#include "drive/procedures/Springs_tension_gost16118_test_client.h"

// The work thread as the spring tension procedure's client.
class WorkThreadAdapterToSpringsTensionGost16118TestClient : public WorkThreadProcedureClient<ISpringsTensionGost16118TestClient> {
public:
    using WorkThreadProcedureClient::WorkThreadProcedureClient;
};
