// The leap type: the object leaps along the x axis, turning its heading toward the way it leaps, rises and falls under
// gravity on its own vertical speed until the ground probe reports contact, then calls resident_80074590 and goes back
// to type 0.
#include "game/actor_set.h"
#include "game/compare_tree.h"

namespace stage_g::leap {
namespace {

/// The sub-state in which the object arrives picks the direction; the leap then rises and falls.
enum SubState : u8 { toward_minus_x, toward_plus_x, rising, falling };

/// Values of ActorSetActor::leap_phase.
enum LeapPhase : u8 { landed, leap_rising, leap_falling };

constexpr s16 leap_speed = 5120;                 // the horizontal speed along x
constexpr s16 starting_vertical_speed = -11776;  // the vertical speed that the rise starts from
constexpr s16 gravity = 864, fall_limit = 11776;
constexpr s16 facing_minus_x = 2048, facing_plus_x = 0;
constexpr s32 turn_step = 128;
constexpr u8 leap_state = 99, leap_state_a2 = 6;
constexpr s32 landing_call_a0 = 3;
constexpr u8 type_0 = 0;

/// The leap's speeds move x and y.
void move_by_leap(Ptr<ActorSetActor> self) {
    self->fine_x() = self->fine_x() + (s32(self->speed()) << 8);
    self->fine_y() = self->fine_y() + (s32(self->vertical_speed()) << 8);
}

Answer leap() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Int entry_sub_state{s1}, one{s2}, vertical_speed{v0};

    ROUTINE(0x8010E1F4, 10) {
        frame.open();
        self = a0;
        entry_sub_state = self->sub_state();
        one = 1;
        RUN(0x8010E21C, 0x8010E248, section::choose_tree<section::tree_of_four>(entry_sub_state, toward_plus_x));
        SELECT(verdict())
        WHEN(toward_minus_x) {
            BLOCK(0x8010E250, 3);
            CALL(resident_object_change_state(self, leap_state, leap_state_a2), 0x8010E25C, 10);
            self->speed() = -leap_speed;
            self->sub_state() = rising;
            self->vertical_speed() = starting_vertical_speed;
            self->leap_target_heading() = facing_minus_x;
            self->leap_phase() = one;
        }
        WHEN(toward_plus_x) {
            BLOCK(0x8010E284, 4);
            CALL(resident_object_change_state(self, leap_state, leap_state_a2), 0x8010E294, 10);
            self->speed() = leap_speed;
            self->vertical_speed() = starting_vertical_speed;
            self->leap_target_heading() = facing_plus_x;
            self->leap_phase() = entry_sub_state;  // 1, the sub-state that it leaves
            self->sub_state() = self->sub_state() + 1;
        }
        WHEN(rising) {
            BLOCK(0x8010E2BC, 2);
            CALL(resident_80076D68(self), 0x8010E2C4, 4);
            CALL(resident_angle_approach(self->leap_target_heading(), self->heading(), turn_step), 0x8010E2D4, 7);
            self->heading() = v0;
            vertical_speed = self->vertical_speed() + gravity;
            self->vertical_speed() = vertical_speed;
            if (s16(vertical_speed) > 0) {
                BLOCK(0x8010E2F0, 4);
                self->leap_phase() = entry_sub_state;  // 2, the sub-state that it leaves
                self->sub_state() = self->sub_state() + 1;
            }
            JOIN(0x8010E300, 11);
            move_by_leap(self);
        }
        WHEN(falling) {
            BLOCK(0x8010E32C, 2);
            CALL(resident_80076D68(self), 0x8010E334, 4);
            CALL(resident_angle_approach(self->leap_target_heading(), self->heading(), turn_step), 0x8010E344, 9);
            self->heading() = v0;
            vertical_speed = self->vertical_speed() + gravity;
            self->vertical_speed() = vertical_speed;
            if (s16(vertical_speed) > fall_limit) {
                BLOCK(0x8010E368, 1);
                self->vertical_speed() = fall_limit;
            }
            JOIN(0x8010E36C, 12);
            move_by_leap(self);
            CALL(probe_ground(self), 0x8010E39C, 2);
            if (v0 == 0) goto leave;
            BLOCK(0x8010E3A4, 3);
            CALL(resident_80074590(landing_call_a0, 0, 0), 0x8010E3B0, 4);
            self->leap_phase() = landed;
            self->speed() = 0;
            self->type() = type_0;
            self->sub_state() = 0;
        }

    leave:
        JOIN(0x8010E3C0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::leap

BODY(stage_g, func_8010E1F4, stage_g::leap::leap());
