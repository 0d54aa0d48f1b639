// Stage Q's position update of a record: it notes in which of three zones the main actor's x lies, and while the main
// actor's byte +0x2A is 2 it copies the main actor's position instead, its y held at a bound, into the record's 16.16
// position, hands the record to resident_8006E3F4, and tries resident_8006CEC4 with a fixed vector.
#include "game/game.h"
#include "game/main_actor.h"
#include "game/transform.h"

namespace stage_q::small_routines {
namespace {

/// The record in a0, with the fields that the update writes.
struct UpdatedRecord : Record {
    NESTED(Position, position, 0x08)  // 16.16; only the integer halves are written here
    FIELD(u8, byte_64, 0x64)          // bit 7 follows the main actor's byte +0x2A at 2
    FIELD(u8, byte_66, 0x66)          // set to 3 when resident_8006CEC4 answers nonzero
    FIELD(u8, zone, 0x72)             // XZone
};

/// Where the main actor's x lies: below the lower bound, at the upper bound or past it, or between them.
enum XZone : u8 { between_bounds = 0, past_upper_bound = 2, below_lower_bound = 3 };
constexpr s16 lower_bound = 2300, upper_bound = 4301;

constexpr u8 copy_path_value = 2;  // of the main actor
constexpr u8 copy_path_bit = 0x80;
/// The copied y is held at this or below (signed).
constexpr s16 y_limit = -920;
constexpr s16 fixed_x = 1921, fixed_y = -1280, fixed_z = 1689;
constexpr s32 resident_8006CEC4_a2 = 224;
constexpr u8 byte_66_value = 3;  // when resident_8006CEC4 answers nonzero

/// a0: the record.
Answer update_position() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr LocalRecord<Position> fixed_vector{16};  // only the upper halves are written
    constexpr Ref<UpdatedRecord> self{s0};
    constexpr Ref<MainActor> main{a1};  // main_actor
    constexpr Int bits_64{v0}, x{v1}, y{v1}, answer{v0};

    STORES(0x80109D08, 0x80109D10, 0x80109D18, 0x80109D28, 0x80109D54, 0x80109D68, 0x80109D6C, 0x80109D88, 0x80109D8C,
           0x80109D98, 0x80109DA8, 0x80109DBC, 0x80109DC4, 0x80109DD4, 0x80109DE0);
    ROUTINE(0x80109D04, 14) {
        frame.open();
        self = a0;
        bits_64 = self->byte_64() & ~copy_path_bit;
        self->zone() = between_bounds;
        self->byte_64() = bits_64;
        main = main_actor;
        if (main->byte_2A() == copy_path_value) goto copy;

        BLOCK(0x80109D3C, 5);
        x = main->x();
        if (x >= lower_bound) goto test_upper;
        BLOCK(0x80109D50, 2);
        self->zone() = below_lower_bound;
        goto finish;
    test_upper:
        BLOCK(0x80109D58, 3);
        if (x < upper_bound) goto finish;
        BLOCK(0x80109D64, 2);
        self->zone() = past_upper_bound;
        goto finish;

    copy:
        BLOCK(0x80109D6C, 6);
        self->byte_64() = bits_64 | copy_path_bit;
        y = main->y();
        if (y >= y_limit) goto held;
        BLOCK(0x80109D84, 2);
        self->position()->y() = y;
        goto copy_x_and_z;
    held:
        BLOCK(0x80109D8C, 1);
        self->position()->y() = y_limit;
    copy_x_and_z:
        JOIN(0x80109D90, 7);
        self->position()->x() = u16(main->x());
        self->position()->z() = u16(main->z());
        CALL(resident_8006E3F4(self, self->position()), 0x80109DAC, 11);
        fixed_vector->x() = fixed_x;
        fixed_vector->y() = fixed_y;
        fixed_vector->z() = fixed_z;
        CALL(resident_8006CEC4(scratch_1F8000D0, fixed_vector, resident_8006CEC4_a2), 0x80109DD8, 2);
        if (answer == 0) goto finish;
        BLOCK(0x80109DE0, 1);
        self->byte_66() = byte_66_value;

    finish:
        JOIN(0x80109DE4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::small_routines

BODY(stage_q, func_80109D04, stage_q::small_routines::update_position());
