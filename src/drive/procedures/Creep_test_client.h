#pragma once
#include "drive/procedures/Procedure_client.h"

// The work thread's side of the creep procedure.
class ICreepTestClient : public IProcedureClient {};
