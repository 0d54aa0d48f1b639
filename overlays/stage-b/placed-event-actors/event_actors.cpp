// The first and the second event actor, and the event actor with inline set-up and inline event work. Each starts an
// event sequence when its trigger byte reads 3, and then a follow-up sequence that its progress bytes choose.
#include "overlays/stage-b/placed-event-actors/placed_event_actor.h"

namespace stage_b::placed_event_actors {
namespace {

// Drives three actors at fixed places through set-up, waiting and event sequences. The lifecycle
// byte picks set-up or running; a refused set-up leaves it as it is, so the next call tries again.
// While running, a trigger byte of 3 starts a first sequence and moves the event state from 0 to
// 1. When that sequence has ended a follow-up starts, and the end of the follow-up puts the state
// back to 0. The first two actors keep bits in the shared event_actor_flags, which make their
// first follow-up differ from later ones.
struct SetUpValues {
    int set_up_word_slot;
    Address a3_table;
    s16 upper_height_term;
};

// The coordinates are whole units: place() shifts them into the upper half of the fine
// coordinates, so 3789 is stored as 3789 * 65536.
struct Placement {
    s16 x, y, z;
    u8 class_value, rest_value;
};

// start_event gets from waiting to event_running by adding 1, so those two must stay neighbours.
// The second and the inline actor have no case for second_sequence.
enum EventState { waiting, event_running, second_sequence };
/// The steps of event state 1.
enum EventStep { choose_follow_up, back_to_waiting };
/// The steps of event state 2.
enum SecondStep { turn_to_1024, await_low_nibble, count_entries, turn_to_0 };

constexpr SetUpValues first_actor{27, 0x8013FA74, 256}, second_actor{28, 0x8013FAEC, 224},
    inline_actor{29, 0x8013FB64, 208};
constexpr Placement first_placement{3789, -9251, 10902, 20, 5}, second_placement{5377, -7451, 4588, 1, 2},
    inline_placement{4550, -8410, 9422, 10, 0};

constexpr u8 event_trigger = 3;  // in the trigger byte
/// In event_actor_flags: set by the follow-ups of the second and the first actor; the start of the second sequence.
constexpr u8 second_followed_up = 0x01, first_followed_up = 0x02, second_sequence_bit = 0x80;

constexpr Routine first_event_routine{0x8012F788}, second_event_routine{0x8012FC8C};

// Saves s1 as well as s0, because set_up_steps puts the table address in s1 and the first event
// routine keeps its actor there. A routine that runs set_up_steps inline needs this frame or a
// larger one.
constexpr Frame frame{32, 16, s0, s1, ra};

// ---- set-up ----

/// Answers false when resident_800519E0 refused (answered nonzero).
Answer set_up_steps(Ref<PlacedEventActor> self, SetUpValues values) {
    constexpr int value_15 = 15;
    constexpr Int refused{v0};

    // The addresses are those of the copy inside set_up. The other users pass RUN the bounds of
    // their own copy, which span the same distance: 0x8012FC08 to 0x8012FC30 and 0x8012FAD0 to
    // 0x8012FAF8 are both 0x28 bytes.
    SECTION(0x8012FC08) {
        s1 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_15, resource_ptr_table[values.set_up_word_slot], values.a3_table),
             0x8012FC08, 10);
        // Leaves before any of the fields below is written; the caller must test the answer before
        // it goes on to place the actor.
        if (refused) return done(false);
        // The slot in `values` serves the call above; the record itself gets the word of slot 14,
        // the same for all three actors.
        self->resource() = resource_ptr_table[resource_slot];
        CALL(resident_object_set_state_table(self, table_80144404, resident_800A3D18), 0x8012FC30, 18);
        self->byte_0B() = 64;
        self->kind_active_byte() = kind_active_9;
        self->reach() = 85;
        self->second_range_82() = 170;
        self->lower_height_term() = 128;
        self->upper_height_term() = values.upper_height_term;
        self->trigger_byte() = 0;
        self->flag_29() = 0;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        return done(true);
    }
}

