// The dripping spout that the sinking platform turns on. It acts on an item that is left under it long enough.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-a/routines.h"

namespace {

// Runs a spout actor whose main_state picks set-up, flowing, drying up or release on each call.
// The area signal moves it between flowing and drying up, while its flow and reach ease towards
// full or zero. While it flows, a wide enough reach lets it look for a touched item, and hold_time
// counts the passes in a row that find one. When the count is long enough, the item itself is
// switched to its caught state.
struct Zone : Actor {
    FIELD(Routine, drawer, 0x18)
    FIELD(s16, hold_time, 0x40)
    FIELD(s16, flow, 0x60)  // the size of its drips
};

/// Values of `main_state`.
constexpr int flowing = Life::running, drying_up = Life::state_2;

constexpr int full_flow = 256, full_reach = 50, least_reach = 11, drop_height = 420, time_to_catch = 31;
constexpr int own_drawer = 32, spray_effect = 2311, spray_bias = -20, spray_interval = 16;
constexpr int caught = 3;  // the item's state

constexpr Routine find_touched_item{0x8010A83C};

constexpr Ref<Zone> self{s0};

bool is_turned_on() { return area_signal != 0; }

// Both cover a quarter of the way and one more, and so come to rest exactly. The growth reads its level again,
// unsigned, for the sum.
void grow(Cell<s16> level, s32 full) {
    // The step is at most the gap that is left, so the level can't overshoot. From 0 towards 256
    // it goes to 65, then 113; from 255 the quarter is 0 and the extra one lands on 256.
    if (const s32 now = level; now < full) level = u16(level) + 1 + ((full - now) >> 2);
}
void shrink(Cell<s16> level) {
    // The test for zero stops the fall, since another step would give -1. From 256 the level goes
    // to 191; from 1 it goes to 0.
    if (const s32 now = level) level = now - 1 - (now >> 2);
}

void set_up() {
    self->flags_0B() = own_drawer;
    self->drawer() = draw_four_particles;
    self->height() = drop_height;
    self->vertical_offset() = 0;
    self->hold_time() = 0;
    // A spout that is already on starts at full strength, with no growth to wait for. One that is
    // off starts in the drying state with nothing left to dry.
    if (is_turned_on()) {
        self->flow() = full_flow;
        self->main_state() = flowing;
        self->reach() = full_reach;
        self->flags() = ActorFlag::active;
    } else {
        self->main_state() = drying_up;
        self->reach() = 0;
        self->flow() = 0;
        self->flags() = ActorFlag::dealt_with;
    }
    self->half_82() = 2 * self->reach();
}

/// Passes while an item is in reach.
Answer hold_item() {
    constexpr Ref<Actor> item{v0};

    SECTION(0x8013DF48) {
        // Both refusals answer false, which makes flow() clear the hold count. Reach grown from 0
        // is 13 after one pass, so a spout just turned on clears the limit of 11 at once.
        IF (!self->visible(), OR(0x8013DF48, 5, self->reach() < least_reach)) return done(false);
        BLOCK(0x8013DF5C, 2);
        CALL(find_touched_item(self), 0x8013DF64, 3);
        if (!item) return done(false);
        // The count goes up before the test, so an item is caught on the 31st pass in a row.
        IF (AT(0x8013DF70, 8, ++self->hold_time() >= time_to_catch)) {
            BLOCK(0x8013DF90, 7);
            item->flags() = ActorFlag::dealt_with;
            item->main_state() = Life::state_2;
            item->state() = caught;
            item->sub_state() = 0;
        }
        return done(true);
    }
}

Answer flow() {
    constexpr Int in_view{v0};

    SECTION(0x8013DE90) {
        BLOCK(0x8013DE90, 20);
        // Turning off takes effect on the next call. This pass still grows both levels and can
        // still catch an item.
        if (!is_turned_on()) {
            self->main_state() = drying_up;
            self->flags() = ActorFlag::dealt_with;
        }
        grow(self->flow(), full_flow);
        grow(self->reach(), full_reach);
        CALL(test_visibility(self), 0x8013DF10, 2);
        IF (in_view, AND(0x8013DF18, 5, run_pass_count % spray_interval == 0)) {
            BLOCK(0x8013DF2C, 3);
            CALL(spawn_effect_at(spray_effect, word(self->position()), spray_bias), 0x8013DF38);
        }
        BLOCK(0x8013DF38, 4);
        RUN(0x8013DF48, 0x8013DF90, hold_item());
        // One pass without an item loses the whole count: after 30 passes and a gap, another 31
        // are needed.
        if (!passed()) {
            BLOCK(0x8013DFAC, 2);
            self->hold_time() = 0;
        }
        return done();
    }
}

Answer reach_zone_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    ROUTINE(0x8013DDD4, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x8013DDF4, 0x8013DE1C, section::pass_short_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8013DE24, 22);
            set_up();
        }
        WHEN(flowing) RUN(0x8013DE90, 0x8013DFAC, flow());
        WHEN(drying_up) {
            BLOCK(0x8013DFB4, 18);
            self->hold_time() = 0;
            // The levels still shrink in the pass that turns it on again, and growth starts from
            // there on the next call.
            if (is_turned_on()) self->main_state() = flowing;  // its flags stay as they are
            shrink(self->flow());
            shrink(self->reach());
            CALL(test_visibility(self), 0x8013E018, 2);
        }
        WHEN(Life::released) {
            BLOCK(0x8013E020, 2);
            CALL(release_actor(self), 0x8013E028);
        }
        BLOCK(0x8013E028, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013DDD4, reach_zone_behaviour());
