// An actor whose random counter +7 grows by a random amount every frame, with bit 7 cleared whenever it is found set,
// and whose z position word +0x34 takes a copy of the source word at +0x38 until that reads 0; the low half of
// resident_8002B278's answer decides whether resident_80031780 follows. Its steps are the shared ones of
// game/word_copy_effect.h.
#include "game/word_copy_effect.h"

namespace stage_w::random_count_actor {
namespace {

using namespace word_copy_effect;

constexpr Byte06SetUp byte_06_at_set_up{10, 18};

/// The random-count actor, in the record of the shared word copy steps, which stage Z's wandering effect object
/// takes too.
using RandomCountActor = WordCopyEffect;

constexpr Ref<RandomCountActor> self{s0};

/// a0: the actor. Two secondary entries lead into this body: the test for the set-up in the compare tree, and the
/// return from the set-up's random number.
Answer random_count_actor() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801135E0, 8) {
        frame.open();
        self = a0;
        RUN(0x80113600, 0x80113640, test_state_and_set_up(self, self->random_counter(), byte_06_at_set_up));
        SELECT(verdict())
        WHEN(Way::hand_over) goto hand_over;
        WHEN(Way::to_exit) goto done;
        JOIN(0x8011364C, 2);
        RUN(0x80113654, 0x801136B8, step_byte_07_and_copy(self, self->random_counter()));
        goto done;

    hand_over:
        BLOCK(0x801136C0, 2);
        CALL(resident_8007A624(self), 0x801136C8);
    done:
        BLOCK(0x801136C8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_w::random_count_actor

BODY(stage_w, func_801135E0, stage_w::random_count_actor::random_count_actor());
