// The record kept in linked_record_ptr, which one of stage G's object classes fills from resident_8006FB0C: looked up
// for the number that an object holds and marked found, or placed at x 8900, y -2800, z 7870.
#include "game/services.h"
#include "game/stage-g/objects.h"

namespace stage_g::linked_record {
namespace {

/// The object that looks the record up: the class of driver 80122030 keeps its number here, read signed.
struct NumberedObject : Actor {
    FIELD(s16, number, 0x60)
};

constexpr u8 found_mark = 0x01, found_byte_5E = 2;
constexpr s16 spot_x = 8900, spot_y = -2800, spot_z = 7870;

/// Places the linked record at the spot, 1 when there is one and 0 when not. The placement is a body of its own,
/// reached by a jump out with the value for +5 already in v0; it answers with that value.
Answer place() {
    constexpr Ref<LinkedRecord> linked{a0};

    ROUTINE(0x801221A8, 5) {
        linked = linked_record_ptr;
        v0 = 1;
        if (linked != 0) goto placement;
        BLOCK(0x801221BC, 2);
        return ret(0);

    placement:
        BLOCK(0x801221C4, 10);
        v1 = v0;
        linked->byte_05() = u8(v1);
        linked->x() = spot_x;
        linked->y() = spot_y;
        linked->half_60() = 0;
        linked->z() = spot_z;
        return ret();
    }
}

/// a0: an object that holds a number. Looks up the record for it, keeps it in linked_record_ptr, and marks it
/// found; 1 when there is one, 0 when not.
Answer find() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<NumberedObject> self{a0};
    constexpr Ref<LinkedRecord> found{a1};

    ROUTINE(0x801223B4, 5) {
        frame.open();
        CALL(resident_8006FB0C(self, s32(self->number())), 0x801223C8, 5);
        found = v0;
        linked_record_ptr = found;
        v0 = 0;
        if (found == 0) goto leave;
        BLOCK(0x801223DC, 6);
        v0 = 1;
        {
            const u8 marks = found->marks();
            found->byte_5E() = found_byte_5E;
            found->marks() = u8(marks | found_mark);
        }
    leave:
        JOIN(0x801223F4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::linked_record

BODY(stage_g, func_801221A8, stage_g::linked_record::place());
BODY(stage_g, func_801223B4, stage_g::linked_record::find());
