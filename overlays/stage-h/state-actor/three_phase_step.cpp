// A three-phase step on a record: it writes the path object's +0x05 and +0x04, raises the record's bytes +0x18 and
// +0x1A from 16 to 0x80, and then answers whether its byte +0x79 reads 1.
#include "game/stage-h/state_actor.h"

namespace stage_h::state_actor {
namespace {

struct PhasedRecord : Actor {
    FIELD(u8, byte_47, 0x47)  // cleared in phase 0
    FIELD(u8, byte_18, 0x18)
    FIELD(u8, byte_19, 0x19)
    FIELD(u8, byte_1A, 0x1A)
    FIELD(u8, phase, 0x78)
};

enum Phase { phase_0, phase_1, phase_2 };

constexpr u8 bit_0x02 = 0x02, start_value = 16, rise_step = 8, bit_7 = 0x80;
constexpr u8 main_state_2 = 2;
/// The pairs that resident_80041768 is given in phase 0, at the end of phase 1 and in phase 2.
constexpr int start_a1 = 2, start_a2 = 6, raised_a1 = 4, raised_a2 = 4, phase_2_a1 = 0, phase_2_a2 = 4;
constexpr int start_argument = 129;

/// a0: the record. 1 when the last phase finds +0x79 at 1, else 0.
Answer step_three_phases() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PhasedRecord> self{s0};
    constexpr Int phase{v1};

    ROUTINE(0x80111044, 8) {
        frame.open();
        self = a0;
        phase = self->phase();
        if (phase == phase_1) goto raise;
        BLOCK(0x80111064, 2);
        if (s32(phase) >= phase_2) goto phase_2_or_more;
        BLOCK(0x8011106C, 2);
        if (phase == phase_0) goto start;
        BLOCK(0x80111074, 2);
        goto answer_no;
    phase_2_or_more:
        BLOCK(0x8011107C, 2);
        if (phase == phase_2) goto test_79;
        BLOCK(0x80111084, 2);
        goto answer_no;
    start:
        BLOCK(0x8011108C, 17);
        {
            const Ptr<Actor> path_object = path_effect_ptr;
            // With no path object in path_effect_ptr the game would write into low memory.
            if (path_object != 0) {
                path_object->state() = 0;
                path_object->main_state() = main_state_2;
            }
        }
        self->byte_47() = 0;
        self->byte_1A() = start_value;
        self->byte_19() = start_value;
        self->byte_18() = start_value;
        self->flags_0D() |= bit_0x02;
        CALL(resident_80041768(self, start_a1, start_a2), 0x801110D0, 4);
        CALL(resident_80074590(start_argument, 0, 0), 0x801110E0, 5);
        ++self->phase();
        goto answer_no;
    raise:
        BLOCK(0x801110F4, 7);
        {
            const u8 value = self->byte_18() + rise_step;
            self->byte_18() = value;
            if (!(value & bit_7)) goto follow;
        }
        BLOCK(0x80111110, 3);
        CALL(resident_80041768(self, raised_a1, raised_a2), 0x8011111C, 8);
        self->byte_18() = bit_7;
        {
            // The phase is read before the flags are stored: the block has no room for the read after them.
            const u8 flags = self->flags_0D(), next = self->phase() + 1;
            self->flags_0D() = flags & ~bit_0x02;
            self->phase() = next;
        }
    follow:
        JOIN(0x8011113C, 3);
        self->byte_1A() = self->byte_18();
        goto answer_no;
    test_79:
        BLOCK(0x80111148, 4);
        if (self->byte_79() != 1) goto answer_no;
        BLOCK(0x80111158, 4);
        CALL(resident_80041768(self, phase_2_a1, phase_2_a2), 0x80111168, 2);
        v0 = 1;
        goto finish;
    answer_no:
        BLOCK(0x80111170, 1);
        v0 = 0;
    finish:
        JOIN(0x80111174, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_80111044, stage_h::state_actor::step_three_phases());
