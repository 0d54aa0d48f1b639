// A pump with a plunger that gives under the main actor. Its body shakes while the plunger is held down.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/set-pieces/part_seeds.h"
#include "overlays/stage-a/set-pieces/steps.h"

using namespace object_steps;
using namespace part_seeds;

namespace {

// Presses or raises a plunger by contact and shakes the body for as long as the plunger is held at
// the bottom. The main routine sets up the three parts once, then in each running pass calls
// move_pump, which moves the plunger and in turn calls shake_body. The two are linked by
// shake_time, refilled at the bottom of the stroke and counted down by the shaking. The byte
// progress_800BFA3F holds whether the pump is working and whether it has been primed, and the
// latter picks the state at set-up. A separate entry, plunger_step, uses the same plunger code
// without the shaking.
struct Pump : Actor {
    // Zero means that the body is at rest.
    FIELD(s16, shake_time, 0x40)
    FIELD(Ptr<Part>, body, 0xC4)
    FIELD(Ptr<Part>, plunger, 0xC8)
};

// Decided at set-up from pump_primed. The step from unprimed to primed is an increment, so the two
// must stay neighbours.
enum State { unprimed, primed };

constexpr int pump_primed = 0x08, pump_working = 0x80;  // in progress_800BFA3F
// The pressed position is the larger number. The stroke is 64 long, so at 8 a call it takes 8
// calls each way.
constexpr int raised_y = -512, pressed_y = -448, plunger_speed = 8, shake_frames = 15;

constexpr Ptr<PartPlacement> body_seed{0x80145658}, plunger_seed{0x80145660};

constexpr Routine set_up_pump{0x80123BF0}, shake_body{0x80123D10}, move_pump{0x80123E60};

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<Pump> self{s0};

/// Until the winch's load has been lowered the pump runs dry.
bool is_supplied() { return progress_800BF8DF == progress_done; }

Answer set_up() {
    constexpr int parts_needed = 3, dry_model = 97, supplied_model = 114, body_model = 98, plunger_model = 99;
    constexpr Frame set_up_frame{40, 24, s0, s1, ra};
    constexpr Ref<Pump> pump{s1};
    constexpr Int flags{v1};

    ROUTINE(0x80123BF0, 11) {
        set_up_frame.open();
        pump = a0;
        // One record for the attached model and two for the appended parts. If they are short, the
        // state becomes released and the next call gives the actor up without any part attached.
        if (object_stack_count < parts_needed) {
            BLOCK(0x80123C1C, 3);
            pump->main_state() = Life::released;
            goto finish;
        }
        BLOCK(0x80123C28, 9);
        // The model is chosen only here, whereas the shaking asks is_supplied anew in each call.
        CALL(attach_model(pump, model_bank, is_supplied() ? supplied_model : dry_model), 0x80123C4C, 8);
        CALL(append_part(pump, body_seed, model_bank, body_model), 0x80123C6C, 7);
        CALL(append_part(pump, plunger_seed, model_bank, plunger_model), 0x80123C88, 29);
        pump->heading() = 295;
        pump->reach() = 192;
        pump->half_82() = 384;
        pump->height() = 256;
        pump->rotation_x() = 0;
        pump->rotation_z() = 0;
        pump->flags() = ActorFlag::active;
        pump->vertical_offset() = 0;
        pump->shake_time() = 0;
        // A pump never starts out working, but stays primed: 0x88 becomes 0x08, and the state
        // below is primed.
        flags = progress_800BFA3F &= ~pump_working;
        pump->state() = flags & pump_primed ? primed : unprimed;
        ++pump->main_state();
    finish:
        JOIN(0x80123CFC, 5);
        return set_up_frame.ret();
    }
}

Answer shake() {
    constexpr int dry_sound = 8;
    constexpr Ref<Pump> pump{a0};
    constexpr Ref<ShortVector> offset{s0};

    ROUTINE(0x80123D10, 8) {
        frame.open();
        if (pump->shake_time() == 0) goto finish;
        BLOCK(0x80123D30, 17);
        offset = pump->body()->offset();
        // The body goes back to its seed position before each jitter. Otherwise the offsets would
        // add up and the body would drift away.
        offset->x() = body_seed->offset()->x();
        offset->y() = body_seed->offset()->y();
        offset->z() = body_seed->offset()->z();
        // A count of 15 gives 14 jittered calls. The fifteenth reaches 0 and leaves the body in
        // its seed position.
        if (--pump->shake_time() == 0) {
            BLOCK(0x80123D74, 6);
            progress_800BFA3F &= ~pump_working;
            goto finish;
        }
        BLOCK(0x80123D8C, 2);
        RUN(0x80123D94, 0x80123DC4, jitter(offset));
        JOIN(0x80123DDC, 5);
        // Only a supplied pump sets pump_working; a dry one shakes just the same but makes another
        // sound.
        if (is_supplied()) {
            IF (AT(0x80123E18, 5, on_eighth_frame())) {
                BLOCK(0x80123E2C, 3);
                CALL(play_sound(grinding_sound, 7, -40), 0x80123E38);
            }
            BLOCK(0x80123E38, 6);
            if (const u8 flags = progress_800BFA3F; !(flags & pump_working)) progress_800BFA3F = flags | pump_working;
        } else IF (AT(0x80123DF0, 5, on_eighth_frame())) {
            BLOCK(0x80123E04, 3);
            CALL(play_sound(dry_sound, -14, 0), 0x80123E10, 2);
        }
    finish:
        JOIN(0x80123E50, 4);
        return frame.ret();
    }
}

// The plunger and its height are read once; the plunger again only after the sound.
constexpr Ref<Part> plunger{v1};
constexpr Var<s16> plunger_y{v0};

/// RUN(first, first + 0x4C, ...)
Answer press_plunger() {
    SECTION(0) {
        BLOCK(0x00, 7);
        plunger = self->plunger();
        // At the bottom the count is refilled in every call, so the shaking can't run out while
        // the plunger is held.
        if ((plunger_y = plunger->offset_y()) >= pressed_y) {
            self->shake_time() = shake_frames;
            return done();
        }
        BLOCK(0x24, 7);
        // From -456 the step gives -448, which isn't less than pressed_y, so the plunger has
        // arrived. The shaking starts with the next call, when the test above finds it there.
        if ((plunger->offset_y() = plunger_y + plunger_speed) < pressed_y) return done();
        BLOCK(0x40, 3);
        CALL(play_sound(clunk_sound, 10, 0), 0x4C, 5);
        // Corrects an overshoot: from -450 the step would leave -442.
        self->plunger()->offset_y() = pressed_y;
        return done();
    }
}

/// RUN(first, first + 0x44, ...)
Answer raise_plunger() {
    SECTION(0) {
        BLOCK(0x00, 7);
        plunger = self->plunger();
        // A plunger already at the top returns here, so the sound is heard only on arrival.
        if ((plunger_y = plunger->offset_y()) <= raised_y) return done();
        BLOCK(0x1C, 7);
        if ((plunger->offset_y() = plunger_y - plunger_speed) > raised_y) return done();
        BLOCK(0x38, 3);
        CALL(play_sound(clunk_sound, 16, -30), 0x44, 3);
        self->plunger()->offset_y() = raised_y;
        return done();
    }
}

Answer move() {
    ROUTINE(0x80123E60, 9) {
        frame.open();
        self = a0;
        SELECT(self->state())
        WHEN(unprimed) {
            IF (AT(0x80123E8C, 4, self->contact())) {
                RUN(0x80123E9C, 0x80123EE8, press_plunger());
                // Tested in each call with contact, wherever the plunger is in its stroke. Both
                // conditions must hold in the same call.
                IF (AT(0x80123F58, 6, slider_progress == progress_done), AND(0x80123F70, 4, is_supplied())) {
                    BLOCK(0x80123F80, 7);
                    // Kept outside the actor, so that set_up can start a later pump as primed.
                    progress_800BFA3F |= pump_primed;
                    ++self->state();
                }
            } else {
                RUN(0x80123F04, 0x80123F48, raise_plunger());
            }
        }
        WHEN(primed) {
            IF (AT(0x80123F9C, 4, self->contact())) {
                RUN(0x80123FAC, 0x80123FF8, press_plunger());
            } else {
                RUN(0x8012400C, 0x80124050, raise_plunger());
            }
        }
        JOIN(0x8012405C, 2);
        // Called with or without contact, so after the release the shaking runs down and
        // pump_working is cleared.
        CALL(shake_body(self), 0x80124064, 4);
        return frame.ret();
    }
}

Answer pump() {
    constexpr Int life{v1};

    ROUTINE(0x80124074, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80124094, 0x801240C0, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x801240C8, 2);
            CALL(set_up_pump(self), 0x801240D0, 2);
        }
        WHEN(Life::running) {
            BLOCK(0x801240D8, 3);
            CALL(force_into_view(self), 0x801240E4, 5);
            // While the gate is closed, the plunger, the shaking and their timing stand still, and
            // the contact isn't cleared.
            if (scratchpad_gate) goto finish;
            BLOCK(0x801240F8, 2);
            CALL(move_pump(self), 0x80124100, 2);
            CALL(resident_800517F8(self), 0x80124108, 2);
            // Cleared after move_pump has read it; otherwise the plunger would stay down once the
            // main actor had left.
            self->contact() = 0;
        }
        WHEN(Life::released) {
            BLOCK(0x80124110, 2);
            CALL(release_actor(self), 0x80124118);
        }
    finish:
        BLOCK(0x80124118, 4);
        return frame.ret();
    }
}

/// Only moves the plunger. Answers whether it is being pressed.
Answer plunger_step() {
    constexpr Int pressed{v0};

    ROUTINE(0x80124128, 7) {
        frame.open();
        self = a0;
        // The contact is only read here, not cleared. The answer follows the contact and doesn't
        // tell whether the plunger has reached the bottom.
        if (self->contact()) {
            RUN(0x80124144, 0x80124190, press_plunger());
            pressed = true;
        } else {
            RUN(0x801241AC, 0x801241F0, raise_plunger());
            pressed = false;
        }
        BLOCK(0x80124200, 4);
        return frame.ret();
    }
}

}  // namespace

// The first three entries have the addresses of set_up_pump, shake_body and move_pump, through
// which the code above calls them.
BODY(stage_a, func_80123BF0, set_up());
BODY(stage_a, func_80123D10, shake());
BODY(stage_a, func_80123E60, move());
BODY(stage_a, func_80124074, pump());
BODY(stage_a, func_80124128, plunger_step());
