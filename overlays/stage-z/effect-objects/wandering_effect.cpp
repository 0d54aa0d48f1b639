// An effect that sinks a fixed step each frame while it wanders at random across, stepping a phase as it goes; it
// follows a chain of data words and ends at the first that is empty.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

constexpr s32 sink_step = 3, wander_mask = 7, wander_centre = 3, phase_shift = 9, phase_wrap = 128;
constexpr s32 kept_shift = 11, kept_base = 8;

constexpr Ref<ChainedDataEffect> self{s0};
constexpr Int state{v1}, random{v0}, seen{v0}, phase{v1}, next_data{v1};

s32 wander(s32 coordinate) { return coordinate - wander_centre + (random & wander_mask); }

Answer wandering_effect() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801380EC, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x8013810C, 0x80138130, section::pass_effect_tree(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x80138138, 5);
            self->main_state() = Life::running;
            self->phase() = 0;
            self->data() = self->next_data();
            CALL(resident_rand(), 0x8013814C, 3);
            self->kept_byte() = (random >> kept_shift) + kept_base;
        }
        WHEN(Life::running) {
        }
        WHEN(Life::ending, Life::released) goto hand_over;
        else goto done;

        JOIN(0x80138158, 5);
        self->y() -= sink_step;
        CALL(resident_rand(), 0x8013816C, 6);
        self->x() = wander(u16(self->x()));
        CALL(resident_rand(), 0x80138184, 6);
        self->z() = wander(u16(self->z()));
        CALL(resident_rand(), 0x8013819C, 6);
        self->phase() += random >> phase_shift;
        CALL(test_effect_visibility(self), 0x801381B4, 5);
        phase = self->phase();
        if (phase < 0) {
            BLOCK(0x801381C8, 2);
            self->phase() = phase + phase_wrap;
            goto done;
        }
        BLOCK(0x801381D0, 4);
        next_data = self->next_data();
        self->data() = next_data;
        if (next_data == 0) {
            BLOCK(0x801381E0, 3);
            self->main_state() = Life::ending;
            goto done;
        }
        BLOCK(0x801381EC, 3);
        if ((seen & 0xFFFF) == 0) {
            BLOCK(0x801381F8, 2);
            CALL(draw_not_shown(self), 0x80138200, 2);
        }
        goto done;

    hand_over:
        BLOCK(0x80138208, 2);
        CALL(release_actor(self), 0x80138210);
    done:
        BLOCK(0x80138210, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801380EC, wandering_effect());
