// The follower's steering: the turn and walk toward the reference point, the move along the heading with its
// look-ahead probe, and the reach test.
#include "overlays/stage-f/follower-actor/follower_actor.h"

namespace stage_f_follower {
namespace {

constexpr s32 resident_80042EA4_a2 = 130;

/// Moves a record along its heading by its speed; with `probe` set it then probes the collision grid one radius
/// ahead, and answers 1 where the probe reports a hit.
Answer move_along_heading_body() {
    // A register named s0 to s3 must keep its caller's value under the MIPS calling convention, so
    // each one bound below also stands in this list. A new binding to an s register needs its
    // entry here.
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> record{s0};
    // probe and offset_z share s1. The flag is lost once offset_z is written, so probe must be
    // tested before that.
    constexpr Int probe{s1}, heading{s2}, speed{s3}, offset_z{s1};

    ROUTINE(0x80125E40, 9) {
        frame.open();
        record = a0;
        probe = a1;
        heading = record->heading();
        speed = record->speed();
        CALL(resident_cos(heading), 0x80125E64, 7);
        // The >>12 on the probe offsets treats 4096 as a full cosine, so >>4 keeps eight more
        // fraction bits in fine_x. A cosine of 4096 with a speed of 16 adds 4096.
        record->fine_x() = record->fine_x() + (mul(s32(v0), s32(speed)) >> 4);
        CALL(resident_sin(heading), 0x80125E80, 8);
        // z falls as the sine grows. steer_toward_ref_body negates dz for its arctangent to match,
        // and the two signs must change together.
        record->fine_z() = record->fine_z() - (mul(s32(v0), s32(speed)) >> 4);
        // This is the answer for a call without the probe; the sine left in v0 would otherwise be
        // returned.
        v0 = 0;
        if (probe == 0) goto finish;
        BLOCK(0x80125EA0, 8);
        CALL(resident_sin(heading), 0x80125EC0, 7);
        // The sine is negated before the shift, which rounds down: sine 1000 with radius 30 gives
        // -30000 >> 12 = -8, where negating afterwards would give -7.
        offset_z = mul(0 - s32(v0), record->record_radius()) >> 12;
        CALL(resident_cos(heading), 0x80125EDC, 16);
        probe_offset->x() = mul(s32(v0), record->record_radius()) >> 12;
        probe_offset->z() = offset_z;
        probe_offset->y() = record->half_86() - record->half_84();
        // The record has already moved, so the probe starts from the new position. A hit is only
        // reported through the answer; this routine does not take the step back itself.
        CALL(stage_f::push_out(record->position(), probe_offset, 0), 0x80125F1C, 1);
        v0 = u32(v0 != 0);
    finish:
        JOIN(0x80125F20, 8);
        return frame.ret();
    }
}

/// Turns the follower toward the reference point and, while it faces it, walks it a step. With `report` set it
/// answers how far the point is (Steering).
Answer steer_toward_ref_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<Follower> self{s0};
    // result reuses s1 and so may be written only after report has been tested. distance sits in
    // v1, which a call may overwrite, so it is read before the next call.
    constexpr Int report{s1}, dx{s2}, dz{s3}, target{s4}, result{s1}, distance{v1};

