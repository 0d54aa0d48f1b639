// An object that hangs between two tethers with five items clinging to it. It bobs when touched and bursts when struck.
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_b_assets;
using namespace stage_objects;

// Three groups of fields work together: playing_backward, image_time, image and palette run the
// image cycle, phase and home give the height, and bobs_left counts down the touched bob.
struct HangingObject : Actor {
    FIELD(u8, playing_backward, 0x07)
    FIELD(s16, image_time, 0x0E)
    FIELD(s16, image, 0x40)
    FIELD(s16, bobs_left, 0x42)
    FIELD(s16, phase, 0x4E)
    FIELD(u16, palette, 0x5C)
    NESTED(ShortVector, home, 0x64)
};

/// One way of moving up and down about the home point.
struct Bob {
    s32 phase_step, amplitude;
};

// A period ends when the phase is exactly 0, so a step has to divide the full circle evenly. On a
// circle of 4096, 512 takes 8 calls and 256 takes 16. A negative step starts the swing on the
// other side of home.
constexpr Bob touched_bob{512, 32}, grabbed_bob{256, 64}, first_rebound{-256, 96}, second_rebound{-256, 64};

constexpr int model = 36, item_count = 5, ending_state_count = 7, last_image = 6;
constexpr int burst_effect = 0x50C, hanging_event = 108, leftover_item = 1;
// Bits 0 to 4 of item_bits stand for the five items, as leave_items() reads them; bit 7 lies clear
// of those.
constexpr int items_released = 0x80;  // in item_bits
constexpr int own_palette = 0x08;     // in flags_0D

constexpr Table<u32> ending_cases{0x8010A3BC};
constexpr Routine spawn_line_endpoint{0x8011BDFC}, spawn_pulsing_part{0x8011BF00};
constexpr Routine ping_pong_frame_step{0x80138A98}, settle{0x80138B74};

// ---- its images: seven palettes, shown to and fro ----

constexpr u16 palette_of(s32 image) { return (image + 216) << 6 | 0x3F; }

// The two directions end in each other's code, and hand these registers over.
constexpr Ref<HangingObject> animated{a1};
// time_left and direction are the same register, so one value is live at a time. Code at
// store_time_left expects the first in it, code at store_direction the second.
constexpr Int data_page{a0}, time_left{v0}, direction{v0};

// The first two are the entries of step_forward and step_backward. The others lie inside those
// two: store_direction and show_image in the forward one, store_time_left at the end of the
// backward one.
constexpr Address cycle_forward = 0x80138ABC, cycle_backward = 0x80138B34;
constexpr Address store_direction = 0x80138AFC, show_image = 0x80138B04, store_time_left = 0x80138B6C;
constexpr Address durations_page = 0x80140000, durations_offset = 0x21B8;

// Chooses the direction by playing_backward: 0 steps forward, 1 steps backward, and any other
// value leaves the image and its time untouched.
Answer ping_pong_frame_step_body() {
    ROUTINE(0x80138A98, 4) {
        animated = a0;
        if ((direction = animated->playing_backward()) == 0) return leave(cycle_forward);
        BLOCK(0x80138AA8, 3);
        if (direction == 1) return leave(cycle_backward);
        BLOCK(0x80138AB4, 2);
        return ret();
    }
}

/// Answers whether the present image stays; time_left is then still to be stored.
bool image_lasts() {
    time_left = animated->image_time();
    // The test looks at the time before it is lowered. A stored 3 answers true and leaves 2 to
    // store; a stored 0 answers false, and the -1 is dropped because the new image brings its own
    // time. A duration of 3 thus changes the image on the fourth call.
    return time_left-- != 0;
}

// Counts the present image down or moves to the next one. Going from 5 to 6 sets playing_backward
// to 1, so the following change leads back to 5 and the end image is not repeated.
Answer step_forward() {
    ROUTINE(0x80138ABC, 4) {
        if (image_lasts()) return leave(store_time_left);
        BLOCK(0x80138ACC, 9);
        data_page = durations_page;
        if (++animated->image() >= last_image) {
            BLOCK(0x80138AF0, 5);
            ++animated->playing_backward();
        }
        JOIN(0x80138B04, 12);
        animated->palette() = palette_of(animated->image());
        animated->image_time() = Table<u16>{word(data_page) + durations_offset}[animated->image()];
        return ret();
    }
}

