// The manager that creates the wandering actors: the list that progress_800BF9D7 picks, once, and the same list again
// each time the re-creation countdown in the progress bytes runs out.
#include "game/compare_tree.h"
#include "overlays/stage-f/wandering-actor/wandering_actor.h"

namespace stage_f::wandering {
namespace {

// Fills the stage with wandering actors and refills it on request, one state a call. The first
// state walks the chosen spawn list through creation_loop and moves on to watching, unless
// progress_800BF873 is set, which leads to state_3 and its call of resident_8007ADD0 instead.
// While watching, the manager moves the shared recreation_countdown along one value a call and
// runs creation_loop again at the end. Both paths test the list's first entry themselves, because
// the loop creates an actor before it looks for list_end.
struct SpawnManager : Actor {
    TABLE(u32, words_0C, 0x0C)  // sixteen, cleared in state 0 before the set is created
};

/// Values of the manager's state byte +4.
enum ManagerState : u8 { create_set, watch_countdown, idle, state_3 };

constexpr Table<u32> spawn_set_table{0x80133B08};  // a list of spawn entries for each value of progress_800BF9D7
constexpr u8 actor_type = 82;
constexpr int alloc_a0 = 3, alloc_a1 = 9;
constexpr u8 code_23 = 23, code_1 = 1;

/// Creates an actor for each entry of the list from `entry` on. Passes when the list has run out, fails when no record
/// was free. The top runs in the caller's block: RUN(first, first + 0x98, ...).
Answer creation_loop(Cursor<SpawnEntry> entry, Int index) {
    constexpr Ref<WanderingActor> spawned{v0};

    SECTION(0x00) {
    next_entry:
        JOIN(0x00, 9);
        CALL(resident_actor_alloc_alt(alloc_a0, alloc_a1, 0), 0x24, 2);
        // Actors created before this point stay; only the rest of the list is dropped.
        if (v0 == 0) return done(false);
        BLOCK(0x2C, 15);
        spawned->behaviour() = wandering_behaviour;
        spawned->type() = actor_type;
        // Taking 128 away in a byte flips bit 0x80, so a sum below 128 gets SpawnParameter::full.
        // With byte_01 = 0x20 and index 3 the result is 0xA3: full, registration_code_16 and 3 in
        // the low bits. An index above 31 would carry into the flag bits.
        spawned->spawn_parameter_03() = entry->byte_01() + index - 128;
        spawned->heading() = entry->heading();
        spawned->byte_5F() = entry->byte_00();
        spawned->trigger() = v1 = entry->trigger();
        if (v1 == always) goto trigger_done;
        BLOCK(0x68, 3);
        spawned->byte_28() = spawned->byte_28() | 0x80;
    trigger_done:
        JOIN(0x74, 6);
        // The actor keeps a pointer into the list, not a copy, and the interaction later reads its
        // second sequence from there.
        spawned->spawn_entry() = entry;
        v1 = code_23;
        if (!(progress_800BFE56 & progress_800BFE56_bit_80)) goto code_chosen;
        BLOCK(0x8C, 2);
        // Code 1 needs both bit 0x80 of progress_800BFE56 and a nonzero byte_01; otherwise 23
        // stays.
        if (entry->byte_01() == 0) goto code_chosen;
        BLOCK(0x94, 1);
        v1 = code_1;
    code_chosen:
        JOIN(0x98, 12);
        spawned->set_up_code() = v1;
        spawned->x() = entry->home_x();
        spawned->y() = entry->y();
        spawned->z() = entry->home_z();
        index = index + 1;
        ++entry;
        if (entry->byte_00() != list_end) goto next_entry;
        return done(true);
    }
}

Answer manage() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SpawnManager> self{s0};
    constexpr Cursor<SpawnEntry> entry{s1};
    constexpr Int index{s2}, state{v1}, count{v1}, k{v1};

    ROUTINE(0x8011FC50, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        v0 = 1;
        // Watching is branched off before the tree, which is why the selection below has no case
        // for it.
        if (state == watch_countdown) goto watch;
        v0 = s32(state) < 2;
        RUN(0x8011FC70, 0x8011FC9C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(create_set) {
            BLOCK(0x8011FCA4, 5);
            v1 = state_3;
            if (!progress_800BF873) goto clear;
            BLOCK(0x8011FCB8, 2);
            self->main_state() = v1;
            goto leave;
        clear:
            BLOCK(0x8011FCC0, 1);
            k = 0;
        clearing:
            JOIN(0x8011FCC4, 11);
            self->words_0C()[s16(k)] = 0;
            k = k + 1;
            if (s16(k) < 16) goto clearing;
            BLOCK(0x8011FCF0, 12);
            entry = spawn_set_table[progress_800BF9D7];
            index = 0;
            if (entry->byte_00() == list_end) goto created;
            BLOCK(0x8011FD20, 8);
            RUN(0x8011FD40, 0x8011FDD8, creation_loop(entry, index));
            // After a failed allocation the state stays create_set, so the next call begins again
            // with the list's first entry.
            if (!passed()) goto leave;
        created:
            BLOCK(0x8011FE08, 4);
            self->main_state() = self->main_state() + 1;
            goto leave;
        }
        WHEN(state_3) {
            goto call_8007ADD0;
        }
        goto leave;

    watch:
        BLOCK(0x8011FE18, 5);
        // A full run takes three calls: countdown_1 to countdown_2, then to countdown_recreation,
        // then the creation. Nothing in this routine writes countdown_1, so the run has to be
        // started elsewhere.
        count = recreation_countdown;
        v0 = s32(count) < 3;
        if (count == countdown_2) goto countdown_at_2;
        BLOCK(0x8011FE2C, 2);
        if (v0 == 0) goto recreate;
        BLOCK(0x8011FE34, 2);
        if (count == countdown_1) goto countdown_at_1;
        BLOCK(0x8011FE3C, 2);
        goto leave;
    countdown_at_1:
        BLOCK(0x8011FE44, 5);
        // An active event holds the countdown at its first value; the later steps no longer check
        // for one.
        if (event_active) goto leave;
        BLOCK(0x8011FE58, 3);
        recreation_countdown = countdown_2;
        goto leave;
    countdown_at_2:
        BLOCK(0x8011FE64, 4);
        recreation_countdown = countdown_recreation;
        goto leave;
    recreate:
        BLOCK(0x8011FE74, 3);
        if (count != countdown_recreation) goto leave;
        BLOCK(0x8011FE80, 13);
        v0 = progress_800BF9D7;
        // Cleared ahead of the creation, whose result is not tested, so each run makes a single
        // attempt.
        recreation_countdown = 0;
        // The progress byte is read afresh, so the list follows its present value.
        entry = spawn_set_table[v0];
        index = 0;
        if (entry->byte_00() == list_end) goto leave;
        BLOCK(0x8011FEB4, 11);
        RUN(0x8011FEE0, 0x8011FF78, creation_loop(entry, index));
        goto leave;

    call_8007ADD0:
        BLOCK(0x8011FFD0, 3);
        CALL(resident_8007ADD0(self), 0x8011FFDC);
    leave:
        BLOCK(0x8011FFDC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::wandering

BODY(stage_f, func_8011FC50, stage_f::wandering::manage());
