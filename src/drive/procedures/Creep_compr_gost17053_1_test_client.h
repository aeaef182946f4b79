#pragma once
#include "drive/procedures/Procedure_client.h"

// The work thread's side of the shock-absorber load holding procedure.
class ICreepComprGost17053_1TestClient : public IProcedureClient {};
