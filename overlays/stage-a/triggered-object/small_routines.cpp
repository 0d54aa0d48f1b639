// Small routines on a record: the countdown, the half turn, the parameter copy and the part marking.
#include "game/maths.h"
#include "overlays/stage-a/triggered-object/triggered_object.h"

using namespace stage_a::triggered_object;

namespace {

struct CountdownRecord : Actor {
    FIELD(s16, countdown_timer, 0x72)
};

/// Counts the timer +0x72 down; a nonzero progress byte 0x800BF80E ends the count at once.
Answer count_down() {
    constexpr Ref<CountdownRecord> self{a0};

    ROUTINE(0x8013D4EC, 5) {
        IF (!progress_800BF80E, AND(0x8013D500, 6, self->countdown_timer()-- > 0)) {
            BLOCK(0x8013D520, 2);
            return ret(false);
        }
        BLOCK(0x8013D518, 2);
        return ret(true);
    }
}

/// The parameter that a table start loads into the record, which the half turn tests and the parameter copy copies.
struct ParameterRecord : Actor {
    FIELD(s16, parameter, 0x72)
};

struct HalfTurnRecord : ParameterRecord {
    FIELD(s16, target_heading, 0x64)  // not wrapped
    FIELD(u8, turn_phase, 0x78)
};

Answer half_turn_step() {
    enum TurnPhase { starting, turning };
    constexpr int step_44 = 44, step_102 = 102;
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<HalfTurnRecord> self{s0};
    constexpr Int turn_step{a1};
    constexpr Var<s16> heading{v1};

    ROUTINE(0x8013D528, 15) {
        frame.open();
        self = a0;
        turn_step = self->parameter() ? step_102 : step_44;
        SELECT(self->turn_phase())
        WHEN(starting) {
            BLOCK(0x8013D56C, 4);
            CALL(resident_80074590(call_80074590_a0_7, -6, 0), 0x8013D57C, 12);
            self->target_heading() = self->heading() + half_turn;
            CALL(call_80041718(self, self->parameter() ? code_2 : code_1), 0x8013D5AC, 5);
            ++self->turn_phase();
        }
        WHEN(turning) {
            BLOCK(0x8013D5C0, 9);
            heading = self->heading() += turn_step;
            if (heading >= self->target_heading()) {
                BLOCK(0x8013D5E4, 5);
                self->heading() = heading & angle_mask;
                CALL(call_80041718(self, code_0), 0x8013D5F8, 2);
                finished = true;
                goto finish;
            }
        }
        BLOCK(0x8013D600, 1);
        finished = false;
    finish:
        JOIN(0x8013D604, 4);
        return frame.ret();
    }
}

/// Marks the record, bit 0x04 of +0x0D, and every part record linked to it.
Answer mark_parts() {
    constexpr u8 mark_bit = 4, part_mark = 0xF1;
    constexpr Ref<Actor> self{a0};
    constexpr Int index{a1}, result{v0};

    ROUTINE(0x8013D614, 7) {
        result = self->flags_0D() |= mark_bit;
        if (self->linked_part_count()) {
            BLOCK(0x8013D630, 1);
            index = 0;
            do {
                JOIN(0x8013D634, 8);
                self->part(index)->byte_3F() = part_mark;
            } while ((result = ++index < self->linked_part_count()));
        }
        BLOCK(0x8013D654, 2);
        return ret();
    }
}

Answer copy_parameter() {
    constexpr Ref<ParameterRecord> self{a0};

    ROUTINE(0x8013D65C, 5) {
        self->half_58() = self->parameter();
        return ret(true);
    }
}

}  // namespace

BODY(stage_a, func_8013D4EC, count_down());
BODY(stage_a, func_8013D528, half_turn_step());
BODY(stage_a, func_8013D614, mark_parts());
BODY(stage_a, func_8013D65C, copy_parameter());
