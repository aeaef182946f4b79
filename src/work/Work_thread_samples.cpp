/*
 * Reads the unit's samples over the port according to the unit type and turns each one into
 * readings and a recorded point for the test. ReadPoints picks a reader. Type 1 fetches one sample
 * from input registers, while types 3 and 4 read a block of holding registers into a ring and take
 * its new items, or its latest item when nothing is new. In debug mode the simulator replaces each
 * read sample. Every sample passes through ProcessPoint, which handles limit switches, drive
 * faults and calibration, and hands a sample with a changed tick to OnNewSample. OnNewSample
 * converts the sample, steps the test and, for the last sample of a read, hands points and state
 * over through the shared block when it can lock it.
 */
#include <algorithm>
#include <cmath>

#include "work/Debug_msg_write_single_coil.h"
#include "link/Main_thread_diag_str_msg.h"
#include "link/Main_thread_msg.h"
#include "work/Msg_zero_tp.h"
#include "work/Work_thread.h"

// Reading of the unit's samples and their conversion into readings and recorded points.

bool WorkThread::ReadPoints()
{
    // Only unit types 1, 3 and 4 have a reader; any other type reads nothing and reports failure.
    switch (unitType) {
    case 1:
        return ReadPointsType1();
    case 3:
        return ReadPointsType3();
    case 4:
        return ReadPointsType4();
    default:
        return false;
    }
}

bool WorkThread::ReadPointsType1()
{
    TestPoint sample;
    // The buffer is zeroed, and SetType1Registers is only called after a successful read, so a
    // failed read never fills the sample with stale registers.
    uint16_t registers[TestPoint::Type1RegisterCount] = {};
    bool ok = port.ReadInputRegisters(1, 0, TestPoint::Type1RegisterCount, registers);
    if (ok)
        sample.SetType1Registers(registers);
    // In debug mode the simulated sample replaces the read one, and the simulator's running state
    // becomes the result whatever the port returned.
    ok = SubstituteSimulated(ok, sample);
    // A type 1 read gives exactly one sample, so that sample is always the last one and may take
    // part in the exchange.
    return ProcessPoint(ok, sample, true);
}

bool WorkThread::ReadPointsType3() { return ReadRingBlock(dastinRing, false); }

// Only the type 4 ring gets the corvel parameters before decoding, may have its force channel
// switched on afterwards, and fails at once on a failed simulated sample.
bool WorkThread::ReadPointsType4() { return ReadRingBlock(corvelShdRing, true); }