// Mirrors step_forward. Reaching image 0 turns the direction forward again, and both ways out
// rejoin the forward code, which sets palette and duration for the new image.
Answer step_backward() {
    ROUTINE(0x80138B34, 4) {
        if (!image_lasts()) {
            BLOCK(0x80138B44, 7);
            // The code at show_image reads the duration table through this register, so it must be
            // loaded before either jump there.
            data_page = durations_page;
            if (--animated->image() > 0) return leave(show_image);
            BLOCK(0x80138B60, 3);
            direction = animated->playing_backward() - 1;
            return leave(store_direction);  // in the middle of a block, so the host runs it
        }
        BLOCK(0x80138B6C, 2);
        animated->image_time() = time_left;
        return ret();
    }
}

// ---- bobbing ----

constexpr Frame step_frame{24, 16, s0, ra};
constexpr Ref<HangingObject> self{s0};

/// Answers whether a period is complete.
bool advance(Bob bob) { return (self->phase() = (self->phase() + bob.phase_step) & angle_mask) == 0; }
// The sine is scaled so that 4096 is 1, which the shift by 12 takes out. With amplitude 32, a sine
// of 4096 gives home plus 32 and one of -2048 gives home minus 16. Working from home each time
// keeps errors from adding up.
void set_height(Bob bob, s32 sine) { self->y() = self->home()->y() + (sine * bob.amplitude >> 12); }

/// A frame of a bob that leads to the next sub-state after one period. RUN(first, first, ...).
Answer bob_once(Bob bob) {
    SECTION(0) {
        if (advance(bob)) ++self->sub_state();
        // The height is set even on the call that ends the period. The phase is then 0 and so is
        // its sine, which leaves the object exactly at its home height.
        CALL(resident_sin(self->phase()), 0x00, 5);
        set_height(bob, v0);
        return done();
    }
}

/// RUN(first, first + 0x44, ...)
Answer bob_when_touched() {
    enum { at_rest, bobbing };

    SECTION(0) {
        SELECT(self->state())
        WHEN(at_rest) {
            if (!self->event()) return done();
            self->state() = bobbing;
            self->bobs_left() = 2;
        }
        WHEN(bobbing) {
            BLOCK(0x00, 14);
            // A bob is taken off only when a period is complete, so one touch gives two full
            // periods before the object rests.
            if (advance(touched_bob) && --self->bobs_left() == 0) self->state() = at_rest;
            CALL(resident_sin(self->phase()), 0x44, 5);
            set_height(touched_bob, v0);
        }
        return done();
    }
}

/// RUN(first, first + 0x34, ...)
Answer bob_when_grabbed() {
    enum { starting, bobbing };

    SECTION(0) {
        SELECT(self->sub_state())
        WHEN(starting) {
            self->sub_state() = bobbing;
            CALL(resident_80040B48(hanging_event), 0x00);
        }
        WHEN(bobbing) {
            BLOCK(0x00, 11);
            // After one period bob_once raises the sub-state to 2, which matches neither case, so
            // the object then hangs still at home height.
            RUN(0x34, 0x34, bob_once(grabbed_bob));
        }
        return done();
    }
}

/// Two ever smaller bobs the other way, and it hangs as before.
Answer settle_body() {
    // The order matters, since bob_once moves from one to the next by adding 1. The settling has
    // to begin at sub-state 0; a 2 left over from the grabbed bob would skip both rebounds.
    enum { rebounding, fading, at_rest };

    ROUTINE(0x80138B74, 11) {
        step_frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(rebounding) {
            BLOCK(0x80138BC0, 11);
            RUN(0x80138BF4, 0x80138BF4, bob_once(first_rebound));
        }
        WHEN(fading) {
            BLOCK(0x80138C14, 11);
            RUN(0x80138C48, 0x80138C48, bob_once(second_rebound));
        }
        WHEN(at_rest) {
            BLOCK(0x80138C60, 4);
            self->flags() = ActorFlag::active;
            self->main_state() = Life::running;
            // State 0 is at_rest for the touched bob, and sub-state 0 is where the next grabbed
            // bob starts, so both must be cleared on the way back to running.
            self->state() = 0;
            self->sub_state() = 0;
        }
        JOIN(0x80138C70, 4);
        return step_frame.ret();
    }
}

