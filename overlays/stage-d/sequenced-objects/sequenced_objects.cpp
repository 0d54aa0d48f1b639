// Three sequenced objects: one that waits on its parent link and calls resident_800440E4 on the main actor, one that
// sets up the level that the nine-step object moves to, and one that re-arms with another table for as long as a
// progress byte says so.
#include "game/stage_objects.h"
#include "overlays/stage-d/sequenced-objects/sequenced_object.h"

namespace stage_d::sequenced_objects {
namespace {

struct LinkedSequence : Actor {
    FIELD(u16, countdown, 0x40)
};

struct RearmingSequence : Actor {
    FIELD(u8, byte_BF, 0xBF)
};

constexpr Table<Address> linked_steps{0x80109BE8}, level_steps{0x80109C08};
constexpr int code_189 = 189, code_190 = 190, code_2 = 2, value_4 = 4;
constexpr int countdown_calls = 40;

// The state table that the re-arming sequence takes each time it re-arms.
constexpr Cell<u32> rearm_table = state_table_list[8];

/// Waits on its wait byte and its parent link, calls resident_800440E4 on the main actor before and after a countdown,
/// waits for byte +4 of the record at main_actor +0x38 to read 2, and goes to step 6 once the byte at 0x800BF80E is
/// nonzero.
Answer linked_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LinkedSequence> self{s0};
    constexpr Ref<Actor> record_38{v0};

    ROUTINE(0x801289F8, 8) {
        frame.open();
        self = a0;
        v1 = self->sub_state();
        if (v1 >= 7) goto tail;
        BLOCK(0x80128A18, 8);
        JUMP(linked_steps[u32(v1)])
        CASE(0x80128A38, 11) {
            CALL(set_chosen_state_table(self), 0x80128A64, 4);
            end_step(self);
            goto tail;
        }
        CASE(0x80128A74, 3) {
            if (self->wait_byte() != wait_0) goto tail;
            BLOCK(0x80128A80, 5);
            self->parent() = 0;
            self->wait_byte() = wait_1;
            ++self->sub_state();
            goto tail;
        }
        CASE(0x80128A94, 3) {
            if (self->parent() == 0) goto tail;
            BLOCK(0x80128AA0, 5);
            CALL(resident_800440E4(main_actor, code_189, value_4), 0x80128AB4, 4);
            self->countdown() = countdown_calls;
            ++self->sub_state();
            goto tail;
        }
        CASE(0x80128AC4, 6) {
            if (--self->countdown() != 0) goto tail;
            BLOCK(0x80128ADC, 3);
            CALL(resident_80040C00(value_4), 0x80128AE8, 5);
            CALL(resident_800440E4(main_actor, code_190, value_4), 0x80128AFC, 5);
            ++self->sub_state();
            goto tail;
        }
        CASE(0x80128B10, 6) {
            record_38 = main_actor->record_38();
            if (at<u8>(word(record_38) + 4) != 2) goto flag_test;
            BLOCK(0x80128B28, 4);
            CALL(resident_80074810(3, 0), 0x80128B38, 4);
            ++self->sub_state();
        }
        ALSO(0x80128B48);
        ALSO(0x80128B80);
        END_JUMP
    flag_test:
        JOIN(0x80128B48, 4);
        if (progress_800BF80E == 0) goto tail;
        BLOCK(0x80128B58, 5);
        CALL(resident_800440E4(main_actor, code_2, value_4), 0x80128B6C, 5);
        self->wait_byte() = step_ended;
        self->sub_state() = 6;
        goto tail;
        BLOCK(0x80128B80, 4);
        if (self->wait_byte() != wait_255) goto tail;
        BLOCK(0x80128B90, 2);
        CALL(resident_80070798(), 0x80128B98);
    tail:
        BLOCK(0x80128B98, 2);
        CALL(resident_80041098(self), 0x80128BA0, 2);
        CALL(resident_80070E60(self), 0x80128BA8, 2);
        CALL(resident_8004190C(self), 0x80128BB0, 4);
        return frame.ret();
    }
}

/// Sets up the level and two more progress halves, and waits for the resident test before its last step.
Answer level_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    ROUTINE(0x80128BC0, 8) {
        frame.open();
        self = a0;
        v1 = self->sub_state();
        if (v1 >= 5) goto tail;
        BLOCK(0x80128BE0, 8);
        JUMP(level_steps[u32(v1)])
        CASE(0x80128C00, 11) {
            CALL(set_chosen_state_table(self), 0x80128C2C, 2);
            end_step(self);
            goto tail;
        }
        CASE(0x80128C34, 3) {
            if (self->wait_byte() != wait_0) goto tail;
            BLOCK(0x80128C40, 3);
            CALL(resident_8004D688(36, 1), 0x80128C4C, 4);
            progress_800BF9DD = 9;
            end_step(self);
            goto tail;
        }
        CASE(0x80128C5C, 3) {
            if (self->wait_byte() != wait_0) goto tail;
            BLOCK(0x80128C68, 8);
            nine_step_level = 180;
            progress_800BF826 = 0;
            progress_800BF82E = 250;
            end_step(self);
            goto tail;
        }
        CASE(0x80128C88, 3) {
            CALL(resident_8007101C(self, 0), 0x80128C94, 3);
            if (v0 == 0) goto tail;
            BLOCK(0x80128CA0, 3);
            if (self->wait_byte() != wait_0) goto tail;
            BLOCK(0x80128CAC, 6);
            end_step(self);
            goto tail;
        }
        CASE(0x80128CC4, 4) {
            if (self->wait_byte() != wait_255) goto tail;
            BLOCK(0x80128CD4, 2);
            CALL(resident_80070798(), 0x80128CDC);
        }
        END_JUMP
    tail:
        BLOCK(0x80128CDC, 2);
        CALL(resident_80041098(self), 0x80128CE4, 2);
        CALL(resident_80070E60(self), 0x80128CEC, 2);
        CALL(resident_8004190C(self), 0x80128CF4, 4);
        return frame.ret();
    }
}