bool WorkThread::ReadRingBlock(TestPointRing& ring, bool type4)
{
    // The whole ring window is read from FirstRegister in one request. In debug mode only its
    // success counts: the ring is then neither decoded nor shifted.
    const bool read = port.ReadHoldingRegisters(1, TestPointRing::FirstRegister,
                                                static_cast<uint16_t>(ring.GetReadCount()), ring.GetReadBuffer());
    TestPoint sample;
    TestPoint lastTaken;
    bool taken = false;
    bool result = read;
    if (serviceSwitches.IsDebug()) {
        // The debug counter gives how many simulated samples fall due for this update period; each
        // one steps the simulator once.
        const int due = debugCounter.TakeDue(GetUpdatePeriod());
        // With none due, a failed ProcessPoint still refreshes the link status and keeps the link
        // alive. Type 3 then reports the port result and type 4 reports failure.
        if (due <= 0) {
            ProcessPoint(false, sample, true);
            return type4 ? false : read;
        }
        for (int i = 0; i < due; ++i) {
            // Only the final sample of the batch counts as last, so the shared exchange happens at
            // most once per read.
            result = ProcessPoint(SubstituteSimulated(read, sample), sample, i == due - 1);
            // A failed simulated sample stops the batch. Type 4 returns at once without checking
            // the force channel, while type 3 keeps the failure as its result.
            if (!result) {
                if (type4)
                    return false;
                break;
            }
            taken = true;
            lastTaken = sample;
        }
    } else {
        // A failed read still goes through ProcessPoint for the link status, and the ring is
        // neither decoded nor shifted.
        if (!read) {
            ProcessPoint(false, sample, true);
            return false;
        }
        if (type4)
            corvelShdRing.SetCorvelParams(corvel);
        // The corvel parameters are set just above, before decoding, so type 4 items are decoded
        // with them.
        ring.Decode();
        // A taken sample gets its extended tick; the last one taken, new or only the latest of an
        // unchanged block, tells whether the force channel is on.
        const auto take = [&](bool got) {
            if (!got)
                return false;
            // The sample's tick is cut to its low 8 bits, and seqTime turns it into the extended
            // tick written back into the sample.
            seqTime.Update(static_cast<uint8_t>(sample.GetTick()));
            sample.SetTick(seqTime.GetTick());
            taken = true;
            lastTaken = sample;
            return true;
        };
        // Each new item is processed in order and only the last one counts as last, so result ends
        // as the outcome of that last item.
        if (ring.FindNew()) {
            const int count = ring.GetNewCount();
            for (int j = 0; j < count; ++j) {
                const bool got = take(ring.GetNew(j, sample));
                result = ProcessPoint(got, sample, j == count - 1);
            }
        } else {
            // With nothing new, the latest item goes through again; ProcessPoint passes it on as
            // new only when its tick differs from the last sample's.
            const bool got = take(ring.GetLatest(sample));
            result = ProcessPoint(got, sample, true);
        }
        // Both shifts happen after every decoded read, whether or not new items were found.
        ring.ShiftBlock();
        ring.ShiftItems();
    }
    // Only a type 4 read that took at least one sample checks the force channel, using the last
    // sample taken.
    if (type4 && taken)
        EnsureForceChannelOn(lastTaken);
    return result;
}

bool WorkThread::SubstituteSimulated(bool readResult, TestPoint& sample)
{
    return serviceSwitches.IsDebug() ? SimulateSample(sample) : readResult;
}

bool WorkThread::SimulateSample(TestPoint& sample)
{
    simulator.Step();
    // Move is told whether the run state is 6, the state in which OnNewSample steps the speed
    // test.
    simulator.Move(traverse, test.RunState == 6);
    if (serviceSwitches.UseRezFile())
        ReplayDebugSample();
    sample = simulator.Sample;
    // The result follows the simulator's running state, so a stopped simulator yields a failed
    // sample.
    return IsSimulatorRunning();
}

void WorkThread::ReplayDebugSample()
{
    const long double position = simulator.GetPosition();
    // The first position after a zero request becomes the displacement zero; clearing the flag
    // makes this happen once per request.
    if (takeDisplacementZero) {
        takeDisplacementZero = false;
        displacementZero = position;
    }
    const uint32_t state = test.RunState;
    // The curves advance with the distance from that zero only in run states 1, 2, 3 and 9; in any
    // other state they are read at 0.
    const bool running = state == 1 || state == 2 || state == 3 || state == 9;
    const long double x = running ? position - displacementZero : 0;
    long double force = debugSample.ForceAt(x, config.Zone);
    const long double strainValue = debugSample.StrainAt(x);
    // Creep tests lose force over the minutes of the recording.
    if (state == 9) {
        // The current tick times the update period in ms gives minutes; for example, tick 600 at
        // 100 ms is 1 minute.
        const long double minutes = static_cast<long double>(test.Current.Tick) * GetUpdatePeriod() / 60000.0L;
        // Types 10, 11 and 84 lose 1% of force per minute with no bound. Type 48 loses 20% per
        // minute capped at 25%, so after 2 minutes force is 0.75 of the curve.
        if (config.TestType == 10 || config.TestType == 11 || config.TestType == 84)
            force *= 1 - 0.01L * minutes;
        else if (config.TestType == 48)
            force *= 1 - std::min(0.2L * minutes, 0.25L);
    }
    const int channel = forceSensor.AdcNum;
    // Force is written only for ADC channels 0 to 2, as a code clamped to that channel's maximum.
    if (forceSensorReceived && channel >= 0 && channel <= 2) {
        const int32_t code = std::clamp<int32_t>(forceSensor.ValueToCode(force), 0, TestConfig::AdcMaxCode(channel));
        simulator.Sample.SetAdcCode17(channel, static_cast<uint32_t>(code));
    }
    const bool inTest = test.IsRecordingOrEnded();
    // Outside a test the strain counter always follows the curve; in a test it does so only when
    // the strain mode counts in direction 1.
    if (!inTest || TestConfig::StrainCountDirection(strain.StrainMeasMode) == 1) {
        // The curve value is added to counter 1 of the test zero during a test and of the strain
        // zero outside one.
        const TestPoint& reference = inTest ? test.TestZero : test.StrainZero;
        // Strain is scaled by 1000 and truncated, so 1.2345 gives 1234 counts. A non-finite value
        // gives 0, and the result is clamped to the int32 range.
        const long double scaled = std::isfinite(strainValue) ? std::trunc(strainValue * 1000) : 0;
        const long double counts = std::clamp(scaled, -2147483648.0L, 2147483647.0L);
        // Adding through uint32 wraps modulo 2^32, so a negative count lowers the counter.
        simulator.Sample.SetCounter(1, reference.GetCounter(1) + static_cast<uint32_t>(static_cast<int32_t>(counts)));
    }
}

