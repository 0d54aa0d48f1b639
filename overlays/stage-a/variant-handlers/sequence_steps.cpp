// The hop-to-fixed-point step, the timed eight-step sequence with jitter, and, of the step sequences on the step byte
// +0x78, the child spawn and the write of the child's byte +5.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

/// The step record R that keeps the child record C in +0x14.
struct ChildHolder : Actor {
    FIELD(Ptr<Actor>, child, 0x14)
};

constexpr Frame wide_frame{40, 16, s1, s3, ra, s2, s0};

// ---- the child spawned through spawn_eight_variant_object ----

/// Spawns the child and keeps it in +0x14, then answers 1 while the progress byte 0x800BF80E is not 0. Tries the spawn
/// again on the next call while it answers 0.
Answer spawn_child() {
    enum { step_0, step_1 };
    constexpr int value_207 = 207, written_2 = 2;
    constexpr Ref<ChildHolder> record{s0};
    constexpr Ref<Actor> child{v0};

    STORES(0x8013BF34, 0x8013BF3C, 0x8013BF88, 0x8013BF8C, 0x8013BFA8);
    ROUTINE(0x8013BF30, 10) {
        step_frame.open();
        record = a0;
        SELECT(record->step_byte())
        WHEN(step_0) {
            BLOCK(0x8013BF60, 3);
            CALL(spawn_eight_variant_object(record, 4), 0x8013BF6C, 2);
            if (child) {
                BLOCK(0x8013BF74, 9);
                progress_800BFA38 = written_2;
                record->child() = child;
                CALL(resident_800440E4(main_actor, value_207, 2), 0x8013BF98, 5);
                ++record->step_byte();
            }
        }
        WHEN(step_1) {
            BLOCK(0x8013BFAC, 4);
            finished = progress_800BF80E != 0;
            goto finish;
        }
        finished = false;
    finish:
        BLOCK(0x8013BFC0, 4);
        return step_frame.ret();
    }
}

Answer set_child_byte_05() {
    constexpr Ref<ChildHolder> record{a0};

    STORES(0x8013BFD8);
    ROUTINE(0x8013BFD0, 5) {
        record->child()->byte_05() = 1;
        return ret(true);
    }
}

// ---- the hop to the fixed point, which moves the record T at +0x14 ----

/// The step record R of the hop.
struct HopStepRecord : Actor {
    FIELD(Ptr<Actor>, moved_record, 0x14)
    NESTED(ShortVector, per_call_steps, 0x48)  // for x, y and z, in 1/256 of a position unit
    FIELD(s16, vertical_speed_50, 0x50)        // the vertical speed of the move of T
};

constexpr Ref<HopStepRecord> step_record{s1};  // R

constexpr Ref<Actor> moved{s0};
constexpr FixedPoint fixed_point{14249, -8945, 7826};
constexpr int move_calls = 30;

/// Values of the moved record's sub-state (+5): 0 at the start and at the end, 2 before the move.
enum MovedSubState { sub_state_0 = 0, sub_state_2 = 2 };

/// `step` is the step as read on entry.
void plan_move(u8 step) {
    const s32 along_x = divide_by<move_calls>((fixed_point.x - moved->x()) * 256);
    const s32 along_y = divide_by<move_calls>((fixed_point.y - moved->y()) * 256);
    const s32 along_z = divide_by<move_calls>((fixed_point.z - moved->z()) * 256);
    step_record->timer() = move_calls;
    step_record->vertical_speed_50() = -12288;
    step_record->step_byte() = step + 1;
    step_record->per_call_steps()->x() = along_x;
    step_record->per_call_steps()->y() = along_y;
    step_record->per_call_steps()->z() = along_z;
}

/// Answers whether its time is up.
bool move_once() {
    moved->fine_x() += step_record->per_call_steps()->x() * 256;
    moved->fine_y() += step_record->per_call_steps()->y() * 256;
    moved->fine_z() += step_record->per_call_steps()->z() * 256;
    moved->fine_y() += step_record->vertical_speed_50() * 256;
    const s16 time_left = --step_record->timer();
    step_record->vertical_speed_50() += 832;
    return time_left == 0;
}