// ---- its life ----

Call burst() { return spawn_effect_at(burst_effect, word(self->position()), effect_bias); }

/// On a visit after it has burst, only the items that have not been taken appear.
Answer leave_items() {
    constexpr Int item{s1};

    SECTION(0x80138CF8) {
        item = 0;
        do {
            BLOCK(0x80138CF8, 7);
            // A set bit means the item is taken. With item_bits 0x85, items 0 and 2 are left out
            // and items 1, 3 and 4 appear.
            if (!(item_bits >> (item & 31) & 1))
                CALL(spawn_item_actor(self->position(), leftover_item, item), 0x80138D1C);
            BLOCK(0x80138D1C, 4);
        } while (++item < item_count);
        BLOCK(0x80138D2C, 3);
        self->main_state() = Life::released;
        return done();
    }
}

/// resident_800517F8 is called next, and finds y and z in its spare argument registers.
void remember_home() {
    constexpr Var<u16> y{a1}, z{a2};

    self->home()->x() = self->x();
    self->home()->y() = y = self->y();
    self->home()->z() = z = self->z();
}

// Prepares the model, reach, parts, image and home point. The two line endpoints and five pulsing
// parts are spawned after the model call has succeeded, so a repeated attempt does not spawn them
// twice.
Answer set_up() {
    SECTION(0x80138D38) {
        BLOCK(0x80138D38, 3);
        CALL(resident_80051B70(self, models_12, model), 0x80138D44, 2);
        // A non-zero answer leaves main_state unchanged, so the next call tries the set-up again
        // from the start.
        if (v0) return done();
        BLOCK(0x80138D4C, 12);
        self->reach() = 100;
        self->half_82() = 100;
        self->vertical_offset() = 110;
        self->flags() = ActorFlag::active;
        self->height() = 220;
        ++self->main_state();
        CALL(resident_8004766C(self), 0x80138D7C, 2);
        CALL(resident_80048750(self), 0x80138D84, 9);
        self->heading() = ref_heading;
        self->part(0)->roll() = 0x300;
        CALL(spawn_line_endpoint(self, 0), 0x80138DA8, 3);
        CALL(spawn_line_endpoint(self, 1), 0x80138DB4, 3);
        CALL(spawn_pulsing_part(self, 0), 0x80138DC0, 3);
        CALL(spawn_pulsing_part(self, 1), 0x80138DCC, 3);
        CALL(spawn_pulsing_part(self, 2), 0x80138DD8, 3);
        CALL(spawn_pulsing_part(self, 3), 0x80138DE4, 3);
        CALL(spawn_pulsing_part(self, 4), 0x80138DF0, 15);
        self->palette() = palette_of(0);
        self->image() = 0;
        // Time 0 makes the first ping-pong step change the image at once.
        self->image_time() = 0;
        self->flags_0D() |= own_palette;
        remember_home();
        CALL(resident_800517F8(self), 0x80138E2C, 2);
        self->phase() = 0;
        return done();
    }
}

// One running call: a visibility test, the bob, then the image step and resident_800517F8 if the
// object is visible. The bob goes on out of view, while the image cycle stands still there.
Answer hang() {
    constexpr int lookout_z = 12300;

    SECTION(0x80138E34) {
        BLOCK(0x80138E34, 13);
        if (ref_position->z() >= lookout_z && view_heading < quarter_turn) {
            CALL(resident_8007703C(self), 0x80138E68, 2);
        } else {
            CALL(test_visibility(self), 0x80138E78);
        }
        BLOCK(0x80138E78, 10);
        RUN(0x80138EB8, 0x80138EFC, bob_when_touched());
        JOIN(0x80138F10, 4);
        if (self->visible()) {
            BLOCK(0x80138F20, 2);
            CALL(ping_pong_frame_step(self), 0x80138F28, 2);
            CALL(resident_800517F8(self), 0x80138F30);
        }
        BLOCK(0x80138F30, 2);
        // The event is cleared after the bob has read it. A touch that arrives during a bob is
        // therefore dropped and does not lengthen it.
        self->event() = 0;
        return done();
    }
}