void WorkThread::EnsureForceChannelOn(const TestPoint& last)
{
    // Only model 16 on a type 4 unit, outside calibration, gets a coil written.
    if (unitType != 4 || corvel.GetModel() != 16 || last.IsAdcCalibrating(corvel))
        return;
    const int channel = forceSensorReceived ? forceSensor.AdcNum : -1;
    const uint16_t aux = last.GetAuxStatusWord(corvel);
    uint16_t coil = 0;
    // Channel 0 with aux bit 0 clear writes coil 16, and channel 1 with bit 1 clear writes coil
    // 17. Anything else, including an unknown sensor (-1) or a set bit, writes nothing.
    if (channel == 0 && (aux & 0x1) == 0)
        coil = 16;
    else if (channel == 1 && (aux & 0x2) == 0)
        coil = 17;
    else
        return;
    port.WriteSingleCoil(1, coil, true);
    // In debug mode the main thread is also told of the coil write.
    if (serviceSwitches.IsDebug())
        PostToMain(DebugMsgWriteSingleCoil(1, coil, 1));
}

bool WorkThread::ProcessPoint(bool status, const TestPoint& sample, bool last)
{
    // The link status and the keep-alive follow the port's last result even for a failed or
    // simulated sample.
    pointLinkStatus.SetFromResult(port.GetLastResult());
    KeepLinkAlive(port.GetLastResult());
    if (!status)
        return false;
    // The three low discrete inputs feed the limit switches. Only a change that leaves one active
    // ends the test: 12 for emergency stop, 13 for the upper limit, 14 otherwise.
    limitSwitches.Update(static_cast<uint8_t>(sample.GetDiscreteInputs() & 0x7));
    if (limitSwitches.IsChanged() && limitSwitches.IsAnyActive())
        EndByEvent(limitSwitches.IsEmergencyStop() ? 12 : limitSwitches.IsUpperLimit() ? 13 : 14);
    PostCalibrationMessages(sample);
    const bool calibrating = sample.IsAdcCalibrating(corvel);
    if (!calibrating) {
        const bool fault = sample.IsDriveFault(corvel);
        // Only a fault that newly appears ends the test, with reason 16. During calibration the
        // fault flag keeps its old value.
        if (fault && !driveFault)
            EndByEvent(16);
        driveFault = fault;
    } else {
        // During ADC calibration, overloads, ADC averages, drive command flags and both measured
        // rates are cleared on every sample.
        test.ForceOverload = 0;
        test.ForceOverloadDir = 0;
        test.StrainOverload = 0;
        test.StrainOverloadDir = 0;
        ResetAdcAverages();
        test.DriveCommand.SpeedCodeWritten = false;
        test.DriveCommand.DriveRunning = false;
        speedValid = false;
        speed = 0;
        forceRateValid = false;
        forceRate = 0;
        speedMeasure.Reset();
        forceRateMeasure.Reset();
    }
    // A sample counts as new only outside calibration and with a tick different from the last
    // sample's; OnNewSample then does the exchange itself.
    if (!calibrating && sample.GetTick() != test.LastSample.GetTick()) {
        OnNewSample(sample, last);
        return status;
    }
    // Otherwise the sample is only stored, and on the last sample of a read Exchange runs instead
    // of OnNewSample's handover.
    test.LastSample = sample;
    if (last)
        Exchange(20, false, false, true);
    return status;
}