Answer hop_to_fixed_point() {
    enum { step_0, waiting, planning, moving_step };
    constexpr int value_8098 = 0x8098, code_157 = 157, cue_56 = 56, cue_42 = 42;
    constexpr Int step{v1};

    STORES(0x8013B4A0, 0x8013B4A8, 0x8013B4B0, 0x8013B4B4, 0x8013B4B8, 0x8013B510, 0x8013B520, 0x8013B530, 0x8013B55C,
           0x8013B570, 0x8013B5B8, 0x8013B5C0, 0x8013B5D8, 0x8013B5EC, 0x8013B600, 0x8013B61C, 0x8013B630, 0x8013B644,
           0x8013B658, 0x8013B66C, 0x8013B680, 0x8013B68C, 0x8013B6B8, 0x8013B6C0, 0x8013B6C8, 0x8013B6CC, 0x8013B6D0,
           0x8013B6D8);
    ROUTINE(0x8013B49C, 16) {
        wide_frame.open();
        step_record = a0;
        s2 = 2, s3 = 1;
        step = step_record->step_byte();
        moved = step_record->moved_record();
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x8013B4FC, 6);
            moved->sub_state_05() = sub_state_0;
            CALL(resident_800440E4(main_actor, value_8098, 4), 0x8013B514, 4);
            step = step_record->step_byte();
            step_record->timer() = 15;
            goto next_step;
        }
        WHEN(waiting) {
            BLOCK(0x8013B524, 7);
            if (--step_record->timer() == 0) {
                BLOCK(0x8013B540, 3);
                CALL(resident_8004ED0C(code_157, 1), 0x8013B54C, 3);
                CALL(resident_8004D650(code_157, 1), 0x8013B558, 5);
                moved->sub_state_05() = sub_state_2;
                step = step_record->step_byte();
            next_step:
                JOIN(0x8013B56C, 2);
                step_record->step_byte() = step + 1;
            }
        }
        WHEN(planning) {
            BLOCK(0x8013B574, 43);
            plan_move(step);
        }
        WHEN(moving_step) {
            BLOCK(0x8013B620, 28);
            if (move_once()) {
                BLOCK(0x8013B690, 4);
                CALL(resident_80074590(cue_56, 22, 0), 0x8013B6A0, 4);
                CALL(resident_80074590(cue_42, 20, 0), 0x8013B6B0, 11);
                place(moved, fixed_point);
                moved->sub_state_05() = sub_state_0;
                moved->byte_03() = 2;
                moved->kind_active_byte() = 1;
                finished = true;
                goto finish;
            }
        }
        finished = false;
    finish:
        BLOCK(0x8013B6E0, 7);
        return wide_frame.ret();
    }
}

// ---- the timed eight-step sequence ----

/// The record R of the timed eight-step sequence.
struct TimedSequenceRecord : Actor {
    FIELD(s16, jitter_base_3A, 0x4E)  // the jitter's base values, copies of +0x3A, +0x3E, +0x42 of the record at
    FIELD(s16, jitter_base_3E, 0x50)  // 0x800E8008
    FIELD(s16, jitter_base_42, 0x52)
};

constexpr Ref<TimedSequenceRecord> sequence_record{s1};  // R

/// Values of the counter `counter`, which counts the calls once the sequence has started.
struct At {
    enum : s16 {
        step_1_ends = 46,
        step_2_calls = 115,
        step_4_cue = 160,
        step_5_cue_165 = 165,
        step_5_cue_175 = 175,
        jitter_starts = 200,
        step_6_ends = 220,
        smaller_mask = 256,
        cues_end = 296,
        end = 310,
    };
};

/// Values that it writes into variant_choice_byte, the byte by which the four-variant handler chooses its variant.
enum Written { written_3 = 3, written_4, written_5 };

Call cue_49() { return resident_80074590(49, -20, 0); }
Call cue_28() { return resident_80074590(28, -18, 0); }
Call cue_47() { return resident_80074590(47, -10, 0); }
Call cue_48() { return resident_80074590(48, -15, 0); }

/// The last coordinate is read before the step's store, which the copy follows at once.
void save_jitter_bases() {
    sequence_record->jitter_base_3A() = record_800E8008->half_3A();
    sequence_record->jitter_base_3E() = record_800E8008->half_3E();
    const u8 step = sequence_record->step_byte();
    const s16 half_42 = record_800E8008->half_42();
    sequence_record->step_byte() = step + 1;
    sequence_record->jitter_base_42() = half_42;
}

