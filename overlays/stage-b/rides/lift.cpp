// The lift actor's driver, and the activation sequence that it runs before the lift can be used.
#include "overlays/stage-b/rides/lift.h"

#include "game/compare_tree.h"
#include "game/stage-b/assets.h"

namespace stage_b_lift {
namespace {

using namespace stage_objects;

// Three nested bytes drive the lift: lift() branches on the main state, set_up_and_arrival() and
// run() on the phase within it, and the sequence being played on the step byte. One run builds the
// two parts and the following runs play the arrival ride; the running state then plays the
// activation and the departure, or the departure at once when the event byte is already 5 or more.
// Phase numbers start again at 0 in the second state, and all three sequences share the step byte,
// so it has to be 0 whenever one sequence gives way to the next.
enum SetUpPhase { setting_up, arriving };
enum RunningPhase { choosing, activating, departing };

/// Values of the event byte that the lift compares it with; it writes 5.
enum LiftEventValue { event_value_4 = 4, event_value_5, event_value_6 };

constexpr int lift_parts = 2, shrunk_scale = 1024, shrink_step = 64, step_2_pause = 40, step_4_pause = 30;

constexpr Array<PartDescription> set_up_table{0x80141428};
// It lies 20 bytes after the start of the table, which leaves room for exactly two entries whose
// last field is the halfword at +8.
constexpr Address following_block = 0x8014143C;  // the block right after the set-up table
constexpr Table<u32> activation_table{0x80109EF8};
constexpr Routine activation{0x80120544}, arrival_ride{0x801206DC}, departure_ride{0x80120940};

// Each run plays one step, except that step 0 goes straight on into step 1. A step that is still
// waiting returns with the step byte unchanged and is tried again in the next run.
Answer activation_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Lift> self{a0};
    constexpr Int step{v1};
    constexpr int step_count = 7;

