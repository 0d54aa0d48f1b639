// The outer handlers of placed actors 1 and 2.
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/placed-actors/placed_actors_1_2.h"

namespace stage_b::placed {
namespace {

/// Sub-states of the event step.
enum EventSubState { event_sub_state_1 = 1, event_sub_state_3 = 3 };
// Placed actor 1's fall_and_land is 2, so start_fall takes the sub-state as an argument instead of
// writing one value for both.
constexpr int actor_2_fall_and_land = 1;  // placed actor 2's sub-state that runs its fall and landing

constexpr int event_step_kind_active = 9, event_step_extent_84 = 128, fall_acceleration = 384;
constexpr int first_class_for_8007778C = 22, last_class_for_8007778C = 25;

// The set-up routines of placed actors 1 and 2, by the names of the folder that holds them: the second event actor's,
// and the stand-alone set-up of the event actor with inline set-up.
constexpr Routine set_up_second_actor{0x8012FF68}, stand_alone_set_up{0x80130290};
// zone_group_test (0x80116B48) is these handlers' class test.
constexpr Routine leap{0x80130F7C}, land_placed_actor_1{0x80131248}, land_placed_actor_2{0x80131848};

// s0 keeps its value across calls by the register convention, so the helpers below can use `self`
// without taking it as a parameter. A handler has to save its caller's s0 in the frame before it
// loads a0 here.
constexpr Ref<PlacedActor1Or2> self{s0};
// v1 does not survive a call. event_step_test therefore loads it after its last call, and the
// handlers compare it before they make another one.
constexpr Int event_sub_state{v1};

void place(s16 x, s16 y, s16 z) {
    self->x() = x;
    self->y() = y;
    self->z() = z;
}

// The fall begins from rest: the speed is cleared so that nothing left by an earlier movement adds
// to it. Nothing moves here; the landing routine runs once start_fall has set the sub-state that
// selects it.
void prepare_fall() {
    self->byte_BE() = true;
    self->vertical_speed() = 0;
    self->vertical_acceleration() = fall_acceleration;
}

/// Sub-state 3 of the event step puts placed actor 1 next to the main actor.
void place_actor_1_by_main_actor() {
    constexpr int event_y = -9690, z_offset = 100;

    // The height is written first because fine_y is copied from the main actor just below, which
    // puts both at -9690. The z offsets must follow the copy: with the main actor at z 12000, the
    // copy gives the placed actor 12000, then it goes to 12100 and the main actor to 11900, so
    // they end 200 units apart.
    main_actor->y() = event_y;
    self->fine_x() = main_actor->fine_x();
    self->fine_y() = main_actor->fine_y();
    self->fine_z() = main_actor->fine_z();
    self->z() += z_offset;
    main_actor->z() -= z_offset;
    self->kind_active_byte() = event_step_kind_active;
    self->extents(2) = event_step_extent_84;
    self->extents(3) = 224;
    prepare_fall();
}

// Unlike the routine for placed actor 1, this one takes nothing from where the main actor stood.
// Both records get fixed places at the same height, 78 units apart in x (5313 and 5235) and 235 in
// z (14907 and 15142).
void place_actor_2_by_main_actor() {
    constexpr int event_y = -8400;

    main_actor->x() = 5313;
    main_actor->z() = 14907;
    main_actor->y() = event_y;
    self->kind_active_byte() = event_step_kind_active;
    self->x() = 5235;
    self->z() = 15142;
    self->extents(2) = event_step_extent_84;
    self->extents(3) = 208;
    self->y() = event_y;
    prepare_fall();
}

/// Leaves the sub-state in `event_sub_state`.
Answer event_step_test() {
    // Both handlers share this body. Its addresses are those of placed_actor_1; placed_actor_2
    // runs it at 0x80131BA8, 0x4DC further on at the start and at the end, so a change to a step
    // here changes both actors.
    SECTION(0x801316CC) {
        BLOCK(0x801316CC, 2);
        CALL(zone_group_test(self), 0x801316D4, 2);
        if (v0) {
            BLOCK(0x801316DC, 2);
            CALL(resident_8004190C(self), 0x801316E4, 2);
            CALL(resident_800518FC(self), 0x801316EC);
        }
        BLOCK(0x801316EC, 4);
        event_sub_state = self->sub_state_05();
        PASS(0x801316FC, 2, event_sub_state != event_sub_state_1);
        return done();
    }
}

// Ends the event step. main_state becomes Life::running, so the next call of the handler goes to
// its run routine, where falling_state selects the landing routine. The placement made just before
// is therefore not repeated on later calls.
Answer start_fall(int falling_state) {
    SECTION(0x80131784) {
        CALL(resident_8004130C(self, 0), 0x80131784, 4);
        if (self->motion_id() != motion_25) {
            BLOCK(0x80131794, 3);
            CALL(resident_800416A8(self, -1, 0), 0x801317A0, 4);
            CALL(resident_80041718(self, motion_25, 0), 0x801317B0);
        }
        BLOCK(0x801317B0, 7);
        self->main_state() = Life::running;
        self->sub_state_05() = falling_state;
        // run_event_sub_state_1 leaves step_06 at 1. Without this reset a fall that follows it
        // would not begin at step 0.
        self->step_06() = 0;
        clear_flags_0B_top_bits(self);
        return done();
    }
}

// Works once per entry: step_06 is 0 on the first call and 1 at its end, so later calls return at
// the first test. main_state is not changed, so the record stays in the event step and its class
// test goes on running.
Answer run_event_sub_state_1() {
    constexpr int value_14 = 14;

    SECTION(0x801317CC) {
        BLOCK(0x801317CC, 4);
        if (self->step_06() != 0) return done();
        BLOCK(0x801317DC, 5);
        self->extents(3) = 96;
        self->extents(2) = 0;
        if (self->motion_id() != motion_21) {
            BLOCK(0x801317F0, 5);
            CALL(resident_800416A8(self, value_14, table_80144404), 0x80131804, 4);
            CALL(resident_80041718(self, motion_21, 0), 0x80131814);
        }
        BLOCK(0x80131814, 5);
        ++self->step_06();
        return done();
    }
}

// ---- placed actor 1 ----

/// It starts at its first place, or at the second once the progress bit is set.
Answer set_up_first() {
    SECTION(0x80131530) {
        BLOCK(0x80131530, 2);
        CALL(set_up_second_actor(self), 0x80131538, 2);
        // A zero answer leaves before the motion, the place or main_state is written here, so the
        // next call of the handler tries the set-up again.
        if (!v0) return done();
        BLOCK(0x80131540, 4);
        self->byte_7B() = s1 = 2;
        if (self->motion_id() != motion_226) {
            BLOCK(0x80131550, 4);
            CALL(resident_800416A8(self, -1, 0), 0x80131560, 4);
            CALL(resident_80041718(self, motion_226, 0), 0x80131570);
        }
        BLOCK(0x80131570, 8);
        self->contact() = 0;
        self->step_06() = 0;
        // The class, heading and sub-state must match the place. With the bit clear,
        // at_first_place makes run_first call `leap`. With it set, at_second_place selects neither
        // of run_first's two routines, and the actor waits there until start_fall gives it
        // fall_and_land.
        if (!(progress_800BF929 & second_place_bit)) {
            BLOCK(0x80131590, 13);
            place(4032, -10116, 11550);
            self->kind_active_byte() = ActorFlag::flag_0x02;
            self->class_byte() = 21;
            clear_flags_0B_top_bits(self);
            CALL(resident_8004766C(self), 0x801315C4, 4);
            self->heading() = first_place_heading;
            self->sub_state_05() = at_first_place;
        } else {
            BLOCK(0x801315D4, 13);
            place(4096, -9335, 10206);
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->class_byte() = 19;
            CALL(resident_80041194(self, 96, 1, 1), 0x80131608, 3);
            CALL(resident_8004130C(self, 1), 0x80131614, 3);
            self->heading() = second_place_heading;
            self->sub_state_05() = at_second_place;
        }
        JOIN(0x80131620, 5);
        // Raised last, once the whole record is filled, because this is what takes the handler out
        // of Life::set_up.
        ++self->main_state();
        return done();
    }
}

Answer run_first() {
    constexpr Int sub_state{v1};

    SECTION(0x80131634) {
        BLOCK(0x80131634, 4);
        sub_state = self->sub_state_05();
        PASS(0x80131644, 2, sub_state != at_first_place);
        SELECT(sub_state)
        WHEN(at_first_place) {
            BLOCK(0x80131654, 2);
            CALL(leap(self), 0x8013165C, 2);
        }
        WHEN(fall_and_land) {
            BLOCK(0x80131664, 2);
            CALL(land_placed_actor_1(self), 0x8013166C, 1);
        }
        else BLOCK(0x8013164C, 2);

        JOIN(0x80131670, 6);
        // One of the two class tests runs per call, never both: a class of 23 goes to
        // resident_8007778C, a class of 19 to zone_group_test. Placed actor 2 has no such choice.
        if (is_between(class_value, first_class_for_8007778C, last_class_for_8007778C)) {
            BLOCK(0x80131688, 2);
            CALL(resident_8007778C(self), 0x80131690, 2);
        } else {
            BLOCK(0x80131698, 2);
            CALL(zone_group_test(self), 0x801316A0);
        }
        BLOCK(0x801316A0, 4);
        // Here byte_01 decides on these two calls, while event_step_test decides on the same pair
        // by the answer of zone_group_test.
        if (self->byte_01()) {
            BLOCK(0x801316B0, 2);
            CALL(resident_8004190C(self), 0x801316B8, 2);
            CALL(resident_800518FC(self), 0x801316C0);
        }
        BLOCK(0x801316C0, 3);
        // Cleared at the end, after the sub-state routine and the class test, so both still have
        // this call's values to work with. run_second clears byte_2B but leaves the contact field
        // alone.
        self->contact() = 0;
        self->byte_2B() = 0;
        return done();
    }
}

Answer placed_actor_1() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int life{s1};

