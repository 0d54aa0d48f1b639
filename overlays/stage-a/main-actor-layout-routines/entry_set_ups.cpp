// Sets an actor up by the progress byte after area_number, and places the main actor by the entry byte, or sets it
// up by the entry byte.
#include "game/stage-a/area_class.h"
#include "game/transform.h"
#include "overlays/stage-a/main-actor-layout-routines/steps.h"

namespace stage_a_large_routines {
namespace {

using stage_a_area_class::hand_over_call;

/// The values of the progress byte after area_number that ask for more than an object state.
enum ProgressValue {
    // 3 and 17 lead to set_up_state_29, though 17 does so only while progress_800BF873 is zero;
    // 12, 16 and 19 add mode_step to the plain object state 2.
    state_29_value_3 = 3,
    state_29_value_17 = 17,
    mode_value_12 = 12,
    mode_value_16 = 16,
    mode_value_19 = 19
};

constexpr int placement_count = 10, byte_16B_value_8 = 8, byte_1EC_value = 0x80;
constexpr int flag_181_dispatch = 7;  // of the byte that the per-frame dispatcher switches on, when flag_181 is set
constexpr int sub_state_5 = 5;        // written by one placement body and for entry value 5, on either path

struct StartPosition {
    s32 x, z;
};

// handed_over_routine is the overlay routine that the placement registers.
constexpr Routine place_main_actor_routine{0x80113780}, handed_over_routine{0x80114C78};

// Sets x and z alone; y keeps the value it had.
void place(Ptr<Actor> record, StartPosition position) {
    record->x() = position.x;
    record->z() = position.z;
}

// ---- the set-up by the progress byte ----

constexpr Ref<MovedRecord> record{s1};

Answer set_up_state_29() {
    SECTION(0x801122CC) {
        BLOCK(0x801122CC, 14);
        record->flag_181() = true;
        record->sub_state() = hand_over_sub_state;
        record->state() = state_29;
        record->vertical_state() = apex;
        record->half_50() = 0;
        record->half_4A() = 0;
        RUN(0x80112304, 0x80112368, probe_step_took_over(record, probe_ground_under_after_clearing));
        // Only a pass of the probe step puts the record at ground_level; otherwise y stays as the
        // step left it.
        if (passed()) {
            BLOCK(0x80112370, 3);
            record->y() = ground_level;
        }
        JOIN(0x8011237C, 3);
        return done();
    }
}

Answer mode_step() {
    constexpr int level_4C = 3, byte_818_value = 2;

    SECTION(0x801123A0) {
        BLOCK(0x801123A0, 15);
        // The side moved up four bits: side 1 gives 16.
        side_flag_byte = record->side() << 4;
        {
            const Ptr<ModeRecord> mode = mode_record_ptr;
            mode->mode_level_4C() = level_4C;
            mode->mode_level_4E() = 1;
        }
        // The caller makes this same state change once more after the placement, since this way
        // also ends with object_state_2.
        CALL(resident_object_change_state(record, object_state_2, 0), 0x801123DC, 2);
        CALL(resident_8001CF2C(), 0x801123E4, 2);
        // This is place_main_actor, reached by its address. It puts main_actor_page in s1, the
        // register that holds this routine's record, so its frame has to give s1 back: the caller
        // still hands the record to the last state change.
        CALL(place_main_actor_routine(), 0x801123EC, 3);
        progress_800BF818 = byte_818_value;
        return done();
    }
}

// Runs the resident set-up calls first, then lets one progress byte choose the way. All ways but
// one meet at the final object state change, with 220 after set_up_state_29 and 2 otherwise.
Answer set_up_by_progress_byte() {
    constexpr int fixed_y = -5132;
    constexpr Int p{v1}, object_state{a1};

    ROUTINE(0x80112238, 8) {
        medium_frame.open();
        record = a0;
        scratch_1F800248 = 0;  // cleared first
        CALL(resident_8006F0E4(record), 0x80112258, 6);
        record->byte_01() = true;
        record->slope() = 0;
        record->half_58() = 0;
        CALL(resident_80054198(record), 0x80112270, 2);
        CALL(resident_80055284(record), 0x80112278, 2);
        CALL(resident_80055D5C(record), 0x80112280, 2);
        CALL(resident_8003315C(record), 0x80112288, 6);
        s0 = progress_flags;
        // The byte is read once, after the resident calls, and kept in v1. A call need not
        // preserve v1, so every test of p has to come before the calls of the way it selects.
        IF ((p = progress_800BF871) == state_29_value_3, OR(0x801122A0, 2, p == state_29_value_17)) {
            // With 17 and progress_800BF873 nonzero, the record only gets its fixed height, and
            // the jump to finish skips the object state change. With 3 that flag is not consulted.
            IF (AT(0x801122A8, 3, p == state_29_value_17), AND(0x801122B4, 4, progress_800BF873)) {
                BLOCK(0x801122C4, 2);
                record->y() = fixed_y;
                goto finish;
            }
            RUN(0x801122CC, 0x8011237C, set_up_state_29());
            object_state = object_state_220;
        } else {
            IF (AT(0x80112388, 2, p == mode_value_12), OR(0x80112390, 2, p == mode_value_16),
                OR(0x80112398, 2, p == mode_value_19))
                RUN(0x801123A0, 0x801123EC, mode_step());
            JOIN(0x801123F8, 1);
            object_state = object_state_2;
        }
        JOIN(0x801123FC, 2);
        CALL(resident_object_change_state(record, object_state, 0), 0x80112404);
    finish:
        BLOCK(0x80112404, 5);
        return medium_frame.ret();
    }
}

// ---- the main actor's placement and start set-up ----

constexpr Ref<MainActor> main_actor_record{s0};

// Both callers have already found flag_181 set. In place_main_actor a resident call lies between
// that test and this store, so the flag ends up set whatever the call did to it.
void set_flag_181_path() {
    main_actor_record->state_byte() = flag_181_dispatch;
    main_actor_record->flag_181() = true;
}

/// The placement body of the entry byte: the start coordinates, and the number n that it registers the routine with.
Answer run_placement_body(Int i) {
    constexpr int value_16 = 16, value_18 = 18, value_19 = 19;
    constexpr Table<Address> placement_table{0x8010956C};
    constexpr Int n{a1};

    SECTION(0x80113824) {
        BLOCK(0x80113824, 7);
        // The way a case ends matters: one that sets n goes on to the registration, while a jump
        // to prepared or an early return skips it.
        JUMP(placement_table[i])
        CASE(0x80113840, 5) {
            place(main_actor_record, {8187, 11838});
            goto prepared;
        }
        CASE(0x80113854, 7) {
            main_actor_record->byte_16B() = byte_16B_value_8;
            place(main_actor_record, {6746, 10574});
            goto prepared;
        }
        CASE(0x80113870, 5) {
            // With flag_181 set, the actor keeps the x and z it already has.
            if (main_actor_record->flag_181()) return done();
            BLOCK(0x80113884, 5);
            place(main_actor_record, {11277, 5531});
            goto prepared;
        }
        CASE(0x80113898, 5) {
            if (!progress_800BF8AF) return done();
            BLOCK(0x801138AC, 3);
            n = 28;
        }
        CASE(0x801138B8, 4) n = 32;
        CASE(0x801138C8, 10) {
            main_actor_record->sub_state() = sub_state_5;
            main_actor_record->byte_16B() = byte_16B_value_8;
            n = 24;
            goto registration;
        }
        CASE(0x801138F0, 5) {
            // With 16 the coordinates are left alone, but the routine is still registered, with n
            // = 24.
            if (progress_800BF871 != value_16) {
                BLOCK(0x80113904, 3);
                place(main_actor_record, {13952, 5604});
            }
            JOIN(0x80113910, 4);
            n = 24;
        }
        CASE(0x80113920, 6) {
            if (progress_800BF871 != value_19) {
                BLOCK(0x80113938, 4);
                place(main_actor_record, {13096, 7376});
            } else {
                BLOCK(0x80113948, 2);
                // 19 is used up here. If set_up_by_progress_byte came in with 19, its next run
                // finds 18 and takes the plain way without mode_step, unless the byte is stored
                // again in between.
                progress_800BF871 = value_18;
            }
            JOIN(0x80113950, 3);
            n = 30;
        }
        ALSO(0x80113978);
        END_JUMP_WITH_WORD

        JOIN(0x8011395C, 2);
    registration:
        JOIN(0x80113964, 4);
        // This overwrites main_actor_record, which lives in s0. From here on neither this body nor
        // its caller may reach the actor through that name.
        s0 = scratchpad;
        CALL(hand_over_call(handed_over_routine, n), 0x80113974, 1);
        scratch_1F80019C = 0;
    prepared:
        JOIN(0x80113978, 1);
        return done();
    }
}

// The counterpart of start_set_up_by_entry_byte: this one leaves entry_flag set and byte_64 at
// 0x80, the other clears both.
Answer place_main_actor() {
    constexpr Int i{v1};

    ROUTINE(0x80113780, 11) {
        medium_frame.open();
        main_actor_record = main_actor, s1 = main_actor_page;
        record_800E8008->byte_64() = byte_1EC_value;
        if (main_actor_record->flag_181()) {
            BLOCK(0x801137AC, 2);
            CALL(resident_80054198(main_actor_record), 0x801137B4, 9);
            // The state stores follow the resident call here, so they stand whatever it writes to
            // the actor. start_set_up_by_entry_byte stores first and calls afterwards.
            set_flag_181_path();
            main_actor_record->state() = flag_181_start_state;
            // zone_event_sequence waits on this same byte in its state wait_for_80E, so clearing
            // it holds that wait until the byte is set again.
            progress_800BF80E = false;
        } else {
            BLOCK(0x801137D8, 2);
            CALL(resident_80054198(main_actor_record), 0x801137E0, 2);
            main_actor_record->state() = plain_start_state;
        }
        JOIN(0x801137E8, 15);
        main_actor_record->sub_state() = 0;
        entry_flag = true;
        scratch_1F800184 = 0;
        // This and the sub-state have to be cleared before the placement body runs, because some
        // bodies store 8 and 5 there.
        main_actor_record->byte_16B() = 0;
        scratch_1F800210 = main_actor_record->half_140();
        // An entry byte of 9 takes the last word of the table; 10 or more skips the body, so
        // nothing is placed or registered.
        if ((i = entry_byte) < placement_count) RUN(0x80113824, 0x80113978, run_placement_body(i));
        JOIN(0x8011397C, 3);
        CALL(resident_80074F24(area_number), 0x80113988, 5);
        return medium_frame.ret();
    }
}

/// Puts the actor, or the scratchpad halves from 0x1F8000D2 on, at the start position of its entry value.
Answer place_by_entry_value() {
    constexpr Int e{v1};

    SECTION(0x80113A34) {
        if ((e = entry_byte) == 0) {
            BLOCK(0x80113A34, 3);
            place(main_actor_record, {7771, 11630});
        } else IF (AT(0x80113A40, 3, e == 1)) {
            BLOCK(0x80113A4C, 3);
            place(main_actor_record, {6823, 10417});
        } else IF (AT(0x80113A58, 3, e == 5)) {
            BLOCK(0x80113A64, 2);
            // Overrides the sub-state 0 that the caller stored just before, and leaves the
            // position alone.
            main_actor_record->sub_state() = sub_state_5;
            return done();
        } else IF (AT(0x80113A6C, 2, e == 7)) {
            BLOCK(0x80113A74, 3);
            place(main_actor_record, {13952, 5309});
        } else IF (AT(0x80113A80, 3, e == 8)) {
            BLOCK(0x80113A8C, 9);
            // Entry value 8 moves no actor: its point, the only one here with a height, goes to
            // the scratchpad.
            scratch_point->x() = 15074;
            scratch_point->y() = -10563;
            scratch_point->z() = 2532;
            return done();
        } else {
            BLOCK(0x80113AB0, 2);
            // The values that no test matches, such as 2 or 6, leave the position as it was.
            if (e != 9) return done();
            BLOCK(0x80113AB8, 2);
            place(main_actor_record, {12734, 6652});
        }
        JOIN(0x80113AC0, 1);
        return done();
    }
}

Answer start_set_up_by_entry_byte() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011399C, 16) {
        frame.open();
        main_actor_record = main_actor;
        entry_flag = false;
        record_800E8008->byte_64() = 0;
        record_800E8008->byte_03() = 0;
        scratch_1F800184 = 0;
        if (!main_actor_record->flag_181()) {
            BLOCK(0x801139DC, 6);
            set_state(main_actor_record, plain_start_state, 0);
            main_actor_record->byte_07() = 0;
        } else {
            BLOCK(0x801139F4, 9);
            set_flag_181_path();
            progress_800BF80E = false;
            set_state(main_actor_record, flag_181_start_state, 0);
        }
        JOIN(0x80113A18, 2);
        CALL(resident_80054198(main_actor_record), 0x80113A20, 5);
        RUN(0x80113A34, 0x80113AC0, place_by_entry_value());
        JOIN(0x80113AC4, 5);
        // Can be cleared last here, since place_by_entry_value does not write it. The actor is
        // still in s0, which this path does not reuse.
        main_actor_record->byte_16B() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_80112238, stage_a_large_routines::set_up_by_progress_byte());
BODY(stage_a, func_80113780, stage_a_large_routines::place_main_actor());
BODY(stage_a, func_8011399C, stage_a_large_routines::start_set_up_by_entry_byte());
