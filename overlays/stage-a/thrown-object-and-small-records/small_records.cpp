// Three small record handlers: the set-up, the handler that sets byte +0 to 1 when the scratchpad byte 0x1F800207 is 26
// and to 2 otherwise, and the one that asks resident_80040B48 about id 137 and then sets the state byte +4 to 3.
#include "game/stage-a/routines.h"
#include "game/table_set_up_actor.h"

namespace {

struct SmallRecord : table_set_up_actor::TableSetUpActor {
    // set_up writes 163 here; neither of the other two handlers reads or writes this field.
    FIELD(u16, half_68, 0x68)
};

// value_26 has two uses: set_up stores it in byte +0x2A, and mark_by_byte_207 compares the
// scratchpad byte with it.
constexpr int value_26 = 26, value_163 = 163, table_argument = 3, id_137 = 137;
constexpr int bit_0x80 = 0x80;  // of progress_800BF93D

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<SmallRecord> self{s0};

Answer ask_about_137() {
    constexpr Int answer{v0};

    STORES(0x80116620, 0x80116628, 0x80116658, 0x80116660);
    ROUTINE(0x8011661C, 6) {
        frame.open();
        self = a0;
        CALL(resident_80040B48(id_137), 0x80116634, 2);
        // A negative answer skips the call and the flag bit, but the state still becomes 3 below,
        // so the question is not put again from state to state. Zero counts as a yes.
        if (answer >= 0) {
            BLOCK(0x8011663C, 2);
            CALL(resident_8004A3D4(self), 0x80116644, 7);
            v1 = area_number.address;  // the base that the flag byte is stored through
            // OR leaves the other seven bits of this byte as they were.
            progress_800BF93D |= bit_0x80;
        }
        JOIN(0x80116660, 5);
        self->main_state() = Life::state_3;
        return frame.ret(Life::state_3);
    }
}

Answer set_up() {
    STORES(0x80116678, 0x80116684, 0x80116688, 0x80116698, 0x8011669C, 0x801166A0, 0x801166A4, 0x801166B4, 0x801166C4,
           0x801166CC, 0x801166D4, 0x801166DC, 0x801166E4, 0x801166F0);
    ROUTINE(0x80116674, 17) {
        frame.open();
        self = a0;
        self->byte_0B() = table_set_up_actor::set_up_16;
        self->byte_47() = 0;
        self->half_5A() = 0;
        self->half_5C() = 0;
        self->byte_0D() = 0;
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, table_801486EC, table_argument), 0x801166B8, 15);
        self->half_68() = value_163;
        self->byte_2A() = value_26;
        set_halves_80_to_86(self, 100, 200, 40, 80);
        CALL(resident_8004B354(self, 0), 0x801166F4, 4);
        return frame.ret();
    }
}

Answer mark_by_byte_207() {
    constexpr Int kind_active_value{v0}, value{v1};

    STORES(0x80116708, 0x8011670C, 0x80116730);
    ROUTINE(0x80116704, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x80116718, 5);
        // Read after resident_8007778C has returned, so a change made during that call would
        // count.
        value = scratch_1F800207;
        // The default goes in first and is replaced on a match: 26 gives 1, while 25 or 0 keeps 2.
        kind_active_value = 2;
        if (value == value_26) {
            BLOCK(0x8011672C, 1);
            kind_active_value = 1;
        }
        JOIN(0x80116730, 4);
        // Stored before resident_8004B374 is called, so that call already finds the new value in
        // the record.
        self->kind_active_byte() = kind_active_value;
        CALL(resident_8004B374(self, 0), 0x80116740, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011661C, ask_about_137());
BODY(stage_a, func_80116674, set_up());
BODY(stage_a, func_80116704, mark_by_byte_207());
