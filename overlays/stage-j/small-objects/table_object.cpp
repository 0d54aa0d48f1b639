// An object set up from a table in overlay data: one set-up frame takes its four values from the entry that byte +3
// picks; then in main state 1 a resident step each frame, and in states 2 and 3 another.
#include "game/game.h"
#include "game/services.h"

namespace stage_j::small_objects {
namespace {

/// An entry of the set-up table: the four values that the object copies, in their order.
struct SetUpEntry : Record {
    static constexpr u32 size = 8;
    TABLE(u16, value, 0)
};
constexpr Array<SetUpEntry> set_up_table{0x8011ED0C};

struct TableObject : Actor {
    FIELD(u8, table_index, 0x03)
    FIELD(u8, wobble_start_flag, 0x2B)
    TABLE(u16, set_up_value, 0x80)  // four
};

void set_up(Ptr<TableObject> self) {
    // The index is read again for every value.
    self->set_up_value(0) = u16(set_up_table[self->table_index()]->value(0));
    self->set_up_value(1) = u16(set_up_table[self->table_index()]->value(1));
    self->set_up_value(2) = u16(set_up_table[self->table_index()]->value(2));
    self->byte_08() = 0;
    self->byte_09() = 0;
    self->kind_active_byte() = ActorFlag::bit_0x01;
    self->byte_0B() = 0;
    self->wobble_start_flag() = 0;
    self->main_state() = self->main_state() + 1;
    self->set_up_value(3) = u16(set_up_table[self->table_index()]->value(3));
}

/// a0: the object.
Answer run_table_object() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TableObject> self{a1};
    constexpr Int main_state{v1};

    ROUTINE(0x80116194, 7) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::state_1) goto state_1;
        BLOCK(0x801161B0, 2);
        if (main_state >= Life::state_1) goto two_or_more;

        BLOCK(0x801161B8, 36);
        set_up(self);
        goto leave;

    two_or_more:
        BLOCK(0x80116248, 5);
        if (main_state >= Life::state_3 + 1) goto leave;
        goto call_8007A624;

    state_1:
        BLOCK(0x8011625C, 3);
        CALL(resident_8007778C(self), 0x80116268, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x80116270, 2);
        CALL(resident_8007A624(self), 0x80116278);

    leave:
        BLOCK(0x80116278, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::small_objects

BODY(stage_j, func_80116194, stage_j::small_objects::run_table_object());
