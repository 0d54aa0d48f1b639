// The multi-part actor with its progress sequence on part 1, and the nine-kind actor's shorter sequence on the same
// resident routines and progress byte.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-b/nine-kind-actor/nine_kind_actor.h"

namespace stage_b_nine_kind_actor {
namespace {

// Steps two actors through sequences that wait on progress bytes and on answers from resident
// routines. multi_part_actor dispatches on main_state: set-up checks the object stack, then builds
// the parts from a descriptor list, and each running call passes the actor to resident_800517F8,
// for kind 2 after progress_sequence has worked on part 1. Both sequences keep their step in
// state() and jump through a table, and the short one is a routine of its own that works on part
// 0. Both take progress_800BF818 as their cue, and the longer one also writes 0 back to it.
struct SequenceActor : NineKindActor {
    // Same storage as counter_40, so one actor cannot keep both counts. The longer sequence counts
    // up to 25 in it and later down from 24.
    FIELD(s16, run_counter, 0x40)
    FIELD(s16, counter_40, 0x40)  // the short sequence's counter
    FIELD(u8, flag_5e, 0x5E)
    FIELD(u8, progress_871_differs, 0xBF)
    FIELD(u8, byte_BF, 0xBF)  // where the multi-part actor's set-up stores 1, with no role
};

/// The values of progress byte 0x800BF818 that the sequences test (2 and 3, and 7 in the longer one), and the 0 that
/// the longer one stores into it.
constexpr u8 value_0 = 0, value_2 = 2, value_3 = 3, value_7 = 7;

// Test this directly after a resident call: v0 carries the result, and the next call may overwrite
// it.
constexpr Int answered{v0};

// ---- the nine-kind actor's short progress sequence, on part 0 ----

Answer short_progress_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SequenceActor> self{s0};
    constexpr Ref<Part> part{a1};
    constexpr Int state{v1};
    constexpr int state_count = 6, count_limit = 9, value_6 = 6;
    constexpr Table<u32> state_table{0x80109DE8};

    ROUTINE(0x8011A8A0, 8) {
        frame.open();
        self = a0;
        if (progress_800BF871 == value_6) {
            BLOCK(0x8011A8C0, 2);
            // Written before the state is examined, so the byte is refreshed on each call, even
            // when the state is out of range.
            self->progress_871_differs() = 0;
        } else {
            BLOCK(0x8011A8C8, 2);
            self->progress_871_differs() = 1;
        }
        JOIN(0x8011A8D0, 5);
        state = self->state();
        if (state >= state_count) goto set_byte_01;
        BLOCK(0x8011A8E4, 7);
        JUMP(state_table[state])
        CASE(0x8011A900, 9) {
            part = self->part(0);
            // The state is raised here already, so this case leaves past the shared increment;
            // going through that too would skip a state.
            ++self->state();
            self->half_5A() = part->half_0A();
            CALL(resident_80072FE0(self, part), 0x8011A924, 2);
            goto set_byte_01;
        }
        CASE(0x8011A92C, 5) {
            if (progress_800BF818 != value_2) goto set_byte_01;
            BLOCK(0x8011A940, 3);
            self->counter_40() = 0;
            goto advance;
        }
        CASE(0x8011A94C, 9) {
            // Counts before comparing: from 0, eight calls leave with 1 to 8 and the ninth goes
            // on. While the resident routine answers zero, the count keeps rising above 9, so the
            // request is repeated on each call.
            if (++self->counter_40() < count_limit) goto set_byte_01;
            BLOCK(0x8011A970, 3);
            CALL(resident_80073194(self, self->part(0)), 0x8011A97C, 2);
            goto await_answer;
        }
        CASE(0x8011A984, 5) {
            // A case that ends without a goto continues at the shared increment after the table,
            // so the value 3 moves the state on by one and other values leave it waiting.
            if (progress_800BF818 != value_3) {
                BLOCK(0x8011A998, 2);
                goto set_byte_01;
            }
        }
        CASE(0x8011A9A0, 3) {
            CALL(resident_8007302C(self, self->part(0)), 0x8011A9AC);
        // Two cases meet here. A zero answer keeps the state, so the same resident routine is
        // asked again on the next call.
        await_answer:
            BLOCK(0x8011A9AC, 2);
            if (!answered) goto set_byte_01;
        }
        ALSO(0x8011A9C4);
        END_JUMP_WITH_WORD
        BLOCK(0x8011A9B4, 1);
    advance:
        JOIN(0x8011A9B8, 3);
        ++self->state();
        JOIN(0x8011A9C4, 1);
    set_byte_01:
        JOIN(0x8011A9C8, 3);
        self->byte_01() = true;
        CALL(resident_800517F8(self), 0x8011A9D4, 4);
        return frame.ret();
    }
}

// ---- the progress sequence of the multi-part actor, on part 1 ----

/// Takes the actor and its part. It advances on progress_800BF818 2, 3 and 7.
Answer progress_sequence(Table<u32> state_table) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SequenceActor> self{s0};
    // a1 is not preserved across calls, so the part must be used before or in a case's first CALL,
    // not after it.
    constexpr Ref<Part> part{a1};
    constexpr Int state{v1}, progress_byte{v1};
    constexpr int state_count = 9, state_3 = 3, state_6 = 6;
    constexpr int count_limit = 25, count_start = 24, sound_23 = 23, sound_24 = 24;

