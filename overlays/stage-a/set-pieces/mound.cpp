// A mound that sinks away in a scene while the ground quakes, and the steps that its script calls.
#include "overlays/stage-a/set-pieces/steps.h"

using namespace object_steps;

namespace {

struct Mound : Actor {
    FIELD(u8, quake, 0x47)           // the script sets it: nonzero shakes the camera
    FIELD(u8, quake_argument, 0x72)  // the low byte of the script's first argument
    NESTED(ShortVector, camera_focus, 0x4E)
};

enum State { checking, standing, holding_player, collapsing, gone = 10 };

constexpr int collapse_due = 2;  // in timed_object_flags
constexpr int quake_ending = 90;
constexpr Address script = 0x801455C0;

constexpr Ref<Mound> self{s0};

// Runs in collapsing while the quake byte is nonzero. The sound falls on ticks that divide by 45,
// so the first can come up to 44 ticks after the start.
Answer quake() {
    constexpr int quake_sound = 51, sound_interval = 45;

    SECTION(0x80123184) {
        BLOCK(0x80123184, 16);
        if (modulo_by<sound_interval>(tick_counter) == 0) {
            BLOCK(0x801231C4, 4);
            CALL(play_sound(quake_sound, -40, 0), 0x801231D4);
        }
        BLOCK(0x801231D4, 5);
        CALL(resident_800521F4(0, 0, 193, 2), 0x801231E8, 13);
        // The focus is put back to the stored point before jitter gets it, so the offsets of
        // successive calls do not add up.
        camera->focus()->x() = self->camera_focus()->x();
        camera->focus()->y() = self->camera_focus()->y();
        camera->focus()->z() = self->camera_focus()->z();
        // 90 marks the last call of a quake: the byte is cleared and jitter skipped, which leaves
        // the camera on the stored point.
        if (self->quake() == quake_ending) {
            self->quake() = 0;
            return done();
        }
        BLOCK(0x8012321C, 2);
        RUN(0x80123224, 0x80123254, jitter(camera->focus()));
        return done();
    }
}

Answer collapse_mound() {
    constexpr int longest_hold = 200, scripted = 4;
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int state{s1};

    ROUTINE(0x80123028, 9) {
        frame.open();
        self = a0;
        CALL(test_visibility(self), 0x8012304C, 10);
        s2 = camera;
        SELECT(state = self->state())
        WHEN(checking) {
            BLOCK(0x80123094, 9);
            if (timed_object_progress == 0) {
                self->state() = standing;
            } else {
                self->flags() = ActorFlag::dealt_with;
                self->scale_y() = 0;
                self->state() = gone;
            }
        }
        WHEN(standing) {
            BLOCK(0x801230C0, 6);
            if (!(timed_object_flags & collapse_due)) goto finish;
            BLOCK(0x801230D8, 5);
            self->flags() = ActorFlag::dealt_with;
            self->timer() = longest_hold;
            self->state() = holding_player;
        }
        WHEN(holding_player) {
            BLOCK(0x801230EC, 9);
            // Written on every call, so the main actor cannot walk off while the mound waits; y is
            // left alone.
            main_actor->x() = 16129;
            main_actor->z() = 7743;
            // The wait ends when the main actor's state is scripted, or on the 201st call, when
            // the timer goes from 0 to -1.
            IF (main_actor->main_state() != scripted, AND(0x80123110, 7, --self->timer() >= 0)) goto finish;
            BLOCK(0x8012312C, 4);
            CALL(resident_object_set_state_table(self, 0, script), 0x8012313C, 6);
            // The collapsing state ends on finished and shakes on a nonzero quake, so both fields
            // are set before it is entered.
            self->sequence_status() = SequenceStatus::playing;
            self->quake() = 0;
            self->state() = collapsing;
        }
        WHEN(collapsing) {
            BLOCK(0x80123154, 2);
            CALL(resident_80041098(self), 0x8012315C, 10);
            if (self->sequence_status() == SequenceStatus::finished) self->state() = gone;
            if (self->quake()) RUN(0x80123184, 0x80123254, quake());
        }
    finish:
        BLOCK(0x80123270, 6);
        return frame.ret();
    }
}

// ---- script steps: each answers whether the script may go on ----

constexpr Ref<Mound> scripted_mound{a0};

Answer set_quake() {
    ROUTINE(0x8012388C, 5) {
        // An argument of 0 stops the quake at once; 90 gives one last call without jitter, after
        // which quake() clears the byte.
        scripted_mound->quake() = scripted_mound->quake_argument();
        return ret(true);
    }
}

Answer flatten() {
    constexpr int sink_rate = 96;
    constexpr Int flat{v0};

    ROUTINE(0x801238A0, 7) {
        // A ret() without a value hands back v0, so this is the answer while the mound is still
        // sinking.
        flat = false;
        // From a scale of 4096 the 43rd call gets to -32, which is cut to 0, and answers true.
        if ((scripted_mound->scale_y() -= sink_rate) <= 0) {
            BLOCK(0x801238BC, 3);
            scripted_mound->scale_y() = 0;
            return ret(true);
        }
        BLOCK(0x801238C8, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80123028, collapse_mound());
BODY(stage_a, func_8012388C, set_quake());
BODY(stage_a, func_801238A0, flatten());
