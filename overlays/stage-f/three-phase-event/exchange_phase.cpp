// The three-phase event actor's first phase: once the frame's event code is 3 it plays an exchange of three sequences,
// gives its last linked sub-record back to the object stack and switches to phase 1.
#include "overlays/stage-f/three-phase-event/event_actor.h"

namespace stage_f_three_phase_event {
namespace {

/// Values of EventActor::phase_sub_state in this phase, as the case table in overlay data is laid out.
struct SubState {
    enum : u8 { set_up, waiting, first_sequence, second_sequence, third_sequence };
};
// Compared unsigned before the table is read, so a sub-state of 5 or more goes to the closing
// calls and never indexes past the table's last entry.
constexpr u8 sub_state_count = 5;
constexpr Table<u32> sub_state_cases{0x801098D0};

constexpr Address first_sequence = 0x80133B70, second_sequence = 0x80133C00, third_sequence = 0x80133CF0;
constexpr s16 place_x = 5900, place_y = -3340, place_z = 11543, place_heading = 2048;
constexpr u8 set_up_80041718_a1 = 23;
constexpr s32 resident_80042354_a0 = 1, resident_80042354_a1 = 3;

/// While the link count is 16, the sub-record at link word +0xFC gets these two halves every frame.
constexpr u8 link_count_16 = 16;
constexpr s16 link_half_10 = 64, link_half_12 = 3600;

// The sub-state walks from 0 to 4, one step at a time. Set-up and waiting lead to the first
// sequence, and the end of one sequence starts the next through the shared tail at start_sequence.
// The closing part runs on every path, including the frame that hands over to the next phase.
Answer exchange_phase() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<EventActor> self{s0};
    constexpr Int sub_state{v1}, phase_0_flag{v0}, flags{v0}, links{v1};

    ROUTINE(0x80120120, 9) {
        frame.open();
        self = a0;
        if (u32(sub_state = self->phase_sub_state()) >= sub_state_count) goto closing;
        BLOCK(0x80120144, 7);
        JUMP(sub_state_cases[sub_state])
        CASE(0x80120160, 17) {
            self->heading() = place_heading;
            self->x() = place_x;
            self->y() = place_y;
            self->z() = place_z;
            self->set_up_code() = set_up_80041718_a1;
            // Clears one bit and keeps the rest: 0x85 becomes 0x05. The bit is set again when the
            // third sequence has ended.
            self->flag_byte_28() = self->flag_byte_28() & ~flag_bit_0x80;
            CALL(resident_80041718(self, set_up_80041718_a1, 0), 0x801201A4, 4);
            self->phase_sub_state() = self->phase_sub_state() + 1;
            // The table entry for waiting lands here, inside the set-up case. Set-up therefore
            // runs on into the wait, and an event code of 3 can already start the exchange on the
            // set-up frame.
            JOIN(0x801201B4, 2);
            CALL(resident_8007778C(self), 0x801201BC, 4);
            if (self->event_code() != trigger_event) goto closing;
            BLOCK(0x801201CC, 4);
            // The first-sequence case copies this flag into the request byte each frame, so it
            // must be set before that sub-state begins.
            self->phase_0_flag() = 1;
            CALL(resident_80042354(resident_80042354_a0, resident_80042354_a1), 0x801201DC, 4);
            // a1 is loaded after the call above, which uses the same register for its own second
            // argument.
            a1 = first_sequence;
            goto start_sequence;
        }
        ALSO(0x801201B4);
        CASE(0x801201EC, 4) {
            phase_0_flag = self->phase_0_flag();
            self->request_byte() = phase_0_flag;
            // A zero flag skips the resident call but not the status test below, so the exchange
            // moves on either way.
            if (phase_0_flag != 0) {
                BLOCK(0x801201FC, 4);
                CALL(resident_80077E7C(self), 0x8012020C);
            }
            BLOCK(0x8012020C, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto closing;
            BLOCK(0x8012021C, 3);
            a1 = second_sequence;
            goto start_sequence;
        }
        CASE(0x80120228, 4) {
            self->request_byte() = 1;
            CALL(resident_80077E7C(self), 0x80120238, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto closing;
            BLOCK(0x80120248, 2);
            a1 = third_sequence;
        start_sequence:
            // Shared by the three starts, with the sequence address in a1. Adding 1 takes the
            // sub-state from 1 to 2, 2 to 3 or 3 to 4, which works because the enum values follow
            // each other in playing order.
            JOIN(0x80120250, 2);
            CALL(resident_80040D68(self, a1), 0x80120258, 6);
            self->sequence_status() = sequence_status_2;
            self->phase_sub_state() = self->phase_sub_state() + 1;
            goto closing;
        }
        CASE(0x80120270, 4) {
            if (self->sequence_status() != SequenceStatus::finished) goto closing;
            BLOCK(0x80120280, 28);
            // This lowers link_count, so the count is read after it. The direct route to a later
            // phase in the behaviour routine gives back one link too, and so the later phases
            // begin with one link fewer whichever way they are reached.
            give_back_last_link(self);
            links = self->link_count();
            flags = self->flag_byte_28();
            self->phase() = Phase::scripted_event;
            // Both step fields go back to 0 because the next phase reads phase_sub_state with its
            // own meaning, where 0 is its set-up.
            self->sub_state_step() = 0;
            self->phase_sub_state() = SubState::set_up;
            self->link_copy() = links;
            self->flag_byte_28() = flags | flag_bit_0x80;
        }
        END_JUMP

    closing:
        JOIN(0x801202F0, 2);
        CALL(resident_80041098(self), 0x801202F8, 2);
        CALL(resident_8004190C(self), 0x80120300, 4);
        links = self->link_count();
        self->link_copy() = links;
        if (links != link_count_16) goto finish;
        BLOCK(0x80120310, 9);
        // Index 15 is the word at 0xC0 + 15 * 4 = 0xFC. The writes come after the two resident
        // calls so that these values are the ones left at the end of the routine.
        self->link_word(link_count_16 - 1)->half_0A() = link_half_10;
        self->link_word(link_count_16 - 1)->half_0C() = link_half_12;
    finish:
        JOIN(0x80120334, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_phase_event

BODY(stage_f, func_80120120, stage_f_three_phase_event::exchange_phase());
