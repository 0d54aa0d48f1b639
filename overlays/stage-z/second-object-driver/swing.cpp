// The second object driver's swing routine: once the contact flag byte is nonzero the linked record's +0x0C swings
// back and forth between shrinking limits; a strong kick calls resident_8004CBD8 while progress_800BF86C is nonzero,
// and writes 1 to it.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/springy.h"

namespace stage_z::second_object {
namespace {

using namespace springy;

/// The record that resident_8004CBD8 answers at a strong kick, where there is one.
struct ReturnedRecord : Record {
    FIELD(s16, half_78, 0x78)
};

constexpr u8 strong_swing_bit = 0x80;  // in the contact flags
constexpr int strong_kick_value = 512, kick_value = 384, kick_acceleration = -8, call_80074590_a0 = 15,
              call_8004CBD8_a1 = 13;

/// The swing phase +0x76.
enum SwingPhase { at_rest, kick_pending, swinging };

// The object: the springy record is the declaration through which the swing, which stage A holds alike, reaches its
// offsets.
constexpr Ref<Springy> self{s0};

/// At a kick: the swing speed +0x4C = the swing limit +0x48 = value.
void set_speed_and_limit(int value) {
    self->swing_speed() = value;
    self->swing_limit() = value;
}

Answer swing() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int phase{s1}, turn_answer{v0};
    constexpr Ref<ReturnedRecord> returned{s2};
    constexpr Address final_test = 0x80127984;

    ROUTINE(0x80127734, 12) {
        frame.open();
        self = a0, returned = 0;
        if ((phase = self->swing_phase()) == kick_pending) goto kick;
        RUN(0x80127764, 0x80127788, section::pass_wide_tree_of_three(phase));
        if (phase == at_rest) {
            BLOCK(0x80127790, 4);
            if (!self->contact_flag()) goto epilogue;
            BLOCK(0x801277A0, 2);
            self->swing_phase() = phase + 1;
        } else if (phase == swinging) {
            RUN(0x80127888, 0x80127980, swing_on(self));
        }
        return continue_at(final_test);

    kick:
        BLOCK(0x801277A8, 5);
        if (self->contact_flag() & strong_swing_bit) {
            BLOCK(0x801277BC, 8);
            set_speed_and_limit(strong_kick_value);
            if (progress_800BF86C) {
                BLOCK(0x801277DC, 3);
                CALL(resident_8004CBD8(self, call_8004CBD8_a1, 1), 0x801277E8, 3);
                returned = v0;
                progress_800BF86C = phase;
                goto turn_test;
            }
        } else {
            BLOCK(0x801277F4, 3);
            set_speed_and_limit(kick_value);
        }
        JOIN(0x80127800, 1);
    turn_test:
        JOIN(0x80127804, 6);
        self->swing_acceleration() = kick_acceleration;
        CALL(resident_turn_direction(from_byte_angle(self->swing_direction_byte()), self->heading(), 1), 0x8012781C, 2);
        if (turn_answer) {
            BLOCK(0x80127824, 6);
            reverse(self);
        }
        JOIN(0x8012783C, 2);
        if (returned) {
            BLOCK(0x80127844, 3);
            returned->half_78() = u16(self->swing_speed());
        }
        JOIN(0x80127850, 5);
        a1 = self->byte_01();
        self->contact_flag() = 0;
        self->byte_5F() = 1;
        if (a1) {
            BLOCK(0x80127864, 4);
            CALL(resident_80074590(call_80074590_a0, -5, 0), 0x80127874);
        }
        BLOCK(0x80127874, 5);
        self->swing_phase() = phase + 1;

        BLOCK(final_test, 4);
        if (self->contact_flag()) {
            BLOCK(0x80127994, 1);
            self->swing_phase() = kick_pending;
        }
    epilogue:
        JOIN(0x80127998, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::second_object

BODY(stage_z, func_80127734, stage_z::second_object::swing());
