// The type handler of a short timed action with a child record: the object asks the resident program for a child,
// places it at its own position with its heading and starts the state (153, 5); it waits 13 runs, sets its parent's
// byte +0x2B, waits 3 runs more and returns to type 0 with the state (2, 6). Its phase marker +0x146 shows which wait
// runs.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_g::spawn_and_wait {
namespace {

enum SubState : u8 { spawn, first_wait, second_wait };

constexpr Routine behaviour{0x8010B458};  // the child's behaviour routine
constexpr u8 child_byte_02 = 7;           // stored in the child's +0x02, whose role is not known
constexpr u8 start_state_a1 = 153, start_state_a2 = 5, end_state_a1 = 2, end_state_a2 = 6;
constexpr u8 type_0 = 0;
constexpr u16 first_wait_runs = 13, second_wait_runs = 3;

/// Places the child at the object's position with the object's heading, and installs its behaviour routine.
void place_child(Ptr<Actor> child, Ptr<Actor> self) {
    child->x() = self->x();
    child->y() = self->y();
    child->z() = self->z();
    child->behaviour() = behaviour;
    child->byte_02() = child_byte_02;
    child->heading() = self->heading();
}

Answer spawn_and_wait() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int entry_sub_state{s1}, one{s2};
    constexpr Ref<Actor> child{v0};

    ROUTINE(0x8010DA78, 10) {
        frame.open();
        self = a0;
        entry_sub_state = self->sub_state();
        one = 1;
        RUN(0x8010DAA0, 0x8010DAC4, section::choose_tree<section::tree_of_three>(entry_sub_state, first_wait));
        SELECT(verdict())
        WHEN(spawn) {
            BLOCK(0x8010DACC, 2);
            CALL(resident_8007AB20(a0), 0x8010DAD4, 3);  // given the object, which a0 still holds
            if (child != 0) {
                BLOCK(0x8010DAE0, 16);
                place_child(child, self);
            }
            JOIN(0x8010DB20, 8);
            self->phase_marker() = one;  // ActionPhase::first_wait
            self->sub_state() = self->sub_state() + 1;
            CALL(resident_object_change_state(self, start_state_a1, start_state_a2), 0x8010DB40, 3);
            self->wait_counter() = first_wait_runs;
        }
        WHEN(first_wait) {
            BLOCK(0x8010DB4C, 2);
            CALL(resident_80076D68(self), 0x8010DB54, 7);
            if (--self->wait_counter() != 0) goto leave;
            BLOCK(0x8010DB70, 9);
            self->phase_marker() = ActionPhase::second_wait;
            self->wait_counter() = second_wait_runs;
            self->sub_state() = self->sub_state() + 1;
            self->parent()->byte_2B() = entry_sub_state;  // 1, the sub-state that it leaves
        }
        WHEN(second_wait) {
            BLOCK(0x8010DB94, 7);
            if (--self->wait_counter() != 0) goto leave;
            BLOCK(0x8010DBB0, 7);
            self->phase_marker() = ActionPhase::at_end;
            self->type() = type_0;
            self->sub_state() = 0;
            self->byte_07() = 0;
            CALL(resident_object_change_state(self, end_state_a1, end_state_a2), 0x8010DBCC);
        }

    leave:
        BLOCK(0x8010DBCC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::spawn_and_wait

BODY(stage_g, func_8010DA78, stage_g::spawn_and_wait::spawn_and_wait());
