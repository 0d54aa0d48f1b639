// Three workers of set F: the wake, which waits for the reference position to come near; the chooser of the next
// state; and the look-around, which turns the object to three headings a few times and then lets it decide.
#include "overlays/stage-e/behaviour-set-f/set_f.h"

namespace stage_e::set_f {
namespace {

// Holds five code addresses, one for each value 0 to 4 of the sub-state byte: the plan, the three
// turns and the change to the deciding state.
constexpr Table<u32> look_steps{0x80109AD8};
constexpr u32 look_step_count = 5;
constexpr s16 look_turn_step = 128;
constexpr u8 chosen_in_reach = running;

/// The passes, (v0 & 3) + 2, and the three headings of a pass, each & 0xFFF: +0x60 + 512, - 512 and + 0 with the
/// facing flag 0, else +0x60 + 2560, + 1536 and + 2048.
void plan_look(Ptr<SetFObject> object) {
    // Here v0 is still the answer of resident_rand, so nothing may write v0 between that call and
    // this function. Its low two bits give 2 to 5 passes; an answer of 5 gives (5 & 3) + 2 = 3.
    object->look_passes() = (v0 & 3) + 2;
    object->half_58() = 0;
    if (object->facing_flag() == 0) {
        // The mask wraps the sums on a circle of 4096. With +0x60 at 3840 the targets are 256,
        // 3328 and 3840; with the facing flag set they are the same three turned by 2048, so 2304,
        // 1280 and 1792.
        object->look_heading_64() = (u16(object->base_heading()) + 512) & 0xFFF;
        object->look_heading_66() = (u16(object->base_heading()) - 512) & 0xFFF;
        object->look_heading_68() = u16(object->base_heading()) & 0xFFF;
    } else {
        object->look_heading_64() = (u16(object->base_heading()) + 2560) & 0xFFF;
        object->look_heading_66() = (u16(object->base_heading()) + 1536) & 0xFFF;
        object->look_heading_68() = (u16(object->base_heading()) + 2048) & 0xFFF;
    }
}

// Sub-state 0 spawns the companion once, and sub-state 1 tests the ring until the reference
// position is in reach. Each path ends in the glow step, so the glow runs on while the object
// waits.
Answer wake_worker_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s0};
    // The height difference is tested only after the resident_isqrt call, so it sits in s1, which
    // a call preserves.
    constexpr Int difference{s1};
    constexpr Var<u8> sub_state_6{v1};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x80120C34, 9) {
        frame.open();
        object = a0;
        sub_state_6 = object->sub_state();
        if (sub_state_6 == 0) goto make_companion;
        BLOCK(0x80120C58, 2);
        if (sub_state_6 == 1) goto ring_test;
        BLOCK(0x80120C60, 2);
        goto glow;
    make_companion:
        BLOCK(0x80120C68, 2);
        CALL(spawn_ahead_actor(object), 0x80120C70, 4);
        object->sub_state() = object->sub_state() + 1;
        goto glow;
    ring_test:
        BLOCK(0x80120C80, 7);
        // Tests the ring on one tick in eight, and the kind index shifts which one: kind 3 tests
        // when frame_tick & 7 is 5.
        if (((frame_tick + object->kind_index()) & 7) != 0) goto glow;
        BLOCK(0x80120C9C, 5);
        // The ring must be set before the blocking test, because that jump skips the code that
        // would otherwise write v1.
        v1 = out_of_reach;
        if (main_actor_blocks_proximity()) goto ring_tested;
        BLOCK(0x80120CB0, 31);
        ring_distance_squared(object, difference);
        CALL(resident_isqrt(a0), 0x80120D2C, 4);
        if (beyond_ring_reach()) goto ring_tested;
        BLOCK(0x80120D3C, 4);
        // One unsigned compare covers both ends of the window: -800 becomes 0 and 300 becomes
        // 1100, which pass, while -801 becomes 65535 and fails.
        if (outside_height_window(difference)) goto ring_tested;
        BLOCK(0x80120D4C, 3);
        pick_ring();
    ring_tested:
        JOIN(0x80120D58, 2);
        if (v1 == out_of_reach) goto glow;
        BLOCK(0x80120D60, 7);
        companion = object->companion();
        object->state() = looking_around;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        if (companion == 0) goto glow;
        BLOCK(0x80120D7C, 2);
        companion->lifecycle_byte() = Life::ended;
    glow:
        JOIN(0x80120D84, 2);
        CALL(phase_step(object), 0x80120D8C, 5);
        return frame.ret();
    }
}