// Runs the step that state selects: the grabbed bob, the settling or the burst. States of 7 and
// above skip the table, and the visibility test and image step follow in either case.
Answer react() {
    constexpr Int state{v1}, in_view{v0};

    SECTION(0x80138F38) {
        BLOCK(0x80138F38, 12);
        if ((state = self->state()) < ending_state_count) {
            JUMP(ending_cases[state])
            CASE(0x80138F68, 8) RUN(0x80138F94, 0x80138FC8, bob_when_grabbed());
            CASE(0x80138FE0, 2) CALL(settle(self), 0x80138FE8, 2);
            CASE(0x80138FF0, 4) {
                CALL(burst(), 0x80139000, 4);
                // The actor is not released here. The rest of this call still runs, and the next
                // call of hanging_object() finds the released state and lets it go.
                self->main_state() = Life::released;
                CALL(resident_80040B48(hanging_event), 0x80139010);
            }
            ALSO(0x80139010);
            END_JUMP
        }
        BLOCK(0x80139010, 2);
        CALL(test_visibility(self), 0x80139018, 2);
        if (!in_view) return done();
        BLOCK(0x80139020, 2);
        CALL(ping_pong_frame_step(self), 0x80139028, 2);
        CALL(resident_800517F8(self), 0x80139030, 2);
        return done();
    }
}

// Dispatches on main_state. In set-up, the released bit decides between leaving the remaining
// items and building the whole object.
Answer hanging_object() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x80138C80, 12) {
        frame.open();
        self = a0;
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x80138CD8, 6);
            if (item_bits & items_released) {
                RUN(0x80138CF8, 0x80138D2C, leave_items());
            } else {
                RUN(0x80138D38, 0x80138E2C, set_up());
            }
        }
        WHEN(Life::running) RUN(0x80138E34, 0x80138F30, hang());
        WHEN(Life::state_2) RUN(0x80138F38, 0x80139030, react());
        WHEN(Life::released) {
            BLOCK(0x80139038, 2);
            CALL(release_actor(self), 0x80139040);
        }
        BLOCK(0x80139040, 6);
        return frame.ret();
    }
}

// ---- single steps, for tables ----

Answer grabbed_step() {
    // The grabbed bob of react() as a routine of its own, without the visibility test or the image
    // step.
    ROUTINE(0x80139058, 12) {
        step_frame.open();
        self = a0;
        RUN(0x80139094, 0x801390C8, bob_when_grabbed());
        JOIN(0x801390DC, 4);
        return step_frame.ret();
    }
}

// Unlike hang(), this does not clear the event. One still set when the bob ends starts another.
Answer touched_step() {
    ROUTINE(0x801390EC, 12) {
        step_frame.open();
        self = a0;
        RUN(0x8013913C, 0x80139180, bob_when_touched());
        JOIN(0x80139194, 4);
        return step_frame.ret();
    }
}

// Does what react() does for a burst and returns at once, leaving the release to a later call that
// sees main_state.
Answer burst_step() {
    ROUTINE(0x801391A4, 8) {
        step_frame.open();
        self = a0;
        CALL(burst(), 0x801391C4, 4);
        self->main_state() = Life::released;
        CALL(resident_80040B48(hanging_event), 0x801391D4, 4);
        return step_frame.ret();
    }
}

}  // namespace

// The first three bodies jump into one another's code by address, so a change to the blocks of one
// can affect the other two.
BODY(stage_b, func_80138A98, ping_pong_frame_step_body());
BODY(stage_b, func_80138ABC, step_forward());
BODY(stage_b, func_80138B34, step_backward());
BODY(stage_b, func_80138B74, settle_body());
BODY(stage_b, func_80138C80, hanging_object());
BODY(stage_b, func_80139058, grabbed_step());
BODY(stage_b, func_801390EC, touched_step());
BODY(stage_b, func_801391A4, burst_step());
