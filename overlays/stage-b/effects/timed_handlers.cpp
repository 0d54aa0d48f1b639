// Small timed handlers: one whose state 1 counts odd frames up to 25 and then writes 2 to a progress_flags byte, and
// whose state 2 raises the growth by 0xCC a frame up to 4096; and one that raises a level from 20 by its step until the
// level passes 200.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace stage_b_effects {
namespace {

using namespace effects;

struct TimedHandlerRecord : EffectActor {
    FIELD(s16, y_integer, 0x32)  // the integer half of the y word at +0x30
    FIELD(s16, odd_frame_count, 0x4E)
    FIELD(u32, growth, 0x50)
};

constexpr s32 odd_frame_limit = 25, first_y_integer = -50;
/// What state 1 writes to the progress byte once the count reaches 25.
constexpr u8 progress_value = 2;
/// Added to the growth every frame of state 2.
constexpr s32 growth_step = 0xCC;

/// The main states of count_and_grow.
struct CountAndGrow {
    enum : u8 { set_up, count, grow, end };
};

/// `progress` is the progress_flags byte that state 1 writes.
Answer count_and_grow(Cell<u8> progress) {
    constexpr Frame frame{0x18, 0x10, ra};
    constexpr Ref<TimedHandlerRecord> self{a0};
    constexpr Int state{v1};

    ROUTINE(0x8013CE14, 6) {
        frame.open();
        state = self->main_state();
        a1 = 1;
        RUN(0x8013CE2C, 0x8013CE54, section::choose_tree<section::short_tree_of_four>(state, CountAndGrow::count));
        SELECT(verdict())
        WHEN(CountAndGrow::set_up, CountAndGrow::count) {
            if (state == CountAndGrow::set_up) {
                BLOCK(0x8013CE5C, 4);
                self->main_state() = CountAndGrow::count;
                self->growth() = 0;
                self->odd_frame_count() = 0;
                self->y_integer() = first_y_integer;
            }
            JOIN(0x8013CE6C, 6);
            IF (frame_counter & 1, AND(0x8013CE84, 8, ++self->odd_frame_count() == odd_frame_limit)) {
                BLOCK(0x8013CEA4, 4);
                progress = progress_value;
                self->main_state() = CountAndGrow::grow;
            }
            JOIN(0x8013CEB4, 1);
            JOIN(0x8013CEB8, 2);
            self->byte_01() = 1;
        }
        WHEN(CountAndGrow::grow) {
            BLOCK(0x8013CEC0, 7);
            if ((self->growth() += growth_step) >= u32{fixed_one}) {
                BLOCK(0x8013CEDC, 1);
                self->main_state() = CountAndGrow::end;
            }
            JOIN(0x8013CEE0, 2);
            self->byte_01() = 1;
        }
        WHEN(CountAndGrow::end) {
            BLOCK(0x8013CEE8, 2);
            CALL(resident_8007A624(self), 0x8013CEF0);
        }
        BLOCK(0x8013CEF0, 4);
        return frame.ret();
    }
}

// ---- a level raised by its step up to 200 ----

struct LevelStep : Record {
    FIELD(s16, level, 0)
    FIELD(s16, step, 2)
};

struct SteppedLevel : EffectActor {
    NESTED(LevelStep, level_step, 0x50)
};

Answer step_level() {
    constexpr s32 first_level = 20;
    constexpr Frame frame{0x20, 0x10, s0, s1, ra};
    constexpr Ref<SteppedLevel> self{s1};
    constexpr Ref<LevelStep> level_step{s0};
    constexpr Int state{v1};
    constexpr s32 first_step = 10, level_limit = 200;

    ROUTINE(0x8013D040, 9) {
        frame.open();
        self = a0;
        level_step = self->level_step();
        state = self->main_state();
        a0 = 1;  // the state tests' comparand; the record is kept in s1
        RUN(0x8013D064, 0x8013D08C, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8013D094, 4);
                level_step->level() = first_level;
                self->main_state() = Life::running;
                level_step->step() = first_step;
            }
            JOIN(0x8013D0A4, 2);
            CALL(resident_8002B278(self), 0x8013D0AC, 10);
            if ((level_step->level() += level_step->step()) > level_limit) {
                BLOCK(0x8013D0D4, 2);
                self->main_state() = Life::end;
            }
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8013D0DC, 2);
            CALL(resident_8007A624(self), 0x8013D0E4);
        }
        BLOCK(0x8013D0E4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_effects

BODY(stage_b, func_8013CE14, stage_b_effects::count_and_grow(progress_800BF917));
BODY(stage_e, func_8012EB1C, stage_b_effects::count_and_grow(progress_800BF916));
BODY(stage_b, func_8013D040, stage_b_effects::step_level());
