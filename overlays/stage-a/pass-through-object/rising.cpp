// The pass-through object's rising sequence: a wait for its progress byte, a delay, the rise with its jitter and its
// bursts of effects about its edges, and the finish.
#include "game/compare_tree.h"
#include "overlays/stage-a/pass-through-object/pass_through_object.h"

using namespace pass_through_object;

namespace {

enum Step { waiting, delaying, rising, finishing };
enum Edge { minus_z_edge, plus_z_edge, minus_x_edge, plus_x_edge };

constexpr int delay = 30, rise_speed = 2, value_12 = 12, argument_58 = 58;
constexpr int burst_interval = 8, effects_along = 10, effects_across = 5, effect_spacing = 64, half_extent_x = 320,
              half_extent_z = 200;
constexpr int burst_y = -6896;

constexpr Ref<PassThroughObject> self{s0};

/// Up to ten effects, effect i on edge (burst counter + i) & 3 of a rectangle around the object; edges 2 and 3 only
/// for i up to 4.
Answer spawn_burst() {
    constexpr LocalRecord<Position> burst_vector{16};
    constexpr Int effect{s1}, along{s2}, across{s3}, edge{v1}, x{v0}, z{v0};

    SECTION(0x80121308) {
        effect = 0, along = -half_extent_x, across = -half_extent_z, s4 = burst_y;
        do {
            JOIN(0x80121308, 7);
            edge = (self->burst_counter() + effect) & 3;
            RUN(0x80121324, 0x80121354, section::pass_long_tree_of_four(edge));
            SELECT(edge)
            WHEN(minus_z_edge, plus_z_edge) {
                PASS(0x8012135C, 8, edge == minus_z_edge);
                PASS(0x8012137C, 9, edge == plus_z_edge);
                {
                    const u16 own_x = self->x();
                    burst_vector->y() = burst_y;
                    burst_vector->x() = own_x + along;
                }
                z = self->z() + (edge == minus_z_edge ? -half_extent_z : half_extent_z);
            }
            WHEN(minus_x_edge, plus_x_edge) {
                PASS(0x801213A0, 3, edge == minus_x_edge);
                PASS(0x801213C0, 2, edge == plus_x_edge);
                if (effect >= effects_across) goto next;
                PASS(0x801213AC, 5, edge == minus_x_edge);
                PASS(0x801213C8, 4, edge == plus_x_edge);
                x = self->x() + (edge == minus_x_edge ? -half_extent_x : half_extent_x);
                burst_vector->y() = burst_y;
                JOIN(0x801213D8, 4);
                burst_vector->x() = x;
                z = self->z() + across;
            }
            JOIN(0x801213E8, 2);
            burst_vector->z() = z;
            CALL(resident_8003116C(0, word(burst_vector), -20), 0x801213F0);
        next:
            BLOCK(0x801213F0, 1);
            across += effect_spacing;
            JOIN(0x801213F4, 4);
            along += effect_spacing;
        } while (++effect < effects_along);
        BLOCK(0x80121404, 4);
        ++self->burst_counter();
        return done();
    }
}

s32 jitter(s32 random) { return (random & 7) - 4; }

Answer rise_step() {
    constexpr Int random{v0};

    SECTION(0x801212D4) {
        BLOCK(0x801212D4, 6);
        if (pacing_counter % burst_interval == 0) {
            BLOCK(0x801212EC, 3);
            CALL(resident_80074590(value_12, -30, 0), 0x801212F8, 4);
            RUN(0x80121308, 0x80121404, spawn_burst());
        }
        JOIN(0x80121414, 9);
        if ((self->rise_height() -= rise_speed) < raised_y) {
            BLOCK(0x80121438, 4);
            {
                const u8 step = self->sub_state();
                self->rise_height() = raised_y;
                self->sub_state() = step + 1;
            }
        }
        JOIN(0x80121448, 2);
        CALL(resident_rand(), 0x80121450, 6);
        self->y() = self->rise_height() + jitter(random);
        CALL(resident_rand(), 0x80121468, 10);
        self->x() = self->saved_x() + jitter(random);
        CALL(resident_800521F4(0, 0, 129, 2), 0x80121490, 2);
        return done();
    }
}

/// Counts the delay down; answers whether its low half has reached 0. The count stays shifted up in v0, and 12 is
/// readied in a1 in the test's delay slot.
bool delay_over() {
    v0 = u16(self->delay_counter()) - 1;
    self->delay_counter() = v0;
    v0 = u32(v0) << 16, a1 = argument_12;
    return v0 == 0;
}

/// The saved place and the state are read before the stores that follow the progress byte's.
void finish() {
    self->part(0)->byte_3F() = part_byte_30;
    object_progress = raised;
    const u16 y = self->rise_height(), x = self->saved_x();
    const u8 state = self->state();
    self->kind_active_byte() = once_raised;
    self->sub_state() = waiting;
    self->y() = y;
    self->x() = x;
    self->state() = state + 1;
}

Answer rising_sequence() {
    constexpr Frame frame{56, 32, s0, ra, s4, s3, s2, s1};
    constexpr Int step{v1};

    STORES(0x8012120C, 0x80121214, 0x80121218, 0x8012121C, 0x80121220, 0x80121224, 0x8012127C, 0x80121284, 0x80121294,
           0x801212BC, 0x801212C4, 0x801212C8, 0x801212D0, 0x80121360, 0x80121368, 0x80121384, 0x8012138C, 0x801213B4,
           0x801213D0, 0x801213D8, 0x801213EC, 0x80121410, 0x80121420, 0x8012143C, 0x80121444, 0x80121464, 0x8012148C,
           0x801214A0, 0x801214A8, 0x801214BC, 0x801214C0, 0x801214C8, 0x801214CC, 0x801214D0);
    ROUTINE(0x80121208, 12) {
        frame.open();
        self = a0;
        step = self->sub_state();
        a2 = delaying;  // the first value compared, and the kind/active value that the finish stores
        RUN(0x80121238, 0x80121264, section::pass_tree_of_four(step));
        if (step >= rising) a0 = 2, v0 = delay;  // from the tree's delay slots
        SELECT(step)
        WHEN(waiting) {
            // The test readies the delay in v0, which both ways keep.
            IF (AT(0x8012126C, 4, (v0 = delay, object_progress != 0))) {
                BLOCK(0x8012127C, 3);
                self->sub_state() = delaying;
                self->delay_counter() = delay;
            }
        }
        WHEN(delaying) {
            IF (AT(0x80121288, 7, delay_over())) {
                BLOCK(0x801212A4, 3);
                CALL(resident_80051B04(self->part(0), argument_12, argument_58), 0x801212B0, 9);
                // The place and the next step stay in v0, a0 and v1.
                v0 = u16(self->y());
                a0 = u16(self->x());
                v1 = self->sub_state();
                self->burst_counter() = 0;
                v1 = v1 + 1;
                self->rise_height() = v0;
                self->saved_x() = a0;
                self->sub_state() = v1;
            }
        }
        WHEN(rising, finishing) {
            if (step == rising) {
                RUN(0x801212D4, 0x80121490, rise_step());
            } else {
                BLOCK(0x80121498, 15);
                finish();
            }
            JOIN(0x801214D4, 2);
            CALL(resident_800517F8(self), 0x801214DC);
        }
        BLOCK(0x801214DC, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80121208, rising_sequence());