    ROUTINE(0x80119FA8, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state >= state_count) goto finish;
        BLOCK(0x80119FCC, 7);
        JUMP(state_table[state])
        CASE(0x80119FE8, 8) {
            ++self->state();
            part->half_0E() = part->half_0A();
            CALL(resident_80072FE0(self, part), 0x8011A008, 2);
            goto set_flag_5e;
        }
        CASE(0x8011A010, 5) {
            if (progress_800BF818 != value_2) goto finish;
            BLOCK(0x8011A024, 3);
            self->run_counter() = 0;
        }
        CASE(0x8011A030, 9) {
            // The 25th call after the reset is the first to get past this. An unanswered request
            // is then repeated, since the counter stays above the limit.
            if (++self->run_counter() < count_limit) goto finish;
            BLOCK(0x8011A054, 2);
            CALL(resident_80073194(self, part), 0x8011A05C, 2);
            if (!answered) goto finish;
            BLOCK(0x8011A064, 3);
            self->flag_5e() = false;
        }
        CASE(0x8011A070, 6) {
            // Read once, so both comparisons see the same value: 3 continues with the next state,
            // 7 jumps to state 6, and other values wait.
            progress_byte = progress_800BF818;
            if (progress_byte != value_3) {
                BLOCK(0x8011A098, 2);
                if (progress_byte != value_7) goto finish;
                BLOCK(0x8011A0A0, 6);
                // Consumes the cue, so the same 7 cannot start this branch again. The state is set
                // outright and the shared increment is bypassed, which would otherwise turn 6 into
                // 7.
                progress_800BF818 = value_0;
                self->state() = state_6;
                CALL(resident_80074590(sound_23, 0, 0), 0x8011A0B8, 1);
                goto set_flag_5e;
            }
            BLOCK(0x8011A088, 4);
            self->flag_5e() = true;
        }
        CASE(0x8011A0C4, 2) {
            CALL(resident_8007302C(self, part), 0x8011A0CC, 2);
            if (!answered) {
                BLOCK(0x8011A0D4, 2);
                goto finish;
            }
            goto to_advance;
        }
        CASE(0x8011A0DC, 2) {
            CALL(resident_8007302C(self, part), 0x8011A0E4, 2);
            if (!answered) goto finish;
            BLOCK(0x8011A0EC, 3);
            self->run_counter() = count_start;
        }
        CASE(0x8011A0F8, 7) {
            // Decrements before testing: from 24, the first 23 calls leave with 23 to 1, and the
            // 24th reaches 0 and advances.
            if (--self->run_counter() != 0) goto finish;
        to_advance:
            BLOCK(0x8011A114, 1);
        }
        CASE(0x8011A128, 2) {
            CALL(resident_800730C8(self, part), 0x8011A130, 2);
            if (!answered) goto finish;
            BLOCK(0x8011A138, 5);
            // Goes back to waiting for 3 or 7, so the branch for 7 can run repeatedly. Clearing
            // the progress byte below drops a cue written in the meantime.
            self->state() = state_3;
            CALL(resident_80074590(sound_24, 0, 0), 0x8011A14C, 2);
            progress_800BF818 = value_0;
            goto finish;
        }
        ALSO(0x8011A154);
        END_JUMP_WITH_WORD
        JOIN(0x8011A118, 4);
        ++self->state();
        goto finish;

