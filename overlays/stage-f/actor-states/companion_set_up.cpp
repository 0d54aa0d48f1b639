// The set-up of an actor that comes with two companion records: one that func_80115334 allocates with its own
// behaviour routine, and a second record that runs func_8010F954. When the progress byte 0x800BF871 is 3 the actor is
// turned to heading 0x400 and the mode levels are set.
#include "game/actor.h"
#include "game/actor_set.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"

namespace stage_f_actor_states {
namespace {

/// (): allocates the first companion record, with its own behaviour routine.
constexpr Routine spawn_link_request_actor{0x80115334};  // stage F's companion set-up: "companion record allocation"
constexpr Routine follow_parent{0x8010F954};
/// The upper half of that address as the game builds it, which stays in v0 when no second record comes.
constexpr u32 follow_parent_upper = 0x80110000;

constexpr u8 progress_3 = 3;
constexpr u8 main_state_4 = 4;
constexpr s16 heading_0x400 = 0x400;
constexpr u16 mode_level_4 = 4;
constexpr u8 value_818 = 2;
constexpr int set_up_state_number = 2;

Answer set_up_with_companions() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s1};
    constexpr Int progress_byte{s2};
    constexpr Ref<Actor> second_record{v1};

    ROUTINE(0x80112428, 7) {
        frame.open();
        self = a0;
        CALL(spawn_link_request_actor(), 0x80112444, 9);
        self->shown_flag() = 1;
        self->ground_attribute() = 0;
        progress_byte = progress_800BF871;
        scratch_1F8001C6 = 0;
        if (progress_byte != progress_3) goto plain;
        BLOCK(0x80112468, 8);
        progress_800BF816 = 1;
        pending_partner = 0;
        scratch_1F8001C6 = 0;
        CALL(resident_80054198(self), 0x80112488, 12);
        self->main_state() = main_state_4;
        self->heading() = heading_0x400;
        {
            const Ptr<ModeRecord> mode = mode_record_ptr;
            mode->mode_level_4C() = mode_level_4;
            mode->mode_level_4E() = u16(progress_byte);
        }
        progress_800BF818 = value_818;
        goto heading_set;
    plain:
        BLOCK(0x801124B8, 1);
        self->heading() = 0;
    heading_set:
        JOIN(0x801124BC, 6);
        self->cleared_58() = 0;
        self->turnaround_heading() = 0;
        CALL(resident_object_change_state(self, set_up_state_number, 0), 0x801124D4, 2);
        CALL(resident_8003315C(self), 0x801124DC, 3);
        second_record = v0;
        v0 = follow_parent_upper;
        if (second_record == 0) goto finish;
        BLOCK(0x801124E8, 2);
        v0 = follow_parent.address;
        second_record->behaviour() = follow_parent;
    finish:
        JOIN(0x801124F0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_states

BODY(stage_f, func_80112428, stage_f_actor_states::set_up_with_companions());
