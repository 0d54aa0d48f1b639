// An onlooker that fidgets now and then, and hovers above its place for the length of one scene.
#include "game/compare_tree.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace {

using namespace stage_a_sequence_objects;

// Runs one actor that rests and fidgets until progress_800BFA4E reaches 10, then floats above its
// rest height until that value reaches 15, and comes back down. Each call chooses by main_state
// between set-up, running and release. While running, it advances the motion, then chooses the
// activity by state and the step within it by sub_state. One timer serves the waits of both idling
// and hovering. idle() and rise() answer whether the step is over, and the main routine then
// raises sub_state for them. A smaller y is higher.
struct Hoverer : Actor {
    FIELD(u8, warm_coloured, 0x5E)
    FIELD(s16, animation_result, 0x60)
    FIELD(s16, rest_y, 0x62)
};

enum Activity { idling, announcing, hovering };
enum IdleStep { resting, fidgeting };
// The order is the sequence, because the routine moves on by adding one to sub_state. Idling keeps
// its own two steps in the same field, so entering or leaving the hover also writes the step.
enum HoverStep { about_to_rise, rising, about_to_sink, sinking };
enum Animation { hover_animation, rest_animation, fidget_animation };

constexpr int part_count = 15, models = 36, resource = 37;
constexpr int hover_begins = 10, hover_ends = 15;  // values of progress_800BFA4E
constexpr int hover_height = 64, hover_speed = 6;
constexpr int short_wait_mask = 15, long_wait_mask = 255;
constexpr int announced = 0x81, announced_event = 64;
constexpr Address part_table = 0x8014184C, animations = 0x80149D08;

constexpr Ref<Hoverer> self{s0};
// These name registers. A called function leaves its result in v0, so chance has to be read before
// the next call replaces it.
constexpr Int chance{v0}, step{v1}, animation_result{a0};

Answer set_up() {
    constexpr Int too_few_parts{v0}, colour_bits{v0};

    SECTION(0x8012B470) {
        BLOCK(0x8012B470, 7);
        CALL(resident_800519E0(self, part_count, resource_ptr_table[models], part_table), 0x8012B48C, 2);
        // main_state has not been raised yet, so a nonzero answer makes the next call try the
        // set-up again.
        if (too_few_parts) return done();
        BLOCK(0x8012B494, 8);
        self->resource() = resource_ptr_table[resource];
        self->flags_0B() = 0;
        ++self->main_state();
        // A nonzero variant takes its bits from four places higher. With slot_bits at 0x40 the
        // shift gives 4 and the warm colour, while variant 0 tests 0x40 & 4, which is 0.
        if (self->variant() != 0) {
            BLOCK(0x8012B4B4, 4);
            colour_bits = slot_bits >> 4;
        } else {
            BLOCK(0x8012B4C4, 5);
            colour_bits = slot_bits;
        }
        JOIN(0x8012B4D8, 5);
        self->warm_coloured() = colour_bits & 4;
        if (self->warm_coloured()) {
            BLOCK(0x8012B4EC, 4);
            a1 = 138, a2 = 96, a3 = 80;
        } else {
            BLOCK(0x8012B4FC, 3);
            a1 = 64, a2 = 128, a3 = 138;
        }
        JOIN(0x8012B508, 2);
        CALL(resident_80077E20(self, a1, a2, a3), 0x8012B510, 10);
        self->heading() = half_turn;
        self->scale_z() = fixed_one / 2;
        self->scale_y() = fixed_one / 2;
        self->scale_x() = fixed_one / 2;
        CALL(start_animation(self, animations, rest_animation), 0x8012B538, 7);
        stand_upright(self);
        // Variants 0, 1 and 2 start with 0, 16 and 32, which keeps their first rests from ending
        // together.
        self->timer() = self->variant() << 4;
        CALL(resident_800518FC(self), 0x8012B554, 4);
        IF (self->variant() == 0, AND(0x8012B564, 4, progress_800BF8F4 != progress_done)) {
            BLOCK(0x8012B574, 1);
            self->state() = announcing;
        }
        JOIN(0x8012B578, 3);
        // The top of the hover and the landing are both measured from this height, so it must be
        // stored before anything moves the actor.
        self->rest_y() = self->y();
        return done();
    }
}

/// Rests for a random time, and then with even odds fidgets one to four times. Answers whether that begins.
Answer idle() {
    SECTION(0x8012B5D4) {
        BLOCK(0x8012B5D4, 4);
        // Tested before the step is looked at, so the hover also cuts short a fidget in progress.
        if (progress_800BFA4E == hover_begins) {
            BLOCK(0x8012B5E4, 3);
            self->state() = hovering;
            self->sub_state() = about_to_rise;
            CALL(resident_rand(), 0x8012B5F0, 3);
            self->timer() = chance & short_wait_mask;
            // The step is already written. Answering true would raise about_to_rise to rising and
            // skip the wait.
            return done(false);
        }
        BLOCK(0x8012B5FC, 4);
        step = self->sub_state();
        PASS(0x8012B60C, 2, step != resting);
        PASS(0x8012B614, 2, step > fidgeting);
        SELECT(step)
        WHEN(resting) {
            BLOCK(0x8012B61C, 7);
            if (--self->timer() > 0) return done(false);
            BLOCK(0x8012B638, 2);
            CALL(resident_rand(), 0x8012B640, 3);
            // Bit 0 gives the even odds. When it is clear, the actor goes on resting for a new
            // wait drawn from 0 to 255.
            if (chance & 1) {
                BLOCK(0x8012B64C, 5);
                CALL(resident_80077CFC(self, animations, fidget_animation, 2), 0x8012B660, 2);
                CALL(resident_rand(), 0x8012B668, 5);
                // Bits 3 and 4 of a fresh draw give 0 to 3, and the addition makes that 1 to 4. A
                // draw of 22 gives 22 >> 3 = 2, so 3.
                self->timer() = (chance >> 3 & 3) + 1;
                return done(true);
            }
            BLOCK(0x8012B67C, 2);
            CALL(resident_rand(), 0x8012B684, 3);
            self->timer() = chance & long_wait_mask;
        }
        WHEN(fidgeting) {
            // The timer drops only on runs where the motion step answered 1, so it counts those
            // answers and not runs. a0 still holds the answer because this path makes no call
            // before the test.
            IF (AT(0x8012B690, 3, s16(animation_result) == 1), AND(0x8012B69C, 7, --self->timer() <= 0)) {
                BLOCK(0x8012B6B8, 5);
                CALL(resident_80077CFC(self, animations, rest_animation, 2), 0x8012B6CC, 2);
                CALL(resident_rand(), 0x8012B6D4, 4);
                self->timer() = chance & long_wait_mask;
                self->sub_state() = resting;
            }
        }
        return done(false);
    }
}