// Leaves rest_value to the caller, which also has to hand it to resident_80041718.
void place(Ptr<PlacedEventActor> self, Placement placement) {
    self->fine_x() = placement.x << 16;
    self->fine_y() = placement.y << 16;
    self->fine_z() = placement.z << 16;
    self->class_byte() = placement.class_value;
    self->heading() = 0;
}

/// The set-up routine, which other handlers call too. Answers whether it succeeded.
Answer set_up(SetUpValues values) {
    constexpr Ref<PlacedEventActor> self{s0};

    // Neither places the actor nor advances its lifecycle byte, so a caller must do both after a
    // true answer. The leaper calls the copy at 0x8012FBD8 in this way and then writes its own
    // position.
    ROUTINE(0x8012FBD8, 12) {
        frame.open();
        self = a0;
        RUN(0x8012FC08, 0x8012FC30, set_up_steps(self, values));
        v0 = passed();
        JOIN(0x8012FC78, 5);
        return frame.ret();
    }
}

// ---- the event ----

Answer start_event(Ref<PlacedEventActor> self, Address table) {
    // Must be entered in state waiting, since the state is stepped and not set. `self` comes in as
    // a register reference because the first event routine holds its actor in s1 and the other two
    // in s0.
    SECTION(0x8012FCD8) {
        BLOCK(0x8012FCD8, 2);
        CALL(resident_80042354(1, 1), 0x8012FCE0, 4);
        CALL(resident_80040D68(self, table), 0x8012FCF0, 7);
        mark_sequence_status_2(self);
        // Resets the step that the previous event left at back_to_waiting; without this the
        // follow-up would be skipped.
        self->event_step() = choose_follow_up;
        ++self->event_state();
        return done();
    }
}

/// Event state 1 once the sequence status reads 255. True when the step is the one that chooses the follow-up.
bool follow_up_is_due(Ptr<PlacedEventActor> self) {
    // The step is read before anything changes. Step 0 answers true, and the caller then starts
    // the follow-up and raises the step to 1; when that sequence ends, step 1 puts the state back
    // to waiting and answers false.
    if (!sequence_status_awaited(self)) return false;
    const u8 step = self->event_step();
    if (step == back_to_waiting) self->event_state() = waiting;
    return step == choose_follow_up;
}

// Marking the status again makes follow_up_is_due wait for the new sequence instead of seeing the
// end of the old one.
void note_sequence_started(Ptr<PlacedEventActor> self) {
    mark_sequence_status_2(self);
    ++self->event_step();
}

/// Stores the event variant that goes with `table`.
Address with_variant(Ptr<PlacedEventActor> self, int variant, Address table) {
    // Stands inside the argument list of the call that starts the sequence, so the variant is in
    // the record before that call is made.
    self->event_variant() = variant;
    return table;
}

// ---- the first event actor ----

constexpr Address first_event_table = 0x80141B18, first_variant_table = 0x80141B28, first_bit_table = 0x80141B40;

// Has a side effect, so call it once per follow-up. The first event answers 0x80141B40 and sets
// bit 0x02; a later one finds the bit and answers 0x80141B28 with variant 2.
Address first_follow_up(Ptr<PlacedEventActor> self) {
    // Tested before the flag and leaves it untouched: at 255 variant 3 wins, whether or not a
    // first follow-up has been given.
    if (progress_800BF8C9 == progress_255) return with_variant(self, 3, first_variant_table);
    if (event_actor_flags & first_followed_up) return with_variant(self, 2, first_variant_table);
    event_actor_flags |= first_followed_up;
    return first_bit_table;
}

// The upper nibble is masked off: 0x31 gives 1 and answers false, 0x12 gives 2 and answers true.
bool low_nibble_reached() { return (progress_800BFA0A & 15) >= 2; }

