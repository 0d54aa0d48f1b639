// A block that gives way when it is pushed for long enough, and slides along its path until a wall stops it.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

struct SlidingBlock : Actor {
    FIELD(u8, pushed, 0x5F)
    FIELD(s16, spare_speed, 0x4E)
};

// Striking a wall adds 1 to sliding. The result matches no state, so the block then stays where it
// is for good.
enum State { standing, resisting, sliding };

// The call that first sees the push sets the timer to 10, the next ten count it down, and the one
// after starts the slide. The push must therefore last for 12 calls in a row.
constexpr int block_model = 13, block_zone = 43, resisting_frames = 10, half_size = 160, ground_pull = 16;
// The speeds are negative, so top_speed is the lowest value allowed. The first sliding call moves
// at -1152, and -4096 is reached on the 24th.
constexpr int start_speed = -1024, acceleration = -128, top_speed = -4096;

constexpr Ref<SlidingBlock> self{s0};

Answer set_up() {
    constexpr Int no_part_free{v0};

    SECTION(0x80120350) {
        BLOCK(0x80120350, 3);
        CALL(resident_80051B70(self, stage_b_assets::models_12, block_model), 0x8012035C, 2);
        if (no_part_free) return done();
        BLOCK(0x80120364, 23);
        self->reach() = half_size;
        self->height() = 2 * half_size;
        self->vertical_offset() = 2 * half_size;
        self->half_82() = 2 * half_size;
        self->zone() = block_zone;
        self->flags() = ActorFlag::active;
        self->pushed() = false;
        stage_b_assets::clear_rotation(self);
        self->contact() = 0;
        ++self->main_state();
        // foot_depth is taken from the actor, so its measures are set before this call.
        CALL(resident_80041194(self, stage_objects::foot_depth(self), 0, 0), 0x801203C0, 3);
        CALL(resident_8004130C(self, 1), 0x801203CC, 2);
        return done();
    }
}

Answer slide() {
    constexpr Int has_struck{v0};

    SECTION(0x80120474) {
        BLOCK(0x80120474, 9);
        if ((self->speed() += acceleration) < top_speed) {
            BLOCK(0x80120498, 1);
            self->speed() = top_speed;
        }
        JOIN(0x8012049C, 3);
        CALL(stage_objects::perform_move(self, 1), 0x801204A8, 7);
        // The wall is looked for after the move, at the new position.
        CALL(resident_8004954C(self, s16(-self->reach()), -half_size), 0x801204C4, 2);
        if (has_struck) {
            BLOCK(0x801204CC, 4);
            ++self->state();
        }
        JOIN(0x801204DC, 9);
        // The pull is applied on every sliding call, also the one that strikes the wall, and comes
        // before the call that takes the foot depth.
        self->y() += ground_pull;
        CALL(resident_80041938(self, 0, foot_depth(self)), 0x80120500, 1);
        return done();
    }
}

Answer move() {
    constexpr Int state{v1};

    SECTION(0x801203D4) {
        BLOCK(0x801203D4, 4);
        state = self->state();
        RUN(0x801203E4, 0x80120404, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(standing) {
            BLOCK(0x8012040C, 4);
            if (!self->pushed()) return done();
            BLOCK(0x8012041C, 4);
            self->state() = resisting;
            self->timer() = resisting_frames;
            self->spare_speed() = 0;
        }
        WHEN(resisting) {
            BLOCK(0x8012042C, 4);
            // A single call without a push returns the block to standing, and the next push starts
            // again from a full timer.
            if (!self->pushed()) {
                BLOCK(0x8012046C, 2);
                self->state() = standing;
            } else IF (AT(0x8012043C, 4, self->timer() != 0)) {
                BLOCK(0x80120464, 2);
                --self->timer();
            } else {
                BLOCK(0x8012044C, 6);
                // The block does not move yet: the slide begins on the next call and adds its
                // acceleration first.
                self->speed() = start_speed;
                self->state() = sliding;
            }
        }
        WHEN(sliding) RUN(0x80120474, 0x80120500, slide());
        return done();
    }
}

Answer sliding_block() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int life{v1};

    ROUTINE(0x801202F8, 9) {
        frame.open();
        self = a0, s1 = 1;
        life = self->main_state();
        RUN(0x8012031C, 0x80120348, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) RUN(0x80120350, 0x801203CC, set_up());
        WHEN(Life::running) {
            RUN(0x801203D4, 0x80120500, move());
            JOIN(0x80120504, 1);
            JOIN(0x80120508, 4);
            // Cleared after move has read it, so the push must be reported anew before each call.
            self->pushed() = false;
            self->contact() = 0;
            // The block is shown without a visibility test.
            self->visible() = true;
            CALL(resident_80077EBC(self), 0x80120518, 2);
            CALL(resident_800517F8(self), 0x80120520, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x80120528, 2);
            CALL(release_actor(self), 0x80120530);
        }
        BLOCK(0x80120530, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801202F8, sliding_block());