/// Answers whether the scene has ended. The height that it stops at stays in a register for the floor.
Answer rise() {
    constexpr Int highest{v1};

    SECTION(0x8012B790) {
        BLOCK(0x8012B790, 11);
        {
            // With rest_y at 0, ten runs reach -60 and the eleventh gives -66, which is then set
            // back to -64.
            const s16 y = self->y() -= hover_speed;
            highest = self->rest_y() - hover_height;
            if (s32(highest) < y) goto below_the_top;
        }
        BLOCK(0x8012B7BC, 1);
        self->y() = highest;
    below_the_top:
        JOIN(0x8012B7C0, 5);
        // This is checked on every run, at the top or below it, so the rise can end early. Until
        // the value is 15, the actor stays in this step and is held at the top.
        if (progress_800BFA4E != hover_ends) return done(false);
        BLOCK(0x8012B7D4, 2);
        CALL(resident_rand(), 0x8012B7DC, 2);
        self->timer() = chance & short_wait_mask;
        return done(true);
    }
}

Answer hoverer() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int life{s1}, activity{s2};

    ROUTINE(0x8012B414, 10) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x8012B43C, 0x8012B468, section::pass_tree_of_four(life));
        if (life == Life::set_up) {
            RUN(0x8012B470, 0x8012B578, set_up());
        } else if (life == Life::released) {
            BLOCK(0x8012B87C, 2);
            CALL(release_actor(self), 0x8012B884);
        }
        // life still holds what was read on entry, so the call that completes the set-up leaves
        // here and the activities begin on the next one.
        if (life != Life::running) goto finish;

        BLOCK(0x8012B584, 3);
        self->visible() = true;
        CALL(resident_80077E7C(self), 0x8012B590, 2);
        CALL(run_motion_step(self), 0x8012B598, 4);
        self->animation_result() = animation_result = v0;
        activity = self->state();
        RUN(0x8012B5A8, 0x8012B5CC, section::pass_wide_tree_of_three(activity));
        SELECT(activity)
        WHEN(idling) {
            RUN(0x8012B5D4, 0x8012B6D4, idle());
            // Shares the increment inside the rising case, which here turns resting into
            // fidgeting.
            if (passed()) goto next_step;
        }
        WHEN(announcing) {
            IF (AT(0x8012B6E4, 5, !object_gate_byte)) {
                BLOCK(0x8012B6F8, 4);
                shift_actor_flags = announced;
                CALL(resident_80040C00(announced_event), 0x8012B708, 2);
                self->state() = idling;
            }
        }
        WHEN(hovering) {
            BLOCK(0x8012B710, 2);
            CALL(run_motion_step(self), 0x8012B718, 4);  // a second time: it flutters
            step = self->sub_state();
            RUN(0x8012B728, 0x8012B750, section::pass_short_tree_of_four(step));
            SELECT(step)
            WHEN(about_to_rise) {
                // A timer of 5 lets the fifth run through.
                IF (AT(0x8012B758, 7, --self->timer() <= 0)) {
                    BLOCK(0x8012B774, 5);
                    CALL(resident_80077CFC(self, animations, hover_animation, 4), 0x8012B788, 2);
                    goto next_step;
                }
            }
            WHEN(rising) {
                RUN(0x8012B790, 0x8012B7DC, rise());
                if (passed()) {
                next_step:
                    JOIN(0x8012B7E4, 4);
                    ++self->sub_state();
                }
            }
            WHEN(about_to_sink) {
                IF (AT(0x8012B7F4, 7, --self->timer() <= 0)) {
                    BLOCK(0x8012B810, 5);
                    ++self->sub_state();
                }
            }
            WHEN(sinking) {
                BLOCK(0x8012B824, 10);
                {
                    const s16 y = self->y() += hover_speed;
                    // step now holds the rest height and chance the outcome of the comparison, so
                    // neither has its earlier meaning from here on.
                    step = self->rest_y();
                    chance = y >= s16(step);
                }
                if (chance) {
                    BLOCK(0x8012B84C, 8);
                    // A last step of 6 can pass the rest height, so y is set to it exactly.
                    // Otherwise each hover would leave the actor a little lower.
                    self->y() = step;
                    self->state() = idling;
                    self->sub_state() = resting;
                    CALL(resident_80077CFC(self, animations, rest_animation, 8), 0x8012B86C);
                }
            }
        }
        BLOCK(0x8012B86C, 2);
        CALL(resident_800518FC(self), 0x8012B874, 2);
    finish:
        BLOCK(0x8012B884, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012B414, hoverer());
