// The rise family, the per-frame steps of the nine-kind class's three-part objects: y moves by the rise speed, which
// gains the rise acceleration, parts 0 and 2 move along z by the spread, and all three turn, until the timer ends.
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object {
namespace {

enum State : u8 { state_0, state_1 };

/// What state 0 writes: the timer, the rise speed and the spread.
struct MotionSetUp {
    s16 timer, rise_speed;
    u16 spread;
};

constexpr int angle_z_step = 64, angle_y_step = 32;

constexpr Ref<KindObject> self{s0};
constexpr Int state{v1};

void set_up_motion(MotionSetUp how, u16 acceleration) {
    self->state() = state_1;
    self->timer() = how.timer;
    self->rise_speed() = how.rise_speed;
    self->rise_acceleration() = acceleration;
    self->spread_step() = how.spread;
}

/// One frame: y += rise speed << 8, the rise speed gains the rise acceleration, part 0's z offset loses the spread and
/// part 2's gains it, and the parts' angles turn.
void rise_and_turn_parts() {
    self->fine_y() += self->rise_speed() << 8;
    self->rise_speed() += self->rise_acceleration();
    self->part(0)->offset_z() -= self->spread_step();
    self->part(0)->angle_z() += angle_z_step;
    self->part(2)->offset_z() += self->spread_step();
    self->part(2)->angle_z() -= angle_z_step;
    self->part(1)->angle_y() -= angle_y_step;
    self->part(1)->angle_z() -= angle_z_step;
}

/// The timer's new value, as the count-down leaves it for the tests after it.
constexpr Int new_timer{v0};

/// Counts a frame off; true when the count comes to `last`.
bool count_down(s16 last) {
    new_timer = s16(--self->timer());
    return new_timer == last;
}

Answer rise_and_spread() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr MotionSetUp how{45, -8192, 8};
    constexpr int acceleration = 512, call_at = 40, call_80074590_a0 = 45, call_80074590_a1 = 8;

    ROUTINE(0x801313B4, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == state_0) {
            BLOCK(0x801313E4, 10);
            set_up_motion(how, acceleration);
        } else {
            BLOCK(0x801313D4, 2);
            if (state == state_1) {
                BLOCK(0x8013140C, 53);
                rise_and_turn_parts();
                if (count_down(0)) {
                    BLOCK(0x801314E0, 3);
                    self->lifecycle_byte() = Life::release;
                } else {
                    BLOCK(0x801314EC, 2);
                    if (new_timer == call_at) {
                        BLOCK(0x801314F4, 3);
                        CALL(resident_80074590(call_80074590_a0, call_80074590_a1, 0), 0x80131500);
                    }
                }
            } else {
                BLOCK(0x801313DC, 2);
            }
        }
        BLOCK(0x80131500, 2);
        CALL(resident_800517F8(self), 0x80131508, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

/// The rise at 0x801316C4: a rise speed of -12288, a timer of 32 and, while the variant byte +0x5E is not 0, a
/// larger acceleration.
Answer rise_801316C4() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr MotionSetUp how{32, -12288, 16};
    constexpr int acceleration = 896, nonzero_variant_acceleration = 1152;
    constexpr Int chosen_acceleration{v0};

    ROUTINE(0x801316C4, 8) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == state_0) {
            BLOCK(0x801316F8, 8);
            chosen_acceleration = acceleration;
            if (self->variant_byte() != 0) {
                BLOCK(0x80131718, 1);
                chosen_acceleration = nonzero_variant_acceleration;
            }
            JOIN(0x8013171C, 4);
            set_up_motion(how, chosen_acceleration);
        } else {
            BLOCK(0x801316E4, 3);
            if (state == state_1) {
                BLOCK(0x8013172C, 53);
                rise_and_turn_parts();
                if (count_down(-1)) {
                    BLOCK(0x80131800, 1);
                    self->lifecycle_byte() = Life::release;
                }
            } else {
                BLOCK(0x801316F0, 2);
            }
        }
        BLOCK(0x80131804, 2);
        CALL(resident_800518FC(self), 0x8013180C, 6);
        self->byte_01() = 1;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_801313B4, kind_object::rise_and_spread());
BODY(stage_z, func_801316C4, kind_object::rise_801316C4());