    ROUTINE(0x80125F40, 17) {
        frame.open();
        self = a0;
        report = a1;
        // The answer is loaded before the test, so a point outside the band leaves with it and the
        // follower neither turns nor walks.
        v0 = Steering::out_of_band;
        if (!ref_in_band()) goto finish;
        BLOCK(0x80125F84, 16);
        // Both offsets stay in s registers because they serve twice: for the angle now and for the
        // distance after several calls.
        dz = ref_offset(ref_position->z(), self->z());
        dx = ref_offset(ref_position->x(), self->x());
        CALL(resident_atan2(0 - s32(dz), dx), 0x80125FC4, 5);
        // The mask brings the angle into 0 to 4095, one full turn; -1024 becomes 3072.
        target = v0 & 0xFFF;
        CALL(resident_80041438(self, target, turn_step), 0x80125FD8, 8);
        // The heading is read after the turn call, so a turn made in this call already counts. A
        // gap of facing_gap or more skips the walk and the distance report, even with report set.
        if (heading_gap(self->heading(), target) >= facing_gap) goto not_facing;
        BLOCK(0x80125FF8, 4);
        CALL(resident_80041768(self, code_1, n_4), 0x80126008, 6);
        // A nonzero gate_half skips only the step. The call below and the distance report still
        // run.
        if (self->gate_record()->gate_half() != 0) goto call_80042EA4;
        BLOCK(0x80126020, 3);
        CALL(resident_cos(self->heading()), 0x8012602C, 5);
        // The two halves hold the heading's direction at a sixteenth of the sine scale, so 4096
        // becomes 256. Negating the heading for the second gives it the same z sign as the move.
        self->half_48() = s32(v0) >> 4;
        CALL(resident_sin(0 - self->heading()), 0x80126040, 6);
        self->half_4C() = s32(v0) >> 4;
        // The move reads its speed from the record, so this store has to come before it.
        self->speed() = walk_speed;
        CALL(keep_out_of_obstacles(self), 0x80126058, 3);
        CALL(move_along_heading(self, 1), 0x80126064);
    call_80042EA4:
        BLOCK(0x80126064, 4);
        CALL(resident_80042EA4(self, self->half_68().address, resident_80042EA4_a2), 0x80126074, 2);
        if (v0 == 0) goto report_test;
        BLOCK(0x8012607C, 4);
        CALL(resident_800521F4(0, 0, 241, 2), 0x8012608C);
    report_test:
        BLOCK(0x8012608C, 2);
        v0 = Steering::result_0;
        if (report == 0) goto finish;
        BLOCK(0x80126094, 7);
        // The offsets date from before the step, so the distance is the one at the start of this
        // call.
        CALL(resident_isqrt(squared_length(dx, dz)), 0x801260B0, 3);
        distance = v0;
        if (s32(v0) >= near_distance) goto far_test;
        BLOCK(0x801260BC, 7);
        // The near answer stands whatever the gate says; gate_half decides only whether the two
        // calls and the half_68 write happen.
        result = Steering::near;
        if (self->gate_record()->gate_half() != 0) goto answer;
        BLOCK(0x801260D8, 3);
        CALL(resident_80074590(id_130, 0, 0), 0x801260E4, 5);
        CALL(resident_800521F4(0, 0, 241, 2), 0x801260F8, 3);
        // This is the field whose address goes to resident_80042EA4 on the walking path, so later
        // calls work on the value stored here.
        self->half_68() = half_68_value;
        goto answer;

    far_test:
        BLOCK(0x80126104, 3);
        v0 = Steering::result_0;
        // From near_distance up to just below far_distance the answer is result_0, the same as for
        // a call without report.
        if (s32(distance) < far_distance) goto finish;
        BLOCK(0x80126110, 7);
        result = Steering::far;
        if (self->gate_record()->gate_half() != 0) goto answer;
        BLOCK(0x8012612C, 2);
        CALL(resident_80074590(id_130, 0, 0), 0x80126134, 5);
        CALL(resident_800521F4(0, 0, 241, 2), 0x80126148, 2);
        self->half_68() = half_68_value;
    answer:
        JOIN(0x80126150, 2);
        v0 = result;
        goto finish;

    not_facing:
        BLOCK(0x80126158, 3);
        CALL(resident_80041768(self, code_0, n_4), 0x80126164, 1);
        v0 = Steering::result_0;
    finish:
        JOIN(0x80126168, 8);
        return frame.ret();
    }
}

/// 1 when nothing holds the follower back, it faces the reference point and the point is near.
Answer reach_test_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<Follower> self{s0};
    constexpr Int dx{s1}, dz{s2};

    ROUTINE(0x80126188, 10) {
        frame.open();
        self = a0;
        // Each failed condition answers 0 at once. Unlike the steering, this test makes no turn
        // call and judges the heading as it stands.
        if (object_gate_byte != 0) goto answer_0;
        BLOCK(0x801261B0, 5);
        if (main_actor->byte_05() == 6) goto answer_0;
        BLOCK(0x801261C4, 13);
        dz = ref_offset(ref_position->z(), self->z());
        dx = ref_offset(ref_position->x(), self->x());
        CALL(resident_atan2(0 - s32(dz), dx), 0x801261F8, 8);
        if (heading_gap(self->heading(), v0 & 0xFFF) >= facing_gap) goto answer_0;
        BLOCK(0x80126218, 4);
        // This call is made as soon as the follower faces the point, before it is known whether
        // the point is near.
        CALL(resident_80041768(self, code_1, n_4), 0x80126228, 8);
        CALL(resident_isqrt(squared_length(dx, dz)), 0x80126248, 2);
        // A distance equal to near_distance answers 0, which agrees with the steering, where that
        // distance is no longer near.
        v0 = u32(s32(v0) < near_distance);
        goto finish;

    answer_0:
        BLOCK(0x80126250, 1);
        v0 = 0;
    finish:
        JOIN(0x80126254, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_follower

BODY(stage_f, func_80125E40, stage_f_follower::move_along_heading_body());
BODY(stage_f, func_80125F40, stage_f_follower::steer_toward_ref_body());
BODY(stage_f, func_80126188, stage_f_follower::reach_test_body());
