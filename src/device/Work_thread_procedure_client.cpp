/*
 * Procedure helpers on a work thread: post a diagnostic text line to the main thread, or get the
 * thread's traverse.
 */
#include "device/Work_thread_procedure_client.h"

#include "device/Main_thread_diag_str_msg.h"
#include "device/Work_thread.h"

void PostProcedureLine(WorkThread* thread, const std::string& text) { thread->PostToMain(MainThreadDiagStrMsg(text)); }

Traverse* ProcedureTraverse(WorkThread* thread) { return &thread->GetTraverse(); }
