#pragma once
#include "drive/procedures/Procedure_client.h"

// The work thread's side of the shock-absorber compression procedure.
class IComprGost17053_1TestClient : public IProcedureClient {};