    set_flag_5e:
        JOIN(0x8011A0BC, 2);
        self->flag_5e() = true;
    finish:
        JOIN(0x8011A154, 4);
        return frame.ret();
    }
}

// ---- the multi-part actor ----

struct PartCount : Record {
    // Entries are two bytes apart although only the first byte is read: the count for kind 1 is at
    // 0x80141312.
    static constexpr u32 size = 2;
    FIELD(u8, parts, 0)
};

enum MultiPartKind { kind_0, kind_1, kind_2 };
constexpr u8 value_16 = 16;

// Both tables are indexed directly by kind_03, so each kind that uses this routine needs an entry
// in both.
constexpr Table<u32> part_descriptors{0x80141304};
constexpr Array<PartCount> part_counts{0x80141310};

// Held in a saved register that the set-up sections share. They rely on multi_part_actor having
// loaded it, and must leave it unchanged.
constexpr Ref<SequenceActor> actor{s2};
constexpr Int kind{v1};

// Allocates one part per slot, copies seven halves of its description into it and passes the
// eighth to resident_80051B04. The actor's kind selects the list, and part_count sets its length.
Answer build_parts() {
    constexpr Cursor<TurnedPartDescription> descriptor{s0};
    constexpr Ref<Actor> slots{s1};  // the actor, moved on so that part(0) is the slot to fill
    constexpr Ref<Part> fresh{v0};
    constexpr Int built{s3};

    SECTION(0x8011A250) {
        descriptor = part_descriptors[actor->kind_03()];
        built = 0;
        // The loop tests its condition at the end, so without this exit a count of 0 would still
        // build one part.
        if (actor->part_count() == 0) return done();
        BLOCK(0x8011A250, 1);
        slots = actor;
        do {
            JOIN(0x8011A254, 2);
            ++built;
            CALL(resident_8007AAE8(), 0x8011A25C, 33);
            slots->part(0) = fresh;
            fresh->half_06() = descriptor->half_00();
            slots->part(0)->half_00() = descriptor->half_02();  // h1 to h3
            slots->part(0)->half_02() = descriptor->half_04();
            slots->part(0)->half_04() = descriptor->half_06();
            slots->part(0)->half_08() = descriptor->half_08();  // h4 to h6
            slots->part(0)->half_0A() = descriptor->half_0A();
            slots->part(0)->half_0C() = descriptor->half_0C();
            // Must be read before the cursor moves on, or the part would get the value of the next
            // description.
            a2 = descriptor->half_0E();  // h7
            ++descriptor;
            CALL(resident_80051B04(slots->part(0), set_up_argument, a2), 0x8011A2E0, 5);
            // One 32-bit pointer further: with the base at actor + 4, part(0) names the actor's
            // part(1).
            slots += 4;
        } while (built < actor->part_count());
        return done();
    }
}

