// The sequence that spawns a companion actor and then runs three countdowns: the first two ask for state changes of
// the main actor, the second also puts the companion into main state 2, and the third answers 1 when it runs out.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

// Runs a timed sequence, one stage per call, with a single countdown field that each stage reloads
// for the next. It stays in the first stage until the spawner returns something other than zero,
// and keeps that result as the companion for later use. If the spawn succeeds at once, the waits
// of 20, 30 and 60 calls follow it and the answer 1 comes on call 111. Every other call in that
// run answers 0.
struct Sequence : Actor {
    FIELD(u16, countdown, 0x40)
    FIELD(u8, stage, 0x78)
};

enum Stage { spawning, first_wait, second_wait, final_wait };

constexpr Routine spawn_type_2_actor{0x8012DF08};                                 // the companion spawner
constexpr int first_countdown = 20, second_countdown = 30, third_countdown = 60;  // in calls
constexpr int first_change_a1 = 207, first_change_a2 = 2, second_change_a1 = 2, second_change_a2 = 8;
constexpr int resident_80041768_a1 = 0, resident_80041768_a2 = 4;  // on the sequence's own record

constexpr Ref<Sequence> self{s0};

Answer companion_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int stage{v1};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x80119510, 10) {
        frame.open();
        self = a0;
        a0 = main_actor;
        stage = self->stage();
        RUN(0x80119538, 0x80119560, section::pass_short_tree_of_four(stage));
        SELECT(stage)
        WHEN(spawning) {
            BLOCK(0x80119568, 2);
            CALL(spawn_type_2_actor(self), 0x80119570, 2);
            // On a zero result nothing is stored, so the spawn is tried again on the next call.
            // The later use of the companion relies on this, since it does not test the pointer.
            if (v0 != 0) {
                BLOCK(0x80119578, 6);
                self->companion() = companion;
                self->countdown() = first_countdown;
                self->stage() = self->stage() + 1;
            }
        }
        WHEN(first_wait) {
            BLOCK(0x80119590, 7);
            if (--self->countdown() == 0) {
                BLOCK(0x801195AC, 6);
                self->stage() = self->stage() + 1;
                CALL(resident_object_change_state(main_actor, first_change_a1, first_change_a2), 0x801195C4, 3);
                self->countdown() = second_countdown;
            }
        }
        WHEN(second_wait) {
            BLOCK(0x801195D0, 7);
            if (--self->countdown() == 0) {
                BLOCK(0x801195EC, 9);
                companion = self->companion();
                // stage still holds the 2 read at entry, so this writes main state 2. The
                // increment below changes only the record's field; renumbering the stages would
                // change the state given to the companion.
                companion->main_state() = stage;
                companion->state() = 0;
                self->stage() = self->stage() + 1;
                CALL(resident_object_change_state(main_actor, second_change_a1, second_change_a2), 0x80119610, 4);
                CALL(resident_80041768(self, resident_80041768_a1, resident_80041768_a2), 0x80119620, 3);
                self->countdown() = third_countdown;
            }
        }
        WHEN(final_wait) {
            BLOCK(0x8011962C, 7);
            if (--self->countdown() == 0) {
                // The stage does not advance here, so 1 is answered on this call alone; another
                // call would wrap the 16-bit countdown to 65535 and answer 0.
                BLOCK(0x80119648, 1);
                v0 = 1;
                goto back;
            }
        }
        // Also reached with a stage value above 3, for which no case runs.
        v0 = 0;
    back:
        JOIN(0x8011964C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_80119510, companion_sequence());
