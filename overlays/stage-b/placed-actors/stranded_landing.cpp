// A stranded character that has been set down falls to the ground, waits for the main actor to land too, plays three
// scripts and is gone.
#include "overlays/stage-b/placed-actors/stranded.h"

namespace stage_b::placed {
namespace {

// Runs the two characters' landings as one state machine with two endings. Each call does the part
// that sub_state names: fall until there is contact, hold until the main actor is on the ground
// and then start the greeting, or poll the running script. When a script ends, land_and_talk
// passes, and its caller reads finished_talk to start the next script or to release the character.
// The functions share the registers declared at the top, so fall relies on land_and_talk having
// loaded self first.
enum LandingPhase { falling, waiting, talking };
// Held in the character's step and advanced with ++, so this order is the order in which the
// scripts play.
enum Talk { greeting, thanks, farewell };

struct Landing {
    int reach;  // from its y down to its feet
    Rescue rescue;
    Address greeting_script;
};

constexpr Landing first_landing{96, first_rescued, 0x80141D60}, second_landing{80, second_rescued, 0x80141DB0};
constexpr Address thanks_script = 0x80141CB0;

constexpr int dust_effect = 13, dust_drop = 80, landing_turn = 200;
constexpr int on_ground = 0x80;  // in the main actor's contact byte

constexpr Frame frame{32, 16, s0, ra, s2, s1};
constexpr Ref<Stranded> self{s0};
// finished_talk sits in v1, which a call may overwrite, so the callers branch on it before they
// call anything. script is a1, the second argument of start_sequence_table.
constexpr Int phase{s1}, finished_talk{v1}, script{a1};

Answer fall(Landing landing) {
    SECTION(0x8013129C) {
        BLOCK(0x8013129C, 2);
        CALL(resident_8004766C(self), 0x801312A4, 13);
        // Gravity goes into the speed first, and the move uses the new speed.
        move_down(self, self->vertical_speed() += self->gravity());
        CALL(resident_80041938(self, 0, landing.reach), 0x801312D8, 4);
        if (!self->contact()) return done();

        BLOCK(0x801312E8, 5);
        if (!stage_in_plain_form()) {
            BLOCK(0x801312FC, 7);
            // The effect is placed at the character's own position, so y is shifted for the call
            // and put back: 1000 becomes 1080, then 1000 again.
            self->y() += dust_drop;
            CALL(spawn_effect_at(dust_effect, word(self->position()), -20), 0x80131318, 7);
            self->y() -= dust_drop;
            choose_soft_landing_sound();
        } else {
            BLOCK(0x80131334, 2);
            choose_hard_landing_sound();
        }
        JOIN(0x8013133C, 2);
        // Takes a0 to a2 as either branch left them, so nothing that writes those registers may
        // come between.
        CALL(play_chosen_sound(), 0x80131344, 9);
        self->vertical_speed() = 0;
        raise_flags_0B_bit_6(self);
        if (self->motion_number() != landed_motion) {
            BLOCK(0x80131368, 3);
            CALL(resident_800416A8(self, -1, 0), 0x80131374, 4);
            CALL(resident_80041718(self, landed_motion, 4), 0x80131384);
        }
        BLOCK(0x80131384, 14);
        self->heading() -= landing_turn;
        // The bit is set at touchdown, before any thanks, so finish_rescue_task can count this
        // character while it still talks. OR keeps the other progress bits.
        progress_800BF929 |= landing.rescue;
        ++self->sub_state();
        return done();
    }
}

/// One frame of any phase. Passes when a script has just ended; `finished_talk` then says which.
Answer land_and_talk(Landing landing) {
    SECTION(0x80131270) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        s2 = 1;
        RUN(0x80131270, 0x80131294, section::pass_tree_of_three(phase));
        SELECT(phase)
        WHEN(falling) RUN(0x8013129C, 0x80131384, fall(landing));
        WHEN(waiting) {
            BLOCK(0x801313BC, 6);
            if (!(main_actor->contact() & on_ground)) return done(false);
            BLOCK(0x801313D4, 3);
            CALL(start_sequence_table(self, landing.greeting_script), 0x801313E0, 7);
            mark_script_playing(self);
            self->step() = greeting;
            ++self->sub_state();
        }
        WHEN(talking) {
            BLOCK(0x801313FC, 2);
            CALL(resident_80041098(self), 0x80131404, 4);
            if (!script_finished(self)) return done(false);
            BLOCK(0x80131414, 4);
            // The callers advance the step only when they start the next script, so it still names
            // the one that has just ended.
            finished_talk = self->step();
            RUN(0x80131424, 0x80131444, section::pass_short_tree_of_three(finished_talk));
            return done(true);
        }
        return done(false);
    }
}

Answer land_first() {
    constexpr Address farewell_script = 0x80141D70, plain_form_farewell_script = 0x80141D90;

    STORES(0x8013124C, 0x80131254, 0x80131258, 0x8013125C);
    ROUTINE(0x80131248, 10) {
        RUN(0x80131270, 0x80131444, land_and_talk(first_landing));
        // Fails while the character falls, waits or is still running a script; this call then has
        // nothing more to do.
        if (!passed()) goto finish;
        SELECT(finished_talk)
        WHEN(greeting) {
            BLOCK(0x8013144C, 5);
            // Both characters play the same thanks_script; this value, 10 here and 9 in
            // land_second, is set before it starts.
            self->script_choice() = 10;
            CALL(start_sequence_table(self, thanks_script), 0x80131460, 3);
            mark_script_playing(self);
            goto next_talk;
        }
        WHEN(thanks) {
            BLOCK(0x8013146C, 6);
            if (!stage_in_plain_form()) {
                BLOCK(0x80131484, 3);
                script = farewell_script;
            } else {
                BLOCK(0x80131490, 2);
                script = plain_form_farewell_script;
            }
            JOIN(0x80131498, 2);
            CALL(start_sequence_table(self, script), 0x801314A0, 3);
            mark_script_playing(self);
        next_talk:
            JOIN(0x801314AC, 3);
            ++self->step();
        }
        WHEN(farewell) {
            BLOCK(0x801314B8, 1);
            self->main_state() = Life::released;
        }
    finish:
        JOIN(0x801314BC, 6);
        return frame.ret();
    }
}

// Same order as land_first, but with a single farewell whatever the stage's form. The greeting
// branch joins the tail of the thanks branch, so both start their script and advance the step
// there.
Answer land_second() {
    constexpr Address farewell_script = 0x80141DC8;

    STORES(0x8013184C, 0x80131854, 0x80131858, 0x8013185C);
    ROUTINE(0x80131848, 10) {
        RUN(0x80131870, 0x80131A44, land_and_talk(second_landing));
        if (!passed()) goto finish;
        SELECT(finished_talk)
        WHEN(greeting) {
            BLOCK(0x80131A4C, 5);
            self->script_choice() = 9;
            script = thanks_script;
            goto next_talk;
        }
        WHEN(thanks) {
            BLOCK(0x80131A60, 3);
            script = farewell_script;
        next_talk:
            JOIN(0x80131A6C, 2);
            CALL(start_sequence_table(self, script), 0x80131A74, 5);
            mark_script_playing(self);
            ++self->step();
        }
        WHEN(farewell) {
            BLOCK(0x80131A88, 1);
            self->main_state() = Life::released;
        }
    finish:
        JOIN(0x80131A8C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80131248, placed::land_first());
BODY(stage_b, func_80131848, placed::land_second());
