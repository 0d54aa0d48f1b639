// The leap and walk step routines to fixed points, and the pose and placement-handshake steps that go with the
// spawning variants.
#include "overlays/stage-a/variant-handlers/spawning_variants.h"

using namespace stage_a::variant_handlers;

namespace {

/// The record R of the leap and the walk: an actor record that holds its own step byte.
struct MovingStepRecord : Actor {
    // Both factors are written by head_for and multiplied by speed in move_toward, so head_for
    // must run before the first move.
    FIELD(s16, x_factor, 0x48)
    FIELD(s16, z_factor, 0x4C)
    FIELD(s16, gravity, 0x50)
    FIELD(u32, word_7C, 0x7C)
};

/// The record R of the pose and the placement handshake: an actor record that holds its own step byte.
struct PlacementStepRecord : Actor {
    FIELD(u8, placement_byte, 0x5F)
};

constexpr Ref<MovingStepRecord> step_record{s0};
constexpr Int step{v1};

/// Turns toward the point. Starts with a call: RUN(first, first + 0x24, ...). `last_count` is the length of its last
/// block.
Answer head_for(FixedPoint point, u32 last_count) {
    // The three names share v0, where each call leaves its result. Each has to be used up before
    // the next call replaces it.
    constexpr Int angle{v0}, cosine{v0}, sine{v0};

    SECTION(0) {
        // The differences are cut to 16 bits, so a distance beyond 32767 along either axis would
        // change its sign.
        a0 = s16(point.z - step_record->z());
        a1 = s16(point.x - step_record->x());
        CALL(resident_atan2(a0, a1), 0x00, 5);
        // The assignment in the argument stores the heading first and passes the same value on.
        // With heading = -angle, cos(heading) is cos(angle) and -sin(heading) is sin(angle), so
        // the two factors point from the record to the target.
        CALL(resident_cos(step_record->heading() = -angle), 0x14, 4);
        step_record->x_factor() = cosine >> 4;
        CALL(resident_sin(step_record->heading()), 0x24, last_count);
        // The minus applies before the shift, and that matters for rounding: a sine of 100 gives
        // -100 >> 4 = -7, while -(100 >> 4) would be -6.
        step_record->z_factor() = -sine >> 4;
        return done();
    }
}

/// Passes when it has arrived: when its x half is the point's x or less (x alone is tested), between the two moves:
/// RUN(first, first + 0x4C, ...). `arrival_count` is the length of the block that places it.
Answer move_toward(FixedPoint point, u32 arrival_count) {
    SECTION(0) {
        JOIN(0x00, 19);
        {
            const s16 x_factor = step_record->x_factor();
            const s16 speed = step_record->speed();
            const s32 along_x = mul(x_factor, speed);
            const s32 along_z = mul(step_record->z_factor(), speed);
            step_record->fine_x() += along_x;
            // The comparison suits an approach from larger x. For the leap's 12917, x = 12918
            // moves on while 12917 and 12900 arrive; a record that starts on the low side arrives
            // on its first move.
            const bool arrived = step_record->x() <= point.x;
            step_record->fine_z() += along_z;
            if (!arrived) return done(false);
        }
        BLOCK(0x4C, arrival_count);
        // Overwrites both moves of this run, so the record ends exactly on the point however far
        // the last move overshot.
        step_record->x() = point.x;
        step_record->z() = point.z;
        return done(true);
    }
}

// ---- the leap ----

constexpr FixedPoint leap_target{12917, -5136, 4339};
constexpr int code_102 = 102, code_103 = 103, code_104 = 104, cue_23 = 23;

// The vertical speed starts negative and gains 416 on each moving run: after 14 additions it is
// -320, after 15 it is 96. The change of sign is what leap() looks for before it starts code 103.
void prepare_leap() {
    constexpr int resource_slot_4 = 4;

    step_record->vertical_speed() = -6144;
    step_record->gravity() = 416;
    step_record->speed() = 3072;
    step_record->word_7C() = state_table_80017FE8;
    step_record->resource() = resource_ptr_table[resource_slot_4];
}

Answer leap() {
    enum { set_up, moving, speed_above_0 };
    constexpr int byte_1EC_value = 8, speed_limit = 14336;
    constexpr Var<s16> new_speed{v0};

    STORES(0x80139AA0, 0x80139AA8, 0x80139AF0, 0x80139AF8, 0x80139B34, 0x80139B44, 0x80139B5C, 0x80139B64, 0x80139B6C,
           0x80139B78, 0x80139B88, 0x80139B90, 0x80139BA4, 0x80139BD0, 0x80139C00, 0x80139C1C, 0x80139C24, 0x80139C2C,
           0x80139C40, 0x80139C58, 0x80139C6C, 0x80139CA0, 0x80139CA8, 0x80139CB4, 0x80139CC4);
    ROUTINE(0x80139A9C, 8) {
        step_frame.open();
        step_record = a0;
        step = step_record->step_byte();
        RUN(0x80139ABC, 0x80139ADC, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(set_up) {
            BLOCK(0x80139AE4, 16);
            // The top bits stay cleared during the leap; the top one is raised again when the
            // record lands.
            clear_flags_0B_top_bits(step_record);
            record_800E8008->byte_64() = byte_1EC_value;  // main_actor +0x1EC
            RUN(0x80139B24, 0x80139B48, head_for(leap_target, 19));
            prepare_leap();
            CALL(resident_80041718(step_record, code_102, 0), 0x80139B94, 5);
            ++step_record->step_byte();
        }
        // Both steps move alike. The second records that code 103 has been started, so that it is
        // not started again on each run with a positive speed.
        WHEN(moving, speed_above_0) {
            IF (step == moving, AND(0x80139BA8, 4, step_record->vertical_speed() > 0)) {
                BLOCK(0x80139BB8, 3);
                CALL(resident_80041718(step_record, code_103, 8), 0x80139BC4, 4);
                ++step_record->step_byte();
            }
            // The result is not used: reaching x does not end the leap, only y does. Once there, x
            // and z are set to the target again on each run that finds x at or below it.
            RUN(0x80139BD4, 0x80139C20, move_toward(leap_target, 4));
            JOIN(0x80139C30, 10);
            {
                const s16 speed = step_record->vertical_speed();
                new_speed = step_record->vertical_speed() = speed + step_record->gravity();
            }
            // The speed is held at 14336. Starting from -6144, the 50th addition would give 14656
            // and is cut back.
            if (new_speed >= speed_limit) {
                BLOCK(0x80139C58, 1);
                step_record->vertical_speed() = speed_limit;
            }
            JOIN(0x80139C5C, 10);
            step_record->fine_y() += step_record->vertical_speed() * 256;
            // y decreases while the speed is negative and grows afterwards, so the landing test is
            // "at least": -5200 is still in the air, while -5130 has landed and is put back to
            // -5136.
            if (step_record->y() >= leap_target.y) {
                BLOCK(0x80139C84, 3);
                CALL(resident_80074590(cue_23, -8, 0), 0x80139C90, 14);
                place(step_record, leap_target);
                raise_flags_0B_top_bit(step_record);
                CALL(resident_80041718(step_record, code_104, 8), 0x80139CC8, 2);
                finished = true;
                // Skips the call below, which is made on every run that does not finish the leap,
                // the set-up run included.
                goto finish;
            }
        }
        BLOCK(0x80139CD0, 2);
        CALL(resident_8006CBA8(step_record->position()), 0x80139CD8, 1);
        finished = false;
    finish:
        JOIN(0x80139CDC, 4);
        return step_frame.ret();
    }
}

// ---- the walk ----

Answer walk() {
    enum { set_up, moving, below_12600 };
    // head_for and move_toward read x and z alone, so the 0 for y has no effect and the walk
    // leaves the height as it is.
    constexpr FixedPoint target{12500, 0, 4567};
    constexpr int x_12600 = 12600;

    STORES(0x80139CF0, 0x80139CF8, 0x80139D40, 0x80139D7C, 0x80139D8C, 0x80139D98, 0x80139DA4, 0x80139DB0, 0x80139DCC,
           0x80139DDC, 0x80139E0C, 0x80139E28, 0x80139E34, 0x80139E40);
    ROUTINE(0x80139CEC, 8) {
        step_frame.open();
        step_record = a0;
        step = step_record->step_byte();
        RUN(0x80139D0C, 0x80139D2C, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(set_up) {
            BLOCK(0x80139D34, 14);
            progress_800BFA42 = ProgressCode::code_84;
            RUN(0x80139D6C, 0x80139D90, head_for(target, 9));
            // Read again because v1 does not survive the calls in head_for.
            step = step_record->step_byte();
            step_record->speed() = 2048;
            step_record->step_byte() = step + 1;
        }
        WHEN(moving, below_12600) {
            // Changes the progress code once, 100 units before the target. x is tested before this
            // run's move: 12600 is not yet enough, 12599 is.
            IF (step == moving, AND(0x80139DB4, 5, step_record->x() < x_12600)) {
                BLOCK(0x80139DC8, 6);
                progress_800BFA42 = ProgressCode::code_85;
                ++step_record->step_byte();
            }
            RUN(0x80139DE0, 0x80139E2C, move_toward(target, 7));
            // Unlike the leap, the walk is over as soon as move_toward passes.
            finished = passed();
            goto finish;
        }
        finished = false;
    finish:
        BLOCK(0x80139E48, 4);
        return step_frame.ret();
    }
}

// ---- the pose and the placement handshake ----

enum WaitingStep { step_0, waiting };  // the steps of the pose and of the placement handshake

Answer pose() {
    constexpr int code_10 = 10;
    constexpr s16 pose_y = -5772;
    // Kept in s0 because the record is still needed after the call in step 0.
    constexpr Ref<PlacementStepRecord> record{s0};

    STORES(0x8013A57C, 0x8013A584, 0x8013A5C0, 0x8013A5CC, 0x8013A5E8, 0x8013A5F0, 0x8013A5FC, 0x8013A60C, 0x8013A618);
    ROUTINE(0x8013A578, 10) {
        step_frame.open();
        record = a0;
        SELECT(record->step_byte())
        WHEN(step_0) {
            BLOCK(0x8013A5A8, 4);
            CALL(resident_80041718(record, code_10, 0), 0x8013A5B8, 6);
            step = record->step_byte();
            record->placement_byte() = PlacementMode::between;
            record->step_byte() = step + 1;
        }
        WHEN(waiting) {
            BLOCK(0x8013A5D0, 4);
            // The wait is on exactly 1. The step byte is not advanced on finishing, so another
            // call with the byte still at 1 would place the record and answer true again.
            if (record->finish_byte() == 1) {
                BLOCK(0x8013A5E0, 15);
                record->x() = 13413;
                record->y() = pose_y;
                {
                    // The old flags are read before the heading is written, then reduced to the
                    // kept bits with the top bit added. z is not written in this step.
                    const u8 flags_0B_value = record->flags_0B();
                    record->heading() = 1300;
                    record->flags_0B() = (flags_0B_value & flags_0B_kept_bits) | flags_0B_top_bit;
                }
                progress_800BFA42 = ProgressCode::code_82;
                finished = true;
                goto finish;
            }
        }
        finished = false;
    finish:
        BLOCK(0x8013A620, 4);
        return step_frame.ret();
    }
}

Answer placement_handshake() {
    // The record stays in a0, which a called routine may overwrite, so the single call of this
    // routine comes after the last use of the record.
    constexpr Ref<PlacementStepRecord> record{a0};

    STORES(0x8013A634, 0x8013A660, 0x8013A66C);
    ROUTINE(0x8013A630, 8) {
        bare_frame.open();
        SELECT(record->step_byte())
        WHEN(step_0) {
            BLOCK(0x8013A658, 6);
            step = record->step_byte();
            record->placement_byte() = PlacementMode::fall;
            record->step_byte() = step + 1;
        }
        WHEN(waiting) {
            BLOCK(0x8013A670, 4);
            // The routine writes fall and then waits for mode_3, which it does not write itself:
            // another routine has to make that change, or the handshake never finishes.
            if (record->placement_byte() == PlacementMode::mode_3) {
                BLOCK(0x8013A680, 3);
                CALL(resident_80041718(record, 0, 0), 0x8013A68C, 2);
                finished = true;
                goto finish;
            }
        }
        finished = false;
    finish:
        BLOCK(0x8013A698, 4);
        return bare_frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80139A9C, leap());
BODY(stage_a, func_80139CEC, walk());
BODY(stage_a, func_8013A578, pose());
BODY(stage_a, func_8013A630, placement_handshake());
