/*
 * Shared run bookkeeping for crosshead procedures: starting a run, setting the drive speed, and
 * ending a run normally or after a fault.
 */
#include "drive/procedures/Procedure_run.h"

#include "drive/Traverse.h"
#include "drive/procedures/Procedure_client.h"

bool ProcedureRun::Begin(IProcedureClient* runClient, int runDirection)
{
    // Begin never sets active. The procedure sets it once it has started the crosshead, so a
    // refused Begin leaves an idle run.
    active = false;
    done = false;
    client = runClient;
    if (!client || (runDirection != 1 && runDirection != 2))
        return false;
    direction = runDirection;
    oppositeDirection = direction == 1 ? 2 : 1;
    return true;
}

bool ProcedureRun::SetSpeed(long double speed, int dir, bool notify)
{
    Traverse* traverse = client->GetTraverse();
    // A missing traverse, a drive that is not analog and a refused speed all count as failure.
    if (traverse && traverse->IsAnalogDrive() && traverse->GetDrive().SetSpeed(speed, dir, notify))
        return true;
    client->AddDiagLine("Ошибка при установке скорости");
    Finish();
    return false;
}

void ProcedureRun::StopTraverse()
{
    if (Traverse* traverse = client->GetTraverse())
        traverse->Stop();
}

void ProcedureRun::Finish()
{
    if (active) {
        done = true;
        StopTraverse();
    }
    active = false;
    state = 0;
}

void ProcedureRun::FinishAfterException()
{
    client->AddDiagLine("Испытание прервано из-за исключения");
    Finish();
}
