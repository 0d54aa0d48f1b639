// A switch on an actor's sub-state whose first two cases lie in code that the host runs, and whose third moves the
// actor along y by a speed that changes by a fixed increment each call, until its y passes a limit taken from a
// second record.
#include "overlays/stage-d/anchored-actors/anchored_actors.h"

namespace anchored_actors {
namespace {

struct SwitchedActor : Actor {
    FIELD(s16, y_speed, 0x4A)
    FIELD(u16, speed_increment, 0x50)  // added to the y speed each call
};

/// The record in a2: only its word +0x30 is read.
struct SecondRecord : Record {
    FIELD(s32, word_30, 0x30)
};

constexpr Address case_0 = 0x801191A0, case_1 = 0x801191B0;  // no module holds them
constexpr s32 case_0_v0 = -2048;
constexpr s32 limit_offset = 140;  // the limit is the second record's word at +0x30 minus this

/// Takes the actor in a0 and the second record in a2. Its three bodies jump to each other and
/// leave ra as they found it.
Answer switch_sub_state() {
    constexpr Ref<SwitchedActor> self{a3};
    constexpr Ref<SecondRecord> second_record{a2};
    constexpr Int sub{v1}, below_two{v0}, next_state{t0};

    ROUTINE(0x80119160, 5) {
        self = a0;
        next_state = 1;
        sub = self->sub_state();
        below_two = s32(sub) < 2;
        if (sub == 1) return leave(case_1);
        BLOCK(0x80119174, 2);
        if (below_two == 0) goto at_0x8011918C;
        BLOCK(0x8011917C, 2);
        v0 = case_0_v0;
        if (sub == 0) return leave(case_0);
        BLOCK(0x80119184, 2);
        return ret();

        BLOCK(0x8011918C, 3);
        v0 = 2;
        if (sub == 2) goto at_0x80119208;
        BLOCK(0x80119198, 2);
        return ret();

        BLOCK(0x80119208, 15);
        step_vertically(self->fine_y(), self->y_speed(), self->speed_increment());
        v0 = second_record->word_30() - limit_offset;
        v1 = self->y();
        v0 = v0 < v1;
        if (v0 != 0) {
            BLOCK(0x80119244, 2);
            self->state() = next_state;
            self->sub_state() = 0;
        }
        JOIN(0x8011924C, 2);
        return ret();
    }
}

}  // namespace
}  // namespace anchored_actors

BODY(stage_d, func_80119160, anchored_actors::switch_sub_state());
