// The staged actor over a linked record: it waits for the main actor's state 18, sets a turn direction of the main
// actor from its position and the linked record's, waits on two results of a resident test of the two records, spawns
// an attached child on the linked record between them, and then hands itself to the per-actor step.
#include "game/compare_tree.h"
#include "game/game.h"

namespace stage_e_staged_actor {
namespace {

enum SubState : u8 { awaiting_main_actor, awaiting_result_1, awaiting_result_2 };

constexpr int awaited_state = 18;  // the main actor's state that the staging waits for

// (linked record): the staging's spawner of an attached child on the linked record, which follows it at a height
// displacement that falls by a step every call.
constexpr Routine spawn_stepped_actor{0x80113D04};
constexpr Routine step_staging{0x80111D74};

struct StagedActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // the sub-state of the staging, a SubState
    FIELD(Ptr<Actor>, linked, 0x14)
};

/// One step of the staging, which the actor's run state calls.
Answer step_staging_body() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, ra};
    constexpr Ref<StagedActor> self{s2};
    constexpr Ref<Actor> linked{s1};
    constexpr Ref<MainActor> main{s3};  // `main_actor`
    constexpr Int sub_state{s0};        // the sub-state read on entry
    constexpr LocalTable<u32> fifth_argument{16};

    ROUTINE(0x80111D74, 11) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_byte();
        linked = self->linked();
        main = main_actor;
        RUN(0x80111DA0, 0x80111DC4, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(awaiting_main_actor) {
            BLOCK(0x80111DD0, 4);
            if (main->state() != awaited_state) goto finish;
            BLOCK(0x80111DE0, 8);
            self->sub_state_byte() = awaiting_result_1;
            object_gate_byte = 2;
            a1 = linked->x();
            a2 = linked->z();
            CALL(resident_800782B0(main->position(), a1, a2), 0x80111E00, 5);
            CALL(resident_turn_direction(s16(v0), main->half_140(), 0), 0x80111E14, 3);
            main->turn_direction() = v0;
            CALL(resident_80054198(main), 0x80111E20, 2);
            CALL(resident_80055284(main), 0x80111E28, 3);
            self->heading() = u16(main->heading());
            goto finish;
        }
        WHEN(awaiting_result_1) {
            BLOCK(0x80111E34, 3);
            CALL(resident_8004B528(self, linked), 0x80111E40, 1);
            JOIN(0x80111E44, 2);
            if (v0 != sub_state) goto tail;
            BLOCK(0x80111E4C, 4);
            ++self->sub_state_byte();
            CALL(spawn_stepped_actor(linked), 0x80111E5C, 2);
            goto tail;
        }
        WHEN(awaiting_result_2) {
            BLOCK(0x80111E64, 2);
            CALL(resident_8004B528(self, linked), 0x80111E6C, 2);
            if (v0 != sub_state) goto tail;
            BLOCK(0x80111E74, 5);
            progress_800BF809 = 0;
            object_gate_byte = 0;
            self->main_state() = Life::resident_step;
        }
    tail:
        JOIN(0x80111E88, 6);
        fifth_argument[0] = 0;
        a2 = main->word_DC();
        a3 = main->word_D0();
        CALL(resident_8004BD64(self, 0, a2, a3), 0x80111EA0, 4);
        self->byte_01() = 1;
        CALL(resident_80077EFC(self), 0x80111EB0);
    finish:
        BLOCK(0x80111EB0, 7);
        return frame.ret();
    }
}

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StagedActor> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x80111ECC, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80111EEC, 0x80111F18, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80111F20, 4);
            // +0x5E nonzero: neither the set-up call nor the staging runs
            if (self->byte_5E() == 0) {
                BLOCK(0x80111F30, 2);
                CALL(resident_8004BEF4(self), 0x80111F38);
            }
            JOIN(0x80111F38, 5);
            ++self->main_state();
        }
        WHEN(Life::running) {
            BLOCK(0x80111F4C, 4);
            if (self->byte_5E() != 0) goto finish;
            BLOCK(0x80111F5C, 2);
            CALL(step_staging(self), 0x80111F64, 2);
        }
        WHEN(Life::resident_step_2) {
            BLOCK(0x80111F6C, 2);
            CALL(resident_8004B9C8(self), 0x80111F74, 2);
        }
        WHEN(Life::resident_step) {
            BLOCK(0x80111F7C, 2);
            CALL(resident_8007A624(self), 0x80111F84);
        }
    finish:
        BLOCK(0x80111F84, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_staged_actor

BODY(stage_e, func_80111D74, stage_e_staged_actor::step_staging_body());
BODY(stage_e, func_80111ECC, stage_e_staged_actor::behave());