    ROUTINE(0x80120544, 7) {
        frame.open();
        step = self->step_byte_06();
        if (step >= step_count) goto finish;
        BLOCK(0x80120560, 7);
        JUMP(activation_table[step])
        CASE(0x8012057C, 11) {
            self->kind_active_byte() = ActorFlag::bit_0x01;
            // Moving the step byte on before falling through means that later runs enter at
            // 0x80120590 and don't repeat step 0.
            ++self->step_byte_06();
            ENTRY(0x80120590, 6);
            // Only the event byte ends this step. Contact merely makes the call below, again in
            // each run that finds it set, and leaves the step at 1.
            if (stage_b_event_byte >= event_value_4) {
                BLOCK(0x801205A8, 3);
                self->run_counter() = step_2_pause;
                goto advance;
            }
            BLOCK(0x801205B4, 4);
            if (!self->contact()) goto finish;
            BLOCK(0x801205C4, 2);
            CALL(resident_80040B48(argument_22), 0x801205CC, 2);
        }
        ALSO(0x80120590);
        CASE(0x801205D4, 7) {
            // The count of 40 gives 40 runs, and the call below is made in all of them, including
            // the one that moves the step on.
            if (--self->run_counter() == 0) {
                BLOCK(0x801205F0, 4);
                ++self->step_byte_06();
            }
            JOIN(0x80120600, 5);
            CALL(resident_8006CBD0(record_800E8008, following_block), 0x80120614, 2);
        }
        CASE(0x8012061C, 13) {
            // A scale of 4096, for example, would need (4096 - 1024) / 64 = 48 runs. A start that
            // is not a whole number of steps away ends a little under 1024.
            if (u16(self->second_sub_record()->scale_x() -= shrink_step) > shrunk_scale) goto finish;
            BLOCK(0x80120650, 3);
            self->run_counter() = step_4_pause;
            goto advance;
        }
        CASE(0x8012065C, 7) {
            if (--self->run_counter() != 0) goto finish;
            BLOCK(0x80120678, 7);
            ++self->step_byte_06();
            // Written only once the shrinking and the pause are over, because set_up() and run()
            // take 5 or more to mean that the second sub-record is to stand at 1024.
            stage_b_event_byte = event_value_5;
        }
        CASE(0x80120694, 5) {
            // The lift never writes 6 itself, so this step lasts until something else does.
            if (stage_b_event_byte != event_value_6) goto finish;
            BLOCK(0x801206A8, 1);
        advance:
            // Steps 1, 3 and 5 end here, which is why they don't touch the step byte themselves.
            JOIN(0x801206AC, 4);
            ++self->step_byte_06();
        }
        CASE(0x801206BC, 4) {
            self->kind_active_byte() = ActorFlag::flag_0x02;
            self->phase() = departing;
            // Left at 6, the byte would be beyond the departure ride's last step, 4, and that ride
            // would never start.
            self->step_byte_06() = 0;
        }
        END_JUMP
    finish:
        JOIN(0x801206CC, 4);
        return frame.ret();
    }
}

// set_up(), set_up_and_arrival() and run() all read the lift from s2, so lift() has to load it
// before it runs any of them.
constexpr Ref<Lift> self{s2};

// It overwrites s0, s1, s3 and s4 without saving them and relies on the frame that lift() opened.
Answer set_up() {
    constexpr Ref<Actor> slots{s0};  // the lift, moved on so that part(0) is the slot to fill
    constexpr Cursor<PartDescription> entry{s1};
    constexpr Ref<Part> part{v0};
    constexpr Int built{s3};

    SECTION(0x80120C98) {
        BLOCK(0x80120C98, 7);
        self->part_count() = lift_parts;
        // Tested before any part is taken, so a failed set-up has no part to give back.
        if (object_stack_count < lift_parts) {
            BLOCK(0x80120CB4, 2);
            self->main_state() = LiftState::set_up_failed;
            return done();
        }
        BLOCK(0x80120CBC, 26);
        set_size_values(self, 224, 448, 550, 550);
        set_xyz_halves(self->scale());
        self->byte_09() = lift_parts;
        self->kind_active_byte() = ActorFlag::flag_0x02;
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->contact() = 0;
        stage_b_assets::clear_rotation(self);
        self->phase() = arriving;
        BLOCK(0x80120D24, 4);
        // Moving `slots` on by 4 bytes makes part(0) the next pointer in each pass, while `self`
        // stays put for the part count that ends the loop.
        slots = self, entry = set_up_table, built = 0, s4 = fixed_one;
        do {
            JOIN(0x80120D34, 2);
            CALL(resident_8007AAE8(), 0x80120D3C, 38);
            slots->part(0) = part;
            place_part(part, entry);
            set_xyz_halves(part->scale());
            CALL(resident_80051B04(part, stage_b_assets::set_up_argument, entry->half_08()), 0x80120DD4, 5);
            slots += 4, ++entry;
        } while (++built < self->part_count());
        BLOCK(0x80120DE8, 6);
        // This has to follow the loop, which is what fills in the second sub-record's pointer.
        if (stage_b_event_byte >= event_value_5) {
            BLOCK(0x80120E00, 3);
            self->second_sub_record()->scale_x() = shrunk_scale;
        }
        return done();
    }
}

/// Answers whether resident_80051844 follows.
Answer set_up_and_arrival() {
    // The ride's answer arrives in v0, so it has to be tested before the next call.
    constexpr Int phase{v1}, ride_over{v0};

    SECTION(0x80120C78) {
        BLOCK(0x80120C78, 4);
        phase = self->phase();
        PASS(0x80120C88, 2, phase != setting_up);
        PASS(0x80120C90, 2, phase > arriving);
        SELECT(phase)
        WHEN(setting_up) RUN(0x80120C98, 0x80120E00, set_up());
        WHEN(arriving) {
            BLOCK(0x80120E0C, 2);
            CALL(arrival_ride(self), 0x80120E14, 2);
            if (ride_over) {
                BLOCK(0x80120E1C, 3);
                self->main_state() = Life::running;
                self->phase() = choosing;
                // A completed arrival ride leaves the step at 3, and the activation would
                // otherwise begin in the middle, at the shrinking.
                self->step_byte_06() = 0;
            }
            JOIN(0x80120E28, 2);
            CALL(resident_8007778C(self), 0x80120E30, 2);
            return done(true);
        }
        return done(false);
    }
}

// The choosing phase only picks the next phase, so the activation or the departure makes its first
// move one run later.
Answer run() {
    constexpr Int phase{v1};

    SECTION(0x80120E38) {
        BLOCK(0x80120E38, 4);
        phase = self->phase();
        RUN(0x80120E48, 0x80120E68, section::choose_tree<section::short_tree_of_three>(phase, activating));
        SELECT(verdict())
        WHEN(choosing) {
            BLOCK(0x80120E70, 5);
            // The event byte is compared again here because it may have changed while the arrival
            // ride was playing.
            if (stage_b_event_byte >= event_value_5) {
                BLOCK(0x80120E84, 6);
                self->second_sub_record()->scale_x() = shrunk_scale;
                self->phase() = departing;
            } else {
                BLOCK(0x80120E9C, 2);
                self->phase() = activating;
            }
        }
        WHEN(activating) {
            BLOCK(0x80120EA4, 2);
            CALL(activation(self), 0x80120EAC, 2);
        }
        WHEN(departing) {
            BLOCK(0x80120EB4, 2);
            CALL(departure_ride(self), 0x80120EBC, 1);
        }
        return done();
    }
}

Answer lift() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80120C14, 12) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80120C44, 0x80120C70, section::choose_tree<section::tree_of_four>(main_state, Life::running));
        SELECT(verdict())
        WHEN(Life::set_up) {
            RUN(0x80120C78, 0x80120E30, set_up_and_arrival());
            // The answer is false in the run that builds the parts. When it is true, the jump
            // passes over the contact reset and resident_80077EBC, which belong to the running
            // state.
            if (passed()) goto call_80051844;
        }
        WHEN(Life::running) {
            RUN(0x80120E38, 0x80120EBC, run());
            JOIN(0x80120EC0, 4);
            // Cleared after run(), since step 1 of the activation reads it there; a contact
            // therefore counts for one run only.
            self->contact() = 0;
            self->byte_01() = true;
            CALL(resident_80077EBC(self), 0x80120ED0);
        call_80051844:
            BLOCK(0x80120ED0, 2);
            CALL(resident_80051844(self), 0x80120ED8, 2);
        }
        WHEN(LiftState::set_up_failed) {
            BLOCK(0x80120EE0, 2);
            CALL(resident_8007A624(self), 0x80120EE8);
        }
        BLOCK(0x80120EE8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_lift

BODY(stage_b, func_80120544, stage_b_lift::activation_body());
BODY(stage_b, func_80120C14, stage_b_lift::lift());
