// Sequence step routines: the copy step, the emission at a matrix point, the partner arc and the spawn and facing
// steps. Each answers whether its work is complete.
#include "overlays/stage-b/placed-actors/sequence_actor.h"

namespace stage_b::placed {
namespace {

constexpr int motion_argument = 4;
// The routines answer through v0, which is also where each call leaves its result. `over` must
// therefore be set after the last call on a path, or that call's result would become the answer.
constexpr Int over{v0};

/// Copies the byte +0x72 to +0x47.
Answer copy_byte_72_to_47() {
    // Makes no call, so it can work from a0 directly and needs no frame.
    constexpr Ref<SequenceStepActor> self{a0};

    ROUTINE(0x80136AC8, 5) {
        self->value_47() = self->byte_72();
        return ret(true);
    }
}

// ---- the emission at a matrix point ----

/// 100 units along the first column of record M's matrix, on one of the world's axes.
s32 along_first_column(Ptr<Part> matrix_record, int axis) {
    // 25 / 1024 equals 100 / 4096, so with 4096 standing for one the result is in whole units:
    // 4096 gives 100, 2048 gives 50 and -4096 gives -100. The shift rounds down, so an element of
    // -1 gives -1 and not 0.
    return matrix_record->matrix()->element(axis, 0) * 25 >> 10;
}

/// Starts motion 17, emits the id 20 at the matrix point once +0x38's record allows, then waits for +0x79 and for
/// the sequence stage byte.
Answer emit_at_matrix_point() {
    enum StepState { starting, emitting, awaiting_flag, awaiting_stage };
    constexpr int motion_17 = 17, motion_1 = 1, id_20 = 20, call_50 = 50;
    constexpr Frame frame{40, 32, s0, ra};
    constexpr LocalRecord<Position> point{16};
    constexpr Ref<SequenceStepActor> self{s0};
    constexpr Ref<Part> matrix_record{a3};
    constexpr Ref<Actor> answered{v0};
    constexpr Int step_state{v1};

    ROUTINE(0x80135910, 8) {
        frame.open();
        self = a0;
        step_state = self->step_byte();
        a0 = 1;  // the tree's first constant, which stays until a call replaces it
        // Set ahead for a step state that no case below takes, and for the flag wait, which goes
        // to `finish` without setting it again.
        over = false;
        RUN(0x80135930, 0x80135958, section::pass_short_tree_of_four(step_state));
        SELECT(step_state)
        WHEN(starting) {
            BLOCK(0x80135960, 4);
            CALL(resident_80041718(self, motion_17, motion_argument), 0x80135970, 4);
            ++self->step_byte();
            // The emission is tried in the same call that starts the motion. If the condition is
            // not met yet, the raised step byte brings the next call straight to `emitting`, so
            // the motion is not started a second time.
            goto emit;
        }
        WHEN(emitting) {
        emit:
            JOIN(0x80135980, 6);
            a2 = -50;  // readied on either way of the test
            if (!self->record_38()->wait_condition()) goto not_yet;
            BLOCK(0x80135998, 37);
            {  // each axis reads record M's matrix element before its translation's low half
                // The point is the record's position plus 100 units along the matrix's first
                // column. With the column (4096, 0, 0) and the record at (10, 20, 30) it is (110,
                // 20, 30).
                matrix_record = self->matrix_record();
                s32 along = along_first_column(matrix_record, 0);
                point->x() = matrix_record->x() + along;
                matrix_record = self->matrix_record();
                along = along_first_column(matrix_record, 1);
                point->y() = matrix_record->y() + along;
                matrix_record = self->matrix_record();
                along = along_first_column(matrix_record, 2);
                point->z() = matrix_record->z() + along;
            }
            CALL(resident_8003116C(id_20, word(point), -50), 0x80135A2C, 3);
            // The answer can be null, and then just the top bit is left out. The stage, the sound
            // call and the step go on as usual, so the sequence does not stall on it.
            if (answered) {
                BLOCK(0x80135A38, 4);
                raise_byte_28_top_bit(answered);
            }
            JOIN(0x80135A48, 6);
            sequence_stage = stage_4;
            CALL(resident_80074590(call_50, -5, 0), 0x80135A60, 2);
            goto next_step_state;
        }
        WHEN(awaiting_flag) {
            BLOCK(0x80135A68, 4);
            if (self->flag_79() != 1) goto finish;
            BLOCK(0x80135A78, 4);
            CALL(resident_80041718(self, motion_1, motion_argument), 0x80135A88);
        next_step_state:
            // Shared by two steps: it takes the emission on to the flag wait and the flag wait on
            // to the stage wait. The answer is set here again because the calls before it have
            // overwritten v0.
            BLOCK(0x80135A88, 5);
            ++self->step_byte();
            over = false;
        }
        WHEN(awaiting_stage) {
            BLOCK(0x80135A9C, 5);
            // Set before the test, so stage 5 leaves with true. The step byte is not raised, so
            // further calls answer true for as long as the stage stays at 5. This routine itself
            // writes stage 4 and waits for other code to write 5.
            over = true;
            if (sequence_stage == stage_5) goto finish;
        not_yet:
            BLOCK(0x80135AB0, 1);
            over = false;
        }
    finish:
        JOIN(0x80135AB4, 4);
        return frame.ret();
    }
}

// ---- the partner arc ----

struct Partner : Actor {
    FIELD(s16, arc_angle, 0x58)
    FIELD(s16, value_60, 0x60)
    FIELD(s16, value_62, 0x62)
};

constexpr int value_45 = 45;
constexpr Ref<SequenceStepActor> actor{s1};
// Not kept from one call of partner_arc to the next, since s0 is restored on return. Each step
// that uses it loads it again from partner_ptr.
constexpr Ref<Partner> partner{s0};

// The partner moves on an arc about the centre record, with its arc angle +0x58.
constexpr int arc_radius = 160;
// Sine and cosine count 4096 as one, which the shift by 12 takes out again. A sine of -2048 gives
// -80, and subtracting that puts the partner 80 units toward +x. A cosine of 4096 puts it the full
// 160 units toward +y.
void arc_x(s32 sine) { partner->x() = actor->centre()->x() - (arc_radius * sine >> 12); }
void arc_y(s32 cosine) { partner->y() = actor->centre()->y() + (arc_radius * cosine >> 12); }
void arc_z() { partner->z() = actor->centre()->z(); }

Answer start_step() {
    constexpr int main_actor_value_207 = 207;
    constexpr Ref<Partner> created{v0};

    SECTION(0x80136384) {
        CALL(resident_800440E4(main_actor, main_actor_value_207, 0), 0x80136384, 3);
        CALL(resident_8006FB0C(actor, value_45), 0x80136390, 5);
        partner_ptr = created;
        // partner_ptr is stored in either case, but the fields are written only if a record was
        // made.
        if (created) {
            BLOCK(0x801363A4, 5);
            created->value_60() = 48;
            partner_ptr->byte_5E() = 0;
        }
        JOIN(0x801363B8, 3);
        CALL(resident_8004ED0C(value_45, 4), 0x801363C4, 3);
        CALL(resident_8004D650(value_45, 1), 0x801363D0, 2);
        return done();
    }
}

Answer arm_step() {
    constexpr int motion_24 = 24, main_actor_value_2 = 2;

    SECTION(0x80136418) {
        BLOCK(0x80136418, 3);
        CALL(resident_80041718(actor, motion_24, motion_argument), 0x80136424, 5);
        CALL(resident_800440E4(main_actor, main_actor_value_2, 4), 0x80136438, 8);
        partner = partner_ptr;
        partner->value_60() = 0;
        partner->state() = 1;
        // Cleared before the position is worked out, because the cosine call reads it back. The
        // partner thus appears at the point of the arc for angle 0, where arc_step also begins.
        partner->arc_angle() = 0;
        CALL(resident_sin(0), 0x80136458, 10);
        arc_x(v0);
        CALL(resident_cos(partner->arc_angle()), 0x80136480, 13);
        arc_y(v0);
        arc_z();
        return done();
    }
}

/// Passes once the arc angle is below -2999.
Answer arc_step() {
    constexpr int arc_rate = 120, arc_end = -3000;
    constexpr Int angle{v1};

    SECTION(0x801364E0) {
        partner = partner_ptr;
        CALL(resident_sin(partner->arc_angle()), 0x801364E0, 10);
        arc_x(v0);
        CALL(resident_cos(partner->arc_angle()), 0x80136508, 18);
        arc_y(v0);
        // The angle is lowered after it has served for this call's position. From 0, call 1 places
        // the partner at angle 0 and call 25 at -2880; call 25 then lowers it to -3000, which is
        // no longer above arc_end, and the step passes.
        angle = partner->arc_angle() -= arc_rate;
        arc_z();
        if (angle > arc_end) return done(false);
        BLOCK(0x80136550, 4);
        CALL(resident_80041718(actor, 0, motion_argument), 0x80136560, 16);
        partner->byte_5E() = 3;
        partner->state() = 0;
        partner->value_60() = 60;
        partner->value_62() = 0;
        partner->arc_angle() = 0;
        actor->kind_active_byte() = ActorFlag::flag_0x02;
        actor->extents(0) = 140;
        // The count step adds to this counter without ever clearing it, so it must start from 0
        // here.
        actor->counter_40() = 0;
        // Raised here because partner_arc goes straight to `finish` after this step and misses the
        // increment that the first three steps share.
        ++actor->step_byte();
        return done(true);
    }
}

/// The start, flag wait, arm, arc and count steps, chosen through step_case_table.
Answer partner_arc() {
    constexpr int step_count = 5, motion_19 = 19, count_end = 30;
    constexpr Table<u32> step_case_table{0x8010A2D0};
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int step_state{v1};

    ROUTINE(0x8013632C, 10) {
        frame.open();
        actor = a0;
        step_state = actor->step_byte();
        // Keeps a step byte of 5 or more from reading past the five entries of the case table;
        // such a value answers false.
        if (step_state >= step_count) goto not_yet;
        BLOCK(0x80136354, 7);
        JUMP(step_case_table[step_state])
        CASE(0x80136370, 5) RUN(0x80136384, 0x801363D0, start_step());
        CASE(0x801363D8, 5) {
            if (!progress_800BF80E) goto not_yet;
            BLOCK(0x801363EC, 3);
            CALL(resident_80041718(actor, motion_19, motion_argument), 0x801363F8, 2);
        }
        CASE(0x80136400, 6) {
            if (!actor->record_38()->half_04()) goto not_yet;
            RUN(0x80136418, 0x80136480, arm_step());
        }
        CASE(0x801364C8, 6) {
            RUN(0x801364E0, 0x80136560, arc_step());
            if (!passed()) goto not_yet;
            // The end of the arc is not the end of the routine: the count step still has to run,
            // so the answer stays false.
            over = false;
            goto finish;
        }
        CASE(0x801365A0, 9) {
            over = true;
            // The counter starts at 0, so the 30th call in this step is the first to answer true.
            // The step byte stays as it is, and later calls answer true as well.
            if (++actor->counter_40() >= count_end) goto finish;
        not_yet:
            BLOCK(0x801365C4, 1);
            over = false;
            goto finish;
        }
        END_JUMP
        JOIN(0x801364B4, 5);
        // The start, flag and arm steps come here when their work is done. The waits go to
        // `not_yet` instead and are tried again on the next call.
        ++actor->step_byte();
        over = false;
    finish:
        JOIN(0x801365C8, 5);
        return frame.ret();
    }
}

// ---- spawn and facing ----

/// As measure_direction_between, toward ref_position, but it measures z first.
Call measure_direction_to_ref(Ptr<Actor> from) {
    const s32 to_z = ref_position->z(), from_z = from->z();
    const s32 to_x = ref_position->x(), from_x = from->x();
    // The differences run from the actor to ref_position, and height plays no part. From x 100, z
    // 50 to x 300, z 450 they are 200 and 400.
    return measure_direction(to_x - from_x, to_z - from_z);
}

/// Spawns a follow-up actor, then turns the actor at scratch_actor_ptr toward ref_position until progress_800BF9BB
/// holds 0x80.
Answer spawn_follow_up_then_face() {
    enum StepState { spawning, facing };
    constexpr int follow_up_selector = 2, awaited_progress = 0x80;
    constexpr Routine spawn_at_parent{0x80120260};
    constexpr Frame frame{24, 16, s0, ra};
    // Both names stand for s0. Once the facing step loads scratch_actor, `self` no longer names
    // the actor passed in, so its step byte must not be touched after that.
    constexpr Ref<Actor> self{s0}, scratch_actor{s0};
    constexpr Int step_state{v1};

    ROUTINE(0x80136E68, 8) {
        frame.open();
        self = a0;
        step_state = self->step_byte();
        PASS(0x80136E88, 2, step_state != spawning);
        SELECT(step_state)
        WHEN(spawning) {
            BLOCK(0x80136E98, 3);
            CALL(spawn_at_parent(self, follow_up_selector), 0x80136EA4, 5);
            ++self->step_byte();
            over = false;
        }
        WHEN(facing) {
            BLOCK(0x80136EB8, 15);
            scratch_actor = scratch_actor_ptr;
            CALL(measure_direction_to_ref(scratch_actor), 0x80136EF4, 7);
            // v0 has to be read here first, because the next line puts the answer into the same
            // register. The mask keeps the heading within one turn.
            scratch_actor->heading() = v0 & angle_mask;
            // An equality, not a bit test: 0x81 would still answer false. The actor is turned
            // before the test, so the call that answers true has also updated its heading.
            over = progress_800BF9BB == awaited_progress;
            PASS(0x80136F10, 1, !over);
        }
        else {
            BLOCK(0x80136E90, 2);
            over = false;
        }
        JOIN(0x80136F14, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80135910, placed::emit_at_matrix_point());
BODY(stage_b, func_8013632C, placed::partner_arc());
BODY(stage_b, func_80136AC8, placed::copy_byte_72_to_47());
BODY(stage_b, func_80136E68, placed::spawn_follow_up_then_face());
