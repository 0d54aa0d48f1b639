// The hop step, the small step routines and the spawner.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

struct HopRecord : Actor {
    FIELD(s16, gravity, 0x50)
};

// Each move of the hop uses the speed from before the gravity is added.

Answer hop() {
    enum { step_0, rising, falling };
    constexpr int code_99 = 99, code_100 = 100, z_step = 8;
    constexpr s16 landing_y = -3870;
    constexpr Ref<HopRecord> step_record{s0};
    constexpr Int step{v1};
    constexpr Var<s16> speed{v0}, y_half{v0};

    STORES(0x8013A6AC, 0x8013A6B4, 0x8013A700, 0x8013A708, 0x8013A714, 0x8013A730, 0x8013A740, 0x8013A74C, 0x8013A768,
           0x8013A788, 0x8013A794, 0x8013A7AC, 0x8013A7B4);
    ROUTINE(0x8013A6A8, 8) {
        step_frame.open();
        step_record = a0;
        step = step_record->step_byte();
        RUN(0x8013A6C8, 0x8013A6E8, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x8013A6F0, 5);
            step_record->step_byte() = rising;
            CALL(resident_80041768(step_record, code_99, 0), 0x8013A704, 5);
            step_record->vertical_speed() = -6144;
            step_record->gravity() = 512;
        }
        WHEN(rising) {
            BLOCK(0x8013A718, 14);
            {
                const s16 v = step_record->vertical_speed();
                const s32 y = step_record->fine_y();
                const s16 g = step_record->gravity();
                const s16 z = step_record->z();
                step_record->fine_y() = y + v * 256;
                step_record->vertical_speed() = speed = v + g;
                step_record->z() = z - z_step;
            }
            if (speed > 0) {
                BLOCK(0x8013A750, 7);
                ++step_record->step_byte();
                CALL(resident_80041768(step_record, code_100, 8), 0x8013A76C, 2);
            }
        }
        WHEN(falling) {
            BLOCK(0x8013A774, 15);
            {
                const s16 v = step_record->vertical_speed();
                const s32 y = step_record->fine_y();
                const s16 z = step_record->z();
                step_record->fine_y() = y + v * 256;
                const s16 speed_again = step_record->vertical_speed();
                step_record->z() = z - z_step;
                const s16 g = step_record->gravity();
                y_half = step_record->y();
                step_record->vertical_speed() = speed_again + g;
            }
            if (y_half >= landing_y) {
                BLOCK(0x8013A7B0, 4);
                step_record->y() = landing_y;
                finished = true;
                goto finish;
            }
        }
        finished = false;
    finish:
        BLOCK(0x8013A7C4, 4);
        return step_frame.ret();
    }
}

Answer write_code() {
    constexpr Ref<Actor> record{a0};

    STORES(0x8013AE6C);
    ROUTINE(0x8013AE4C, 9) {
        record->code_byte() = progress_800BFB28 ? 15 : 10;
        return ret(true);
    }
}

/// Spawns a record that func_801280D0 sets up by its byte +3 = 26, then calls resident_8004D604. Answers 0 when the
/// allocation answers 0.
Answer spawn_variant_26() {
    constexpr int value_16 = 16, set_up_variant = 26, value_80 = 80, bit_0x80 = 0x80;
    constexpr Ref<Actor> handed_on{a0}, new_record{a2};  // a0 goes on unchanged to resident_actor_alloc

    STORES(0x8013AE7C, 0x8013AEB0, 0x8013AEBC, 0x8013AEC8);
    ROUTINE(0x8013AE78, 6) {
        bare_frame.open();
        CALL(resident_actor_alloc(handed_on, 2, 3, value_16), 0x8013AE90, 3);
        new_record = v0;
        a0 = value_80;
        if (new_record) {
            BLOCK(0x8013AEA4, 10);
            new_record->behaviour() = multi_actor_behaviour;
            {
                const u8 byte_28 = new_record->byte_28();
                new_record->variant() = set_up_variant;
                new_record->byte_28() = byte_28 | bit_0x80;
            }
            CALL(resident_8004D604(value_80, 1), 0x8013AECC, 1);
            finished = true;
        }
        JOIN(0x8013AED0, 4);
        return bare_frame.ret();
    }
}

/// Hands resident_80070F00 a position at the main actor's x, its y less 200 and z 5613.
Answer pass_position() {
    constexpr Frame frame{40, 32, ra};
    constexpr Ref<Actor> handed_on{a0};  // goes on unchanged to resident_80070F00
    constexpr LocalRecord<Position> position{16};

    STORES(0x8013AEEC, 0x8013AF00, 0x8013AF08, 0x8013AF14);
    ROUTINE(0x8013AEE0, 14) {
        frame.open();
        {
            const s16 x = main_actor->x(), y = main_actor->y();
            position->z() = 5613;
            position->x() = x;
            position->y() = y - 200;
        }
        CALL(resident_80070F00(handed_on, 1, position), 0x8013AF18, 2);
        CALL(resident_800708B4(3), 0x8013AF20, 4);
        return frame.ret(true);
    }
}

Answer test_scratch_record_variant() {
    ROUTINE(0x8013AF30, 6) {
        return ret(scratch_1F800214->variant() == 0);
    }
}

}  // namespace

BODY(stage_a, func_8013A6A8, hop());
BODY(stage_a, func_8013AE4C, write_code());
BODY(stage_a, func_8013AE78, spawn_variant_26());
BODY(stage_a, func_8013AEE0, pass_position());
BODY(stage_a, func_8013AF30, test_scratch_record_variant());