void WorkThread::PostCalibrationMessages(const TestPoint& sample)
{
    // Until the unit is known nothing is posted and no previous status is stored.
    if (!IsUnitKnown())
        return;
    const bool calibrating = sample.IsAdcCalibrating(corvel);
    // A previous status counts only once one has been stored, so the first sample after start can
    // post a start but never an end.
    const bool wasCalibrating = previousStatusKnown && TestPoint::IsCalibratingStatus(previousStatus, corvel);
    if (!calibrating && wasCalibrating) {
        // The unit restarts its counter at 0 after the calibration: wait for the first real sample.
        if (sample.GetTick() == 0)
            return;
        PostMsg(MainThreadMsgCalibrationFinished);
        // The zero message carries the first sample after calibration.
        PostToMain(MsgZeroTP(sample));
    } else if (calibrating && !wasCalibrating) {
        PostMsg(MainThreadMsgCalibrationStarted);
    }
    // A tick-0 sample returns before this line, so the stored status stays calibrating and the end
    // is posted on the next sample.
    previousStatus = sample.GetStatusWord(corvel);
    previousStatusKnown = true;
}

void WorkThread::PostBlockedDirection(int direction)
{
    // Direction 1 posts that upward traverse movement is blocked and direction 2 that downward
    // movement is; any other value posts nothing.
    if (direction == 1)
        PostDiag("Движение траверсы вверх заблокировано");
    else if (direction == 2)
        PostDiag("Движение траверсы вниз заблокировано");
}

bool WorkThread::AdcCode(const TestPoint& sample, int channel, int32_t& code) const
{
    // A code is given only when the sample is not calibrating, the unit has the channel and the
    // channel reports no fault; otherwise code is left untouched.
    if (sample.IsAdcCalibrating(corvel) || !corvel.HasAdcChannel(channel) || sample.IsAdcFault(channel, corvel))
        return false;
    code = static_cast<int32_t>(sample.GetAdcCode17(channel));
    return true;
}

bool WorkThread::EncoderUsable(const TestPoint& sample, int encoder) const
{
    return !sample.IsAdcCalibrating(corvel) && corvel.HasEncoder(encoder) && !sample.IsEncoderError(encoder, corvel);
}

