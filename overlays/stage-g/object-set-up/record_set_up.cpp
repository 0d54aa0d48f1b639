// The set-up of a record of stage G's object set as it enters: it spawns the link request, faces the way that the
// entrance asks for, takes its first state and is given a follower.
#include "game/actor_set.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage_objects.h"

namespace stage_g::object_set_up {
namespace {

/// After a fade (scratch_1F800236 5) the record faces by the stretch that it comes into; otherwise stretch 8 sets
/// object_gate_byte to 2 with the record held.
constexpr u8 fade_style = 5, back_stretch = 1, stretch_8 = 8;
constexpr u16 face_back = 3072, face_forward = 1024, face_2048 = 2048;
constexpr u8 held_main_state = ActorSetMode::second_dispatcher;
constexpr s32 first_state = 2, first_mode = 0;

constexpr Routine spawn_link_request_actor{0x8010A6E8}, follow_parent{0x8010CFAC};

Answer set_up_record() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ActorSetActor> self{s0};
    constexpr Ref<Actor> follower{v1};
    constexpr Var<u16> heading{v0};
    constexpr Int entrance{v1};

    ROUTINE(0x8010F9E4, 5) {
        frame.open();
        self = a0;
        CALL(spawn_link_request_actor(), 0x8010F9F8, 7);
        self->run_gate() = 1;
        entrance = scratch_1F800236;
        self->surface_code() = 0;
        if (entrance != fade_style) goto other_entrance;
        BLOCK(0x8010FA14, 5);
        if (progress_800BF871 == back_stretch) goto at_0x8010FA5C;
        BLOCK(0x8010FA28, 2);
        heading = face_forward;
        goto store_heading;
    other_entrance:
        BLOCK(0x8010FA30, 5);
        if (progress_800BF871 != stretch_8) goto at_0x8010FA5C;
        BLOCK(0x8010FA44, 6);
        object_gate_byte = object_gate_2;
        self->main_state() = held_main_state;
        heading = face_2048;
        self->heading() = s16(heading);
        goto take_first_state;
        BLOCK(0x8010FA5C, 1);
        heading = face_back;
    store_heading:
        JOIN(0x8010FA60, 1);
        self->heading() = s16(heading);
    take_first_state:
        JOIN(0x8010FA64, 6);
        self->cleared_58() = 0;
        self->turnaround_heading() = 0;
        CALL(resident_object_change_state(self, first_state, first_mode), 0x8010FA7C, 2);
        CALL(resident_8003315C(self), 0x8010FA84, 3);
        follower = v0;
        if (word(follower) == 0) goto finish;
        BLOCK(0x8010FA90, 2);
        follower->behaviour() = follow_parent;
    finish:
        JOIN(0x8010FA98, 6);
        v0 = scratchpad;
        frame.reload(2);  // ra and s0 come back before the scratch half is cleared
        scratch_1F8001C6 = 0;
        return frame.ret_from(2);
    }
}

}  // namespace
}  // namespace stage_g::object_set_up

BODY(stage_g, func_8010F9E4, stage_g::object_set_up::set_up_record());
