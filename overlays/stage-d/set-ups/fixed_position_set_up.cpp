// The set-up that puts an actor at its fixed place, and its position, with 420 taken off y, into its linked record.
#include "game/game.h"
#include "game/stage-d/routines.h"
#include "game/table_set_up_actor.h"

namespace {

/// The record linked at +0x10: it takes the actor's position.
struct LinkedRecord : Record {
    FIELD(u16, x, 0x06)
    FIELD(u16, y, 0x08)
    FIELD(u16, z, 0x0A)
    FIELD(u16, half_16, 0x16)
};

struct PlacedActor : table_set_up_actor::TableSetUpActor {
    FIELD(Ptr<LinkedRecord>, linked, 0x10)
};

constexpr s32 place_x = 0x13D20000, place_y = 0xF7E00000, place_z = 0x15AA0000;
constexpr s32 linked_y_offset = 420, value_30 = 30;
constexpr Address descriptor = overlay_data_8014C808;  // the descriptor in overlay data that resident_80077B38 gets

constexpr Ref<PlacedActor> self{s0};
constexpr Ref<LinkedRecord> linked{s1};

Answer set_up_in_place() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int placed_x{v1};

    ROUTINE(0x80117D7C, 20) {
        frame.open();
        self = a0;
        self->byte_0B() = 0x10;
        self->byte_08() = -8;
        self->byte_47() = 0;
        self->half_5A() = 0;
        self->byte_0D() = 0;
        linked = self->linked();
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, descriptor, 1), 0x80117DCC, 31);
        self->fine_x() = place_x;
        placed_x = u16(self->x());
        self->fine_y() = place_y;
        self->fine_z() = place_z;
        set_halves_80_to_86(self, 60, 120, 80, 160);
        self->kind_active_byte() = 4;
        linked->x() = placed_x;
        linked->y() = u16(self->y()) - linked_y_offset;
        linked->half_16() = value_30;
        linked->z() = u16(self->z());
        ++self->main_state();
        CALL(resident_8004B354(self, 0), 0x80117E48, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_d, func_80117D7C, set_up_in_place());
