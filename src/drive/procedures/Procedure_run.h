#pragma once

class IProcedureClient;

// What the crosshead procedures of the work thread keep and do alike: whether a run goes on and
// has ended, its client, state and loading direction, and how a refused speed or an exception in a
// step ends the run.
class ProcedureRun {
public:
    bool IsDone() const { return done; }

protected:
    // Clears the run and takes its client and direction (1 or 2); false where either is unusable.
    bool Begin(IProcedureClient* runClient, int runDirection);
    // Sets the speed of an analog drive; a refusal ends the run with a diagnostic line.
    bool SetSpeed(long double speed, int dir, bool notify);
    void StopTraverse();
    // Ends the run; a run that was going on stops the crosshead and counts as done.
    void Finish();
    // Runs one step of a run that goes on; an exception escaping it ends the run.
    template <class Step>
    void RunGuarded(Step&& step)
    {
        if (!active)
            return;
        try {
            step();
        } catch (...) {
            FinishAfterException();
        }
    }

    bool active = false;
    bool done = false;
    IProcedureClient* client = nullptr;
    int state = 0;  // 0 idle
    int direction = 0;
    int oppositeDirection = 0;

private:
    // Ends the run with a diagnostic line after an exception escaped a step.
    void FinishAfterException();
};
