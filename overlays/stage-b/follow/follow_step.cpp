// The follow step: one run of a follow record. It derives two flag bytes, runs the block of its mode byte (one mode
// dispatches again, on the main actor's +0x2A), and every path ends with the final ceiling on the scratch y.
#include "game/game.h"
#include "game/transform.h"

namespace {

enum ModeByte { mode_0 };
enum Byte2A { byte_2A_1 = 1, byte_2A_2 = 2, case_table_base = 5, byte_2A_6 = 6 };  // the main actor's +0x2A
enum Byte74 { value_0 = 0, value_2 = 2, value_4 = 4 };
constexpr int mode_count = 23, case_count = 40;
constexpr int target_copied_bit = 0x80;  // in StageBFollowRecord::flag_byte
constexpr int follow_flags_64 = 0x40;    // +0x72 while the main actor's +0x61 is nonzero; also the ramp mode's
constexpr u8 depth_bound_applied = 1;    // in StageBFollowRecord::flags_66
constexpr int state_8 = 8,
              mark_value = 6;  // what three modes compare the main actor's state byte and its mark, +0x16A, with
constexpr int half_1E_value = -1750, half_56_value = 256, ceiling_y = -6800, aim_call_a2 = 224;

constexpr Table<u32> mode_table{0x80109B3C}, case_table{0x80109B9C};
constexpr Routine per_call_service{0x80111EC8};

constexpr Ref<StageBFollowRecord> follow{s1};
constexpr Ref<MainActor> main{a1};
/// The local vector on the stack, of which only the integer halves are written.
constexpr LocalRecord<Position> local_vector{16};
constexpr Int local_vector_z{v0};

// Two ways to the end of the routine besides done().
Answer go_to_final_ceiling() { return continue_at(0x80112770); }
Answer go_to_half_1E_store() { return continue_at(0x80112768); }

/// A depth bound on the scratch z.
void apply_depth_bound(s32 z) {
    follow->flags_66() |= depth_bound_applied;
    scratch_position_record->z() = z;
}

/// A ceiling on the scratch y.
void apply_ceiling(s32 y) {
    scratch_position_record->y() = y;
    follow->half_4A() = y;
}

void set_target_copied_bit() { follow->flag_byte() |= target_copied_bit; }

/// The copy-and-aim sequence's copy: the main actor's x, y and z into the target vector, and its call.
Call copy_and_aim() {
    follow->target()->x() = main->x();
    follow->target()->y() = main->y();
    follow->target()->z() = main->z();
    return resident_8006E3F4(follow, follow->target());
}

void set_local_vector(s32 x, s32 y, s32 z) {
    local_vector->x() = x;
    local_vector->y() = y;
    local_vector_z = z;
}

// ---- the case blocks ----

/// ORs 3 into +0x72 while the main actor's z is below `flag_z`, and applies the depth bound `bound_z` to a scratch z
/// at most that.
Answer depth_bound_case(s32 flag_z, s32 bound_z) {
    SECTION(0) {
        BLOCK(0x00, 5);
        if (main->z() < flag_z) {
            BLOCK(0x14, 5);
            follow->follow_flags() |= 3;
        }
        JOIN(0x28, 6);
        if (scratch_position_record->z() > bound_z) return go_to_final_ceiling();
        BLOCK(0x40, 7);
        apply_depth_bound(bound_z);
        return done();
    }
}

/// The fourth path: the main actor's z is held at 12000 or below, the copy-and-aim sequence's copy and call are made,
/// and the scratch position is written itself.
Answer copy_and_place() {
    constexpr int z_bound = 12000;

    SECTION(0x80112368) {
        BLOCK(0x80112368, 9);
        set_target_copied_bit();
        if (main->z() > z_bound) {
            BLOCK(0x8011238C, 1);
            main->z() = z_bound;
        }
        JOIN(0x80112390, 10);
        CALL(copy_and_aim(), 0x801123B8, 9);
        scratch_position_record->x() = 4165;
        scratch_position_record->y() = -10457;
        scratch_position_record->z() = 11802;
        return done();
    }
}

/// Depth bounds on both sides of the scratch z.
Answer depth_window() {
    constexpr int lower_bound_z = 12013, upper_bound_z = 12682;
    constexpr Int z{v1};

    SECTION(0x8011245C) {
        BLOCK(0x8011245C, 6);
        if ((z = scratch_position_record->z()) <= lower_bound_z) {
            BLOCK(0x80112474, 7);
            apply_depth_bound(lower_bound_z);
            return done();
        }
        BLOCK(0x80112490, 2);
        if (z < upper_bound_z) return go_to_final_ceiling();
        BLOCK(0x80112498, 7);
        apply_depth_bound(upper_bound_z);
        return done();
    }
}

Answer case_dispatch() {
    constexpr int y_split = -11000, step_2 = 2, case_80112304_ceiling = -9130, case_8011252C_ceiling = -7800;
    constexpr Int index{v1}, ceiling{v0};

    SECTION(0x80112164) {
        BLOCK(0x80112164, 6);
        index = main->byte_2A() - case_table_base;
        scratch_half_1E = a2;  // -1750, as the mode block readied it
        if (u32(index) >= case_count) return done();
        BLOCK(0x8011217C, 8);
        index = case_table.address + index * 4;  // the jump leaves the case's slot in v1
        JUMP_OUT((Cell<u32>{u32(index)}), v0)
        CASE(0x8011219C, 5) {
            if (main->z() < 15411) return go_to_final_ceiling();
            BLOCK(0x801121B0, 5);
            follow->follow_flags() |= 2;
        }
        CASE(0x801121C4, 5) {
            a0 = follow;  // readied for the call in the test's delay slot, and left when no call follows
            if (main->z() < 9500) return done();
            BLOCK(0x801121D8, 14);
            set_target_copied_bit();
            CALL(copy_and_aim(), 0x80112210, 10);
            set_local_vector(6400, -9800, 9500);
            goto local_vector_call;
        }
        CASE(0x80112238, 5) {
            if (main->y() < y_split) {
                RUN(0x8011224C, 0x8011228C, depth_bound_case(5162, 5900));
            } else {
                RUN(0x801122A8, 0x801122E8, depth_bound_case(5022, 5300));
            }
        }
        CASE(0x80112304, 7) {
            if (scratch_position_record->y() < case_80112304_ceiling) return done();
            BLOCK(0x80112320, 3);
            follow->byte_74() = value_2;
            ceiling = case_80112304_ceiling;
            goto case_ceiling;
        }
        CASE(0x8011232C, 5) follow->follow_flags() |= 6;
        CASE(0x80112340, 6) {
            s0 = scratchpad;  // the record's base is built in s0 over two delay slots, and kept past the calls
            if (!progress_800BF816) goto flag_800BF816_zero;
            BLOCK(0x80112358, 4);
            s0 = scratch_position_record;
            if (step_number != step_2) goto other_steps;
            RUN(0x80112368, 0x801123B8, copy_and_place());
        }
        CASE(0x801123DC, 1) {
            s0 = scratchpad;
        flag_800BF816_zero:
            JOIN(0x801123E0, 1);
            s0 = scratch_position_record;
        other_steps:
            JOIN(0x801123E4, 16);
            scratch_half_1E = -2248;
            set_target_copied_bit();
            CALL(copy_and_aim(), 0x80112424, 9);
            set_local_vector(5468, -10933, 10205);
            goto local_vector_call;
        }
        CASE(0x80112448, 5) {
            if (progress_800BF816) {
                RUN(0x8011245C, 0x80112498, depth_window());
                return done();
            }
            BLOCK(0x801124B4, 18);
            s0 = scratch_position_record;
            scratch_half_1E = -2150;
            set_target_copied_bit();
            CALL(copy_and_aim(), 0x801124FC, 8);
            set_local_vector(4565, -11544, 11032);
        local_vector_call:
            JOIN(0x8011251C, 2);
            local_vector->z() = local_vector_z;
            CALL(resident_8006CEC4(scratch_position_record, local_vector, aim_call_a2), 0x80112524, 2);
            return go_to_final_ceiling();
        }
        CASE(0x8011252C, 5) {
            if (main->z() < 4300) {
                BLOCK(0x80112540, 1);
                follow->half_56() = 0;
            }
            JOIN(0x80112544, 5);
            if (main->z() >= 6300) return done();
            BLOCK(0x80112558, 6);
            if (scratch_position_record->y() < case_8011252C_ceiling) return go_to_final_ceiling();
            BLOCK(0x80112570, 3);
            follow->byte_74() = value_2;
            ceiling = case_8011252C_ceiling;
        case_ceiling:
            JOIN(0x8011257C, 3);
            apply_ceiling(ceiling);
        }
        END_JUMP
        return done();
    }
}

// ---- the mode blocks ----

/// By the main actor's +0x2A: 1 applies a depth bound, 2 takes the next mode, others run a case block.
Answer byte_2A_mode() {
    constexpr int mode_bound_z = 4413;
    constexpr Int byte_2A{v1};

    SECTION(0x80112118) {
        a0 = scratch_position_record;
        a2 = half_1E_value;
        follow->byte_74() = value_0;
        follow->half_26() = 0;
        scratch_half_1E = a2;
        follow->half_56() = half_56_value;
        if ((byte_2A = main->byte_2A()) == byte_2A_1) {
            BLOCK(0x80112118, 5);
            if (scratch_position_record->z() > mode_bound_z) return go_to_final_ceiling();
            BLOCK(0x8011212C, 7);
            apply_depth_bound(mode_bound_z);
        } else IF (AT(0x80112148, 2, byte_2A == byte_2A_2)) {
            BLOCK(0x80112150, 5);
            ++follow->mode_byte();
        } else {
            RUN(0x80112164, 0x8011257C, case_dispatch());
        }
        return done();
    }
}

/// Runs the per-call service, unless the main actor's +0x2A of 1 takes the mode before.
Answer service_mode() {
    constexpr int flag_z = 17000;

    SECTION(0x801125A8) {
        {
            const u8 flags = follow->flag_byte();  // read before the follow flags are cleared
            follow->follow_flags() = 0;
            follow->flag_byte() = flags | target_copied_bit;
        }
        if (main->byte_2A() == byte_2A_1) {
            BLOCK(0x801125A8, 5);
            --follow->mode_byte();
            return done();
        }
        BLOCK(0x801125BC, 5);
        if (main->z() >= flag_z) {
            BLOCK(0x801125D0, 1);
            follow->follow_flags() = 2;
        }
        JOIN(0x801125D4, 2);
        CALL(per_call_service(follow), 0x801125DC, 2);
        CALL(resident_8006E464(follow), 0x801125E4, 2);
        return go_to_final_ceiling();
    }
}

/// While the main actor's +0x00 is 8 and its +0x2A below 6, sets +0x26 and +0x56.
Answer set_halves_mode() {
    SECTION(0x801125FC) {
        if (main->state_byte() != state_8) {
            BLOCK(0x801125FC, 2);
            follow->mode_byte() = mode_0;
            return done();
        }
        BLOCK(0x80112604, 5);
        if (main->byte_2A() >= byte_2A_6) return done();
        BLOCK(0x80112618, 6);
        follow->half_26() = -1800;
        follow->half_56() = -576;
        return go_to_half_1E_store();
    }
}

/// While the main actor's +0x00 is 8, moves the scratch y 32 units a run toward -9900 and snaps it there.
Answer y_approach_mode() {
    constexpr int approach_y = -9900, approach_step = 32;
    constexpr Int below{v0}, scratch_y{v1};

    SECTION(0x80112658) {
        a0 = scratch_position_record;  // readied for the record, and left at the return
        scratch_half_1E = -2250;
        follow->half_26() = 0;
        follow->half_56() = 0;
        if (main->state_byte() != state_8) {
            BLOCK(0x80112658, 3);
            follow->mode_byte() = mode_0;
            follow->byte_74() = value_0;
            return done();
        }
        BLOCK(0x80112664, 6);
        follow->byte_74() = value_4;
        // The scratch y is read twice here, for the test and for the step.
        below = scratch_position_record->y() < approach_y;
        scratch_y = u16(scratch_position_record->y());
        if (below) {
            BLOCK(0x8011267C, 6);
            scratch_position_record->y() = scratch_y + approach_step;
            if (s16(scratch_y + approach_step) < approach_y) return go_to_final_ceiling();
            BLOCK(0x80112694, 2);
        } else {
            BLOCK(0x8011269C, 7);
            scratch_position_record->y() = scratch_y - approach_step;
            if (s16(scratch_y - approach_step) > approach_y) return done();
        }
        BLOCK(0x801126B8, 2);
        scratch_position_record->y() = approach_y;
        return done();
    }
}

/// While the main actor's mark, +0x16A, is 6, ramps +0x8C and +0x26 and bounds the scratch x at 7184.
Answer ramp_mode() {
    constexpr int most_half_8C = 128, most_half_26 = 500, x_bound = 7184;
    constexpr Int capped{v0}, beyond{v0};

    SECTION(0x801126DC) {
        follow->byte_74() = value_0;
        follow->half_56() = half_56_value;
        if (main->mark() != mark_value) {
            BLOCK(0x8011275C, 3);
            follow->half_26() = 0;
            follow->mode_byte() = mode_0;
            return go_to_half_1E_store();
        }
        BLOCK(0x801126DC, 10);
        {
            const u32 ramped = u16(follow->half_8C()) + 3;  // read before the follow flags are stored
            follow->follow_flags() = follow_flags_64;
            follow->half_8C() = ramped;
            capped = s16(ramped) > most_half_8C;
        }
        if (capped) {
            BLOCK(0x80112704, 1);
            follow->half_8C() = most_half_8C;
        }
        JOIN(0x80112708, 9);
        if ((follow->half_26() += 10) > most_half_26) {
            BLOCK(0x8011272C, 3);
            follow->half_26() = most_half_26;
        }
        JOIN(0x80112738, 6);
        a0 = scratch_position_record;                      // left at the return
        beyond = scratch_position_record->x() >= x_bound;  // read before +0x1E is stored
        scratch_half_1E = -3750;
        if (beyond) {
            BLOCK(0x80112750, 3);
            scratch_position_record->x() = x_bound;
        }
        return done();
    }
}

Answer follow_step() {
    constexpr Frame frame{48, 32, ra, s1, s0};
    constexpr Int mode{v1};

    STORES(0x80112074, 0x80112078, 0x8011207C, 0x80112098, 0x8011209C, 0x801120AC, 0x801120E4, 0x801120F8, 0x801120FC,
           0x80112100, 0x80112104, 0x80112138, 0x80112144, 0x80112160, 0x80112178, 0x801121C0, 0x801121E4, 0x801121F0,
           0x801121FC, 0x8011220C, 0x80112224, 0x8011222C, 0x8011226C, 0x80112298, 0x801122A4, 0x801122C8, 0x801122F4,
           0x80112300, 0x80112320, 0x8011233C, 0x80112374, 0x8011238C, 0x80112398, 0x801123A4, 0x801123B4, 0x801123C4,
           0x801123CC, 0x801123D8, 0x801123E8, 0x801123F8, 0x80112404, 0x80112410, 0x80112420, 0x80112434, 0x8011243C,
           0x80112480, 0x8011248C, 0x801124A4, 0x801124B0, 0x801124C0, 0x801124D0, 0x801124DC, 0x801124E8, 0x801124F8,
           0x8011250C, 0x80112514, 0x80112520, 0x80112540, 0x80112574, 0x8011257C, 0x80112584, 0x8011258C, 0x80112594,
           0x801125B8, 0x801125D0, 0x80112600, 0x80112618, 0x80112624, 0x8011263C, 0x80112640, 0x80112644, 0x80112658,
           0x80112660, 0x80112664, 0x8011267C, 0x801126A0, 0x801126BC, 0x801126C4, 0x801126C8, 0x801126E4, 0x801126EC,
           0x80112704, 0x80112714, 0x80112730, 0x8011274C, 0x80112758, 0x80112760, 0x80112764, 0x80112768, 0x80112788,
           0x80112790, 0x80112794);
    ROUTINE(0x80112068, 10) {
        frame.open();
        follow = a0;
        main = main_actor;
        if (main->byte_61()) {
            BLOCK(0x80112090, 3);
            follow->follow_flags() = follow_flags_64;
        } else {
            BLOCK(0x8011209C, 1);
            follow->follow_flags() = 0;
        }
        JOIN(0x801120A0, 7);
        {
            const u8 flags = follow->flag_byte();  // read before the mode byte
            mode = follow->mode_byte();
            follow->flag_byte() = flags & ~target_copied_bit;
        }
        if (mode < mode_count) {
            BLOCK(0x801120BC, 7);
            mode = mode_table.address + mode * 4;  // the jump leaves the mode's slot in v1
            JUMP((Cell<u32>{u32(mode)}), v0)
            CASE(0x801120D8, 16) {
                ++follow->mode_byte();
                ENTRY(0x801120E8, 12);
                RUN(0x80112118, 0x8011257C, byte_2A_mode());
            }
            ALSO(0x801120E8);
            CASE(0x80112588, 8) RUN(0x801125A8, 0x801125E4, service_mode());
            CASE(0x801125EC, 4) RUN(0x801125FC, 0x80112618, set_halves_mode());
            CASE(0x80112630, 10) RUN(0x80112658, 0x801126B8, y_approach_mode());
            CASE(0x801126C0, 7) RUN(0x801126DC, 0x8011275C, ramp_mode());
            ALSO(0x8011276C);
            END_JUMP_WITH_WORD
        }
        goto final_ceiling;

        JOIN(0x80112768, 1);  // from go_to_half_1E_store
        scratch_half_1E = half_1E_value;
    final_ceiling:
        JOIN(0x8011276C, 1);
        JOIN(0x80112770, 6);
        v1 = scratch_position_record;  // the record's base, left at the return
        v0 = value_2;                  // readied before the test; the caller finds it, or the ceiling, in v0
        if (scratch_position_record->y() >= ceiling_y) {
            BLOCK(0x80112788, 4);
            follow->byte_74() = value_2;
            v0 = ceiling_y;
            apply_ceiling(ceiling_y);
        }
        JOIN(0x80112798, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80112068, follow_step());
