// The first routine of the overlay: it sets the actor up through a fixed run of resident routines on path A or path B,
// chosen by two bytes of progress_flags; on path B, when bit mask 2 of the halfword 0x800BFE56 is set, the actor takes
// main state 4, state 0x21, sub-state 0.
#include "game/game.h"

namespace stage_e::actor_set_up {
namespace {

/// The actor that the set-up is handed in a0. Its fields reach +0x16B, as far as the main actor's layout does.
using SetUpActor = MainActor;

constexpr int path_a_value = 2, state_number = 2;
constexpr int level_4C = 3, level_4E = 1, value_16B = 8, value_140 = 0x400;
constexpr int first_gated = 7, gated_span = 7;  // 7 to 13, and 15 to 21
constexpr int second_gated = 15;
constexpr u8 flag_main_state = 4, flag_state = 0x21, gate_value = 2;

Answer set_up() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<SetUpActor> self{s0};
    constexpr Int flags{s1}, byte_817{s2}, after_area{v0};
    constexpr Ref<ModeRecord> mode{v0};

    ROUTINE(0x80109F7C, 7) {
        frame.open();
        self = a0;
        CALL(resident_8006F0E4(), 0x80109F98, 8);
        self->byte_01() = 1;
        flags = progress_flags;
        if (progress_800BF816) {
            BLOCK(0x80109FB8, 4);
            byte_817 = progress_800BF817;
            if (byte_817 == path_a_value) {
                BLOCK(0x80109FC8, 3);
                CALL(resident_80042354(1, 1), 0x80109FD4, 19);
                scratch_1F800184 = 0;
                self->byte_16B() = value_16B;
                scratch_1F800210 = value_140;
                self->half_140() = value_140;
                mode = mode_record_ptr;
                self->half_142() = 0;
                self->half_58() = 0;
                mode->mode_level_4C() = level_4C;
                mode->mode_level_4E() = level_4E;
                progress_800BF818 = byte_817;
                CALL(resident_80054198(self), 0x8010A020, 2);
                CALL(resident_80055284(self), 0x8010A028, 4);
                CALL(resident_object_change_state(self, state_number, 0), 0x8010A038, 2);
                goto finish;
            }
        }
        BLOCK(0x8010A040, 2);
        CALL(resident_80055D5C(self), 0x8010A048, 4);
        self->half_142() = 0;
        self->half_58() = 0;
        CALL(resident_80054198(self), 0x8010A058, 2);
        CALL(resident_80055284(self), 0x8010A060, 4);
        CALL(resident_object_change_state(self, state_number, 0), 0x8010A070, 7);
        if (!(progress_800BFE56 & progress_800BFE56_bit_02)) goto finish;
        BLOCK(0x8010A08C, 6);
        after_area = progress_800BF871;
        if (u32(after_area - first_gated) < gated_span) goto set_gate;
        BLOCK(0x8010A0A4, 3);
        if (u32(after_area - second_gated) >= gated_span) goto state_bytes;
    set_gate:
        BLOCK(0x8010A0B0, 4);
        object_gate_byte = gate_value;
    state_bytes:
        JOIN(0x8010A0C0, 4);
        self->main_state() = flag_main_state;
        self->state() = flag_state;
        self->sub_state() = 0;
    finish:
        JOIN(0x8010A0D0, 2);
        CALL(resident_8003315C(self), 0x8010A0D8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::actor_set_up

BODY(stage_e, func_80109F7C, stage_e::actor_set_up::set_up());
