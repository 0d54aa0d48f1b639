// The scene that one house plays when it is entered, until its task is done.
#include "overlays/stage-a/houses/house.h"

using namespace object_steps;

namespace houses {
namespace {

enum State { choosing, scene_due, scene_over };
enum SceneStep { awaiting_screen, playing };

constexpr Address script = 0x8014597C;

Answer scene_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<House> self{s1};
    constexpr Int state{s0};

    ROUTINE(0x801267D4, 12) {
        frame.open();
        self = a0;
        state = self->state();
        RUN(0x80126810, 0x801268A0, play_scene(self, state));
        BLOCK(0x801268C4, 5);
        return frame.ret();
    }
}

}  // namespace

// Acts on the state as the caller read it, so a scene chosen in this call starts in the next one
// at the earliest.
Answer play_scene(Ptr<House> self, Int state) {
    SECTION(0x80126810) {
        if (state == choosing) {
            BLOCK(0x80126810, 7);
            self->state() = progress_800BF8F5 == progress_done ? scene_over : scene_due;
            return done();
        }
        if (state != scene_due) return done();
        BLOCK(0x8012682C, 6);
        SELECT(self->sub_state())
        WHEN(awaiting_screen) {
            BLOCK(0x80126844, 5);
            // Holds the scene back, with sub_state unchanged, for as long as a transition is under
            // way.
            if (transition_state) return done();
            BLOCK(0x80126858, 3);
            self->sub_state() = playing;
            CALL(begin_object_scene(), 0x80126864, 5);
            CALL(resident_object_set_state_table(self, 0, script), 0x80126878, 2);
            // The playing step ends the scene on a finished status, so the status is set afresh
            // here for each start.
            self->script_status() = ScriptStatus::started;
        }
        WHEN(playing) {
            BLOCK(0x80126880, 2);
            CALL(resident_80041098(self), 0x80126888, 4);
            if (self->script_status() != ScriptStatus::finished) return done();
            BLOCK(0x80126898, 2);
            // Puts the sub-state back to its first step, ready for another start.
            self->sub_state() = awaiting_screen;
            CALL(end_scripted_scene(), 0x801268A0, 7);
            // Moves scene_due (1) to scene_over (2), for which the test near the top returns at
            // once, so the scene does not repeat.
            ++self->state();
        }
        return done();
    }
}

}  // namespace houses

BODY(stage_a, func_801267D4, houses::scene_step());
