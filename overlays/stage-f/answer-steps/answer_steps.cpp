// Small step routines of stage F, entered by their addresses from outside the overlay's code: each answers 0 or 1, and
// those that take several calls count their phases in the step byte +0x78 (Actor::step_byte).
#include "game/game.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/scratchpad.h"

namespace stage_f::answer_steps {
namespace {

constexpr Routine answer_zero{0x80120C70}, answer_as_is{0x80120C74};

/// Copies byte +0x72 to +0x47 on the first call; answers 1 on the later ones.
Answer copy_byte_72() {
    struct StepRecord : Actor {
        FIELD(u8, byte_72, 0x72)
        FIELD(u8, byte_47, 0x47)
    };
    constexpr Ref<StepRecord> self{a0};
    constexpr Int phase{v1};

    ROUTINE(0x80120C30, 4) {
        phase = self->step_byte();
        v0 = 1;
        if (phase == 0) goto phase_0;
        BLOCK(0x80120C40, 2);
        if (phase != 1) goto other;
        BLOCK(0x80120C48, 2);
        return ret(1);
    phase_0:
        BLOCK(0x80120C50, 6);
        v0 = self->step_byte() + 1;
        self->byte_47() = self->byte_72();
        self->step_byte() = v0;
        return leave(answer_zero.address);
    other:
        BLOCK(0x80120C68, 2);
        v0 = 0;
        return leave(answer_as_is.address);
    }
}

/// Hands resident_80041718 the value 45, waits until the linked record's state byte +4 reaches 2, and then answers 1
/// while +0x79 is 1, handing resident_80041718 the byte +0x7B each time.
Answer wait_for_linked_record() {
    struct Waiting : Actor {
        FIELD(Ptr<Actor>, linked, 0x38)
    };
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Waiting> self{s0};
    constexpr Int phase{v1};
    constexpr int start_a1 = 45, resident_80041718_a2 = 4, argument_50 = 50, linked_byte_4_value = 2,
                  progress_value_5 = 5;

    ROUTINE(0x80120C7C, 8) {
        frame.open();
        self = a0;
        phase = self->step_byte();
        v0 = 1;
        if (phase == 1) goto phase_1;
        BLOCK(0x80120C9C, 2);
        if (phase == 0) goto start;
        BLOCK(0x80120CA4, 3);
        if (phase == 2) goto finish_test;
        BLOCK(0x80120CB0, 2);
        v0 = 0;
        goto leave;
    start:
        BLOCK(0x80120CB8, 7);
        CALL(resident_80041718(self, start_a1, resident_80041718_a2), 0x80120CD4, 5);
        self->step_byte() = self->step_byte() + 1;
        v0 = 0;
        goto leave;
    phase_1:
        BLOCK(0x80120CE8, 5);
        if (self->linked()->main_state() != linked_byte_4_value) goto finish_test;
        BLOCK(0x80120CFC, 7);
        progress_800BF9D6 = progress_value_5;
        CALL(resident_80074590(argument_50, 0, 0), 0x80120D18, 3);
        self->step_byte() = self->step_byte() + 1;
    finish_test:
        JOIN(0x80120D24, 4);
        v0 = 0;
        if (self->byte_79() != 1) goto leave;
        BLOCK(0x80120D34, 5);
        CALL(resident_80041718(self, self->byte_7B(), resident_80041718_a2), 0x80120D48, 2);
        v0 = 1;
    leave:
        JOIN(0x80120D50, 5);
        return frame.ret();
    }
}

/// Puts the main actor into state 4 / 33 and then 58: saves its state word in the scratchpad, sets its +0x6F to 16,
/// and answers 1 once the main actor's +5 reads 33. A main actor with any of the bits 0x180 answers 1 at once.
Answer put_main_actor_into_state_33() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{s0};
    constexpr Ref<Actor> self{s1};
    constexpr Int phase{v1};
    constexpr u16 bits_180 = 0x0180;
    constexpr u8 main_state_4 = 4, state_33 = 33, state_58 = 58, value_16 = 16;

