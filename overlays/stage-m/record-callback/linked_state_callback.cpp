// A callback that ends the record that its caller's record links to: it sets that record's state to 2 with a sound,
// and answers 1.
#include "game/game.h"
#include "game/services.h"

namespace stage_m::linked_state_callback {
namespace {

struct LinkingRecord : Record {
    FIELD(Ptr<Actor>, linked, 0x38)
};

constexpr u8 ending_state = 2;
constexpr s32 sound = 55, sound_pitch = 22, sound_volume = 0;

/// a0: the record whose +0x38 names the one to end. v0 = 1.
Answer end_linked_record() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<LinkingRecord> self{a0};
    constexpr Ref<Actor> linked{v1};

    ROUTINE(0x80116B1C, 9) {
        frame.open();
        v0 = ending_state;
        linked = self->linked();
        // The state is set in the call's delay slot, so before the sound starts.
        a0 = sound;
        a1 = sound_pitch;
        a2 = sound_volume;
        linked->main_state() = v0;
        CALL(play_sound(a0, a1, a2), 0x80116B40, 4);
        return frame.ret(1);
    }
}

}  // namespace
}  // namespace stage_m::linked_state_callback

BODY(stage_m, func_80116B1C, stage_m::linked_state_callback::end_linked_record());
