// A sequence step routine that waits for the half at +4 of the record at +0x38, sets main_actor's byte +0x1FE, makes
// bursts of resident_8003116C calls about a fixed point for 25 runs, clears the byte, and then waits for the
// sequence-step byte to read 4.
#include "game/camera.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/services.h"
#include "game/stage-g/objects.h"
#include "game/vector.h"

namespace stage_g::burst_step {
namespace {

/// The record whose half at +4 turns nonzero to start the sequence.
struct AwaitedRecord : Record {
    FIELD(u16, half_04, 4)
};

/// The record that the routine is run with.
struct BurstRecord : Actor {
    FIELD(Ptr<AwaitedRecord>, awaited_record, 0x38)
    FIELD(s16, runs, 0x72)  // the run counter of step 1
};

enum Step : u8 { waiting_for_record, bursting, waiting_for_sequence_step };

constexpr s16 point_x = 11886, point_y = -3200, point_z = 11646;
constexpr s32 runs_limit = 24;  // step 1 returns 0 while the run counter, read again, is below it
constexpr u8 sequence_step_written = 3, sequence_step_awaited = 4;  // of the sequence-step byte
constexpr s32 call_80074590_a0 = 128, call_80074590_a1 = -8, call_80074590_a2 = 30;
constexpr s32 burst_call_a0 = 0, burst_call_a2 = -30;

/// The scatter of one axis: the square of a random byte over 256.
s32 squared_scatter(u32 random, Int divisor) { return divide(mul(s32(random & 0xFF), s32(random & 0xFF)), divisor); }

Answer step() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};
    constexpr Ref<BurstRecord> self{s3};
    constexpr Int divisor{s2}, calls_left{s1}, offset{s0}, step{v1};
    constexpr LocalRecord<Position> burst_vector{16};

    ROUTINE(0x80120D1C, 11) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == bursting) goto burst_run;
        BLOCK(0x80120D48, 2);
        if (step == waiting_for_record) goto wait_for_record;
        BLOCK(0x80120D50, 2);
        if (step == waiting_for_sequence_step) goto wait_for_sequence_step;
        BLOCK(0x80120D58, 2);
        goto not_finished;

    wait_for_record:
        BLOCK(0x80120D60, 6);
        if (self->awaited_record()->half_04() == 0) goto not_finished;
        BLOCK(0x80120D78, 9);
        a3 = 1;
        record_800E8008->byte_76() = u8(a3);  // the main actor's byte +0x1FE
        CALL(resident_80074590(call_80074590_a0, call_80074590_a1, call_80074590_a2), 0x80120D9C, 5);
        sequence_step_byte = sequence_step_written;
        self->runs() = 0;
        goto next_step;

        // A burst on the runs that find the counter even; the step moves on once the counter, read again, is 24 or
        // more.
    burst_run:
        BLOCK(0x80120DB0, 6);
        {
            const u16 runs = u16(self->runs());
            self->runs() = s16(runs + 1);
            if (runs & 1) goto not_finished;
        }
        BLOCK(0x80120DC8, 8);
        burst_vector->x() = point_x;
        burst_vector->y() = point_y;
        burst_vector->z() = point_z;
        CALL(resident_rand(), 0x80120DE8, 4);
        calls_left = (v0 + 2) & 3;
        divisor = 256;
        if (calls_left == 0) goto burst_made;

        // Each position walks on from the one before it; y only goes down.
    next_call:
        BLOCK(0x80120DF8, 4);
        CALL(resident_rand(), 0x80120E08, 18);
        offset = squared_scatter(v0, divisor);
        CALL(resident_rand(), 0x80120E50, 3);
        if ((v0 & 1) == 0) goto move_x;
        BLOCK(0x80120E5C, 1);
        offset = -s32(offset);
    move_x:
        JOIN(0x80120E60, 5);
        burst_vector->x() = s16(burst_vector->x() + offset);
        CALL(resident_rand(), 0x80120E74, 18);
        offset = squared_scatter(v0, divisor);
        CALL(resident_rand(), 0x80120EBC, 3);
        if ((v0 & 1) == 0) goto move_z;
        BLOCK(0x80120EC8, 1);
        offset = -s32(offset);
    move_z:
        JOIN(0x80120ECC, 5);
        burst_vector->z() = s16(burst_vector->z() + offset);
        CALL(resident_rand(), 0x80120EE0, 8);
        burst_vector->y() = s16(burst_vector->y() - s32(v0 & 0x1F));
        CALL(resident_8003116C(burst_call_a0, burst_vector.get(), burst_call_a2), 0x80120F00, 3);
        calls_left = calls_left - 1;
        if (calls_left != 0) goto next_call;

    burst_made:
        BLOCK(0x80120F0C, 5);
        if (self->runs() < runs_limit) goto not_finished;
        BLOCK(0x80120F20, 2);
        record_800E8008->byte_76() = 0;
    next_step:
        JOIN(0x80120F28, 5);
        self->step_byte() = u8(self->step_byte() + 1);
        goto not_finished;

    wait_for_sequence_step:
        BLOCK(0x80120F3C, 5);
        v0 = 1;
        if (sequence_step_byte == sequence_step_awaited) goto leave;
    not_finished:
        BLOCK(0x80120F50, 1);
        v0 = 0;
    leave:
        JOIN(0x80120F54, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::burst_step

BODY(stage_g, func_80120D1C, stage_g::burst_step::step());
