// The drop-and-reset actor: once its flag byte +0x29 is set it waits, drops by 120 units, marks its landing, rests and
// returns to its home height.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Runs a falling cycle of four steps kept in step_05, with one frame_counter reloaded at each
// change of step. The outer routine first asks resident_800778E4 about the height difference to
// ref_position, and only a nonzero answer lets run_step advance. Landing is handled by land,
// called from the last dropping run. Set-up must have stored home_y before the cycle starts,
// because the end of the resting step copies it back into y.
struct DropAndResetActor : Actor {
    FIELD(u8, trigger_flag_29, 0x29)
    FIELD(s16, frame_counter, 0x40)  // of steps 1 to 3
    FIELD(s16, home_y, 0x66)
};

enum Step { wait_for_flag, delay, dropping, resting };

constexpr int value_30 = 30, call_136 = 136, drop_step = 20, height_less_400 = 400;
constexpr int delay_frames = 18, drop_frames = 5, rest_frames = 20;

/// Makes a record through resident_800310F4 and gives it the kind and three coordinates: the records that mark the
/// landing.
constexpr Routine place_resident_record{0x8013C968};

constexpr Ref<DropAndResetActor> self{s0};

/// Reads its terms as the arguments stand: x, then the height from y and the height offset, then z.
Call make_landing_record(s32 kind, s32 height_less, s32 z_offset) {
    // The coordinates are read at the time of the call, so the records stand at the landed height
    // only because y has had its last step before land runs. The height is y less size_value_84,
    // less a further 400 for the upper record of a pair.
    const s32 x = self->x();
    const s32 y = self->y();
    const s32 height_offset = self->size_value_84();
    const s32 z = self->z();
    return place_resident_record(kind, x, s16(y - height_offset - height_less), s16(z + z_offset));
}

/// It ends itself when bit 0x10 of the progress_flags half 0x800BFE56 is set.
Answer set_up() {
    constexpr Int refused{v0};

    SECTION(0x80121510) {
        BLOCK(0x80121510, 5);
        if (stage_b_assets::progress_800BFE56_bit_0x10()) {
            BLOCK(0x80121524, 2);
            // The actor does no more work in this run; the next one takes the ending case and
            // calls resident_8007A624.
            self->main_state() = Life::ending;
            return done();
        }
        BLOCK(0x8012152C, 4);
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, value_30), 0x8012153C, 2);
        if (refused) return done();
        BLOCK(0x80121544, 15);
        set_size_values(self, 32, 64, 680, 1300);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->trigger_flag_29() = 0;
        ++self->main_state();
        // Saved once, after a successful set-up and before any drop, so repeated cycles return to
        // the same height without drifting.
        self->home_y() = self->y();
        return done();
    }
}

Answer land() {
    SECTION(0x80121660) {
        BLOCK(0x80121660, 9);
        // Reloads the counter that has just reached 0, since the resting step lowers it before
        // testing it.
        self->frame_counter() = rest_frames;
        self->step_05() = resting;
        CALL(resident_80074590(call_136, 0, 0), 0x80121684, 9);
        // The six records form three pairs, at z offsets 0, 100 and -200, with one record of each
        // pair 400 units further along y.
        CALL(make_landing_record(0, 0, 0), 0x801216A8, 10);
        CALL(make_landing_record(3, height_less_400, 0), 0x801216D0, 12);
        CALL(make_landing_record(1, 0, 100), 0x80121700, 13);
        CALL(make_landing_record(1, height_less_400, 100), 0x80121734, 12);
        CALL(make_landing_record(2, 0, -200), 0x80121764, 13);
        CALL(make_landing_record(2, height_less_400, -200), 0x80121798, 2);
        return done();
    }
}

Answer run_step() {
    constexpr Int step{v1};

    SECTION(0x801215A8) {
        BLOCK(0x801215A8, 4);
        step = self->step_05();
        RUN(0x801215B8, 0x801215E0, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(wait_for_flag) {
            BLOCK(0x801215E8, 4);
            if (!self->trigger_flag_29()) return done();
            BLOCK(0x801215F8, 3);
            self->step_05() = delay;
            self->frame_counter() = delay_frames;
        }
        WHEN(delay) {
            BLOCK(0x80121604, 7);
            // The counter is lowered before the test, so a load of 18 holds the actor for 17 runs
            // and the 18th starts the drop.
            if (--self->frame_counter() != 0) return done();
            BLOCK(0x80121620, 8);
            self->frame_counter() = drop_frames;
            self->step_05() = dropping;
            // This first step of 20 comes on top of the five in the dropping step: 6 times 20
            // makes the full 120.
            self->y() += drop_step;
        }
        WHEN(dropping) {
            BLOCK(0x80121640, 8);
            self->y() += drop_step;
            if (--self->frame_counter() == 0) RUN(0x80121660, 0x80121798, land());
        }
        WHEN(resting) {
            BLOCK(0x801217A0, 7);
            if (--self->frame_counter() != 0) return done();
            BLOCK(0x801217BC, 3);
            self->step_05() = wait_for_flag;
            self->y() = self->home_y();
        }
        return done();
    }
}

Answer drop_and_reset_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s1}, test_answer{v0};

    ROUTINE(0x801214B4, 10) {
        frame.open();
        self = a0, s2 = 1;
        main_state = self->main_state();
        RUN(0x801214DC, 0x80121508, section::choose_tree<section::tree_of_four>(main_state, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) RUN(0x80121510, 0x80121544, set_up());
        WHEN(Life::running) {
            BLOCK(0x80121580, 8);
            CALL(resident_800778E4(self, s16(ref_position->y() - self->y())), 0x801215A0, 2);
            // On a zero answer the counters stand still and the trigger flag is kept, so a waiting
            // actor can still act on it later.
            if (test_answer) {
                RUN(0x801215A8, 0x801217BC, run_step());
                JOIN(0x801217C8, 2);
                CALL(resident_800517F8(self), 0x801217D0, 2);
                // Cleared after run_step has had its chance to read it. A flag that arrives during
                // the delay, drop or rest is therefore discarded, not queued for another cycle.
                self->trigger_flag_29() = 0;
            }
        }
        WHEN(Life::ending) {
            BLOCK(0x801217D8, 2);
            CALL(resident_8007A624(self), 0x801217E0);
        }
        BLOCK(0x801217E0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801214B4, drop_and_reset_actor());