// Tried on calls in state waiting that carry no trigger, so a trigger takes precedence over the
// second sequence.
Answer test_second_sequence(Ref<PlacedEventActor> self) {
    constexpr int second_sequence_slot = 4;

    SECTION(0x8012F828) {
        BLOCK(0x8012F828, 7);
        // The start bit is not cleared when the sequence starts. What prevents a restart
        // afterwards is this test, as the sequence gets past its second step only when the nibble
        // has reached 2.
        if (low_nibble_reached()) return done();
        BLOCK(0x8012F844, 8);
        if (!(event_actor_flags & second_sequence_bit)) return done();
        // Does not lose the actor, which the one caller holds in s1.
        s0 = 2;
        self->kind_active_byte() = ActorFlag::flag_0x02;
        // The state table and resource are exchanged for the length of the sequence; count_entries
        // puts the usual pair back.
        self->state_table() = state_table_80017FE8;
        self->resource() = resource_ptr_table[second_sequence_slot];
        CALL(resident_80041768(self, request_226, 4), 0x8012F884, 3);
        self->event_step() = turn_to_1024;
        // Set directly to 2, so the first turning step is run on the next call that passes the
        // gate.
        self->event_state() = second_sequence;
        return done();
    }
}

/// Event state 2, the second sequence: it waits for resident_80041438 (1024, 128), then for the low nibble of
/// 0x800BFA0A, counts 60 entries and waits for resident_80041438 (0, 128), with the kind/active byte at 2 meanwhile.
Answer run_second_sequence(Ref<PlacedEventActor> self) {
    constexpr int turn_step = 128, entries = 60, request_4 = 4;
    constexpr Int turned{v0};

    SECTION(0x8012F938) {
        BLOCK(0x8012F938, 16);
        SELECT(self->event_step())
        WHEN(turn_to_1024) {
            CALL(resident_80041438(self, quarter_turn, turn_step), 0x8012F978, 6);
            if (turned) ++self->event_step();
        }
        WHEN(await_low_nibble) {
            if (!low_nibble_reached()) return done();
            // The count must start from 0 here, since the step below only adds to it.
            self->entry_counter() = 0;
            ++self->event_step();
        }
        WHEN(count_entries) {
            // The counter is raised before the comparison: calls 1 to 59 return here and the 60th
            // goes on.
            if (++self->entry_counter() < entries) return done();
            self->state_table() = table_80144404;
            self->resource() = resource_ptr_table[resource_slot];
            CALL(resident_80041768(self, request_4, 8), 0x8012F9F8, 5);
            ++self->event_step();
        }
        WHEN(turn_to_0) {
            CALL(resident_80041438(self, 0, turn_step), 0x8012FA18, 7);
            if (!turned) return done();
            self->kind_active_byte() = kind_active_9;
            CALL(resident_80041768(self, self->rest_value(), 8), 0x8012FA34, 1);
            // The step stays at turn_to_0, which does no harm to the next event: both ways out of
            // waiting write the step first.
            self->event_state() = waiting;
        }
        return done();
    }
}

Answer first_event_routine_body() {
    constexpr Ref<PlacedEventActor> self{s1};
    constexpr Int gate_answer{v0};

    ROUTINE(0x8012F788, 6) {
        frame.open();
        self = a0;
        CALL(zone_group_test(self), 0x8012F7A0, 12);  // stage B: "the gate"
        // A closed gate skips the two calls at the end too, so a sequence in progress is not
        // advanced by this routine until the gate answers nonzero again.
        if (!gate_answer) goto finish;
        ENTRY(0x8012F7C0, 4);
        SELECT(self->event_state())
        WHEN(waiting) {
            // The trigger is looked at in this state alone. One that arrives during a sequence is
            // dropped, because the outer handler zeroes the byte after the event routine.
            if (self->trigger_byte() == event_trigger) {
                RUN(0x8012F7F4, 0x8012F80C, start_event(self, first_event_table));
            } else {
                RUN(0x8012F828, 0x8012F884, test_second_sequence(self));
            }
        }
        WHEN(event_running) {
            if (follow_up_is_due(self)) {
                BLOCK(0x8012F8D8, 14);
                CALL(resident_80040D68(self, first_follow_up(self)), 0x8012F91C, 7);
                note_sequence_started(self);
            }
        }
        WHEN(second_sequence) RUN(0x8012F938, 0x8012FA34, run_second_sequence(self));
        JOIN(0x8012FA38, 2);
        CALL(resident_80041098(self), 0x8012FA40, 2);
        CALL(resident_8004190C(self), 0x8012FA48);
    finish:
        BLOCK(0x8012FA48, 5);
        return frame.ret();
    }
}

