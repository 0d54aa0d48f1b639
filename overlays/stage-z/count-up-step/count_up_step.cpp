// A three-step count-up routine: it sets the record up, counts +0x18 up to 127 and stores the count into +0x19 and
// +0x1A as well, with a resident_80074590 call whenever the scratchpad half at 0x1F80017C is a multiple of 6, then
// resets the record that the word at 0x800BF844 names, and in its last step answers 1 while byte +0x79 is 1.
#include "game/game.h"
#include "game/stage-z/routines.h"

namespace {

/// The record whose address progress_800BF844 holds, as the count's end resets it.
struct ResetRecord : Actor {
    FIELD(u16, half_60, 0x60)
};

struct CountingActor : Actor {
    FIELD(u8, count, 0x18)
    FIELD(u8, byte_19, 0x19)  // both receive the value of `count`
    FIELD(u8, byte_1A, 0x1A)
    FIELD(u8, step_78, 0x78)  // the step of the three-step machine
};

enum Step { setting_up, counting, answering };

constexpr int count_end = 127, step_0_a1 = 17, step_1_a1 = 172, step_2_a1 = 4;
constexpr int resident_80074590_a0 = 8, resident_80074590_a1 = 6, resident_80074590_a2 = -30;  // at a multiple of 6
constexpr u8 bit_1 = 0x02;  // of byte_0D, cleared when the count reaches 127

constexpr Ref<CountingActor> self{s0};

/// Answers 1 in its last step while byte +0x79 is 1, else 0.
Answer three_step_count_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, answer{v0};
    constexpr Ref<Actor> record{v1};

    ROUTINE(0x801159B0, 8) {
        frame.open();
        self = a0;
        if ((step = self->step_78()) == counting) goto count_up;
        BLOCK(0x801159D0, 2);
        if (step == setting_up) {
            BLOCK(0x801159F8, 5);
            CALL(resident_800416A8(self, 14, table_80140F7C), 0x80115A0C, 4);
            CALL(resident_80041718(self, step_0_a1, 0), 0x80115A1C, 3);
            ++self->step_78();
            goto count_up;
        }
        BLOCK(0x801159D8, 2);
        if (step != answering) {
            BLOCK(0x801159E0, 2);
            goto nothing;
        }
        BLOCK(0x80115AF4, 4);
        if (self->byte_79() != 1) goto nothing;
        BLOCK(0x80115B04, 6);
        CALL(resident_800416A8(self, 14, table_80140F7C), 0x80115B1C, 4);
        CALL(resident_80041718(self, step_2_a1, 0), 0x80115B2C, 2);
        answer = 1;
        goto finish;

    count_up:
        BLOCK(0x80115A28, 14);
        {
            const u32 scratch_17C = scratch_1F80017C;
            const u32 sixths = mul_unsigned_high(scratch_17C, 0xAAAAAAAB) >> 2;
            v1 = u16(scratch_17C - 6 * sixths);
        }
        if (v1 == 0) {
            BLOCK(0x80115A60, 4);
            CALL(resident_80074590(resident_80074590_a0, resident_80074590_a1, resident_80074590_a2), 0x80115A70);
        }
        BLOCK(0x80115A70, 10);
        {
            const u8 value = self->count() + 1;
            self->byte_1A() = value;
            self->byte_19() = value;
            self->count() = value;
            if (value < count_end) goto nothing;
        }
        BLOCK(0x80115A98, 3);
        if ((record = progress_800BF844) != 0) {
            BLOCK(0x80115AA4, 4);
            record->main_state() = Life::state_2;
            record->state() = 0;
            record.as<ResetRecord>()->half_60() = 0;
        }
        JOIN(0x80115AB4, 8);
        self->byte_0D() = self->byte_0D() & ~bit_1;
        CALL(resident_800416A8(self, -1, 0), 0x80115AD4, 4);
        CALL(resident_80041718(self, step_1_a1, 0), 0x80115AE4, 4);
        ++self->step_78();
    nothing:
        BLOCK(0x80115B34, 1);
        answer = 0;
    finish:
        JOIN(0x80115B38, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801159B0, three_step_count_up());