WorkThread::Conversion WorkThread::Convert(const TestPoint& sample, Readings& r)
{
    Conversion values;
    // Run states 9 and 10 count as in test, where the test's signs and offsets apply.
    const bool inTest = test.RunState == 9 || test.RunState == 10;
    const bool compressionWithoutReversor = config.IsCompressionWithoutReversor();

    // The code is valid as soon as it is read, but force needs a characteristic of at least two
    // points, and its value comes from the channel's averages rather than this code.
    if (forceSensorReceived && AdcCode(sample, forceSensor.AdcNum, r.ForceCode)) {
        r.ForceCodeValid = true;
        if (forceSensor.GetPointCount() >= 2) {
            const long double value = averages[forceSensor.AdcNum].GetValue(forceSensor.AvgParams, forceSensor, false);
            r.ForceValid = true;
            r.SensorForce = static_cast<float>(rounding.RoundForce(static_cast<double>(value)));
            // For compression without reversor, Force is negated only in a test, whereas preload
            // force is negated in any state. SensorForce keeps the sensor's own sign.
            r.Force = static_cast<float>(
                rounding.RoundForce(static_cast<double>(inTest && compressionWithoutReversor ? -value : value)));
            values.preloadValid = true;
            values.preloadForce =
                static_cast<float>(rounding.RoundForce(static_cast<double>(compressionWithoutReversor ? -value : value)));
        }
    }

    const int encoder = elong.EncoderNum;
    // Displacement needs a valid K and a usable encoder. K is scaled by 0.001, so a count of 5000
    // with K 2 gives 10.
    const bool displacementUsable = elongReceived && elong.ElongKValid && EncoderUsable(sample, encoder);
    if (displacementUsable) {
        const long double k = elong.ElongK * 0.001L;
        r.DisplacementValid = true;
        r.Displacement = static_cast<float>(TestPointRound::RoundDisplacement(
            static_cast<double>(test.DisplacementCount(sample, encoder, config.Direction(), 2) * k)));
        values.absoluteValid = true;
        // The absolute displacement counts with fixed arguments 1 and 0 instead of the configured
        // direction; strain mode 3 reads it.
        values.absoluteDisplacement = static_cast<float>(
            TestPointRound::RoundDisplacement(static_cast<double>(test.DisplacementCount(sample, encoder, 1, 0) * k)));
        const int zoneDirection = config.ZoneDirection();
        // Gauge displacement also needs a set clamp length and a nonzero zone direction.
        if (test.ClampLengthSet && zoneDirection != 0) {
            r.GaugeDisplacementValid = true;
            r.GaugeDisplacement = static_cast<float>(TestPointRound::RoundDisplacement(
                static_cast<double>(test.ClampLengthCount(sample, encoder, zoneDirection) * k)));
        }
    }

    // Without strain params, or in mode 0, strain stays invalid and only force and displacement
    // are filled.
    if (!strainParamsReceived || strain.StrainMeasMode == 0)
        return values;
    bool strainValid = false;
    long double value = 0;
    long double plain = 0;
    // The test's strain offset is subtracted only in a test.
    const long double offset = inTest ? test.StrainOffset : 0;
    if (strain.StrainMeasMode == 1) {
        if (r.ForceValid && r.DisplacementValid) {
            strainValid = true;
            plain = r.Displacement;
            // Mode 1 takes displacement minus the magnitude of the corrected sensor force;
            // displacement 2.0 with corrected force 0.3 gives 1.7 before the offset.
            value = inTest ? plain - std::fabs(forceSensor.Correct(r.SensorForce)) - offset : plain;
        }
    } else if (strain.StrainMeasMode == 2 && strain.StrainSensorType == 0) {
        if (strain.StrainKValid && EncoderUsable(sample, strain.EncoderNum)) {
            strainValid = true;
            // A single encoder gives count times K times 0.001; plain and value are equal and no
            // offset is applied.
            value = plain = test.StrainCount(sample, strain.EncoderNum, 1) * strain.StrainK * 0.001L;
        }
    } else if (strain.StrainMeasMode == 2 && strain.StrainSensorType == 1) {
        if (strain.StrainK1Valid && strain.StrainK2Valid && EncoderUsable(sample, strain.EncoderNum1) &&
            EncoderUsable(sample, strain.EncoderNum2)) {
            strainValid = true;
            // Two encoders give the K-weighted sum of both counts, scaled by 0.001.
            value = plain = (test.StrainCount(sample, strain.EncoderNum1, 1) * strain.StrainK1 +
                             test.StrainCount(sample, strain.EncoderNum2, 1) * strain.StrainK2) *
                            0.001L;
        }
    } else if (strain.StrainMeasMode == 2 && strain.StrainSensorType == 2) {
        if (strainSensorReceived && AdcCode(sample, strainSensor.AdcNum, r.StrainCode)) {
            r.StrainCodeValid = true;
            if (strainSensor.GetPointCount() >= 2) {
                strainValid = true;
                // Sensor strain is taken from the ADC average. A compression test flips its sign
                // before the offset, and plainStrain keeps the unflipped value for the overload
                // check.
                plain = averages[strainSensor.AdcNum].GetValue(strainSensor.AvgParams, strainSensor, false);
                values.plainStrain = plain;
                value = inTest ? (config.IsCompressionTest() ? -plain : plain) - offset : plain;
            }
        }
    } else if (strain.StrainMeasMode == 3) {
        if (values.absoluteValid && tableSensorReceived) {
            strainValid = true;
            // Table strain is looked up from the magnitude of the absolute displacement.
            plain = tableStrainSensor.DisplacementToStrain(std::fabs(values.absoluteDisplacement));
            value = plain - offset;
        }
    }
    if (strainValid) {
        // In a test a strain counted by encoders or taken from the table is positive whichever way
        // the encoder counts, for the displays and the end conditions as for the recorded point.
        const bool counterStrain =
            (strain.StrainMeasMode == 2 && (strain.StrainSensorType == 0 || strain.StrainSensorType == 1)) ||
            strain.StrainMeasMode == 3;
        if (inTest && counterStrain && value < 0)
            value = -value;
        r.StrainValid = true;
        // Strain holds the corrected value and SensorStrain the plain one, before any sign change
        // or offset.
        r.Strain = static_cast<float>(TestPointRound::RoundDeformation(static_cast<double>(value)));
        r.SensorStrain = static_cast<float>(TestPointRound::RoundDeformation(static_cast<double>(plain)));
    }
    return values;
}