// ---- the second event actor ----

constexpr Address second_event_table = 0x80141B60, second_plain_table = 0x80141B70, second_byte_table = 0x80141BF0,
                  second_variant_table = 0x80141C10;

// The same scheme as first_follow_up, with one more choice: the first time, 0x800BFAC3 selects
// between two tables. A nonzero 0x800BFABB overrides the flag and does not set it.
Answer second_follow_up(Ref<PlacedEventActor> self) {
    constexpr Int table{a1};

    SECTION(0x8012FD3C) {
        BLOCK(0x8012FD3C, 12);
        if (progress_800BFABB) {
            table = with_variant(self, 12, second_variant_table);
        } else if (event_actor_flags & second_followed_up) {
            table = with_variant(self, 9, second_variant_table);
        } else {
            BLOCK(0x8012FD88, 10);
            table = progress_800BFAC3 ? second_byte_table : second_plain_table;
            event_actor_flags |= second_followed_up;
        }
        CALL(resident_80040D68(self, table), 0x8012FDB0, 7);
        note_sequence_started(self);
        return done();
    }
}

Answer second_event_routine_body() {
    // Saves s0 without s1, which suffices because no step run inline here writes s1.
    constexpr Frame small_frame{24, 16, s0, ra};
    constexpr Ref<PlacedEventActor> self{s0};
    constexpr Int gate_answer{v0};

    ROUTINE(0x8012FC8C, 5) {
        small_frame.open();
        self = a0;
        CALL(zone_group_test(self), 0x8012FCA0, 10);
        if (!gate_answer) goto finish;
        SELECT(self->event_state())
        WHEN(waiting) {
            if (self->trigger_byte() == event_trigger)
                RUN(0x8012FCD8, 0x8012FCF0, start_event(self, second_event_table));
        }
        WHEN(event_running) {
            if (follow_up_is_due(self)) RUN(0x8012FD3C, 0x8012FDB0, second_follow_up(self));
        }
        JOIN(0x8012FDCC, 2);
        CALL(resident_80041098(self), 0x8012FDD4, 2);
        CALL(resident_8004190C(self), 0x8012FDDC);
    finish:
        BLOCK(0x8012FDDC, 4);
        return small_frame.ret();
    }
}

/// The outer handler of the first and the second event actor.
Answer outer_handler(SetUpValues values, Placement placement, Routine event_routine) {
    constexpr Ref<PlacedEventActor> self{s0};

    // One body for two routines: the addresses are those of the first actor's, and the second
    // actor's at 0x8012FDEC differs in the three arguments.
    ROUTINE(0x8012FA5C, 12) {
        frame.open();
        self = a0;
        SELECT(self->lifecycle_byte())
        WHEN(Life::set_up) {
            RUN(0x8012FAD0, 0x8012FAF8, set_up_steps(self, values));
            // The lifecycle byte is still at set_up here, so the whole set-up is repeated on the
            // next call.
            if (!passed()) goto finish;
            JOIN(0x8012FB40, 16);
            self->rest_value() = placement.rest_value;
            place(self, placement);
            CALL(resident_80041718(self, placement.rest_value, 0), 0x8012FB80, 5);
            ++self->lifecycle_byte();
        }
        WHEN(Life::running) {
            CALL(event_routine(self), 0x8012FB9C, 6);
            // Tested after the event routine, so a change that the routine makes to byte +1 counts
            // in the same call.
            if (self->byte_01()) CALL(resident_800518FC(self), 0x8012FBB4);
            BLOCK(0x8012FBB4, 2);
            // Must follow the event routine, which reads the byte. Clearing it makes a trigger
            // last for one running call.
            self->trigger_byte() = 0;
        }
        WHEN(Life::final) CALL(resident_8007A624(self), 0x8012FBC4);
    finish:
        BLOCK(0x8012FBC4, 5);
        return frame.ret();
    }
}

// ---- the event actor with inline set-up and inline event work ----

constexpr Address inline_first_sequence = 0x80141C70, inline_second_sequence = 0x80141C80;

