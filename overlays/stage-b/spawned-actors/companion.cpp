// The carried companion actor: carried between two records of a carrier, flown in an arc to a fixed resting point, or
// resting there; and the second actor that follows it. Both last only while progress byte 0x800BF816 is set.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"

namespace {

using namespace stage_b_assets;

// Runs two linked actors. spawn_companion allocates the companion with a type; its first run sets
// it up, spawns the second actor and goes on into the running work, where the type decides whether
// carry_step places it, fly moves it or it stays put. Every type also switches between two table
// entries on a timer. The second actor copies its parent's position with an offset in y. Each of
// the two tests the progress byte for itself and changes to its own end state, which the next run
// carries out. carrier_select and flight_sub_state share one byte.
struct Companion : TableSetUpActor {
    FIELD(u8, type, 0x05)
    FIELD(u8, carrier_select, 0x06)
    FIELD(u8, flight_sub_state, 0x06)  // while it flies
    FIELD(s16, alternation_timer, 0x40)
    FIELD(s16, alternation_toggle, 0x42)
    FIELD(s16, flight_counter, 0x44)
    NESTED(ShortVector, flight_steps, 0x48)
    FIELD(s16, flight_vertical_speed, 0x50)
};

/// One of the two records of a carrier that the carry step reads: its words +0x2C, +0x30 and +0x34 are x, y and z.
struct CarrierRecord : Record {
    FIELD(s32, x, 0x2C)
    FIELD(s32, y, 0x30)
    FIELD(s32, z, 0x34)
};

// The order matters: fly adds one to flying to reach resting, and run_companion treats values
// above flying as needing no movement.
enum CompanionType { carried, flying, resting };
enum FlightSubState { preparing, in_flight };

constexpr s32 rest_x = 4500, rest_y = -6915, rest_z = 9400;
// The shift and the counter belong together: each step is the distance divided by 32, and 32 steps
// are taken. Changing one without the other makes the flight miss the resting point.
constexpr int flight_shift = 5, flight_counter_start = 32, flight_speed_start = -16;
constexpr int entry_8 = 8, entry_9 = 9, alternation_runs = 15;
constexpr int above_records = 170, added_to_parent_y = 205, value_50 = 50;

constexpr Routine companion_behaviour{0x8011BF60}, parent_following_behaviour{0x8011C3BC};
constexpr Routine carry_step{0x8011C204}, spawn_second_actor{0x8011C31C};

// Shared by companion_behaviour_body and spawn_companion; the latter keeps its type in s0 in place
// of the actor.
constexpr Frame frame{24, 16, s0, ra};
// The section helpers take the actor from s0 without loading it, so companion_behaviour_body has
// to fill it first.
constexpr Ref<Companion> actor{s0};

Answer set_up_companion() {
    SECTION(0x8011BFB4) {
        BLOCK(0x8011BFB4, 12);
        actor->byte_0D() = 0;
        actor->byte_0B() = set_up_16;
        actor->half_5A() = 0;
        actor->byte_08() = 0;
        // Entry 9 is the starting one. Together with the cleared toggle this makes the first
        // switch, 15 runs on, go to entry 8, and then the two take turns.
        CALL(call_80077B38_with_table(actor, entry_9), 0x8011BFE4, 14);
        actor->alternation_timer() = alternation_runs;
        ++actor->main_state();
        actor->half_5C() = 0;
        actor->byte_47() = 0;
        clear_rotation(actor);
        actor->alternation_toggle() = false;
        // Only a resting companion is placed here. A carried one gets its position from carry_step
        // on each run, and a flying one starts from where it is.
        if (actor->type() == resting) {
            BLOCK(0x8011C01C, 6);
            actor->x() = rest_x;
            actor->y() = rest_y;
            actor->z() = rest_z;
        }
        JOIN(0x8011C034, 2);
        return leave_to_callee(spawn_second_actor(actor), 0x8011C03C);
    }
}

/// A straight line plus an arc in y. The steps are shifted, so x and z end short of the resting point by the
/// remainders of the shift.
Answer fly() {
    constexpr Int sub_state{v1}, counter{a0}, speed{v1};

    SECTION(0x8011C098) {
        BLOCK(0x8011C098, 4);
        // This byte must be 0 when a flight begins, since any other value skips the preparation
        // and leaves the steps and the counter unset.
        sub_state = actor->flight_sub_state();
        PASS(0x8011C0A8, 2, sub_state != preparing);
        PASS(0x8011C0B0, 2, sub_state > in_flight);
        SELECT(sub_state)
        WHEN(preparing) {
            BLOCK(0x8011C0B8, 23);
            actor->flight_vertical_speed() = flight_speed_start;
            actor->flight_counter() = flight_counter_start;
            // The shift rounds down, whichever way the flight goes: a distance of 100 gives 3 a
            // run and covers 96, while -100 gives -4 and covers -128. x therefore ends 0 to 31
            // below rest_x, and z likewise with rest_z.
            actor->flight_steps()->x() = (rest_x - actor->x()) >> flight_shift;
            actor->flight_steps()->y() = (rest_y - actor->y()) >> flight_shift;
            actor->flight_steps()->z() = (rest_z - actor->z()) >> flight_shift;
            ++actor->flight_sub_state();
        }
        WHEN(in_flight) {
            BLOCK(0x8011C114, 23);
            actor->x() += actor->flight_steps()->x();
            actor->z() += actor->flight_steps()->z();
            actor->y() += actor->flight_steps()->y();
            // Raised before it is used, so the 32 runs add -15 up to 16. The arc first lifts the
            // companion by 120 in all and then brings it down, leaving 16 more in y than the
            // straight line alone.
            speed = ++actor->flight_vertical_speed();
            counter = --actor->flight_counter();
            actor->y() += speed;
            // Reaches 0 on the 32nd move. The preparing run itself moves nothing.
            if (counter == 0) {
                BLOCK(0x8011C170, 4);
                // Turns flying into resting, so the next run no longer calls fly and the companion
                // stays where the last step left it.
                ++actor->type();
            }
        }
        return done();
    }
}

Answer alternate_entries() {
    constexpr Int entry{a2};

    SECTION(0x8011C180) {
        JOIN(0x8011C180, 7);
        // Counts before the test, so a timer set to 15 lets 14 runs pass and switches on the
        // fifteenth.
        if (--actor->alternation_timer() != 0) return done();
        BLOCK(0x8011C19C, 4);
        actor->alternation_timer() = alternation_runs;
        if (!actor->alternation_toggle()) {
            BLOCK(0x8011C1AC, 5);
            entry = entry_8;
        } else {
            BLOCK(0x8011C1C0, 4);
            entry = entry_9;
        }
        JOIN(0x8011C1D0, 2);
        CALL(resident_80077B38(actor, table_80144360, entry), 0x8011C1D8, 5);
        actor->alternation_toggle() ^= 1;
        return done();
    }
}

Answer run_companion() {
    constexpr Int type{v1};

    SECTION(0x8011C03C) {
        BLOCK(0x8011C03C, 5);
        // Tested before any other work, so in this run the companion is neither moved nor
        // animated; the end state is handled on the next one.
        if (!progress_800BF816) {
            BLOCK(0x8011C050, 3);
            actor->main_state() = Life::end_state;
            return done();
        }
        BLOCK(0x8011C05C, 3);
        actor->byte_01() = true;
        CALL(resident_80077B5C(actor), 0x8011C068, 4);
        // Read after the call because v1 need not survive one.
        type = actor->type();
        PASS(0x8011C078, 2, type != carried);
        PASS(0x8011C080, 2, type > flying);
        SELECT(type)
        WHEN(carried) {
            BLOCK(0x8011C088, 2);
            CALL(carry_step(actor), 0x8011C090, 2);
        }
        WHEN(flying) RUN(0x8011C098, 0x8011C170, fly());
        RUN(0x8011C180, 0x8011C1D8, alternate_entries());
        return done();
    }
}

/// Its set-up run goes on with the work of state 1 in the same run.
Answer companion_behaviour_body() {
    constexpr Int main_state{v1};

    ROUTINE(0x8011BF60, 8) {
        frame.open();
        actor = a0;
        main_state = actor->main_state();
        RUN(0x8011BF80, 0x8011BFAC, section::choose_tree<section::tree_of_four>(main_state, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) RUN(0x8011BFB4, 0x8011C034, set_up_companion());
        WHEN(Life::running) RUN(0x8011C03C, 0x8011C1D8, run_companion());
        WHEN(Life::end_state) {
            BLOCK(0x8011C1EC, 2);
            CALL(resident_8007A624(actor), 0x8011C1F4);
        }
        BLOCK(0x8011C1F4, 4);
        return frame.ret();
    }
}

/// Puts it 170 up from the midpoint of two records of its carrier, shifted along the carrier's heading.
Answer carry_step_body() {
    constexpr Frame own_frame{32, 16, s2, ra, s1, s0};
    constexpr Ref<Companion> actor{s2};
    constexpr Ref<Actor> carrier{v1};
    constexpr Ref<CarrierRecord> first_record{a1}, second_record{a2};
    constexpr Int r{s0}, h{s1}, cosine{v0}, sine{v0};

    ROUTINE(0x8011C204, 10) {
        own_frame.open();
        actor = a0;
        // r is the shift along the heading, and -60 is for the parent as carrier; the main actor's
        // branch replaces it with 1. With a cosine of fixed_one and a sine of 0, x gains 60 for
        // the parent and loses 1 for the main actor.
        r = -60;
        if (!actor->carrier_select()) {
            BLOCK(0x8011C22C, 6);
            carrier = main_actor;
            first_record = carrier->linked_record_C0(4);
            second_record = carrier->linked_record_C0(7);
            r = 1;
        } else {
            BLOCK(0x8011C244, 4);
            carrier = actor->parent();
            first_record = carrier->linked_record_C0(3);
            second_record = carrier->linked_record_C0(6);
        }
        JOIN(0x8011C254, 27);
        // Copied to s1 before the calls, because the carrier is held in v1, which a call may
        // overwrite, and the heading is needed for both the cosine and the sine.
        h = carrier->heading();
        actor->x() = (first_record->x() + second_record->x()) / 2;
        // Up is towards smaller y: records at -3000 and -3400 have their midpoint at -3200, which
        // puts the companion at -3370.
        actor->y() = (first_record->y() + second_record->y()) / 2 - above_records;
        actor->z() = (first_record->z() + second_record->z()) / 2;
        CALL(resident_cos(h), 0x8011C2C0, 10);
        actor->x() -= fixed_mul(r, cosine);
        CALL(resident_sin(h), 0x8011C2E8, 13);
        // The two minus signs cancel, so z grows by r times the sine.
        actor->z() -= fixed_mul(r, -sine);
        return own_frame.ret();
    }
}

/// Takes the parent and the CompanionType, and returns the new record or 0.
Answer spawn_companion() {
    constexpr Ref<Companion> spawned{a0};
    constexpr Int type{s0};

    ROUTINE(0x8011C364, 8) {
        frame.open();
        // Kept in s0 because the allocation may overwrite a1; a0 goes on to it unchanged as the
        // parent.
        type = a1;
        CALL(resident_actor_alloc(a0, 0, 3, 39), 0x8011C384, 3);
        spawned = v0;
        if (spawned) {
            BLOCK(0x8011C390, 6);
            spawned->behaviour() = companion_behaviour;
            // The stores here leave carrier_select as the allocation gave it, so the parent serves
            // as carrier only if that byte becomes nonzero.
            spawned->type() = type;
            raise_byte_28_top_bit(spawned);
        }
        JOIN(0x8011C3A8, 5);
        return frame.ret(spawned);
    }
}

// ---- the second actor ----

/// Takes the companion, and returns its second actor or 0.
Answer spawn_second_actor_body() {
    constexpr Frame small_frame{24, 16, ra};
    constexpr Ref<Actor> spawned{a0};
    constexpr Int byte_28_value{v1};

    ROUTINE(0x8011C31C, 6) {
        small_frame.open();
        CALL(resident_actor_alloc(a0, 1, 3, 40), 0x8011C334, 3);
        spawned = v0;
        if (spawned) {
            BLOCK(0x8011C340, 5);
            byte_28_value = spawned->byte_28();  // read before the behaviour is stored
            spawned->behaviour() = parent_following_behaviour;
            // Sets the top bit and keeps the others, so 0x05 would become 0x85.
            spawned->byte_28() = byte_28_value | 0x80;
        }
        JOIN(0x8011C354, 4);
        return small_frame.ret(spawned);
    }
}

/// The main state byte +4 of the parent-following actor once it is set up.
struct FollowingState {
    // Value 2 has no branch in the behaviour routine, so an actor in that state would do nothing.
    enum : u8 { following = 1, stepped = 3 };
};

Answer parent_following_behaviour_body() {
    constexpr Frame own_frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> actor{s0}, parent{s1};
    constexpr Int main_state{v1}, not_ready{v0}, parent_z{v0};

    ROUTINE(0x8011C3BC, 10) {
        own_frame.open();
        actor = a0;
        main_state = actor->main_state();
        parent = actor->parent();
        RUN(0x8011C3E4, 0x8011C410, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8011C418, 3);
            CALL(resident_80051B70(actor, set_up_argument, value_50), 0x8011C424, 2);
            // A nonzero answer leaves the main state alone, so set-up is tried again on the next
            // run and no position is copied yet.
            if (not_ready) goto finish;
            BLOCK(0x8011C42C, 16);
            main_state = actor->main_state();  // read before the angles are cleared
            clear_rotation(actor);
            actor->main_state() = main_state + 1;
            // The code at follow copies the position again in this same run, but not when the
            // progress byte is 0; then this copy is the one that stays.
            actor->x() = parent->x();
            actor->y() = parent->y() + added_to_parent_y;
            actor->z() = parent->z();
            goto follow;
        }
        WHEN(FollowingState::following) {
        follow:
            JOIN(0x8011C46C, 5);
            a0 = actor;  // readied for resident_800517F8, and left there when the progress byte is 0
            // The byte is tested here too, so this actor ends without waiting for its parent to
            // change state.
            if (!progress_800BF816) {
                BLOCK(0x8011C480, 3);
                actor->main_state() = FollowingState::stepped;
                goto finish;
            }
            BLOCK(0x8011C48C, 12);
            actor->x() = parent->x();
            actor->y() = parent->y() + added_to_parent_y;
            parent_z = parent->z();  // read before byte +1 is set
            actor->byte_01() = true;
            actor->z() = parent_z;
            CALL(resident_800517F8(actor), 0x8011C4BC, 2);
        }
        WHEN(FollowingState::stepped) {
            BLOCK(0x8011C4C4, 2);
            CALL(resident_8007A624(actor), 0x8011C4CC);
        }
    finish:
        BLOCK(0x8011C4CC, 5);
        return own_frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8011BF60, companion_behaviour_body());
BODY(stage_b, func_8011C204, carry_step_body());
BODY(stage_b, func_8011C31C, spawn_second_actor_body());
BODY(stage_b, func_8011C364, spawn_companion());
BODY(stage_b, func_8011C3BC, parent_following_behaviour_body());
