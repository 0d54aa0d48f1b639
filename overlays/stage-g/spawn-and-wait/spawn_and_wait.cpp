// The spawning and countdown state: the object asks the resident program for a second record and starts it at its own
// position, puts itself into state (153, 5), counts 13 frames down, marks its parent's byte +0x2B, counts 3 frames more
// and returns to state (2, 6) with its bytes +5 to +7 at 0. Its phase byte +0x146 shows which countdown runs.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_g::spawn_and_wait {
namespace {

enum SubState : u8 { start, first_countdown, second_countdown };

constexpr Routine behaviour{0x8010B458};  // the new record's behaviour routine
constexpr u8 new_record_byte_02 = 7;      // stored in the new record's +0x02, whose role is not known
constexpr u8 start_state_a1 = 153, start_state_a2 = 5, end_state_a1 = 2, end_state_a2 = 6;
constexpr u8 state_0 = 0;
constexpr u16 first_countdown_frames = 13, second_countdown_frames = 3;

/// Places the new record at the object's position with the object's heading, and installs its behaviour routine.
void place_new_record(Ptr<Actor> new_record, Ptr<Actor> self) {
    new_record->x() = self->x();
    new_record->y() = self->y();
    new_record->z() = self->z();
    new_record->behaviour() = behaviour;
    new_record->byte_02() = new_record_byte_02;
    new_record->heading() = self->heading();
}

Answer spawn_and_wait() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int entry_sub_state{s1}, one{s2};
    constexpr Ref<Actor> new_record{v0};

    ROUTINE(0x8010DA78, 10) {
        frame.open();
        self = a0;
        entry_sub_state = self->sub_state();
        one = 1;
        RUN(0x8010DAA0, 0x8010DAC4, section::choose_tree<section::tree_of_three>(entry_sub_state, first_countdown));
        SELECT(verdict())
        WHEN(start) {
            BLOCK(0x8010DACC, 2);
            CALL(resident_8007AB20(a0), 0x8010DAD4, 3);  // given the object, which a0 still holds
            if (new_record != 0) {
                BLOCK(0x8010DAE0, 16);
                place_new_record(new_record, self);
            }
            JOIN(0x8010DB20, 8);
            self->phase() = one;  // ActionPhase::first_countdown
            self->sub_state() = self->sub_state() + 1;
            CALL(resident_object_change_state(self, start_state_a1, start_state_a2), 0x8010DB40, 3);
            self->frame_countdown() = first_countdown_frames;
        }
        WHEN(first_countdown) {
            BLOCK(0x8010DB4C, 2);
            CALL(resident_80076D68(self), 0x8010DB54, 7);
            if (--self->frame_countdown() != 0) goto leave;
            BLOCK(0x8010DB70, 9);
            self->phase() = ActionPhase::second_countdown;
            self->frame_countdown() = second_countdown_frames;
            self->sub_state() = self->sub_state() + 1;
            self->parent()->byte_2B() = entry_sub_state;  // 1, the sub-state that it leaves
        }
        WHEN(second_countdown) {
            BLOCK(0x8010DB94, 7);
            if (--self->frame_countdown() != 0) goto leave;
            BLOCK(0x8010DBB0, 7);
            self->phase() = ActionPhase::after;
            self->state() = state_0;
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