// Decides within a single call and has no sub-states of its own. Only an object with +0xBF nonzero
// tests the ring; the others draw from the table at once.
Answer next_state_chooser_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<SetFObject> object{s1};
    constexpr Int difference{s0};
    constexpr Var<u8> chosen{v1};

    ROUTINE(0x80120DA0, 7) {
        frame.open();
        object = a0;
        if (object->no_link() == 0) goto from_table;
        BLOCK(0x80120DBC, 5);
        v1 = out_of_reach;
        if (main_actor_blocks_proximity()) goto ring_tested;
        BLOCK(0x80120DD0, 32);
        ring_distance_squared(object, difference);
        CALL(resident_isqrt(a0), 0x80120E50, 4);
        if (beyond_ring_reach()) goto ring_tested;
        BLOCK(0x80120E60, 4);
        if (outside_height_window(difference)) goto ring_tested;
        BLOCK(0x80120E70, 3);
        pick_ring();
    ring_tested:
        JOIN(0x80120E7C, 2);
        if (v1 == out_of_reach) goto from_table;
        BLOCK(0x80120E84, 4);
        CALL(resident_rand(), 0x80120E94, 3);
        if ((v0 & 1) != 0) {
            BLOCK(0x80120EA0, 2);
            a0 = object->no_link();
        }
        JOIN(0x80120EA8, 2);
        // Either ring leads to running, whatever the random answer was.
        chosen = chosen_in_reach;
        goto chosen_state;
    from_table:
        BLOCK(0x80120EB0, 4);
        CALL(resident_rand(), 0x80120EC0, 4);
        // The low bit of the random answer picks one of the two table entries, for objects out of
        // reach as well as for those with +0xBF at 0.
        chosen = next_states[v0 & 1];
    chosen_state:
        JOIN(0x80120ED0, 7);
        object->state() = chosen;
        // Both sub-states go back to 0 because the worker of the chosen state begins at its first
        // step.
        object->sub_state() = 0;
        object->second_sub_state() = 0;
        CALL(phase_step(object), 0x80120EEC, 5);
        return frame.ret();
    }
}

// Advances at most one step per call: a heading that is reached moves the sub-state on, and the
// next turn starts in the following call.
Answer look_around_worker_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetFObject> object{s0};
    constexpr Var<u8> step_index{v1};

    ROUTINE(0x80120F00, 7) {
        frame.open();
        object = a0;
        step_index = object->sub_state();
        // This bound guards the jump table; a sub-state of 5 or more gets only the glow step.
        if (u32(step_index) >= look_step_count) goto glow;
        BLOCK(0x80120F1C, 9);
        JUMP(look_steps[step_index], v0)
        ALSO(0x80120F40);
        ALSO(0x80120FBC);
        ALSO(0x80120FEC);
        ALSO(0x8012101C);
        ALSO(0x8012107C);
        END_JUMP_WITH_WORD

        BLOCK(0x80120F40, 2);
        CALL(resident_rand(), 0x80120F48, 29);
        plan_look(object);
        goto next_step;

        BLOCK(0x80120FBC, 4);
        CALL(resident_angle_approach(object->look_heading_64(), object->heading(), look_turn_step), 0x80120FCC, 8);
        object->heading() = v0;
        if (s16(v0) != object->look_heading_64()) goto glow;
        goto next_step;

        BLOCK(0x80120FEC, 4);
        CALL(resident_angle_approach(object->look_heading_66(), object->heading(), look_turn_step), 0x80120FFC, 8);
        object->heading() = v0;
        if (s16(v0) != object->look_heading_66()) goto glow;
        goto next_step;

        BLOCK(0x8012101C, 4);
        CALL(resident_angle_approach(object->look_heading_68(), object->heading(), look_turn_step), 0x8012102C, 7);
        object->heading() = v0;
        if (s16(v0) != object->look_heading_68()) goto glow;
        BLOCK(0x80121048, 6);
        {
            const u16 left = u16(object->look_passes() - 1);
            object->look_passes() = left;
            // The last pass leaves the counter at 0 and moves on to sub-state 4, which hands over
            // in the next call.
            if (left == 0) goto next_step;
        }
        BLOCK(0x80121060, 3);
        // Goes back to step 1 and not to 0, so the headings and the remaining count are kept
        // instead of being planned again.
        object->sub_state() = 1;
        goto glow;
    next_step:
        BLOCK(0x8012106C, 4);
        object->sub_state() = object->sub_state() + 1;
        goto glow;

        BLOCK(0x8012107C, 4);
        object->state() = deciding;
        object->sub_state() = 0;
        object->second_sub_state() = 0;
    glow:
        JOIN(0x8012108C, 2);
        CALL(phase_step(object), 0x80121094, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::set_f

BODY(stage_e, func_80120C34, stage_e::set_f::wake_worker_body());
BODY(stage_e, func_80120DA0, stage_e::set_f::next_state_chooser_body());
BODY(stage_e, func_80120F00, stage_e::set_f::look_around_worker_body());
