// The two variants of an object kind that plays state tables. Variant 0 hands its state table over when flag byte
// +0x2B reads 3, and otherwise counts down and calls resident_80041718 and resident_80074590 in two sub-states;
// variant 1 waits until the reference position's z is 15700 or more, hands three tables over one after the other and
// then makes two new objects and ends.
#include "game/game.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_e::state_table_variants {
namespace {

constexpr Address variant_0_table = 0x80137240, state_0_table = 0x801372AC, state_1_table = 0x8013735C,
                  state_2_table = 0x801374A4;
/// The status that the states wait for, and the one that they write after each hand-over.
constexpr u8 status_255 = 255, status_2 = 2;
constexpr u8 flag_value = 3;  // in +0x2B: what makes variant 0 hand its state table over
constexpr s16 least_ref_z = 15700;
constexpr s32 resident_80074590_a0 = 49, resident_80074590_a1 = -3, resident_80074590_a2 = -10;

/// (any): an object of kind 29.
constexpr Routine spawn_kind_29_object{0x8012B2D8};
/// (ignored, type): the placed object of the given type.
constexpr Routine spawn_placed_object{0x8011FB2C};

struct Record38 : Record {
    FIELD(u16, half_04, 0x04)  // nonzero lets the resident_80074590 call of sub-state 1 run
};

/// The record of both variants.
struct TableObject : Actor {
    FIELD(Ptr<Record38>, record_38, 0x38)
    FIELD(s16, countdown, 0x40)       // variant 0's sub-state 0
    FIELD(s16, once_only_mark, 0x40)  // variant 0's sub-state 1 and variant 1's state 2: 0 = not yet done
};

enum SubState : u8 { counting_down, sub_state_1 };

Answer variant_0_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TableObject> self{s0};
    constexpr Var<u8> state{a0}, step{v1};

    ROUTINE(0x80123078, 8) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = 1;
        if (state == 0) goto state_0;
        BLOCK(0x80123098, 2);
        if (state == 1) goto state_1;
        BLOCK(0x801230A0, 2);
        goto tail;

    state_0:
        BLOCK(0x801230A8, 2);
        CALL(resident_8007778C(self), 0x801230B0, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x801230B8, 4);
        if (self->flag_byte() != flag_value) goto sub_states;
        BLOCK(0x801230C8, 3);
        CALL(resident_80041718(self, 1, 12), 0x801230D4, 3);
        CALL(resident_80042354(1, 1), 0x801230E0, 4);
        CALL(resident_80040D68(self, variant_0_table), 0x801230F0, 6);
        self->state_table_status() = status_2;
        self->state() = self->state() + 1;
        goto tail;

    sub_states:
        BLOCK(0x80123108, 3);
        step = self->sub_state();
        if (step == counting_down) goto count;
        BLOCK(0x80123114, 3);
        if (step == sub_state_1) goto call_once;
        BLOCK(0x80123120, 2);
        goto tail;
    count:
        BLOCK(0x80123128, 6);
        {
            const s16 left = s16(self->countdown() - 1);
            self->countdown() = left;
            if (left >= 0) goto tail;
        }
        BLOCK(0x80123140, 4);
        CALL(resident_80041718(self, 18, 4), 0x80123150, 5);
        self->countdown() = 0;
        self->sub_state() = self->sub_state() + 1;
        goto tail;
    call_once:
        BLOCK(0x80123164, 3);
        if (self->once_only_mark() != 0) goto called;
        BLOCK(0x80123170, 5);
        if (self->record_38()->half_04() == 0) goto called;
        BLOCK(0x80123184, 5);
        CALL(resident_80074590(resident_80074590_a0, resident_80074590_a1, resident_80074590_a2), 0x80123198, 3);
        self->once_only_mark() = u16(self->once_only_mark() + 1);
    called:
        JOIN(0x801231A4, 4);
        if (self->byte_79() != 1) goto tail;
        BLOCK(0x801231B4, 4);
        CALL(resident_80041718(self, 1, 4), 0x801231C4, 2);
        CALL(resident_rand(), 0x801231CC, 5);
        self->countdown() = (v0 & 0x1F) + 24;
        self->sub_state() = counting_down;
        goto tail;

    state_1:
        BLOCK(0x801231E0, 4);
        if (self->state_table_status() != status_255) goto byte_01_step;
        BLOCK(0x801231F0, 4);
        v0 = self->state();
        self->sub_state() = 0;
        self->state() = v0 - 1;
    byte_01_step:
        JOIN(0x80123200, 3);
        self->byte_01() = state;
        CALL(resident_80077E7C(self), 0x8012320C);

    tail:
        BLOCK(0x8012320C, 2);
        CALL(resident_80041098(self), 0x80123214, 2);
        CALL(resident_8004190C(self), 0x8012321C, 4);
        return frame.ret();
    }
}

Answer variant_1_step() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<TableObject> self{s0};
    constexpr Int state{s1};
    constexpr Ref<Actor> companion{v1};

    ROUTINE(0x8012322C, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == 1) goto state_1;
        BLOCK(0x80123250, 2);
        if (state == 0) goto state_0;
        BLOCK(0x80123258, 3);
        if (state == 2) goto state_2;
        BLOCK(0x80123264, 2);
        goto tail;

    state_0:
        BLOCK(0x8012326C, 6);
        if (ref_position->z() < least_ref_z) goto tail;
        BLOCK(0x80123284, 4);
        CALL(resident_8005308C(), 0x80123294, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x8012329C, 3);
        companion = self->companion();
        if (companion == 0) goto without_companion;
        BLOCK(0x801232A8, 2);
        companion->main_state() = Life::ending;
    without_companion:
        JOIN(0x801232B0, 3);
        CALL(resident_80042354(1, 1), 0x801232BC, 4);
        CALL(resident_80040D68(self, state_0_table), 0x801232CC, 6);
        self->state_table_status() = status_2;
        self->state() = self->state() + 1;
        goto tail;

    state_1:
        BLOCK(0x801232E4, 4);
        if (self->state_table_status() != status_255) goto tail;
        BLOCK(0x801232F4, 3);
        CALL(resident_80040D68(self, state_1_table), 0x80123300, 7);
        self->state_table_status() = status_2;
        self->once_only_mark() = 0;
        self->state() = self->state() + 1;
        goto tail;

    state_2:
        BLOCK(0x8012331C, 4);
        if (self->state_table_status() != status_255) goto byte_01_step;
        BLOCK(0x8012332C, 3);
        if (self->once_only_mark() != 0) goto make_objects;
        BLOCK(0x80123338, 4);
        CALL(resident_80040D68(self, state_2_table), 0x80123348, 5);
        self->state_table_status() = u8(state);
        self->once_only_mark() = u16(self->once_only_mark() + 1);
        goto byte_01_step;
    make_objects:
        BLOCK(0x8012335C, 2);
        CALL(spawn_kind_29_object(self), 0x80123364, 3);
        CALL(spawn_placed_object(self, 3), 0x80123370, 1);
        self->main_state() = u8(state);
    byte_01_step:
        JOIN(0x80123374, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80123384);

    tail:
        BLOCK(0x80123384, 2);
        CALL(resident_80041098(self), 0x8012338C, 2);
        CALL(resident_8004190C(self), 0x80123394, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::state_table_variants

BODY(stage_e, func_80123078, stage_e::state_table_variants::variant_0_step());
BODY(stage_e, func_8012322C, stage_e::state_table_variants::variant_1_step());