TestPoint_2 WorkThread::RecordedPoint(const Readings& r)
{
    TestPoint_2 point;
    // Only in run state 9 does the point get a total time, from testTime fed with the last
    // sample's tick; otherwise Tick is left as constructed.
    if (test.RunState == 9) {
        testTime.Update(test.LastSample.GetTick());
        point.Tick = testTime.GetTotal();
    }
    point.Force = r.Force;
    point.Position = r.Displacement;
    point.Strain = r.Strain;
    // A continued test adds the continuation point's position and strain, so its values go on from
    // that point.
    if ((test.RunState == 9 || test.RunState == 10) && config.IsContinuation) {
        point.Position = static_cast<float>(
            TestPointRound::RoundDisplacement(static_cast<double>(point.Position) + config.ContinuationPoint.Position));
        point.Strain = static_cast<float>(
            TestPointRound::RoundDeformation(static_cast<double>(point.Strain) + config.ContinuationPoint.Strain));
    }
    return point;
}

void WorkThread::OnNewSample(const TestPoint& sample, bool last)
{
    test.LastSample = sample;
    PushAdcCodes(sample);
    // The block is locked, with 20 passed to Lock, only for the last sample of a read. Without it,
    // the sample is handled with no exchange and a run state 9 point stays in test.
    SyncData* block = last && shared.Lock(20) ? shared.Get() : nullptr;
    // Any exception releases the lock before it is rethrown, so the block is not left locked.
    try {
        // Commands in the block are taken first, before the sample is measured and converted.
        if (block)
            TakeCommand(*block, sample);

        speedMeasure.Step(sample, corvel);
        speedValid = updatePeriodKnown && speedMeasure.IsValid();
        // Speed counts only once the update period is known; until then it is reported as 0.
        speed = speedValid ? static_cast<float>(TestPointRound::RoundSpeed(static_cast<double>(speedMeasure.GetSpeed()))) : 0;

        Readings readings;
        Conversion values = Convert(sample, readings);
        test.Readings = readings;

        if (test.RunState == 6)
            StepSpeedTest(sample);
        if (test.RunState == 4)
            StepReturn(sample);
        // State 1 starts recording once preload force reaches BeforePower, and state 3 starts it
        // at once. With a nonzero BeforeStop, state 1 instead pauses in state 2 with the traverse
        // stopped.
        if ((test.RunState == 1 && values.preloadValid && values.preloadForce >= config.BeforePower.Value) ||
            test.RunState == 3) {
            if (test.RunState == 1)
                PostDiag("Предварительная нагрузка");
            if (config.BeforeStop != 0 && test.RunState == 1) {
                test.RunState = 2;
                traverse.Stop();
                PostDiag("Пауза");
            } else {
                StartRecording(sample, readings, values);
                // The sample that starts recording is the test's first: converted again, it gives
                // the preload force with the test's sign and displacement and strain 0 from the
                // start, so that no end condition sees the distance from the operator's zeros.
                readings = Readings();
                values = Convert(sample, readings);
                test.Readings = readings;
            }
        }

        const TestPoint_2 point = RecordedPoint(readings);
        test.Current = point;

        forceRateMeasure.Step(sample, readings.ForceValid, readings.Force);
        forceRateValid = updatePeriodKnown && forceRateMeasure.IsValid();
        forceRate = forceRateValid ? static_cast<float>(forceRateMeasure.GetRate()) : 0;

        if (block) {
            // With the block, the point goes to the shared data. Without it, a state 9 point is
            // kept in test and moved over by the next handover.
            HandOver(*block, point);
        } else if (test.RunState == 9) {
            test.AddPoint(point);
            AddClosePoints(test);
        }

        // Overload checks use the sensor's own sign, not the test's.
        CheckForceOverload(readings.ForceValid, readings.SensorForce, readings.ForceCodeValid, readings.ForceCode);
        // Strain overload applies only to an ADC strain sensor; in every other case it is cleared
        // on each sample.
        if (strain.StrainMeasMode == 2 && strain.StrainSensorType == 2) {
            CheckStrainOverload(readings.StrainValid, values.plainStrain, readings.StrainCodeValid, readings.StrainCode);
        } else {
            test.StrainOverload = 0;
            test.StrainOverloadDir = 0;
        }

        if (test.RunState == 9)
            StepRecording(sample);

        // Handshake runs last, after StepRecording, so the block sees this sample's run state and
        // results.
        if (block)
            Handshake(*block);
    } catch (...) {
        if (block)
            shared.Unlock();
        throw;
    }
    if (block)
        shared.Unlock();
}

