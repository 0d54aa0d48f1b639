// The fall-and-land routines of placed actors 1 and 2: each falls until a contact, lands, waits for bit 0x80 of the
// main actor's +0x29, runs three sequences one after the other and then ends.
#include "overlays/stage-b/placed-actors/placed_actors_1_2.h"

namespace stage_b::placed {
namespace {

// Two counters drive each actor: step_06 goes from falling through waiting to sequences, and
// sequence_step tells which of the three sequences is playing. fall_land_and_wait does the work
// common to both actors, one step per call, and passes only when it finds a sequence finished. The
// land routine of each actor then starts the next sequence, or sets Life::end_state after the
// third.
enum FallAndLandStep { falling, waiting, sequences };
enum SequenceStep { first_sequence, second_sequence, third_sequence };

// Holds what differs between the two actors in the shared steps. Differences in the second and
// third sequences are dealt with in the land routines.
struct FallAndLand {
    int probe_a2;  // the a2 of the contact probe
    PlacedActorBit landed_bit;
    Address first_sequence_table;
};

constexpr FallAndLand placed_actor_1{96, actor_1_landed_bit, 0x80141D60},
    placed_actor_2{80, actor_2_landed_bit, 0x80141DB0};
// Used by both actors, with a different sequence_parameter: 10 for actor 1 and 9 for actor 2.
constexpr Address second_sequence_table = 0x80141CB0;

constexpr int landing_effect = 13, effect_raise = 80, landing_turn = 200;
constexpr int main_actor_bit_0x80 = 0x80;  // in the main actor's contact byte +0x29

constexpr Frame frame{32, 16, s0, ra, s2, s1};
constexpr Ref<PlacedActor1Or2> self{s0};
// finished_sequence hands the result of fall_land_and_wait to its caller in v1, so it has to be
// used before another call can overwrite that register.
constexpr Int step_byte{s1}, finished_sequence{v1}, sequence_table{a1};

Answer fall(FallAndLand actor) {
    SECTION(0x8013129C) {
        BLOCK(0x8013129C, 2);
        CALL(resident_8004766C(self), 0x801312A4, 13);
        // The speed is raised first and the new value makes the move: from speed 0 with an
        // acceleration of 10, the first move already uses 10.
        add_speed_to_y(self, self->vertical_speed() += self->vertical_acceleration());
        CALL(resident_80041938(self, 0, actor.probe_a2), 0x801312D8, 4);
        // The probe follows the move, so the contact is that of the new position. Without one,
        // step_06 stays at falling and the next call goes on from here.
        if (!self->contact()) return done();

        BLOCK(0x801312E8, 5);
        if (!progress_800BFE56_bit_0x10()) {
            BLOCK(0x801312FC, 7);
            // y is shifted by 80 for this one call and shifted back after it, so the landing
            // position is kept. The effect belongs to the path with the bit clear.
            self->y() += effect_raise;
            CALL(resident_8003116C(landing_effect, word(self->position()), -20), 0x80131318, 7);
            self->y() -= effect_raise;
            choose_landing_call_bit_clear();
        } else {
            BLOCK(0x80131334, 2);
            choose_landing_call_bit_set();
        }
        JOIN(0x8013133C, 2);
        // Depends on the choice made in one of the two branches above, so it must stay after their
        // join.
        CALL(play_chosen_sound(), 0x80131344, 9);
        self->vertical_speed() = 0;
        raise_flags_0B_bit_6(self);
        if (self->motion_id() != landing_motion) {
            BLOCK(0x80131368, 3);
            CALL(resident_800416A8(self, -1, 0), 0x80131374, 4);
            CALL(resident_80041718(self, landing_motion, 4), 0x80131384);
        }
        BLOCK(0x80131384, 14);
        self->heading() -= landing_turn;
        // ORed in, so the landed bit of the other actor survives in the shared byte.
        progress_800BF929 |= actor.landed_bit;
        ++self->step_06();
        return done();
    }
}

/// One call of any step. Passes when a sequence has just finished; `finished_sequence` then says which.
Answer fall_land_and_wait(FallAndLand actor) {
    SECTION(0x80131270) {
        frame.open();
        self = a0;
        step_byte = self->step_06();
        s2 = 1;
        RUN(0x80131270, 0x80131294, section::choose_tree<section::tree_of_three>(step_byte, waiting));
        SELECT(verdict())
        WHEN(falling) RUN(0x8013129C, 0x80131384, fall(actor));
        WHEN(waiting) {
            BLOCK(0x801313BC, 6);
            // Until the bit is seen, step_06 does not change and the test is repeated on the next
            // call.
            if (!(main_actor->contact() & main_actor_bit_0x80)) return done(false);
            BLOCK(0x801313D4, 3);
            CALL(resident_80040D68(self, actor.first_sequence_table), 0x801313E0, 7);
            mark_sequence_status_2(self);
            self->sequence_step() = first_sequence;
            ++self->step_06();
        }
        WHEN(sequences) {
            BLOCK(0x801313FC, 2);
            CALL(resident_80041098(self), 0x80131404, 4);
            if (!sequence_finished(self)) return done(false);
            BLOCK(0x80131414, 4);
            // Read before the caller raises it, so it names the sequence that has ended: 0 makes
            // the caller start the second.
            finished_sequence = self->sequence_step();
            RUN(0x80131424, 0x80131444, section::pass_short_tree_of_three(finished_sequence));
            return done(true);
        }
        // Reached after a falling step and after the first sequence has been started. Failing
        // keeps the caller from using finished_sequence, which this call has not loaded.
        return done(false);
    }
}

Answer land_placed_actor_1() {
    constexpr Address third_sequence_table = 0x80141D70, third_sequence_table_bit_set = 0x80141D90;

    STORES(0x8013124C, 0x80131254, 0x80131258, 0x8013125C);
    ROUTINE(0x80131248, 10) {
        RUN(0x80131270, 0x80131444, fall_land_and_wait(placed_actor_1));
        if (!passed()) goto finish;
        SELECT(finished_sequence)
        WHEN(first_sequence) {
            BLOCK(0x8013144C, 5);
            self->sequence_parameter() = 10;
            CALL(resident_80040D68(self, second_sequence_table), 0x80131460, 3);
            mark_sequence_status_2(self);
            goto next_sequence;
        }
        WHEN(second_sequence) {
            BLOCK(0x8013146C, 6);
            // Actor 1 picks its third table by this bit at the moment the second sequence ends;
            // actor 2 has a single third table.
            if (!progress_800BFE56_bit_0x10()) {
                BLOCK(0x80131484, 3);
                sequence_table = third_sequence_table;
            } else {
                BLOCK(0x80131490, 2);
                sequence_table = third_sequence_table_bit_set;
            }
            JOIN(0x80131498, 2);
            CALL(resident_80040D68(self, sequence_table), 0x801314A0, 3);
            mark_sequence_status_2(self);
        next_sequence:
            JOIN(0x801314AC, 3);
            // Shared by both starts, so sequence_step goes 0, 1, 2 and the end of the sequence
            // numbered 2 reaches the last case.
            ++self->sequence_step();
        }
        WHEN(third_sequence) {
            BLOCK(0x801314B8, 1);
            // Only the main state is changed here; step_06 and sequence_step keep their values.
            self->main_state() = Life::end_state;
        }
    finish:
        JOIN(0x801314BC, 6);
        return frame.ret();
    }
}

// Its two starting branches share the call itself as well as the increment, so each must load
// sequence_table before it reaches next_sequence.
Answer land_placed_actor_2() {
    constexpr Address third_sequence_table = 0x80141DC8;

    STORES(0x8013184C, 0x80131854, 0x80131858, 0x8013185C);
    ROUTINE(0x80131848, 10) {
        RUN(0x80131870, 0x80131A44, fall_land_and_wait(placed_actor_2));
        if (!passed()) goto finish;
        SELECT(finished_sequence)
        WHEN(first_sequence) {
            BLOCK(0x80131A4C, 5);
            self->sequence_parameter() = 9;
            sequence_table = second_sequence_table;
            goto next_sequence;
        }
        WHEN(second_sequence) {
            BLOCK(0x80131A60, 3);
            sequence_table = third_sequence_table;
        next_sequence:
            JOIN(0x80131A6C, 2);
            CALL(resident_80040D68(self, sequence_table), 0x80131A74, 5);
            mark_sequence_status_2(self);
            ++self->sequence_step();
        }
        WHEN(third_sequence) {
            BLOCK(0x80131A88, 1);
            self->main_state() = Life::end_state;
        }
    finish:
        JOIN(0x80131A8C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80131248, placed::land_placed_actor_1());
BODY(stage_b, func_80131848, placed::land_placed_actor_2());
