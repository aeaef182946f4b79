#pragma once
#include "drive/procedures/Springs_gost16118_test_client.h"

// The work thread's side of the spring compression test.
class ISpringsComprGost16118TestClient : public ISpringsGost16118TestClient {};
