/*
 * Copies the encoder and the already parsed factor, with its validity, from the string settings.
 */
#include "link/Elong_params.h"

#include "link/Elong_str_params.h"

void ElongParams::Assign(const ElongStrParams& source)
{
    EncoderNum = source.EncoderNum;
    ElongKValid = source.ElongK.Valid;
    ElongK = source.ElongK.Value;
}
