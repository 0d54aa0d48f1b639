// The eight-variant stage object: two tables in the overlay's data give each variant its set-up and its step. The
// flag-gated turn step, the linked-call step and the jump step also stand alone, as the progress-gated turning object,
// the pointer hand-over handler and the launch-arc object, and so does the first turn step.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/stage-objects/flag_paced_travel.h"

using namespace object_steps;

namespace {

enum TurnState { turn_checking, turn_waiting, turning, turn_stopped = 10 };
enum LinkedCall { both_links, first_link_only };
enum JumpState { placement, jumping };

constexpr int value_84 = 84, variant_count = 8;  // value_84: the spawner's byte +0x02
// Variants: each turn step turns the other way for the variant K that it gives, the jump lands as variant 3, and
// variant 7 takes the other call of the common tail.
constexpr int first_turn_variant = 1, gated_turn_variant = 2, landed_variant = 3, other_tail_variant = 7;
constexpr int turning_value = 3, wait_limit = 7;  // progress_800BFA43: below the limit sub-state 0 goes to 1

constexpr Routine eight_variant_object_behaviour{0x80123288}, travel_worker{0x80122CC0}, state_table_worker{0x80123028};

constexpr Frame small_frame{24, 16, s0, ra};
struct EightVariantObject : Actor {
    FIELD(s16, y_speed, 0x4A)  // the jump step's, in 1/256 of a y unit per call
};

constexpr Ref<EightVariantObject> self{s0};

/// Turns by 16 a call while the progress value holds 3, the other way for the variant K.
void turn_step(int k) {
    constexpr int turn_speed = 16;

    switch (u8(self->state())) {
        case turn_checking:
            self->state() = progress_800BFA43 < wait_limit ? turn_waiting : turn_stopped;
            break;
        case turn_waiting:
            if (progress_800BFA43 == turning_value) self->state() = turning;
            break;
        case turning:
            if (progress_800BFA43 != turning_value) {
                self->state() = turn_stopped;
                break;
            }
            self->heading() += self->variant() == k ? -turn_speed : turn_speed;
            self->heading() &= angle_mask;
            break;
    }
}

/// The flag-gated turn step: while progress_800BF816 is 0 the object only goes to state 3. RUN(first, first + 0x10,
/// ...).
Answer run_gated_turn() {
    SECTION(0) {
        if (!progress_800BF816) {
            BLOCK(0x00, 2);
            self->main_state() = Life::hand_off;
            return done();
        }
        BLOCK(0x08, 2);
        CALL(resident_8007778C(self), 0x10, 16);
        turn_step(gated_turn_variant);
        return done();
    }
}

/// Hands the record and the main actor's linked records at +0xDC and +0xD0 to resident_8004BD64; in sub-state 1
/// only the first, with the cleared scratchpad vector.
Call call_with_links(s32 sub_state) {
    constexpr int first_link = 7, second_link = 4;  // the main actor's words +0xDC and +0xD0

    if (sub_state == both_links) {
        return resident_8004BD64(self, sub_state, main_actor->part(first_link), main_actor->part(second_link), nullptr);
    }
    scratch_1F8000C0->x() = 0;
    scratch_1F8000C0->y() = 0;
    scratch_1F8000C0->z() = 0;
    return resident_8004BD64(self, sub_state, main_actor->part(first_link), nullptr, scratch_1F8000C0);
}

/// Places the record at a fixed point, launches it and lets it come back to y -8945, where it lands
/// on every call that finds it falling at or below that level.
Answer jump() {
    constexpr int landing_y = -8945, speed_limit = 10240, speed_step = 896, landing_call_56 = 56, landing_call_42 = 42;
    constexpr Int state{s1};

    SECTION(0x80123B04) {
        CALL(set_and_call_80077EBC(self->tail_switch(), self), 0x80123B04, 7);
        state = self->state();
        if (state == placement) {
            BLOCK(0x80123B28, 12);
            self->x() = 14924;
            self->y() = landing_y;
            self->z() = 9210;
            self->y_speed() = -speed_limit;
            ++self->state();
        } else if (state == jumping) {
            BLOCK(0x80123B58, 21);
            if ((self->y_speed() += speed_step) > speed_limit) self->y_speed() = speed_limit;
            self->fine_y() += self->y_speed() << 8;
            if (self->y_speed() < 0 || self->y() < landing_y) return done();
            BLOCK(0x80123BAC, 3);
            CALL(resident_80074590(landing_call_56, 22, 0), 0x80123BB8, 4);
            CALL(resident_80074590(landing_call_42, 20, 0), 0x80123BC8, 5);
            self->y() = landing_y;
            self->kind_active_byte() = 1;
            self->variant() = landed_variant;
        }
        return done();
    }
}

Answer set_up() {
    constexpr Table<u32> set_ups{0x80109D68};
    constexpr int set_up_id_30 = 30, final_part_byte = 236, set_up_id_38 = 38, set_up_id_75 = 75;
    constexpr Int variant{v1};

    SECTION(0x801232DC) {
        BLOCK(0x801232DC, 8);
        self->kind_active_byte() = 1;
        self->rotation_z() = 0;
        self->rotation_x() = 0;
        variant = self->variant();
        if (variant >= variant_count) goto ready;
        BLOCK(0x801232FC, 7);
        JUMP_OUT(set_ups[variant])
        CASE(0x80123318, 12) {
            set_halves_80_to_86(self, 448, 896, 64, 576);
            if (progress_800BF8DF == progress_255) {
                BLOCK(0x80123348, 4);
                CALL(resident_80051B70(self, set_up_argument, flag_paced_travel::final_id), 0x80123358, 13);
                self->kind_active_byte() = 2;
                self->y() = flag_paced_travel::final_y;
                self->state() = flag_paced_travel::ended;
                self->flags_0D() |= flag_0D_04;
                self->part(0)->byte_3F() = final_part_byte;
            } else {
                BLOCK(0x8012338C, 3);
                CALL(resident_80051B70(self, set_up_argument, set_up_id_30), 0x801233F8);
            }
        }
        CASE(0x80123398, 9) {
            self->half_80() = 64;
            self->heading() = 0;
            self->half_82() = 128;
            self->half_84() = 128;
            self->half_86() = 128;
            CALL(resident_80051B70(self, set_up_argument, set_up_id_38), 0x801233F8);
        }
        CASE(0x801233BC, 15) {
            self->kind_active_byte() = 2;
            self->half_80() = 32;
            self->half_82() = 64;
            self->heading() = 0;
            self->half_84() = 128;
            self->half_86() = 128;
            CALL(resident_80051B70(self, set_up_argument, set_up_id_75), 0x801233F8);
        }
        END_JUMP
    ready:
        BLOCK(0x801233F8, 5);
        ++self->main_state();
        return done();
    }
}

Answer run() {
    constexpr Table<u32> steps{0x80109D88};
    constexpr Int variant{v1}, sub_state{v1};

    SECTION(0x8012340C) {
        BLOCK(0x8012340C, 5);
        variant = self->variant();
        if (variant >= variant_count) goto common_tail;
        BLOCK(0x80123420, 7);
        JUMP(steps[variant])
        CASE(0x8012343C, 2) CALL(travel_worker(self), 0x80123444, 2);
        CASE(0x8012344C, 2) {
            CALL(resident_8007778C(self), 0x80123454, 16);
            turn_step(first_turn_variant);
        }
        CASE(0x801234D4, 2) CALL(state_table_worker(self), 0x801234DC, 2);
        CASE(0x801234E4, 5) RUN(0x801234F8, 0x80123508, run_gated_turn());
        CASE(0x801235D0, 4) {
            CALL(set_and_call_80077EBC(self->tail_switch(), self), 0x801235E0, 6);
            sub_state = self->state();
            if (sub_state == both_links) {
                BLOCK(0x80123600, 7);
                CALL(call_with_links(both_links), 0x8012361C, 2);
            } else if (sub_state == first_link_only) {
                BLOCK(0x80123624, 12);
                CALL(call_with_links(first_link_only), 0x80123654, 2);
            }
        }
        CASE(0x8012365C, 4) RUN(0x8012366C, 0x80123730, jump());
        END_JUMP
    common_tail:
        JOIN(0x80123744, 4);
        if (!self->tail_switch()) return done();
        BLOCK(0x80123754, 4);
        if (self->variant() != other_tail_variant) {
            BLOCK(0x80123764, 2);
            CALL(resident_800517F8(self), 0x8012376C, 2);
        } else {
            BLOCK(0x80123774, 2);
            CALL(resident_80051844(self), 0x8012377C, 2);
        }
        return done();
    }
}

Answer eight_variant_object_behaviour_body() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80123288, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x801232AC, 0x801232D4, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x801232DC, 0x801233F8, set_up());
        WHEN(Life::running) RUN(0x8012340C, 0x8012377C, run());
        WHEN(Life::hand_off) {
            BLOCK(0x80123784, 2);
            CALL(resident_8007A624(self), 0x8012378C);
        }
        BLOCK(0x8012378C, 5);
        return frame.ret();
    }
}

