// The set-up of an actor as the stage begins: a run of resident resets, in one of two ways, by whether the stage
// starts in the second room or elsewhere, and after the first area has changed form the actor starts in a state
// of its own.
#include "game/game.h"

namespace stage_e::actor_set_up {
namespace {

constexpr int second_room = 2, set_up_pose = 2;
constexpr int room_sub_mode = 3, room_step = 1, on_room_floor = 8, entry_facing = 0x400;
constexpr int first_held_section = 7, held_sections = 7;  // 7 to 13, and 15 to 21
constexpr int second_held_section = 15;
constexpr u8 changed_main_state = 4, changed_state = 0x21, closed_gate = 2;

Answer set_up() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<MainActor> self{s0};
    constexpr Int flags{s1}, room{s2}, section{v0};
    constexpr Ref<ModeRecord> mode{v0};

    ROUTINE(0x80109F7C, 7) {
        frame.open();
        self = a0;
        CALL(resident_8006F0E4(), 0x80109F98, 8);
        self->run_gate() = 1;
        flags = progress_flags;
        if (progress_800BF816) {
            BLOCK(0x80109FB8, 4);
            room = entry_byte;
            if (room == second_room) {
                BLOCK(0x80109FC8, 3);
                CALL(resident_80042354(1, 1), 0x80109FD4, 19);
                scratch_1F800184 = nullptr;
                self->ground_mode() = on_room_floor;
                start_facing = entry_facing;
                self->facing() = entry_facing;
                mode = mode_record_ptr;
                self->half_142() = 0;
                self->rotation_z() = 0;
                mode->sub_mode() = room_sub_mode;
                mode->step() = room_step;
                handshake_byte = room;
                CALL(resident_80054198(self), 0x8010A020, 2);
                CALL(resident_80055284(self), 0x8010A028, 4);
                CALL(resident_object_change_state(self, set_up_pose, 0), 0x8010A038, 2);
                goto finish;
            }
        }
        BLOCK(0x8010A040, 2);
        CALL(resident_80055D5C(self), 0x8010A048, 4);
        self->half_142() = 0;
        self->rotation_z() = 0;
        CALL(resident_80054198(self), 0x8010A058, 2);
        CALL(resident_80055284(self), 0x8010A060, 4);
        CALL(resident_object_change_state(self, set_up_pose, 0), 0x8010A070, 7);
        if (!(area_bits & area_1_bit)) goto finish;
        BLOCK(0x8010A08C, 6);
        section = progress_800BF871;
        if (u32(section - first_held_section) < held_sections) goto close_gate;
        BLOCK(0x8010A0A4, 3);
        if (u32(section - second_held_section) >= held_sections) goto changed_state_bytes;
    close_gate:
        BLOCK(0x8010A0B0, 4);
        object_gate_byte = closed_gate;
    changed_state_bytes:
        JOIN(0x8010A0C0, 4);
        self->main_state() = changed_main_state;
        self->state() = changed_state;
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
