// An object that accelerates along +y up to a capped speed and calls two resident routines while its flag byte +0x29
// is clear.
#include "game/game.h"

namespace stage_e_falling_object {
namespace {

// A call in the set-up state prepares the record and falls straight through into the movement, so
// the object already moves on that call. The speed builds up in y_speed from call to call and is
// what moves fine_y. All paths end in resident_8007778C and then clear flag byte +0x29, so the
// flag has to be raised anew between calls to hold back the two routines.
enum FallState : u8 { set_up, falling };

// From rest the speed reaches the cap on the 16th step: 16 * 768 = 12288.
constexpr s16 speed_step = 768, speed_cap = 12288;

struct FallingObject : Actor {
    FIELD(u8, fall_state, 0x05)
    FIELD(s16, y_speed, 0x4A)  // the speed, along +y
};

Answer fall() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FallingObject> object{s0};
    constexpr Int state{v1}, speed{v0};

    ROUTINE(0x80113490, 7) {
        frame.open();
        object = a0;
        if ((state = object->fall_state()) == falling) goto fall_step;
        BLOCK(0x801134AC, 2);
        if (state != set_up) goto call_8007778C;
        BLOCK(0x801134B4, 5);
        object->fall_state() = falling;
        object->kind_active_byte() = 1;
        object->y_speed() = 0;
    fall_step:
        JOIN(0x801134C8, 10);
        speed = u16(object->y_speed()) + speed_step;
        object->y_speed() = speed;
        if (s16(speed) > speed_cap) {
            BLOCK(0x801134F0, 2);
            object->y_speed() = speed_cap;
        }
        JOIN(0x801134F8, 6);
        object->fine_y() += object->y_speed() << 8;
        if (object->flag_29() != 0) goto call_8007778C;
        BLOCK(0x80113510, 2);
        CALL(resident_8004766C(object), 0x80113518, 8);
        // The difference wraps at 16 bits and is then read as signed: 0x0010 - 0xFFF0 gives 32.
        CALL(resident_80049250(object, 0, s16(u16(object->half_86()) - u16(object->half_84()))), 0x80113538);
    call_8007778C:
        BLOCK(0x80113538, 2);
        CALL(resident_8007778C(object), 0x80113540, 5);
        object->flag_29() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_falling_object

BODY(stage_e, func_80113490, stage_e_falling_object::fall());