/// (parent, variant): answers the new object, or 0.
Answer spawn_eight_variant_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> parent{s1}, object{v0};
    constexpr Int variant{s0};

    ROUTINE(0x801238D0, 10) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc_alt(1, 4, 0), 0x801238F8, 16);
        if (object) {
            object->byte_02() = value_84;
            object->variant() = variant;
            object->behaviour() = eight_variant_object_behaviour;
            object->parent() = parent;
            raise_byte_28_top_bit(object);
        }
        return frame.ret();
    }
}

// ---- the steps as routines of their own ----

Answer first_turn_step() {
    ROUTINE(0x801237A0, 5) {
        small_frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x801237B4, 16);
        turn_step(first_turn_variant);
        BLOCK(0x8012387C, 4);
        return small_frame.ret();
    }
}

/// The progress-gated turning object: the flag-gated turn step as a behaviour routine of its own.
Answer progress_gated_turning_object() {
    ROUTINE(0x80123940, 8) {
        small_frame.open();
        self = a0;
        RUN(0x80123960, 0x80123970, run_gated_turn());
        BLOCK(0x80123A38, 4);
        return small_frame.ret();
    }
}

/// The pointer hand-over handler: the linked-call step as a routine of its own.
Answer pointer_hand_over_handler() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x80123A48, 7) {
        frame.open();
        self = a0;
        CALL(set_and_call_80077EBC(self->byte_01(), self), 0x80123A64, 8);
        sub_state = self->state();
        v0 = 0;
        if (sub_state == both_links || sub_state == first_link_only) {
            BLOCK(0x80123ACC, 2);
            CALL(call_with_links(sub_state), 0x80123AD4);
        }
        BLOCK(0x80123AD4, 4);
        return frame.ret();
    }
}

/// The launch-arc object: the jump step as a routine of its own.
Answer launch_arc_object() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    ROUTINE(0x80123AE4, 8) {
        frame.open();
        self = a0;
        RUN(0x80123B04, 0x80123BC8, jump());
        JOIN(0x80123BDC, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80123288, eight_variant_object_behaviour_body());
BODY(stage_a, func_801237A0, first_turn_step());
BODY(stage_a, func_801238D0, spawn_eight_variant_object());
BODY(stage_a, func_80123940, progress_gated_turning_object());
BODY(stage_a, func_80123A48, pointer_hand_over_handler());
BODY(stage_a, func_80123AE4, launch_arc_object());