/// Each time its wait byte reads 255, re-arms with the table at 0x80149E70 while the progress byte 0x800BFAD8 is
/// nonzero.
Answer rearming_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<RearmingSequence> self{s0};
    constexpr Int step{s1};

    ROUTINE(0x80129008, 8) {
        frame.open();
        self = a0;
        step = self->sub_state();
        if (step != 0) goto later;
        BLOCK(0x80129028, 16);
        CALL(set_chosen_state_table(self), 0x80129068, 4);
        end_step(self);
        goto tail;
    later:
        BLOCK(0x80129078, 3);
        if (step != 1) goto tail;
        BLOCK(0x80129084, 4);
        if (self->wait_byte() != wait_255) goto tail;
        BLOCK(0x80129094, 4);
        if (progress_800BFAD8[0] == 0) goto call_80070798;
        BLOCK(0x801290A4, 4);
        CALL(resident_object_set_state_table(self, resident_8001B860, rearm_table), 0x801290B4, 6);
        self->wait_byte() = step_ended;
        self->byte_BF() = 13;
        self->sub_state() = 1;
        goto tail;
    call_80070798:
        BLOCK(0x801290CC, 2);
        CALL(resident_80070798(), 0x801290D4);
    tail:
        BLOCK(0x801290D4, 2);
        CALL(resident_80041098(self), 0x801290DC, 2);
        CALL(resident_80070E60(self), 0x801290E4, 2);
        CALL(resident_8004190C(self), 0x801290EC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::sequenced_objects

BODY(stage_d, func_801289F8, stage_d::sequenced_objects::linked_sequence());
BODY(stage_d, func_80128BC0, stage_d::sequenced_objects::level_sequence());
BODY(stage_d, func_80129008, stage_d::sequenced_objects::rearming_sequence());
