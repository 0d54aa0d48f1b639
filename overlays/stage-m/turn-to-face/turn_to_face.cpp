// Turns a record to face the target record in two phases: the first aims and snaps the heading when the turn left
// is below the rate, the second hands every call to resident_80041438. v0 says whether the record faces its target.
#include "game/maths.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-h/objects.h"

namespace stage_m::turn_to_face {
namespace {

/// The controlling record: it holds the phase and the rate of the turn.
struct ControllingRecord : Actor {
    FIELD(u16, target_angle, 0x64)
    FIELD(u16, rate_word, 0x72)  // bit 0: turn the record at scratch_1F800214 instead; the rest is the rate
    FIELD(u8, phase, 0x78)
};

enum Phase : u8 { aim, turn };
constexpr u16 turn_other_record = 1;

/// a0: the controlling record. v0: 1 when aiming snapped the heading, 0 when the turn goes on in the next phase, the
/// answer of resident_80041438 in that phase, and 0 in any other.
Answer turn_to_face() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ControllingRecord> self{s1};
    constexpr Ref<Actor> turned{s0};
    constexpr Int rate{s2}, h{v1}, phase{v1}, angle{a0}, diff{v0};
    constexpr Ref<Actor> target{a2};  // the target record, read on every call, before the phase

    ROUTINE(0x8010F43C, 11) {
        frame.open();
        self = a0;
        h = self->rate_word();
        rate = h & ~u32(turn_other_record) & 0xFFFF;
        if ((h & turn_other_record) == 0) goto own_record;
        BLOCK(0x8010F468, 4);
        turned = scratch_1F800214;
        goto chosen;
    own_record:
        BLOCK(0x8010F478, 1);
        turned = self;
    chosen:
        JOIN(0x8010F47C, 4);
        target = turn_target_record_ptr;
        phase = self->phase();
        if (phase == aim) goto aiming;
        BLOCK(0x8010F48C, 3);
        if (phase == turn) goto turning;
        BLOCK(0x8010F498, 2);
        v0 = 0;
        goto finish;

    aiming:
        BLOCK(0x8010F4A0, 7);
        {
            const s32 turned_z = turned->z();
            const s32 target_z = target->z();
            const s32 target_x = target->x();
            const s32 turned_x = turned->x();
            a0 = turned_z - target_z;
            a1 = target_x - turned_x;
        }
        CALL(resident_atan2(a0, a1), 0x8010F4BC, 9);
        angle = v0 & angle_mask;
        self->target_angle() = angle;
        diff = (angle - u16(turned->heading())) & angle_mask;
        if (s32(diff) < s16(rate)) goto snap;
        BLOCK(0x8010F4E0, 4);
        if (s16(rate) <= 0) goto snap;
        BLOCK(0x8010F4F0, 6);
        ++self->phase();
        v0 = 0;
        goto finish;
    snap:
        BLOCK(0x8010F508, 3);
        turned->heading() = angle;
        v0 = 1;
        goto finish;

    turning:
        BLOCK(0x8010F514, 3);
        CALL(resident_80041438(turned, s16(self->target_angle()), s16(rate)), 0x8010F520, 2);
    finish:
        JOIN(0x8010F528, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::turn_to_face

BODY(stage_m, func_8010F43C, stage_m::turn_to_face::turn_to_face());
