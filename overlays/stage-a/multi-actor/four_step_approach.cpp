// The four-step approach: it waits for a progress byte, stands at a fixed point with a periodic call of
// resident_8003116C, and then moves toward a second fixed point until its x has come down far enough.
#include "game/compare_tree.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {
namespace {

// Each call runs the one step that step_index() selects, and every step then reaches the same
// tail, which calls resident_800517F8 if the notify byte is set. The waiting step places the actor
// once progress_800BFA42 reads 129, and the standing step ends at 132. Aiming takes a single call:
// it stores the direction and speed that the moving step multiplies on later calls. Moving ends by
// setting main state 3. Waiting and aiming share one advance, which expects the old step index in
// v0.
enum Step { waiting, at_first_point, aiming, moving };

constexpr int value_129 = 129, value_132 = 132;  // of progress_800BFA42
constexpr FixedPoint first_point{12928, -4992, 4352};
// target_x lies below the first point's x of 12928, so the move runs toward falling x and arrival
// is tested with <=.
constexpr int heading_1308 = 1308, target_x = 12500, target_z = 4567, speed = 2048;
constexpr int value_2314 = 2314, call_period = 8, y_offset_30 = 30;

constexpr Ref<MultiActor> self{s1};

Answer periodic_call() {
    constexpr Int byte_A42{v1};

    SECTION(0x8012787C) {
        BLOCK(0x8012787C, 6);
        self->notify_byte() = true;
        // The step index goes up here, but the rest of this call still runs, so the periodic call
        // can happen once more.
        if ((byte_A42 = progress_800BFA42) == value_132) {
            BLOCK(0x80127894, 5);
            ++self->step_index();
        }
        JOIN(0x801278A8, 5);
        if (scratchpad_counter % call_period) return done();
        BLOCK(0x801278BC, 6);
        // y is 30 less only while the resident call runs. Without the add that follows, the actor
        // would shift by 30 each time.
        self->y() -= y_offset_30;
        CALL(resident_8003116C(value_2314, self->position(), -20), 0x801278D4, 5);
        self->y() += y_offset_30;
        return done();
    }
}

/// Leaves the step index that it read in v0 for the advance.
Answer aim() {
    constexpr Var<s16> aim_angle{s0};
    // Four of these names share v0, so each value must be used before the next call or load
    // replaces it.
    constexpr Int angle{v0}, sine{v0}, cosine{v0}, old_step{v0}, speed_set{v1};

    SECTION(0x801278E8) {
        BLOCK(0x801278E8, 12);
        // From the first point the differences are 4567 - 4352 = 215 in z and 12500 - 12928 = -428
        // in x.
        a0 = s16(target_z - self->z());
        self->notify_byte() = true;
        a1 = s16(target_x - self->x());
        CALL(resident_atan2(a0, a1), 0x80127918, 5);
        aim_angle = -angle;
        CALL(resident_cos(aim_angle), 0x8012792C, 4);
        self->direction_x() = cosine >> 4;
        CALL(resident_sin(aim_angle), 0x8012793C, 6);
        // The minus applies before the shift, so a sine of 5 gives -5 >> 4 = -1, not 0. It also
        // undoes the sign change made to the angle.
        self->direction_z() = -sine >> 4;
        old_step = self->step_index();
        speed_set = speed;
        self->speed() = speed_set;
        return done();
    }
}

Answer run_four_step_approach() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Int step{a0}, notify_value{a2};  // the 1 that the steps store to notify_byte()
    constexpr Int old_step{v0}, byte_A42{v1}, heading{v1};
    // The move's products stay in t0 and a1 and its compare in v1 for the update.
    constexpr Int step_x{t0}, step_z{a1}, arrived{v1};

    ROUTINE(0x801277E0, 9) {
        frame.open();
        self = a0;
        step = self->step_index();
        notify_value = 1;
        RUN(0x80127804, 0x8012782C, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(waiting) {
            BLOCK(0x80127834, 2);
            CALL(resident_8007778C(self), 0x8012783C, 5);
            if ((byte_A42 = progress_800BFA42) == value_129) {
                BLOCK(0x80127850, 11);
                place(self, first_point);
                old_step = self->step_index();
                heading = heading_1308;
                self->rotation_z() = 0;
                self->rotation_x() = 0;
                self->heading() = heading;
                goto advance;
            }
        }
        WHEN(at_first_point) {
            RUN(0x8012787C, 0x801278D4, periodic_call());
        }
        WHEN(aiming) {
            RUN(0x801278E8, 0x8012793C, aim());
        advance:
            JOIN(0x80127954, 3);
            // Both ways in have loaded v0 with the index: 0 becomes 1 from waiting, 2 becomes 3
            // from aiming.
            self->step_index() = old_step + 1;
        }
        WHEN(moving) {
            BLOCK(0x80127960, 19);
            {
                const s32 along_x = self->direction_x();
                const s32 speed = self->speed();
                step_x = mul(speed, along_x);
                const s32 along_z = self->direction_z();
                step_z = mul(speed, along_z);
                const s32 x = self->fine_x();
                self->notify_byte() = true;
                self->fine_x() = x + step_x;
                // Tested after the new fine_x() is stored. The z step is still added on the
                // arriving call, before the branch.
                arrived = self->x() <= target_x;
                self->fine_z() += step_z;
                if (!arrived) goto tail;
            }
            BLOCK(0x801279AC, 1);
            set_main_state_3(self);
        }
    tail:
        JOIN(0x801279B0, 4);
        RUN(0x801279C0, 0x801279C0, notify_if_flag_set(self));
        BLOCK(0x801279C8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_801277E0, multi_actor::run_four_step_approach());