void WorkThread::HandOverPoints(SyncData& block)
{
    TestData& data = block.TestData;
    // When the test is in state 9 or 10 while the block still shows 1 or 3, the block moves to 9,
    // drops its points and takes the test zero and strain offset.
    if ((test.RunState == 9 || test.RunState == 10) && (data.RunState == 1 || data.RunState == 3)) {
        data.RunState = 9;
        data.ClearPoints();
        data.TestZero = test.TestZero;
        data.StrainOffset = test.StrainOffset;
    }
    // The pause reaches the block only from state 1.
    if (test.RunState == 2 && data.RunState == 1)
        data.RunState = 2;
    // Points kept while no block could be locked move to the block and are cleared from test, so
    // each is handed over once.
    data.AppendPoints(test);
    test.ClearPoints();
}

void WorkThread::HandOver(SyncData& block, const TestPoint_2& point)
{
    TestData& data = block.TestData;
    HandOverPoints(block);
    // The current point follows the older ones, keeping their order.
    if (test.RunState == 9) {
        data.AddPoint(point);
        AddClosePoints(data);
    }
    data.LastSample = test.LastSample;
    data.Current = test.Current;
    data.Readings = test.Readings;
    block.EndReason = endReason;
    block.MeasuredSpeedValid = speedValid;
    block.MeasuredSpeed = speed;
    block.ForceRateValid = forceRateValid;
    block.ForceRate = forceRate;
}

void WorkThread::Handshake(SyncData& block)
{
    TestData& data = block.TestData;
    // Run state 10 is always passed on along with the end reason; states 5 and 7 are passed on
    // only when the block's state is nonzero.
    if (test.RunState == 10) {
        data.RunState = 10;
        block.EndReason = endReason;
    } else if (test.RunState == 5 && data.RunState != 0) {
        data.RunState = 5;
    } else if (test.RunState == 7 && data.RunState != 0) {
        data.RunState = 7;
    }
    HandOverResults(block);
    data.ForceOverload = test.ForceOverload;
    data.ForceOverloadDir = test.ForceOverloadDir;
    data.StrainOverload = test.StrainOverload;
    data.StrainOverloadDir = test.StrainOverloadDir;
    data.DriveCommand = test.DriveCommand;
}