    ROUTINE(0x80121C64, 9) {
        frame.open();
        self = a0;
        main = main_actor;
        phase = self->step_byte();
        if (phase == 0) goto phase_0;
        BLOCK(0x80121C88, 3);
        v0 = 1;
        if (phase != 1) goto not_done;
        BLOCK(0x80121C94, 4);
        v0 = main->state() == state_33;
        goto leave;
    phase_0:
        BLOCK(0x80121CA4, 4);
        v0 = 1;
        if (u16(main->half_17E()) & bits_180) goto leave;
        BLOCK(0x80121CB4, 13);
        progress_800BF81E = 0;
        main->main_state() = main_state_4;
        main->state() = state_33;
        main->sub_state() = 0;
        main->step() = 0;
        v0 = main->state_word();
        a0 = main->byte_6F();
        state_word_copy = v0;
        if (a0 != 0) goto call_8004EDDC;
        BLOCK(0x80121CE8, 3);
        CALL(resident_8004ED0C(value_16, 0), 0x80121CF4, 2);
        goto write_byte_6F;
    call_8004EDDC:
        BLOCK(0x80121CFC, 3);
        CALL(resident_8004EDDC(main->byte_6F(), value_16), 0x80121D08);
    write_byte_6F:
        BLOCK(0x80121D08, 8);
        main->byte_6F() = value_16;
        main->state() = state_58;
        main->sub_state() = 0;
        self->step_byte() = self->step_byte() + 1;
    not_done:
        JOIN(0x80121D28, 1);
        v0 = 0;
    leave:
        JOIN(0x80121D2C, 6);
        return frame.ret();
    }
}

/// Hands resident_80070F00 a fixed position for the record at scratch_1F800214, and answers 1 once that record's
/// byte +3 reads 0.
Answer pass_position_to_scratch_record() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<Actor> scratch_record{a0};
    constexpr LocalRecord<Position> buffer{16};
    constexpr Int phase{v1};
    constexpr s16 buffer_x = 8840, buffer_y = -2850, buffer_z = 14780;
    constexpr int resident_80070F00_a1 = 1, resident_800708B4_at_start = 3, resident_800708B4_at_finish = 1;

    ROUTINE(0x80121D58, 8) {
        frame.open();
        self = a0;
        scratch_record = scratch_1F800214;
        phase = self->step_byte();
        v0 = 1;
        if (phase != 0) goto not_first;
        BLOCK(0x80121D78, 14);
        buffer->x() = buffer_x;
        buffer->y() = buffer_y;
        buffer->z() = buffer_z;
        CALL(resident_80070F00(scratch_record, resident_80070F00_a1, buffer), 0x80121DB0, 2);
        CALL(resident_800708B4(resident_800708B4_at_start), 0x80121DB8, 5);
        self->step_byte() = self->step_byte() + 1;
        v0 = 0;
        goto leave;
    not_first:
        BLOCK(0x80121DCC, 2);
        v0 = scratch_record->byte_03();
        if (phase != 1) goto not_done;
        BLOCK(0x80121DD4, 2);
        if (v0 != 0) goto not_done;
        BLOCK(0x80121DDC, 2);
        CALL(resident_800708B4(resident_800708B4_at_finish), 0x80121DE4, 3);
        self->half_4A() = 0;
        v0 = 1;
        goto leave;
    not_done:
        BLOCK(0x80121DF0, 1);
        v0 = 0;
    leave:
        JOIN(0x80121DF4, 4);
        return frame.ret();
    }
}

/// Sets byte +4 of the record at +0x14 to 3.
Answer set_byte_4_of_record_14() {
    constexpr Ref<Actor> self{a0}, record_at_14{v1};
    constexpr u8 value_3 = 3;

    ROUTINE(0x80121E04, 5) {
        record_at_14 = self->record_14();
        record_at_14->main_state() = value_3;
        return ret(1);
    }
}

/// Hands 50 and 1 to resident_8004D650.
Answer call_8004D650_with_50() {
    constexpr Frame frame{24, 16, ra};
    constexpr int value_50 = 50;

    ROUTINE(0x80121E18, 5) {
        frame.open();
        CALL(resident_8004D650(value_50, 1), 0x80121E2C, 4);
        v0 = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::answer_steps

BODY(stage_f, func_80120C30, stage_f::answer_steps::copy_byte_72());
BODY(stage_f, func_80120C7C, stage_f::answer_steps::wait_for_linked_record());
BODY(stage_f, func_80121C64, stage_f::answer_steps::put_main_actor_into_state_33());
BODY(stage_f, func_80125BAC, stage_f::answer_steps::put_main_actor_into_state_33());
BODY(stage_f, func_80121D58, stage_f::answer_steps::pass_position_to_scratch_record());
BODY(stage_f, func_80121E04, stage_f::answer_steps::set_byte_4_of_record_14());
BODY(stage_f, func_80121E18, stage_f::answer_steps::call_8004D650_with_50());
