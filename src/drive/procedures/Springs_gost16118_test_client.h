#pragma once
#include "drive/procedures/Procedure_client.h"

// The work thread's side of a spring test procedure.
class ISpringsGost16118TestClient : public IProcedureClient {};
