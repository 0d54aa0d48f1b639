// The passage rises, shuddering and raising dust about its foot.
#include "game/compare_tree.h"
#include "overlays/stage-a/rising-passage/passage.h"

using namespace rising_passage;

namespace {

enum Step { awaiting_cue, delaying, rising, settling };
enum Edge { front, back, left, right };

constexpr int delay = 30, rise_speed = 2, rumble_sound = 12;
constexpr int cloud_interval = 8, puffs_along = 10, puffs_across = 5, puff_spacing = 64, half_depth = 200;
constexpr int dust_y = -6896;

constexpr Ref<PassThroughObject> self{s0};

/// Walks along all four edges at once, taking them in turn. The short ones run out halfway.
Answer raise_dust() {
    constexpr LocalRecord<Position> point{16};
    constexpr Int puff{s1}, along{s2}, across{s3}, edge{v1}, x{v0}, z{v0};

    SECTION(0x80121308) {
        puff = 0, along = -half_width, across = -half_depth, s4 = dust_y;
        do {
            JOIN(0x80121308, 7);
            edge = (self->cloud_count() + puff) & 3;
            RUN(0x80121324, 0x80121354, section::pass_long_tree_of_four(edge));
            SELECT(edge)
            WHEN(front, back) {
                PASS(0x8012135C, 8, edge == front);
                PASS(0x8012137C, 9, edge == back);
                {
                    const u16 own_x = self->x();
                    point->y() = dust_y;
                    point->x() = own_x + along;
                }
                z = self->z() + (edge == front ? -half_depth : half_depth);
            }
            WHEN(left, right) {
                PASS(0x801213A0, 3, edge == left);
                PASS(0x801213C0, 2, edge == right);
                if (puff >= puffs_across) goto next;
                PASS(0x801213AC, 5, edge == left);
                PASS(0x801213C8, 4, edge == right);
                x = self->x() + (edge == left ? -half_width : half_width);
                point->y() = dust_y;
                JOIN(0x801213D8, 4);
                point->x() = x;
                z = self->z() + across;
            }
            JOIN(0x801213E8, 2);
            point->z() = z;
            CALL(spawn_effect_at(0, word(point), -20), 0x801213F0);
        next:
            BLOCK(0x801213F0, 1);
            across += puff_spacing;
            JOIN(0x801213F4, 4);
            along += puff_spacing;
        } while (++puff < puffs_along);
        BLOCK(0x80121404, 4);
        ++self->cloud_count();
        return done();
    }
}

s32 shudder(s32 random) { return (random & 7) - 4; }

Answer move_up() {
    constexpr Int random{v0};

    SECTION(0x801212D4) {
        BLOCK(0x801212D4, 6);
        if (run_pass_count % cloud_interval == 0) {
            BLOCK(0x801212EC, 3);
            CALL(play_sound(rumble_sound, -30, 0), 0x801212F8, 4);
            RUN(0x80121308, 0x80121404, raise_dust());
        }
        JOIN(0x80121414, 9);
        if ((self->steady_y() -= rise_speed) < risen_y) {
            BLOCK(0x80121438, 4);
            {
                const u8 step = self->sub_state();
                self->steady_y() = risen_y;
                self->sub_state() = step + 1;
            }
        }
        JOIN(0x80121448, 2);
        CALL(resident_rand(), 0x80121450, 6);
        self->y() = self->steady_y() + shudder(random);
        CALL(resident_rand(), 0x80121468, 10);
        self->x() = self->steady_x() + shudder(random);
        CALL(resident_800521F4(0, 0, 129, 2), 0x80121490, 2);
        return done();
    }
}

/// Counts the delay down; answers whether its low half has reached 0. The count stays shifted up in v0, and the model
/// bank is readied in a1 in the test's delay slot.
bool delay_over() {
    v0 = u16(self->timer()) - 1;
    self->timer() = v0;
    v0 = u32(v0) << 16, a1 = model_bank;
    return v0 == 0;
}

/// The steady place and the state are read before the stores that follow the stage's.
void settle() {
    self->part(0)->byte_3F() = ready_draw_mode;
    rising_object_stage = ready;
    const u16 y = self->steady_y(), x = self->steady_x();
    const u8 state = self->state();
    self->flags() = ActorFlag::active;
    self->sub_state() = awaiting_cue;
    self->y() = y;
    self->x() = x;
    self->state() = state + 1;
}

Answer rise() {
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
        a2 = delaying;  // the first value compared, and the activity value that the settling stores
        RUN(0x80121238, 0x80121264, section::pass_tree_of_four(step));
        if (step >= rising) a0 = 2, v0 = delay;  // from the tree's delay slots
        SELECT(step)
        WHEN(awaiting_cue) {
            // The test readies the delay in v0, which both ways keep.
            IF (AT(0x8012126C, 4, (v0 = delay, rising_object_stage != 0))) {
                BLOCK(0x8012127C, 3);
                self->sub_state() = delaying;
                self->timer() = delay;
            }
        }
        WHEN(delaying) {
            IF (AT(0x80121288, 7, delay_over())) {
                BLOCK(0x801212A4, 3);
                CALL(set_part_model(self->part(0), model_bank, risen_model), 0x801212B0, 9);
                // The place and the next step stay in v0, a0 and v1.
                v0 = u16(self->y());
                a0 = u16(self->x());
                v1 = self->sub_state();
                self->cloud_count() = 0;
                v1 = v1 + 1;
                self->steady_y() = v0;
                self->steady_x() = a0;
                self->sub_state() = v1;
            }
        }
        WHEN(rising, settling) {
            if (step == rising) {
                RUN(0x801212D4, 0x80121490, move_up());
            } else {
                BLOCK(0x80121498, 15);
                settle();
            }
            JOIN(0x801214D4, 2);
            CALL(resident_800517F8(self), 0x801214DC);
        }
        BLOCK(0x801214DC, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80121208, rise());
