// The contact-triggered motion actor: it waits for contact, counts a delay down while the contact lasts, and then moves
// until resident_8004954C answers nonzero.
#include "game/compare_tree.h"
#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace {

using namespace stage_objects;

// Keeps an actor idle until something touches it, then works through three sub-states held in
// sub_state_05. The outer routine loads self and picks the work by main state; an active run goes
// through run_sub_state, which hands over to move once the delay is over. The contact fields are
// cleared after the sub-state has read them, so each active run sees only contact written since
// the last one.
struct ContactMotionActor : Actor {
    FIELD(u8, contact_byte, 0x5F)  // written by the contact handlers during the frame
    FIELD(s16, half_4E, 0x4E)
    FIELD(s16, contact_delay_timer, 0x40)
};

enum SubState { wait_for_contact, contact_delay, moving };

constexpr int value_13 = 13, value_43 = 43, delay = 10, value_160 = 160, value_320 = 320, y_step = 16;
constexpr int start_speed = -1024, speed_step = -128, speed_limit = -4096;

// A view of register s0 shared by the sections below, so contact_motion_actor must load it from a0
// before it runs any of them.
constexpr Ref<ContactMotionActor> self{s0};

Answer set_up() {
    constexpr Int refused{v0};

    SECTION(0x80120350) {
        BLOCK(0x80120350, 3);
        // The address and count of a mark lead to the next one: 0x80120350 plus 3 times 4 bytes is
        // 0x8012035C, the address in this CALL.
        CALL(resident_80051B70(self, stage_b_assets::set_up_argument, value_13), 0x8012035C, 2);
        // A refusal leaves main_state as it was, so set-up is tried again on the next run.
        if (refused) return done();
        BLOCK(0x80120364, 23);
        self->size_value_80() = value_160;
        self->size_value_86() = value_320;
        self->size_value_84() = value_320;
        self->size_value_82() = value_320;
        self->byte_2A() = value_43;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->contact_byte() = false;
        stage_b_assets::clear_rotation(self);
        self->contact() = 0;
        ++self->main_state();
        CALL(resident_80041194(self, stage_objects::half_86_less_84(self), 0, 0), 0x801203C0, 3);
        CALL(resident_8004130C(self, 1), 0x801203CC, 2);
        return done();
    }
}

Answer move() {
    constexpr Int answered{v0};

    SECTION(0x80120474) {
        BLOCK(0x80120474, 9);
        // Speed grows more negative by 128 a run: the first moving run gives -1152 and the 24th
        // -4096. The 25th would give -4224, which is clamped back to -4096.
        if ((self->speed() += speed_step) < speed_limit) {
            BLOCK(0x80120498, 1);
            self->speed() = speed_limit;
        }
        JOIN(0x8012049C, 3);
        CALL(resident_80041A1C(self, 1), 0x801204A8, 7);
        CALL(resident_8004954C(self, s16(-self->size_value_80()), -value_160), 0x801204C4, 2);
        if (answered) {
            BLOCK(0x801204CC, 4);
            // This leads to sub-state 3, which run_sub_state has no case for, so the motion ends
            // while the calls after the sub-state go on. The y step below still applies in this
            // last run.
            ++self->sub_state_05();
        }
        JOIN(0x801204DC, 9);
        self->y() += y_step;
        CALL(resident_80041938(self, 0, half_86_less_84(self)), 0x80120500, 1);
        return done();
    }
}

Answer run_sub_state() {
    constexpr Int sub_state{v1};

    SECTION(0x801203D4) {
        BLOCK(0x801203D4, 4);
        sub_state = self->sub_state_05();
        RUN(0x801203E4, 0x80120404, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(wait_for_contact) {
            BLOCK(0x8012040C, 4);
            if (!self->contact_byte()) return done();
            BLOCK(0x8012041C, 4);
            self->sub_state_05() = contact_delay;
            // With unbroken contact the next ten runs count 10 down to 0 and the eleventh starts
            // the motion. Losing contact goes back to waiting, and a new contact reloads the full
            // delay.
            self->contact_delay_timer() = delay;
            self->half_4E() = 0;
        }
        WHEN(contact_delay) {
            BLOCK(0x8012042C, 4);
            if (!self->contact_byte()) {
                BLOCK(0x8012046C, 2);
                self->sub_state_05() = wait_for_contact;
            } else IF (AT(0x8012043C, 4, self->contact_delay_timer() != 0)) {
                BLOCK(0x80120464, 2);
                --self->contact_delay_timer();
            } else {
                BLOCK(0x8012044C, 6);
                self->speed() = start_speed;
                self->sub_state_05() = moving;
            }
        }
        WHEN(moving) RUN(0x80120474, 0x80120500, move());
        return done();
    }
}

Answer contact_motion_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x801202F8, 9) {
        frame.open();
        self = a0, s1 = 1;
        main_state = self->main_state();
        RUN(0x8012031C, 0x80120348, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x80120350, 0x801203CC, set_up());
        WHEN(Life::active) {
            RUN(0x801203D4, 0x80120500, run_sub_state());
            JOIN(0x80120504, 1);
            JOIN(0x80120508, 4);
            self->contact_byte() = false;
            self->contact() = 0;
            self->byte_01() = true;
            CALL(resident_80077EBC(self), 0x80120518, 2);
            CALL(resident_800517F8(self), 0x80120520, 2);
        }
        WHEN(Life::finished) {
            BLOCK(0x80120528, 2);
            CALL(resident_8007A624(self), 0x80120530);
        }
        BLOCK(0x80120530, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_801202F8, contact_motion_actor());
