// The closing sequence that several of stage G's objects play before they change state: two steps, one after the
// other, each started from a descriptor, a turn to the saved heading, and a twenty-frame countdown.
#include "game/actor.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage_objects.h"
#include "runtime/blocks.h"

namespace stage_g::closing_sequence {
namespace {

/// The descriptor record that the caller's record points to: the descriptor of the second step, and the byte that is
/// copied to +0x7A.
struct DescriptorRecord : Record {
    FIELD(u32, second_descriptor, 0x0C)
    FIELD(u8, byte_10, 0x10)
};

struct ClosingSequenceActor : Actor {
    FIELD(Ptr<DescriptorRecord>, descriptor_record, 0x14)
    FIELD(s16, countdown, 0x40)     // the frame countdown of sub-state 4
    FIELD(u8, saved_heading, 0x47)  // the low 8 bits of the heading >> 4
};

/// Actor::sub_state.
struct SubState {
    enum : u8 { start_step, start_second_step, waiting, turning, counting_down, count };
};

constexpr Table<u32> sub_state_table{0x80109704};  // by SubState, in overlay data
constexpr u8 started = 3, ended = 9;               // the kind/active byte
// Actor::step_handshake: 2 when a step starts; sub-states 1 and 2 wait until it reads 0xFF.
constexpr u8 step_started = 2, awaited_handshake = 0xFF;
constexpr s32 call_80041438_a2 = 0x100;
constexpr s16 closing_frames = 20;

/// One frame of the sequence. Answers 1 on the frame on which it ends, and makes no closing calls then.
Answer closing_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ClosingSequenceActor> self{s1};
    constexpr Ref<DescriptorRecord> descriptor_record{s0};
    constexpr Int sub_state{v1};

    STORES(0x8011CD18, 0x8011CD24, 0x8011CD28, 0x8011CD30, 0x8011CD78, 0x8011CD84, 0x8011CD94, 0x8011CDC8, 0x8011CDD0,
           0x8011CDD8, 0x8011CE2C, 0x8011CE38, 0x8011CE48, 0x8011CE58);
    ROUTINE(0x8011CD14, 8) {
        frame.open();
        self = a0;
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011CD34, 5);
        sub_state = self->sub_state();
        if (u32(sub_state) >= SubState::count) goto closing_calls;
        BLOCK(0x8011CD48, 7);
        JUMP(sub_state_table[sub_state])
        CASE(0x8011CD64, 9) {
            {
                const u16 heading = u16(self->heading());
                self->kind_active_byte() = started;
                self->saved_heading() = u8(heading >> 4);
            }
            CALL(resident_80040D68(self, resident_800A3D18), 0x8011CD88, 4);
            v0 = self->sub_state();
            self->step_handshake() = step_started;
            goto next_sub_state;
        }
        CASE(0x8011CD98, 4) {
            if (self->step_handshake() != awaited_handshake) goto closing_calls;
            BLOCK(0x8011CDA8, 5);
            descriptor_record = self->descriptor_record();
            CALL(resident_80040D68(self, Address(descriptor_record->second_descriptor())), 0x8011CDBC, 8);
            {
                const u8 byte_10 = descriptor_record->byte_10();
                const u8 next = self->sub_state() + 1;
                self->step_handshake() = step_started;
                self->byte_7A() = byte_10;
                self->sub_state() = next;
            }
            goto closing_calls;
        }
        CASE(0x8011CDDC, 4) {
            if (self->step_handshake() != awaited_handshake) goto closing_calls;
            BLOCK(0x8011CDEC, 3);
            v0 = self->sub_state() + 1;  // past the add that the other sub-states share
            goto store_sub_state;
        }
        CASE(0x8011CDF8, 5) {
            // The saved heading has lost its low four bits.
            CALL(resident_80041438(self, self->saved_heading() << 4, call_80041438_a2), 0x8011CE0C, 2);
            if (v0 == 0) goto closing_calls;
            BLOCK(0x8011CE14, 2);
            CALL(resident_8006E1E4(), 0x8011CE1C, 2);
            CALL(resident_80042310(), 0x8011CE24, 3);
            v0 = self->sub_state();
            self->countdown() = closing_frames;
        next_sub_state:
            JOIN(0x8011CE30, 1);
            v0 = v0 + 1;
        store_sub_state:
            JOIN(0x8011CE34, 2);
            self->sub_state() = u8(v0);
            goto closing_calls;
        }
        CASE(0x8011CE3C, 7) {
            {
                const s16 left = s16(u16(self->countdown()) - 1);
                self->countdown() = left;
                if (left > 0) goto closing_calls;
            }
            BLOCK(0x8011CE58, 3);
            self->kind_active_byte() = ended;
            v0 = 1;
            goto leave;
        }
        END_JUMP

    closing_calls:
        BLOCK(0x8011CE64, 2);
        CALL(resident_80041098(self), 0x8011CE6C, 2);
        CALL(resident_8004190C(self), 0x8011CE74, 1);
        v0 = 0;
    leave:
        JOIN(0x8011CE78, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::closing_sequence

BODY(stage_g, func_8011CD14, stage_g::closing_sequence::closing_sequence());
