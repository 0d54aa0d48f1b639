// The hopper at its home spot: idle, wander and hop, as resident_rand decides.
#include "game/compare_tree.h"
#include "overlays/stage-z/hopper/hopper.h"

namespace stage_z::hopper {
namespace {

// Runs one frame of the life at home as a four-state machine on byte +5. Unless resident_8007778C
// answers zero, the choosing state draws random bits and hands over to rest_action or walk_or_hop,
// which store the next state and its parameters in the record. Later frames count the wait down,
// repeat the walk call or move the hop on, and each of these ends by storing choosing again. The
// helpers work on the register s1 that live_at_home loads, so they depend on being run from it.
enum Action : u8 { choosing, waiting, walking, hopping };

constexpr int value_1546 = 1546, a2_minus_20 = -20, y_lowered_by = 32;
constexpr int least_wait = 32, wait_spread = 0x1F;
constexpr int least_walk_step = 64, walk_step_spread = 0x3F;
constexpr int hop_speed = -8192, hop_spread = 0x3FF, hop_acceleration = 896, launch_a0 = 138;

constexpr Ref<Hopper> self{s1};
constexpr Int r{v0};
constexpr u8 bit_0x80 = 0x80;  // of the answered record's byte +0x28

// The variant must be 4 or more, as variant 4 reads entry 0 and a lower one would index before the
// table. The cast restores the sign of the unsigned half: 0xF000 gives -4096.
s16 home_height() { return s16(home_table[self->variant() - first_homed_variant]->y()); }

/// The rest action: resident_8003116C(1546) at a copy of its position with y lowered by 32, and a wait of 33 to 64
/// frames.
Answer rest_action() {
    constexpr LocalRecord<Position> position_copy{16};
    constexpr Ref<Actor> answered_record{v0};

    SECTION(0x8011D820) {
        BLOCK(0x8011D820, 12);
        {
            const s32 x = self->fine_x(), y = self->fine_y(), z = self->fine_z();
            position_copy->fine_x() = x;
            position_copy->fine_y() = y;
            position_copy->fine_z() = z;
        }
        // Only the copy changes. Since y grows downward, 32 less puts it above the hopper.
        position_copy->y() = position_copy->y() - y_lowered_by;
        CALL(resident_8003116C(a0, word(position_copy), a2_minus_20), 0x8011D850, 3);
        if (answered_record) {
            BLOCK(0x8011D85C, 4);
            answered_record->byte_28() |= bit_0x80;
        }
        JOIN(0x8011D86C, 4);
        CALL(resident_80077C40(self, stage_z_motion_table, entry_4), 0x8011D87C, 2);
        CALL(resident_rand(), 0x8011D884, 7);
        self->wait_timer() = least_wait + (r & wait_spread);
        ++self->action_state();
        return done();
    }
}

/// A walk in a random direction, or a hop.
Answer walk_or_hop() {
    constexpr Int start_speed{s0};

    SECTION(0x8011D784) {
        JOIN(0x8011D784, 2);
        CALL(resident_rand(), 0x8011D78C, 3);
        a0 = self;
        // A fresh draw, of which bits 1 to 3 count: seven of their eight patterns walk, and 0
        // hops. So 6 walks, while 0x11 hops.
        if ((r & 0xE) != 0) {
            BLOCK(0x8011D798, 4);
            CALL(resident_80077C40(self, stage_z_motion_table, entry_4), 0x8011D7A8, 2);
            CALL(resident_rand(), 0x8011D7B0, 2);
            self->walk_direction() = r;
            CALL(resident_rand(), 0x8011D7B8, 6);
            self->walk_step() = least_walk_step + (r & walk_step_spread);
            self->action_state() = walking;
            return done();
        }
        BLOCK(0x8011D7D0, 2);
        start_speed = hop_speed;
        CALL(resident_rand(), 0x8011D7D8, 6);
        start_speed = start_speed - (r & hop_spread);
        CALL(resident_80074590(launch_a0, 0, a2_minus_20), 0x8011D7F0, 5);
        CALL(resident_80077C40(self, stage_z_motion_table, launch_entry), 0x8011D804, 7);
        self->acceleration() = hop_acceleration;
        self->vertical_speed() = start_speed;
        // hop_step leaves this byte at falling, so each launch must reset it; otherwise the climb
        // would count as a fall and the acceleration would not be quartered.
        self->hop_stage() = rising;
        self->action_state() = hopping;
        return done();
    }
}

Answer live_at_home() {
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Int test_answer{v0}, action{v1}, one{a3}, done_walking{v0}, v{v0}, h{a1};

    ROUTINE(0x8011D70C, 6) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011D724, 2);
        one = 1;
        if (!test_answer) goto leave;
        BLOCK(0x8011D72C, 4);
        action = self->action_state();
        RUN(0x8011D73C, 0x8011D768, section::pass_tree_of_four(action));
        SELECT(action)
        WHEN(choosing) {
            BLOCK(0x8011D770, 2);
            CALL(resident_rand(), 0x8011D778, 3);
            // rest_action passes a0 on as it finds it, so the value must be loaded before the
            // branch; walk_or_hop overwrites it.
            a0 = value_1546;
            if (r & 1) {
                RUN(0x8011D820, 0x8011D884, rest_action());
            } else {
                RUN(0x8011D784, 0x8011D804, walk_or_hop());
            }
        }
        WHEN(waiting) {
            BLOCK(0x8011D8A0, 7);
            // The wait ends below 0, not at 0, so a timer of 32 lasts 33 frames.
            if (s16(--self->wait_timer()) < 0) {
                BLOCK(0x8011D8BC, 2);
                self->action_state() = choosing;
            }
        }
        WHEN(walking) {
            BLOCK(0x8011D8C4, 5);
            // Turns 256ths of a turn into 4096ths: 64, a quarter turn, becomes 1024.
            a1 = self->walk_direction() << 4;
            a2 = self->walk_step();
            CALL(resident_80041438(self, a1, a2), 0x8011D8D8, 2);
            if (done_walking) {
                BLOCK(0x8011D8E0, 2);
                self->action_state() = choosing;
            }
        }
        WHEN(hopping) {
            BLOCK(0x8011D8E8, 12);
            h = home_height();
            // hop_step stores 1 in place of a speed of 0, so a hop in flight does not get stuck
            // here.
            if ((v = self->vertical_speed()) == 0) goto leave;
            RUN(0x8011D918, 0x8011D988, hop_step(self, v));
            if (!passed()) goto leave;
            BLOCK(0x8011D9A0, 6);
            if (self->y() < s16(h)) goto leave;
            BLOCK(0x8011D9B8, 5);
            self->acceleration() = 0;
            self->vertical_speed() = 0;
            self->fine_y() = h << 16;
            JOIN(0x8011D9CC, 1);
            JOIN(0x8011D9D0, 2);
            JOIN(0x8011D9D8, 4);
            CALL(resident_80077C40(self, stage_z_motion_table, entry_4), 0x8011D9E8, 12);
            // Computed again because h lives in a1, which a call may overwrite.
            h = home_height();
            self->action_state() = choosing;
            self->y() = h;
        }
    leave:
        JOIN(0x8011DA18, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::hopper

BODY(stage_z, func_8011D70C, stage_z::hopper::live_at_home());
