// The reach zone: a stationary object whose reach grows while a progress word is set and shrinks when it is cleared. It
// catches a record that stays within that reach for 31 frames running.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-a/routines.h"

namespace {

struct Zone : Actor {
    FIELD(Routine, routine_18, 0x18)
    FIELD(s16, hold_counter, 0x40)
    FIELD(s16, level, 0x60)  // rises toward full_level while active, falls toward 0 while idle
};

/// Values of the kind/active byte.
constexpr int active_value = 1, idle_value = 2;

constexpr int full_level = 256, full_reach = 50, least_reach = 11, vertical_extent = 420, time_to_catch = 31;
constexpr int byte_0B_value = 32, call_id = 2311, call_a2 = -20, call_interval = 16;

// the range test, with the zone as the tester; the reach zone calls its answer "the caught record"
constexpr Routine find_overlapping_kind_1_record{0x8010A83C};

constexpr Ref<Zone> self{s0};

bool zone_made_active() { return zone_active != 0; }

// The growth sets u16 v + 1 + ((full - v) >> 2) while v < full, the shrink v - 1 - (v >> 2) while v is nonzero: both
// end exactly at their limit. The growth reads its cell again, unsigned, for the sum.
void grow(Cell<s16> cell, s32 full) {
    if (const s32 v = cell; v < full) cell = u16(cell) + 1 + ((full - v) >> 2);
}
void shrink(Cell<s16> cell) {
    if (const s32 v = cell) cell = v - 1 - (v >> 2);
}

void set_up() {
    self->byte_0B() = byte_0B_value;
    self->routine_18() = draw_four_particles;
    self->vertical_extent_86() = vertical_extent;
    self->vertical_offset() = 0;
    self->hold_counter() = 0;
    if (zone_made_active()) {
        self->level() = full_level;
        self->main_state() = Life::active;
        self->reach() = full_reach;
        self->kind_active_byte() = active_value;
    } else {
        self->main_state() = Life::idle;
        self->reach() = 0;
        self->level() = 0;
        self->kind_active_byte() = idle_value;
    }
    self->twice_reach() = 2 * self->reach();
}

/// Passes while +0x01 is nonzero, the reach is at least least_reach and find_overlapping_kind_1_record answers a
/// record.
Answer hold_record() {
    constexpr Ref<Actor> caught_record{v0};

    SECTION(0x8013DF48) {
        IF (!self->byte_01(), OR(0x8013DF48, 5, self->reach() < least_reach)) return done(false);
        BLOCK(0x8013DF5C, 2);
        CALL(find_overlapping_kind_1_record(self), 0x8013DF64, 3);
        if (!caught_record) return done(false);
        IF (AT(0x8013DF70, 8, ++self->hold_counter() >= time_to_catch)) {
            BLOCK(0x8013DF90, 7);
            caught_record->kind_active_byte() = 2;
            caught_record->byte_04() = 2;
            caught_record->byte_05() = 3;
            caught_record->byte_06() = 0;
        }
        return done(true);
    }
}

Answer run_active() {
    constexpr Int v{v0};

    SECTION(0x8013DE90) {
        BLOCK(0x8013DE90, 20);
        if (!zone_made_active()) {
            self->main_state() = Life::idle;
            self->kind_active_byte() = idle_value;
        }
        grow(self->level(), full_level);
        grow(self->reach(), full_reach);
        CALL(resident_8007778C(self), 0x8013DF10, 2);
        IF (v, AND(0x8013DF18, 5, scratchpad_counter % call_interval == 0)) {
            BLOCK(0x8013DF2C, 3);
            CALL(resident_8003116C(call_id, word(self->position()), call_a2), 0x8013DF38);
        }
        BLOCK(0x8013DF38, 4);
        RUN(0x8013DF48, 0x8013DF90, hold_record());
        if (!passed()) {
            BLOCK(0x8013DFAC, 2);
            self->hold_counter() = 0;
        }
        return done();
    }
}

Answer reach_zone_behaviour() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int handler_state{v1};

    ROUTINE(0x8013DDD4, 8) {
        frame.open();
        self = a0;
        handler_state = self->main_state();
        RUN(0x8013DDF4, 0x8013DE1C, section::pass_short_tree_of_four(handler_state));
        SELECT(handler_state)
        WHEN(Life::set_up) {
            BLOCK(0x8013DE24, 22);
            set_up();
        }
        WHEN(Life::active) RUN(0x8013DE90, 0x8013DFAC, run_active());
        WHEN(Life::idle) {
            BLOCK(0x8013DFB4, 18);
            self->hold_counter() = 0;
            if (zone_made_active()) self->main_state() = Life::active;  // its kind/active byte stays as it is
            shrink(self->level());
            shrink(self->reach());
            CALL(resident_8007778C(self), 0x8013E018, 2);
        }
        WHEN(Life::end_state) {
            BLOCK(0x8013E020, 2);
            CALL(resident_8007A624(self), 0x8013E028);
        }
        BLOCK(0x8013E028, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013DDD4, reach_zone_behaviour());