    ROUTINE(0x801314D4, 10) {
        frame.open();
        self = a0;
        life = self->main_state();
        s2 = 1;
        RUN(0x801314FC, 0x80131528, section::choose_tree<section::tree_of_four>(life, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) RUN(0x80131530, 0x80131620, set_up_first());
        WHEN(Life::running) RUN(0x80131634, 0x801316C0, run_first());
        WHEN(Life::event_step) {
            RUN(0x801316CC, 0x801316FC, event_step_test());
            // Sub-states other than 3 and 1 get no more than the class test of event_step_test on
            // each call.
            if (event_sub_state == event_sub_state_3) {
                BLOCK(0x80131704, 3);
                CALL(resident_80042354(1, 1), 0x80131710, 29);
                place_actor_1_by_main_actor();
                RUN(0x80131784, 0x801317B0, start_fall(fall_and_land));
            } else if (event_sub_state == event_sub_state_1) {
                RUN(0x801317CC, 0x80131814, run_event_sub_state_1());
            }
        }
        WHEN(Life::end_state) {
            BLOCK(0x80131828, 2);
            CALL(resident_8007A624(self), 0x80131830);
        }
        BLOCK(0x80131830, 6);
        return frame.ret();
    }
}

// ---- placed actor 2 ----

Answer set_up_second() {
    SECTION(0x80131AFC) {
        BLOCK(0x80131AFC, 2);
        CALL(stand_alone_set_up(self), 0x80131B04, 2);
        if (!v0) return done();
        BLOCK(0x80131B0C, 5);
        // No position, heading or sub-state is written in this routine.
        // place_actor_2_by_main_actor gives the position later and start_fall the sub-state.
        // Motion 226 is started without the comparison of motion_id that set_up_first makes.
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->byte_7B() = 0;
        CALL(resident_800416A8(self, -1, 0), 0x80131B20, 4);
        CALL(resident_80041718(self, motion_226, 0), 0x80131B30, 7);
        self->class_byte() = 3;
        CALL(resident_80041194(self, 80, 1, 0), 0x80131B4C, 5);
        ++self->main_state();
        return done();
    }
}

Answer run_second() {
    SECTION(0x80131B60) {
        BLOCK(0x80131B60, 2);
        CALL(zone_group_test(self), 0x80131B68, 4);
        // start_fall gives this sub-state after event sub-state 3. With another value the actor
        // gets its class test and the byte_01 calls, but no movement routine.
        if (self->sub_state_05() == actor_2_fall_and_land) {
            BLOCK(0x80131B78, 2);
            CALL(land_placed_actor_2(self), 0x80131B80);
        }
        BLOCK(0x80131B80, 4);
        if (self->byte_01()) {
            BLOCK(0x80131B90, 2);
            CALL(resident_8004190C(self), 0x80131B98, 2);
            CALL(resident_800518FC(self), 0x80131BA0);
        }
        BLOCK(0x80131BA0, 2);
        self->byte_2B() = 0;
        return done();
    }
}

Answer placed_actor_2() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    // The same register as event_sub_state: event_step_test overwrites it, so `life` must not be
    // read as the main state after that. placed_actor_1 keeps its own in s1.
    constexpr Int life{v1};

    ROUTINE(0x80131AA4, 9) {
        frame.open();
        self = a0;
        life = self->main_state();
        s1 = 1;
        RUN(0x80131AC8, 0x80131AF4, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80131AFC, 0x80131B4C, set_up_second());
        WHEN(Life::running) RUN(0x80131B60, 0x80131BA0, run_second());
        WHEN(Life::event_step) {
            RUN(0x80131BA8, 0x80131BD8, event_step_test());
            if (event_sub_state == event_sub_state_3) {
                BLOCK(0x80131BE0, 3);
                CALL(resident_80042354(1, 1), 0x80131BEC, 26);
                place_actor_2_by_main_actor();
                RUN(0x80131C54, 0x80131C80, start_fall(actor_2_fall_and_land));
            } else if (event_sub_state == event_sub_state_1) {
                RUN(0x80131C9C, 0x80131CE4, run_event_sub_state_1());
            }
        }
        WHEN(Life::end_state) {
            BLOCK(0x80131CF8, 2);
            CALL(resident_8007A624(self), 0x80131D00);
        }
        BLOCK(0x80131D00, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_801314D4, placed::placed_actor_1());
BODY(stage_b, func_80131AA4, placed::placed_actor_2());
