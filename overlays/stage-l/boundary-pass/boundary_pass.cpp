// Objects of kind 105 in state 4 may not pass below the stage's boundary: the per-frame pass holds each one that has
// reached it and moves it to state 10, and three small routines make the same test for one record.
#include "game/object_walk.h"
#include "game/stage-l/routines.h"

namespace stage_l::boundary_pass {
namespace {

/// A kind-105 object as the pass sees it: its state byte and kind are matched through one word.
struct Kind105Object : Actor {
    FIELD(u32, state_and_kind, 0x00)  // bytes +1 and +3 are masked off
    FIELD(u8, object_state, 0x00)
};

constexpr u32 state_and_kind_mask = 0x00FF00FF, kind_105_in_state_4 = 0x00690004;
constexpr u8 held_state = 10, held = 1;  // the state and the mark +0x5E of an object once it is held
constexpr Address answer_zero = 0x8010A494;

/// The limit that the record's x is held at: the sum of the two sign-extended halves, not cut to 16 bits.
s32 limit_for(Ptr<BoundaryRecord> boundary, Ptr<Actor> record) {
    const s32 limit = boundary->x_limit();
    return limit + record->reach();
}

/// The pass over list A of the first descriptor.
Answer hold_at_boundary() {
    constexpr Entry entry{a3};
    constexpr Ref<Kind105Object> object{a1};
    constexpr Ref<BoundaryRecord> boundary{a2};
    constexpr Int mask{t2}, wanted{t1}, state{t3}, held_value{t4};

    ROUTINE(0x80109CEC, 12) {
        entry = lists_0->list_a();
        v0 = lists_0->count_a();
        mask = state_and_kind_mask, wanted = kind_105_in_state_4, state = held_state, held_value = held;
        walk_cursor = v0;
        if (v0 == 0) goto finish;
        do {
            BLOCK(0x80109D1C, 11);
            take_next(entry, object, walk_cursor);
            if ((object->state_and_kind() & mask) != u32(wanted)) goto next;
            BLOCK(0x80109D48, 5);
            boundary = boundary_record_ptr;
            if (boundary == 0) goto next;
            BLOCK(0x80109D5C, 8);
            {
                const s32 limit = limit_for(boundary, object);
                if (limit < object->x()) goto next;
            }
            BLOCK(0x80109D7C, 8);
            {
                const u16 limit = boundary->x_limit();
                object->x() = limit + u16(object->reach());
            }
            object->mark_5E() = held_value;
            object->object_state() = state;
        next:
            BLOCK(0x80109D9C, 5);
            v0 = walk_cursor;
        } while (v0 != 0);
    finish:
        BLOCK(0x80109DB0, 2);
        return ret();
    }
}

/// The test for the record in a0 against the stage's boundary; 0 when there is none.
Answer test_against_stage_boundary() {
    ROUTINE(0x8010A448, 5) {
        a1 = boundary_record_ptr;
        a2 = a0;
        if (a1 != 0) return leave(0x8010A464);
        BLOCK(0x8010A45C, 2);
        return ret(0);
    }
}

/// The test for the record in a2 against the boundary record in a1: 1 when it was held. a0 and v1 are left with
/// the two terms of the stored sum, the x limit and the record's reach, on either answer.
Answer test_against_boundary() {
    constexpr Ref<BoundaryRecord> boundary{a1};
    constexpr Ref<Actor> record{a2};

    ROUTINE(0x8010A464, 9) {
        {
            const s32 limit = limit_for(boundary, record);
            const bool clear = limit < record->x();
            a0 = u16(boundary->x_limit());
            v1 = u16(record->reach());
            v0 = a0 + v1;
            if (clear) return leave(answer_zero);
        }
        BLOCK(0x8010A488, 3);
        record->x() = v0;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_l::boundary_pass

BODY(stage_l, func_80109CEC, stage_l::boundary_pass::hold_at_boundary());
BODY(stage_l, func_8010A448, stage_l::boundary_pass::test_against_stage_boundary());
BODY(stage_l, func_8010A464, stage_l::boundary_pass::test_against_boundary());
