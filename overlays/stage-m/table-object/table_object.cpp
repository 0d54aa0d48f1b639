// An object whose extents come from a table entry chosen by its type, and which then hands itself to
// resident_8007778C, or in states 2 and 3 to resident_8007A624.
#include "game/game.h"

namespace stage_m::table_object {
namespace {

enum State : u8 { setting_up, state_1, state_2, state_3 };

struct TableObject : Actor {
    FIELD(u8, type, 0x03)        // selects the entry of kind_extent_table
    FIELD(u8, state_byte, 0x04)  // the state: 0 set-up, 1, 2 and 3 hand the record on, 4 to 255 nothing
    FIELD(u16, half_7C, 0x7C)    // cleared at set-up
    FIELD(u16, half_7E, 0x7E)
    FIELD(s16, extent_80, 0x80)  // its four extents, from the entry
    FIELD(s16, extent_82, 0x82)
    FIELD(s16, extent_84, 0x84)
    FIELD(s16, extent_86, 0x86)
};

/// One entry per type: the four extents, halfwords 0 to 3.
struct ExtentEntry : Record {
    static constexpr u32 size = 8;
    FIELD(u16, extent_80, 0)
    FIELD(u16, extent_82, 2)
    FIELD(u16, extent_84, 4)
    FIELD(u16, extent_86, 6)
};

// Indexed by the unbounded type byte.
constexpr Array<ExtentEntry> kind_extent_table{0x8011C158};

constexpr Ref<TableObject> self{a0};

/// The type byte is read afresh for every entry value, and +0x86 is written last.
void set_up() {
    const u8 state = self->state_byte();
    self->extent_80() = kind_extent_table[self->type()]->extent_80();
    self->extent_82() = kind_extent_table[self->type()]->extent_82();
    self->extent_84() = kind_extent_table[self->type()]->extent_84();
    self->byte_08() = 0;
    self->byte_09() = 0;
    self->kind_active_byte() = 1;
    self->byte_0B() = 0;
    self->byte_2B() = 0;
    self->half_7C() = 0;
    self->half_7E() = 0;
    self->state_byte() = state + 1;
    self->extent_86() = kind_extent_table[self->type()]->extent_86();
}

Answer behave() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int state{v1};

    ROUTINE(0x80114CEC, 7) {
        frame.open();
        state = self->state_byte();
        if (state == state_1) goto hand_on;
        BLOCK(0x80114D08, 2);
        if (state >= 2) {
            BLOCK(0x80114D20, 3);
            if (state < 4) goto call_8007A624;
            BLOCK(0x80114D2C, 2);
            goto finish;
        }
        BLOCK(0x80114D10, 2);
        if (state == setting_up) {
            BLOCK(0x80114D34, 35);
            set_up();
            goto finish;
        }
        // Below 2 and neither 0 nor 1: no value comes here.
        BLOCK(0x80114D18, 2);
        goto finish;

    hand_on:
        BLOCK(0x80114DC0, 2);
        CALL(resident_8007778C(self), 0x80114DC8, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x80114DD0, 2);
        CALL(resident_8007A624(self), 0x80114DD8);
    finish:
        BLOCK(0x80114DD8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::table_object

BODY(stage_m, func_80114CEC, stage_m::table_object::behave());