/// Unlike the others it asks the gate only in event state 0, and in event state 1 it marks byte +1 and hands itself
/// to resident_80077E7C on every call.
Answer inline_event_work(Ref<PlacedEventActor> self) {
    constexpr Int s{s1}, gate_answer{v0};

    SECTION(0x80130150) {
        BLOCK(0x80130150, 8);
        SELECT(s = self->event_state())
        WHEN(waiting) {
            CALL(zone_group_test(self), 0x80130178, 6);
            // Goes to the tail and not to the end of the routine, so the byte +1 test and the
            // clearing of the trigger happen even with the gate closed.
            if (!gate_answer) goto tail;
            if (self->trigger_byte() == event_trigger)
                RUN(0x80130190, 0x801301A8, start_event(self, inline_first_sequence));
        }
        WHEN(event_running) {
            self->byte_01() = true;
            CALL(resident_80077E7C(self), 0x801301CC, 8);
            if (follow_up_is_due(self)) {
                // The table is the same in both cases; the progress byte decides the variant
                // alone, 32 at 255 and 31 otherwise. No flag is kept, so a repeated event gives
                // the same answer while that byte is unchanged.
                CALL(resident_80040D68(
                         self, with_variant(self, progress_800BF8C8 == progress_255 ? 32 : 31, inline_second_sequence)),
                     0x80130228, 7);
                note_sequence_started(self);
            }
        }
        JOIN(0x80130244, 2);
        CALL(resident_80041098(self), 0x8013024C, 2);
        CALL(resident_8004190C(self), 0x80130254);
    tail:
        BLOCK(0x80130254, 6);
        if (self->byte_01()) CALL(resident_800518FC(self), 0x8013026C);
        BLOCK(0x8013026C, 2);
        self->trigger_byte() = 0;
        return done();
    }
}

Answer inline_behaviour() {
    constexpr Ref<PlacedEventActor> self{s0};

    ROUTINE(0x8013001C, 12) {
        frame.open();
        self = a0;
        SELECT(self->lifecycle_byte())
        WHEN(Life::set_up) {
            RUN(0x80130090, 0x801300B8, set_up_steps(self, inline_actor));
            v1 = passed();  // the set-up's answer, which this copy keeps in v1
            if (!passed()) goto finish;
            // Reached after a successful set-up only; a refused one leaves the position and the
            // lifecycle byte unwritten.
            JOIN(0x80130100, 15);
            place(self, inline_placement);
            self->rest_value() = inline_placement.rest_value;
            CALL(resident_80041718(self, inline_placement.rest_value, 0), 0x8013013C, 5);
            ++self->lifecycle_byte();
        }
        WHEN(Life::running) RUN(0x80130150, 0x8013026C, inline_event_work(self));
        WHEN(Life::state_3) CALL(resident_8007A624(self), 0x8013027C);
    finish:
        BLOCK(0x8013027C, 5);
        return frame.ret();
    }
}

Answer set_up_first_actor() { return set_up(first_actor); }
Answer set_up_second_actor() { return set_up(second_actor); }
/// The stand-alone set-up routine of the event actor whose behaviour routine holds the same set-up inline.
Answer stand_alone_set_up() { return set_up(inline_actor); }

}  // namespace
}  // namespace stage_b::placed_event_actors

// The outer handler reaches this routine through its address, first_event_routine, so the two must
// name the same place.
BODY(stage_b, func_8012F788, placed_event_actors::first_event_routine_body());
BODY(stage_b, func_8012FA5C,
     placed_event_actors::outer_handler(placed_event_actors::first_actor, placed_event_actors::first_placement,
                                        placed_event_actors::first_event_routine));
BODY(stage_b, func_8012FBD8, placed_event_actors::set_up_first_actor());
BODY(stage_b, func_8012FC8C, placed_event_actors::second_event_routine_body());
BODY(stage_b, func_8012FDEC,
     placed_event_actors::outer_handler(placed_event_actors::second_actor, placed_event_actors::second_placement,
                                        placed_event_actors::second_event_routine));
BODY(stage_b, func_8012FF68, placed_event_actors::set_up_second_actor());
BODY(stage_b, func_8013001C, placed_event_actors::inline_behaviour());
BODY(stage_b, func_80130290, placed_event_actors::stand_alone_set_up());
