// A follower with bob and drop: a child object that stays on its parent record and bobs. For the indices 0 to 2 it
// drops when progress_800BFA42 reaches twice its index plus two, calls func_8011370C when its y reaches -4989, and runs
// on for 20 more frames.
#include "game/compare_tree.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

/// Values of main_state.
enum MainState : u8 { set_up_state, follow_and_bob_state, drop_state, hand_over };
enum DropState { dropping, running_out };

constexpr int follower_kind = 83, dropping_indices = 3, emission_height = -4990, drop_end_y = -4989, run_out_time = 20;

constexpr Routine follower_behaviour{0x80122998};

struct Follower : Actor {
    FIELD(u8, index, 0x03)
    FIELD(s16, run_out_timer, 0x40)
    FIELD(s16, drop_speed, 0x4A)  // added to y shifted left by 8
};

// follower_behaviour_body fills both registers before it runs a step, and the helpers below rely
// on that.
constexpr Ref<Follower> self{s0};
constexpr Ref<Actor> parent{s1};

bool can_drop() { return self->index() < dropping_indices; }

// Speeds are in 1/256 of a y unit per call, and a growing y is a fall. The clamp comes before the
// move: with a step of 768 the object falls 3 units on the first call, 6 on the second, and from
// the 21st call on the limit holds it at 62.
void speed_up_and_move(int speed_step) {
    constexpr int speed_limit = 15872;
    if ((self->drop_speed() += speed_step) > speed_limit) self->drop_speed() = speed_limit;
    self->fine_y() += self->drop_speed() << 8;
}

Answer follow_and_bob() {
    constexpr Int sine{v0};

    SECTION(0x80122A5C) {
        BLOCK(0x80122A5C, 16);
        self->x() = parent->x();
        self->y() = parent->y() - parent->half_84();
        self->z() = parent->z();
        // Index 0 drops at 2, index 1 at 4 and index 2 at 6. The test is for equality, so a larger
        // progress value does not start the drop. The new state counts from the next call; this
        // one still bobs.
        IF (can_drop(), AND(0x80122AB8, 10, progress_800BFA42 == (self->index() + 1) * 2)) {
            BLOCK(0x80122AE0, 3);
            self->main_state() = drop_state;
            self->drop_speed() = 0;
        }
        JOIN(0x80122AEC, 8);
        // Index 1 has at tick t the angle that index 0 has at tick t + 8, so neighbours bob out of
        // step. The offset goes to the linked record and leaves y alone.
        CALL(resident_sin((self->index() * 8 + tick_counter) * 128), 0x80122B0C, 7);
        self->linked_record_C0(0)->bob_offset() = sine >> 7;
        // With the parent's byte at 0 the call ends here, with position and bob already updated.
        if (!parent->byte_01()) return done();
        BLOCK(0x80122B28, 3);
        CALL(set_and_call_80077EBC(self->byte_01(), self), 0x80122B34, 2);
        return leave_to_callee(resident_800517F8(self), 0x80122C4C);
    }
}

Answer drop() {
    constexpr Routine fixed_emission{0x8011370C};
    constexpr int drop_speed_step = 768, run_out_speed_step = 512;

    SECTION(0x80122B3C) {
        BLOCK(0x80122B3C, 6);
        SELECT(self->state())
        WHEN(dropping) {
            BLOCK(0x80122B58, 22);
            speed_up_and_move(drop_speed_step);
            // One move can be as long as 62 units, so y may end past -4989. It is not pulled back,
            // which is why the emission point gets a fixed height instead of this y.
            if (self->y() >= drop_end_y) {
                BLOCK(0x80122BB0, 9);
                self->run_out_timer() = run_out_time;
                // Starting again from 0 makes the run-out a second fall, with its own step of 512.
                self->drop_speed() = 0;
                ++self->state();
                scratch_1F8001A4 = emission_height;  // the height of the emission point
                CALL(fixed_emission(self), 0x80122BD4, 2);
            }
        }
        WHEN(running_out) {
            BLOCK(0x80122BDC, 22);
            speed_up_and_move(run_out_speed_step);
            // The timer reaches 0 on the 20th run-out call. The speed is then 10240, still below
            // the limit, and the run-out has added 420 units to y.
            if (--self->run_out_timer() == 0) self->main_state() = hand_over;
        }
        JOIN(0x80122C34, 2);
        RUN(0x80122C3C, 0x80122C44, call_800517F8_if_8007778C(self));
        BLOCK(0x80122C4C, 2);
        return done();
    }
}

Answer follower_behaviour_body() {
    constexpr int set_up_id_18 = 18, set_up_id_93 = 93;  // indexes 0 to 2 and the others
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80122998, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // follow_and_bob reads position and byte_01 through this on each call, so the parent
        // record must stay valid while the object follows it. drop() uses only self.
        parent = self->parent();
        RUN(0x801229C0, 0x801229EC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(set_up_state) {
            BLOCK(0x801229F4, 10);
            CALL(resident_80051B70(self, set_up_argument, can_drop() ? set_up_id_18 : set_up_id_93), 0x80122A24, 14);
            self->half_80() = 83;
            self->half_82() = 166;
            clear_halves_54_to_58(self);
            self->half_84() = 0;
            self->half_86() = 63;
            // main_state was read above, so following begins on the next call.
            ++self->main_state();
        }
        WHEN(follow_and_bob_state) RUN(0x80122A5C, 0x80122B34, follow_and_bob());
        WHEN(drop_state) RUN(0x80122B3C, 0x80122C4C, drop());
        WHEN(hand_over) {
            BLOCK(0x80122C54, 2);
            CALL(resident_8007A624(self), 0x80122C5C);
        }
        BLOCK(0x80122C5C, 5);
        return frame.ret();
    }
}

Answer spawn_follower() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent_record{s0};
    constexpr Ref<Follower> child{v0};

    ROUTINE(0x80122C70, 8) {
        frame.open();
        parent_record = a0;
        CALL(resident_actor_alloc(parent_record, 1, 4, follower_kind), 0x80122C90, 12);
        // No position is set here, because follow_and_bob takes it from the parent on each call.
        // When the allocator answers 0 there is nothing to fill.
        if (child) {
            child->behaviour() = follower_behaviour;
            child->index() = parent_record->byte_03();
        }
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80122998, follower_behaviour_body());
BODY(stage_a, func_80122C70, spawn_follower());
