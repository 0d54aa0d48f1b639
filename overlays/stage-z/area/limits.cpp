// The main actor limits and trigger step, and the area limits of the record in a0: the limits hold x, z and y;
// the trigger check starts step 3 on a pending trigger of code 7, or sets bit 3 of the step byte past a z threshold.
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace {

using namespace stage_z_area;
using namespace stage_z_main_actor;

/// The stage mode (byte 0x800BF817) at which the x and z bounds apply too; at 0 only the y limit applies.
constexpr int xz_bounds_mode = 2;
constexpr int x_lower_bound = 11563, z_upper_bound = 19252;
constexpr int trigger_z_threshold = 6440;
constexpr u8 bounds_off = 0xFF;  // of progress_800BF8CD: it switches the x and z bounds off
constexpr u16 trigger_pending = 0x8000, trigger_code_mask = 0x0F00, trigger_code_7 = 0x0700;
constexpr u16 trigger_blocking_bits = 0x0640;  // of +0x17E
constexpr u8 step_bit_3 = 0x08;
/// Values of the step byte +0: at 2 no limit applies; a trigger of code 7 starts step 3.
constexpr u8 step_2 = 2, step_3 = 3;

/// The limit, the base less +0x62, is taken before y.
bool short_of_y_limit(Ptr<MainActor> record, s32 y_limit_base) {
    const s32 limit = s16(y_limit_base) - record->half_62();
    return record->y() < limit;
}

/// Answers whether y reached the limit and was set to it. Stage modes (byte 0x800BF817) other than 0 and 2 apply no
/// limit. The record is the main actor, or the record in a0 of the area limits.
Answer keep_in_area_limits(Ref<MainActor> record, Int y_limit_base) {
    constexpr Int stage_mode{v1};

    SECTION(0) {
        stage_mode = progress_800BF817;
        y_limit_base = u16(level_l);
        if (stage_mode != 0) {
            BLOCK(0x00, 2);
            if (stage_mode != xz_bounds_mode) return done(false);
            BLOCK(0x08, 4);
            if (progress_800BF8CD != bounds_off) {
                BLOCK(0x18, 5);
                if (record->x() <= x_lower_bound) {
                    BLOCK(0x2C, 1);
                    record->x() = x_lower_bound;
                }
                JOIN(0x30, 5);
                if (record->z() >= z_upper_bound) {
                    BLOCK(0x44, 1);
                    record->z() = z_upper_bound;
                }
            }
        }
        JOIN(0x48, 5);
        IF ((record->byte_145() & 1) != 0, OR(0x5C, 8, short_of_y_limit(record, y_limit_base))) return done(false);
        BLOCK(0x7C, 3);
        record->y() = y_limit_base - record->half_62();
        return done(true);
    }
}

void start_step_3(Ptr<MainActor> main) {
    main->step_byte_00() = step_3;
    main->main_state() = MainState::state_2;
    main->trigger_word_6A() = 0;
    enter_state(main, State2::state_5);
}

void set_step_bit_3(Ptr<MainActor> main) {
    const u8 step_byte = main->step_byte_00();
    main->main_state() = MainState::state_2;
    main->state() = State2::state_6;
    main->sub_state() = 0;
    main->step_byte_00() = step_byte | step_bit_3;
}

/// A pending trigger of code 7 starts step 3; with none pending and nothing blocking, a z past the threshold sets
/// bit 3 of the step byte.
Answer trigger_check(Ref<MainActor> main) {
    constexpr Int r{v0};

    SECTION(0x8010A928) {
        IF (AT(0x8010A928, 8, progress_871_is_1_to_3()), OR(0x8010A948, 4, object_gate_byte),
            OR(0x8010A958, 4, progress_800BF80D))
            return done();
        BLOCK(0x8010A968, 5);
        if (main->trigger_word_6A() & trigger_pending) {
            BLOCK(0x8010A97C, 6);
            progress_800BF81E = 0;
            if ((main->trigger_word_6A() & trigger_code_mask) == trigger_code_7) {
                BLOCK(0x8010A994, 9);
                start_step_3(main);
            }
            return done();
        }
        IF (AT(0x8010A9B8, 5, progress_800BFE56_bit_0x20()),
            OR(0x8010A9CC, 5, main->flag_halfword() & trigger_blocking_bits),
            OR(0x8010A9E0, 5, main->z() <= trigger_z_threshold), OR(0x8010A9F4, 5, main->flags_177() & flag_177_02))
            return done();
        BLOCK(0x8010AA08, 4);
        r = false;
        if (!progress_800BFAD5) {
            BLOCK(0x8010AA18, 5);
            CALL(resident_80022D08(main, nullptr, 1, 1), 0x8010AA2C, 3);
        }
        if (r) {
            BLOCK(0x8010AA38, 1);
            main->state_byte_07() = 0;
        } else {
            BLOCK(0x8010AA3C, 1);
            main->state_byte_07() = 1;
        }
        JOIN(0x8010AA40, 8);
        set_step_bit_3(main);
        return done();
    }
}

/// The last link of the per-frame chain, which every entry point of the chain reaches.
Answer limits_and_trigger_step() {
    constexpr Frame frame{24, 16, ra, s0};
    constexpr Ref<MainActor> main{s0};
    constexpr Int y_limit_base{a1};

    ROUTINE(0x8010A854, 9) {
        frame.open();
        main = a0;
        if (!progress_800BF816) {
            RUN(0x8010A928, 0x8010AA40, trigger_check(main));
        } else IF (AT(0x8010A878, 4, main->step_byte_00() != step_2)) {
            BLOCK(0x8010A888, 4);
            RUN(0x8010A898, 0x8010A914, keep_in_area_limits(main, y_limit_base));
            if (passed()) CALL(resident_80022C78(main, y_limit_base), 0x8010A920, 2);
        }
        JOIN(0x8010AA60, 4);
        return frame.ret();
    }
}

/// The area limits of the record in a0: the same steps as the main actor's limits.
Answer apply_area_limits() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> record{a1};
    constexpr Int level{a2};

    ROUTINE(0x8010E698, 7) {
        frame.open();
        record = a0;
        if (record->step_byte_00() != step_2) {
            BLOCK(0x8010E6B4, 5);
            RUN(0x8010E6C8, 0x8010E744, keep_in_area_limits(record, level));
            if (passed()) CALL(resident_80022C78(record), 0x8010E750);
        }
        BLOCK(0x8010E750, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010A854, limits_and_trigger_step());
BODY(stage_z, func_8010E698, apply_area_limits());
