// An object that turns its speed, and while its flag byte +0x29 is set the signed offset +0x60, into a step of a
// value of its linked record, held within a bound on the side toward which it moved.
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_m::clamped_value_object {
namespace {

enum State : u8 { setting_up, running, state_2, handed_over };

/// Values of ClampedValueObject::direction.
struct Direction {
    enum : u8 { none = 0, positive = 1, negative = 255 };
};

struct LinkedRecord : Record {
    FIELD(s16, stepped_value, 0x0C)
};

struct ClampedValueObject : Actor {
    FIELD(s16, first_extent, 0x80)   // the divisor of the offset term
    FIELD(u8, direction, 0x46)       // of the last step that was not 0
    FIELD(s16, signed_offset, 0x60)  // given by other code; counts while the flag byte +0x29 is set
    FIELD(s16, extent_82, 0x82)      // the further extents, not read here
    FIELD(s16, extent_84, 0x84)
    FIELD(s16, extent_86, 0x86)
    FIELD(u16, half_96, 0x96)     // cleared at set-up
    FIELD(u8, motion_byte, 0xBF)  // 0 after a step of 0, else 1 or what other code left
    FIELD(Ptr<LinkedRecord>, linked, 0xC0)
};

constexpr s32 set_up_a1 = 12, set_up_a2 = 1;
constexpr s16 first_extent_start = 745, extent_82_start = 1490, extent_84_start = 0, extent_86_start = 150;
constexpr s32 speed_step_toward_zero = 32, offset_scale = 48, value_bound = 511;

constexpr Ref<ClampedValueObject> self{s0};

void set_up() {
    self->first_extent() = first_extent_start;
    self->extent_82() = extent_82_start;
    self->kind_active_byte() = 1;
    self->extent_84() = extent_84_start;
    self->extent_86() = extent_86_start;
    self->flag_byte() = 0;
    self->flag_29() = 0;
    self->signed_offset() = 0;
    self->half_96() = 0;
    self->motion_byte() = 0;
    self->direction() = Direction::none;
    self->main_state() = self->main_state() + 1;
}

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra, s2};
    constexpr Int step{s1}, one{s2}, state{v1}, speed{a0}, dividend{a0}, extent{v1};

    STORES(0x80114B68);  // +0x01, set in the delay slot of the call that follows it
    ROUTINE(0x80114AA8, 10) {
        frame.open();
        self = a0;
        step = 0;
        one = 1;
        state = self->main_state();
        if (state == running) goto run;
        BLOCK(0x80114AD0, 3);
        if (state >= 2) {
            BLOCK(0x80114AEC, 3);
            if (state == handed_over) goto call_8007A624;
            PASS(0x80114AF8, 2, true);
            BLOCK(0x80114B00, 2);
            goto finish;
        }
        BLOCK(0x80114ADC, 2);
        if (state == setting_up) goto wait_for_answer;
        // Below 2 and neither 0 nor 1: no value comes here.
        BLOCK(0x80114AE4, 2);
        goto finish;

    wait_for_answer:
        BLOCK(0x80114B08, 3);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x80114B14, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x80114B1C, 17);
        set_up();
        goto finish;

    run:
        BLOCK(0x80114B60, 3);
        self->byte_01() = one;
        CALL(resident_80077EBC(self), 0x80114B6C, 6);
        speed = self->speed();
        if (speed != 0) {
            BLOCK(0x80114B84, 4);
            step = speed >> 8;
            if (speed < -speed_step_toward_zero) {
                // The flow controller enters here, at the delay slot, with its own s0 and s1.
                ENTRY(0x80114B90, 1);
                v0 = speed + speed_step_toward_zero;
                BLOCK(0x80114B94, 2);
                self->speed() = v0;
                goto offset_term;
            }
            BLOCK(0x80114B9C, 3);
            if (speed > speed_step_toward_zero) {
                BLOCK(0x80114BA8, 2);
                self->speed() = speed - speed_step_toward_zero;
                goto offset_term;
            }
            BLOCK(0x80114BB0, 1);
            self->speed() = 0;
        }
    offset_term:
        JOIN(0x80114BB4, 4);
        if (self->flag_29() != 0) {
            BLOCK(0x80114BC4, 9);
            dividend = offset_scale * s32(self->signed_offset());
            extent = self->first_extent();
            v0 = divide(dividend, extent);
            // The compiler's checks for a zero divisor and for overflow; their breaks do nothing here.
            if (extent == 0) {
                BLOCK(0x80114BE8, 1);
            }
            JOIN(0x80114BEC, 3);
            if (extent == -1) {
                BLOCK(0x80114BF8, 2);
                if (dividend == s32(0x80000000)) {
                    BLOCK(0x80114C00, 1);
                }
            }
            JOIN(0x80114C04, 4);
            step = (step + quotient()) >> 2;
        }
        JOIN(0x80114C14, 2);
        if (step == 0) goto zero_step;
        BLOCK(0x80114C1C, 7);
        self->linked()->stepped_value() = self->linked()->stepped_value() + step;
        if (step > 0) {
            BLOCK(0x80114C38, 7);
            if (self->linked()->stepped_value() > value_bound) {
                BLOCK(0x80114C54, 1);
                self->linked()->stepped_value() = value_bound;
            }
            JOIN(0x80114C58, 3);
            v1 = Direction::positive;
            v0 = self->direction();
            goto direction_known;
        }
        BLOCK(0x80114C64, 7);
        if (self->linked()->stepped_value() < -value_bound) {
            BLOCK(0x80114C80, 1);
            self->linked()->stepped_value() = -value_bound;
        }
        JOIN(0x80114C84, 2);
        v1 = Direction::negative;
        v0 = self->direction();
    direction_known:
        JOIN(0x80114C8C, 2);
        if (u8(v0) != u8(v1)) {
            BLOCK(0x80114C94, 2);
            self->motion_byte() = 0;
            self->direction() = v1;
        }
        JOIN(0x80114C9C, 4);
        if (self->motion_byte() != 0) goto hand_over;
        BLOCK(0x80114CAC, 2);
        self->motion_byte() = one;
        goto hand_over;

    zero_step:
        BLOCK(0x80114CB4, 1);
        self->motion_byte() = 0;
    hand_over:
        JOIN(0x80114CB8, 2);
        CALL(resident_800517F8(self), 0x80114CC0, 3);
        self->flag_29() = 0;
        self->flag_byte() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80114CCC, 2);
        CALL(resident_8007A624(self), 0x80114CD4);
    finish:
        BLOCK(0x80114CD4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::clamped_value_object

BODY(stage_m, func_80114AA8, stage_m::clamped_value_object::behave());
