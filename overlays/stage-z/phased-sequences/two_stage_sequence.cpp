// An object behaviour step that plays two sequences, one after the other, each time the flag byte reads 3.
#include "game/game.h"

namespace stage_z::phased_sequences {
namespace {

// Steps an actor from a wait through two sequences and answers with a small code in v0. A trigger
// starts the first sequence and moves the sub-state to running; from then on a finished status
// byte either starts the second sequence or puts the sub-state back to waiting. The second-stage
// counter tells those two finishes apart, so it is reset when the first sequence starts. While
// running, resident_80041098 is called whether or not a sequence has just finished.
enum SubState : u8 { waiting, running };
/// Values of the second-stage counter.
enum SecondStageCounter : u8 { first_started, second_started };

constexpr u8 trigger = 3;
constexpr s32 other_sub_state_answer = 0xFF;

/// (actor): answers 3 while waiting, 2 on the trigger, what resident_80041098 leaves while running, and 255 in any
/// other sub-state.
Answer play_two_stages() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int sub_state{v1}, counter{v0};

    STORES(0x80117898, 0x801178A0, 0x801178F8, 0x801178FC, 0x80117908, 0x8011794C, 0x80117958, 0x80117964, 0x80117968);
    ROUTINE(0x80117894, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == running) {
            BLOCK(0x8011790C, 4);
            if (self->status_byte_70() == SequenceStatus::finished) {
                BLOCK(0x8011791C, 4);
                counter = self->second_stage_counter();
                if (counter == first_started) {
                    BLOCK(0x8011793C, 5);
                    self->byte_7A() = 12;
                    CALL(resident_80040D68(self, 0x8013D2B4), 0x80117950, 6);
                    self->status_byte_70() = sequence_status_2;
                    ++self->second_stage_counter();
                } else {
                    BLOCK(0x8011792C, 2);
                    // sub_state holds running here, which is 1 and so equals second_started: the
                    // second sequence has finished. A counter above 1 matches neither test and
                    // leaves the sub-state at running.
                    if (counter == sub_state) {
                        BLOCK(0x80117968, 1);
                        self->sub_state() = waiting;
                    } else {
                        BLOCK(0x80117934, 2);
                    }
                }
            }
            BLOCK(0x8011796C, 2);
            CALL(resident_80041098(self), 0x80117974);
            goto out;
        }
        JOIN(0x801178B4, 2);
        // Loaded before the sub-state test, so a wait whose flag byte is not 3 leaves through out
        // with 3 still in v0.
        v0 = trigger;
        if (sub_state == waiting) {
            BLOCK(0x801178C4, 4);
            if (self->flag_byte() != trigger) goto out;
            BLOCK(0x801178D4, 3);
            CALL(resident_80042354(1, 1), 0x801178E0, 4);
            CALL(resident_80040D68(self, resident_800A3D40), 0x801178F0, 7);
            self->status_byte_70() = sequence_status_2;
            self->second_stage_counter() = first_started;
            ++self->sub_state();
            v0 = 2;
            goto out;
        }
        JOIN(0x801178BC, 2);
        v0 = other_sub_state_answer;
    out:
        BLOCK(0x80117974, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phased_sequences

BODY(stage_z, func_80117894, stage_z::phased_sequences::play_two_stages());
