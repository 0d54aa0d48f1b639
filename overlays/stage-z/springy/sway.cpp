// This area's springy object sways to and fro after it is struck, the first strong kick of the area rewarded.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/springy.h"

namespace stage_z::springy_object {
namespace {

using namespace springy;

/// What the reward for the first strong kick answers, where there is one.
struct Reward : Record {
    // Receives the object's sway speed as it stands after the direction test in the kick.
    FIELD(s16, kick_speed, 0x78)
};

constexpr u8 strong_sway_bit = 0x80;  // in the event byte
constexpr int strong_sway_speed = 512, normal_sway_speed = 384, drag = 8, sway_sound = 15, reward_kind = 13;

constexpr Ref<Springy> self{s0};

// Speed and limit start out equal, so a kick sets both through this one place.
void set_strength(int strength) {
    self->sway_speed() = strength;
    self->sway_limit() = strength;
}

Answer sway() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int stage{s1}, from_behind{v0};
    constexpr Ref<Reward> reward{s2};
    // The block where the idle, swinging and kick paths meet to look at the event byte once more.
    constexpr Address final_test = 0x80127984;

    ROUTINE(0x80127734, 12) {
        frame.open();
        // Stays 0 unless the strong kick below asks for a reward, and so guards the later write to
        // it.
        self = a0, reward = 0;
        if ((stage = self->sway_stage()) == sway_starting) goto kick;
        RUN(0x80127764, 0x80127788, section::pass_wide_tree_of_three(stage));
        if (stage == sway_idle) {
            BLOCK(0x80127790, 4);
            // Without an event an idle object leaves at once and skips the final test.
            if (!self->event()) goto epilogue;
            BLOCK(0x801277A0, 2);
            // The event byte is not cleared here, so the final test finds it and stores
            // sway_starting; the kick itself runs on the next call.
            self->sway_stage() = stage + 1;
        } else if (stage == sway_swinging) {
            RUN(0x80127888, 0x80127980, swing_on(self));
        }
        return continue_at(final_test);

    kick:
        BLOCK(0x801277A8, 5);
        if (self->event() & strong_sway_bit) {
            BLOCK(0x801277BC, 8);
            set_strength(strong_sway_speed);
            if (progress_800BF86C) {
                BLOCK(0x801277DC, 3);
                CALL(resident_8004CBD8(self, reward_kind, 1), 0x801277E8, 3);
                reward = v0;
                progress_800BF86C = stage;
                goto aim;
            }
        } else {
            BLOCK(0x801277F4, 3);
            set_strength(normal_sway_speed);
        }
        JOIN(0x80127800, 1);
    aim:
        JOIN(0x80127804, 6);
        self->sway_acceleration() = -drag;
        CALL(resident_turn_direction(from_byte_angle(self->sway_direction()), self->heading(), 1), 0x8012781C, 2);
        // Comes after strength and acceleration are set, so reverse works on the new kick's
        // values, and the reward below reads the speed that results.
        if (from_behind) {
            BLOCK(0x80127824, 6);
            reverse(self);
        }
        JOIN(0x8012783C, 2);
        if (reward) {
            BLOCK(0x80127844, 3);
            reward->kick_speed() = u16(self->sway_speed());
        }
        JOIN(0x80127850, 5);
        a1 = self->visible();
        // Uses up the event. Left set, it would make the final test start the same kick again.
        self->event() = 0;
        self->strong_sway() = true;
        if (a1) {
            BLOCK(0x80127864, 4);
            CALL(play_sound(sway_sound, -5, 0), 0x80127874);
        }
        BLOCK(0x80127874, 5);
        self->sway_stage() = stage + 1;

        BLOCK(final_test, 4);
        // An event that arrives during a swing is caught here too, and the next call kicks anew
        // from sway_starting.
        if (self->event()) {
            BLOCK(0x80127994, 1);
            self->sway_stage() = sway_starting;
        }
    epilogue:
        JOIN(0x80127998, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::springy_object

BODY(stage_z, func_80127734, stage_z::springy_object::sway());
