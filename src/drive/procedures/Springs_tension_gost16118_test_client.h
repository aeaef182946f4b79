#pragma once
#include "drive/procedures/Springs_gost16118_test_client.h"

// The work thread's side of the spring tension test.
class ISpringsTensionGost16118TestClient : public ISpringsGost16118TestClient {};
