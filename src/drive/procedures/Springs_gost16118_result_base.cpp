/*
 * Clears every field by assigning a default-constructed object.
 */
#include "drive/procedures/Springs_gost16118_result_base.h"

void SpringsGost16118ResultBase::ResetValues() { *this = SpringsGost16118ResultBase(); }
