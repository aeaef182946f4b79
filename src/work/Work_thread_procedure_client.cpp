/*
 * Gives the procedure client template its two links to the work thread, so its header needs only
 * forward declarations.
 */
#include "work/Work_thread_procedure_client.h"

#include "link/Main_thread_diag_str_msg.h"
#include "work/Work_thread.h"

void PostProcedureLine(WorkThread* thread, const std::string& text) { thread->PostToMain(MainThreadDiagStrMsg(text)); }

Traverse* ProcedureTraverse(WorkThread* thread) { return &thread->GetTraverse(); }