Answer set_up_parts() {
    constexpr Int parts{v1}, stacked{v0};

    SECTION(0x8011A1C4) {
        BLOCK(0x8011A1C4, 14);
        actor->part_count() = part_counts[actor->kind_03()]->parts();
        stacked = object_stack_count;
        parts = actor->part_count();  // read again after object_stack_count
        // All or nothing: with a count of 3 and 2 on the stack, no part is built and the next call
        // hands the actor to resident_8007A624; with 3 on the stack, set-up goes on.
        if (stacked < parts) {
            BLOCK(0x8011A1FC, 2);
            actor->main_state() = MainState::handed_over;
            return done();
        }
        BLOCK(0x8011A204, 19);
        actor->part_count_copy() = parts;
        actor->flags_0D() = bit_0x04;
        actor->byte_0B() = 0;
        clear_rotation(actor);
        ++actor->main_state();
        RUN(0x8011A250, 0x8011A2E0, build_parts());

        BLOCK(0x8011A2F4, 4);
        // Loaded after build_parts because its calls may overwrite v1. The kind branches also need
        // part 0 to exist before they write byte_3F.
        kind = actor->kind_03();
        RUN(0x8011A304, 0x8011A324, section::pass_short_tree_of_three(kind));
        SELECT(kind)
        WHEN(kind_0) {
            BLOCK(0x8011A32C, 3);
            actor->part(0)->byte_3F() = value_16;
        }
        WHEN(kind_1) {
            BLOCK(0x8011A338, 4);
            actor->part(0)->byte_3F() = value_48;
        }
        WHEN(kind_2) {
            BLOCK(0x8011A348, 3);
            actor->byte_46() = 0;
            actor->byte_BF() = 1;
        }
        return done();
    }
}

Answer multi_part_actor() {
    constexpr Frame frame{40, 16, s2, ra, s3, s1, s0};
    // Hides the function of the same name in this scope, so the call below goes to the routine's
    // address with an actor and a part, not to the function that takes a table.
    constexpr Routine progress_sequence{0x80119FA8};
    constexpr Int main_state{v1};

    ROUTINE(0x8011A164, 11) {
        frame.open();
        actor = a0;
        main_state = actor->main_state();
        RUN(0x8011A190, 0x8011A1BC, section::pass_tree_of_four(main_state));
        // A main_state without a branch, such as resting, goes straight to the return and leaves
        // the actor untouched.
        SELECT(main_state)
        WHEN(MainState::set_up_pending) RUN(0x8011A1C4, 0x8011A348, set_up_parts());
        WHEN(MainState::running) {
            BLOCK(0x8011A354, 4);
            kind = actor->kind_03();
            BLOCK(0x8011A364, 2);
            PASS(0x8011A36C, 3, kind >= kind_2);
            // Kind 2 needs at least two parts, because part 1 is passed on. The sequence runs
            // first, so its changes are in place when resident_800517F8 gets the actor.
            if (kind == kind_2) {
                BLOCK(0x8011A378, 3);
                CALL(progress_sequence(actor, actor->part(1)), 0x8011A384, 1);
            }
            JOIN(0x8011A388, 3);
            actor->byte_01() = true;
            CALL(resident_800517F8(actor), 0x8011A394, 2);
        }
        WHEN(MainState::handed_over) {
            BLOCK(0x8011A39C, 2);
            CALL(resident_8007A624(actor), 0x8011A3A4);
        }
        BLOCK(0x8011A3A4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_nine_kind_actor

// Three overlays share this body and differ only in the jump table passed in, because such a table
// holds code addresses of its own overlay.
BODY(stage_b, func_80119FA8, stage_b_nine_kind_actor::progress_sequence({0x80109DC4}));
BODY(stage_e, func_80113554, stage_b_nine_kind_actor::progress_sequence({0x80109734}));
BODY(stage_f, func_8011545C, stage_b_nine_kind_actor::progress_sequence({0x80109504}));
BODY(stage_b, func_8011A164, stage_b_nine_kind_actor::multi_part_actor());
BODY(stage_b, func_8011A8A0, stage_b_nine_kind_actor::short_progress_sequence());