/// Passes at the end of the last step.
Answer run_step(Int step) {
    constexpr Table<u32> steps{0x8010A3A8};
    constexpr Address table_80147944 = 0x80147944;
    constexpr int step_5 = 5;
    constexpr Int answer{v0}, record_answer{v0}, progress_value{v0};
    constexpr Var<s16> t{v0};  // the counter, read once for both of a step's tests

    SECTION(0x8013B748) {
        BLOCK(0x8013B748, 7);
        JUMP(steps[step])
        CASE(0x8013B764, 4) {
            CALL(resident_800312D4(value_2316, sequence_record->position(), value_minus_10), 0x8013B774, 5);
            if (!answer) return done(false);
            sequence_record->counter() = 1;
            goto next_step;
        }
        CASE(0x8013B788, 8) {
            t = sequence_record->counter();
            if (t >= At::step_1_ends) {
                progress_value = written_3;
                goto write_variant_choice;
            }
            if (t % 8 == 0) CALL(cue_49(), 0x8013B8C4);
        }
        CASE(0x8013B7B8, 5) {
            if (sequence_record->counter() != At::step_2_calls) goto cue_28_test;
            BLOCK(0x8013B7CC, 3);
            CALL(resident_8006CBA8(scratch_1F8000DC), 0x8013B7D8, 5);
            CALL(resident_8006CC1C(record_800E8008, table_80147944, 30), 0x8013B7EC, 2);
            goto next_step;
        }
        ALSO(0x8013B840);
        CASE(0x8013B804, 2) {
            CALL(resident_8006CDCC(record_800E8008), 0x8013B80C, 2);
            if (record_answer) {
                BLOCK(0x8013B814, 12);
                save_jitter_bases();
                ENTRY(0x8013B840, 1);
            }
            JOIN(0x8013B844, 4);
            if (sequence_record->counter() == At::step_4_cue) {
                BLOCK(0x8013B854, 4);
                CALL(cue_47(), 0x8013B864, 6);
                variant_choice_byte = written_4;
                sequence_record->step_byte() = step_5;
                return done(false);
            }
        cue_28_test:
            BLOCK(0x8013B87C, 4);
            if (sequence_record->counter() % 16 == 0) CALL(cue_28(), 0x8013B8C4);
        }
        CASE(0x8013B88C, 6) {
            SELECT(sequence_record->counter())
            WHEN(At::step_5_cue_165) CALL(cue_48(), 0x8013B8C4);
            WHEN(At::step_5_cue_175) {
                BLOCK(0x8013B8A4, 8);
                ++sequence_record->step_byte();
                CALL(cue_48(), 0x8013B8C4, 2);
            }
        }
        CASE(0x8013B8CC, 6) {
            if (sequence_record->counter() < At::step_6_ends) return done(false);
            progress_value = written_5;
        write_variant_choice:
            JOIN(0x8013B8E4, 1);
            variant_choice_byte = progress_value;
        next_step:
            JOIN(0x8013B8E8, 5);
            ++sequence_record->step_byte();
        }
        CASE(0x8013B8FC, 5) return done(sequence_record->counter() >= At::end);
        END_JUMP_WITH_WORD
        return done(false);
    }
}

Answer jitter_tail() {
    constexpr Int m{s0}, h{s2}, random{v0}, cueing{v0};  // m: the jitter mask, h: half of it

    SECTION(0x8013B910) {
        BLOCK(0x8013B910, 6);
        if (!is_between(sequence_record->counter(), At::jitter_starts, At::end)) return done();
        BLOCK(0x8013B928, 4);
        CALL(resident_800521F4(0, 0, 129, 2), 0x8013B938, 8);
        {
            const s16 t = sequence_record->counter();
            cueing = t % 8 == 0 && t < At::cues_end;
        }
        if (cueing) {
            BLOCK(0x8013B958, 4);
            CALL(cue_47(), 0x8013B968);
        }
        BLOCK(0x8013B968, 10);
        m = sequence_record->counter() < At::smaller_mask ? 7 : 3;
        h = m >> 1;
        CALL(resident_rand(), 0x8013B994, 6);
        record_800E8008->half_3A() = sequence_record->jitter_base_3A() + jitter(random, m);
        CALL(resident_rand(), 0x8013B9AC, 6);
        record_800E8008->half_3E() = sequence_record->jitter_base_3E() + jitter(random, m);
        CALL(resident_rand(), 0x8013B9C4, 5);
        record_800E8008->half_42() = sequence_record->jitter_base_42() + jitter(random, m);
        return done();
    }
}

Answer run_timed_eight_steps() {
    constexpr int step_count = 8;
    constexpr Int step{v1};

    STORES(0x8013B700, 0x8013B70C, 0x8013B714, 0x8013B718, 0x8013B71C, 0x8013B730, 0x8013B784, 0x8013B81C, 0x8013B828,
           0x8013B838, 0x8013B83C, 0x8013B86C, 0x8013B878, 0x8013B8B0, 0x8013B8E4, 0x8013B8F8, 0x8013B9A8, 0x8013B9C0,
           0x8013B9D4);
    ROUTINE(0x8013B6FC, 19) {
        wide_frame.open();
        sequence_record = a0;
        s3 = record_800E8008;
        if (const s16 t = sequence_record->counter()) sequence_record->counter() = t + 1;
        step = sequence_record->step_byte();
        if (step < step_count) {
            RUN(0x8013B748, 0x8013B8FC, run_step(step));
            if ((finished = passed())) goto finish;
        }
        RUN(0x8013B910, 0x8013B9C4, jitter_tail());
        finished = false;
    finish:
        BLOCK(0x8013B9DC, 7);
        return wide_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013B49C, hop_to_fixed_point());
BODY(stage_a, func_8013B6FC, run_timed_eight_steps());
BODY(stage_a, func_8013BF30, spawn_child());
BODY(stage_a, func_8013BFD0, set_child_byte_05());
