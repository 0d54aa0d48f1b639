// The area director of stage F: it spawns the actors of its spawn lists, has five colour rectangles greyed when
// progress byte 0x800BF873 is set, and runs its transition sequence over the sequence phase byte and the mode levels,
// asking, in the step that writes phase 2, for the list of progress byte 0x800BF817 + 1 to be spawned.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/row_streams.h"
#include "game/stage_set_up.h"

namespace {

using namespace stage_set_up;

// The values of the sequence phase byte: the transition sequence waits for 1 and 3, which come from outside, and
// writes 2 and 4.
constexpr u8 phase_1 = 1, phase_2 = 2, phase_3 = 3, phase_4 = 4;

constexpr int special_progress_817 = 12,
              special_list = 13;  // the special case: this value of progress byte 0x800BF817 spawns that list at once
constexpr u8 special_sequence_step = 3, special_byte_07 = 2;
constexpr int sequence_block_count = 6;
// Arguments of the resident calls on the first frame.
constexpr s32 argument_8004D8D8 = 22, argument_800752B4 = 2;
constexpr s32 argument_80075D24 = 1 << 16 | 0x1FFC;

/// The mode level that the sequence writes in place of mode_level_4 while the word at 0x800BF850 is nonzero.
constexpr u16 mode_level_when_set = 5;

constexpr Routine spawn_list{0x801138D0}, cycle_colour_rows{0x80113C20}, grey_out_colour_areas{0x8012E2A0};
constexpr Routine transition_sequence{0x80113720};
constexpr Table<u32> sequence_blocks{0x8010946C};

constexpr Ref<AreaDirector> self{s0};

/// The director's state byte +0x04: 2 is idle and is set, like 3, outside these bodies.
struct DirectorState {
    enum : u8 { first_frame, running, idle, release };
};

/// Answers 1 after the block that writes phase 2 has acted, when the director spawns its current list; 0 in every other
/// case.
Answer transition_sequence_body() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Int step{v1}, progress{s1}, level{v0};

    STORES(0x80113724, 0x8011372C, 0x80113730, 0x8011378C, 0x801137C4, 0x801137D4, 0x801137DC, 0x80113874, 0x80113880,
           0x80113894, 0x801138AC);
    ROUTINE(0x80113720, 10) {
        frame.open();
        self = a0;
        step = self->transition_step();
        v0 = 0;
        if (u32(step) >= sequence_block_count) goto finish;
        BLOCK(0x80113748, 7);
        JUMP(sequence_blocks[step])
        CASE(0x80113764, 6) {  // on phase 1, the spawn list index from progress byte 0x800BF817 + 1
            v0 = 0;
            if (sequence_phase != phase_1) goto finish;
            BLOCK(0x8011377C, 5);
            self->spawn_list_index() = step_number + 1;
            CALL(resident_800269BC(self), 0x80113790, 2);
            goto advance;
        }
        CASE(0x80113798, 6) {  // phase 2 and mode level 2, and the answer 1
            progress = progress_flags;
            v0 = 0;
            if (busy_byte != 0) goto finish;
            BLOCK(0x801137B0, 2);
            CALL(resident_800269EC(self), 0x801137B8, 10);
            mode_record_ptr->mode_level_4E() = mode_level_2;
            ++self->transition_step();
            sequence_phase = phase_2;
            v0 = 1;
            goto finish;
        }
        CASE(0x801137E0, 5) {
            v0 = 0;
            if (busy_byte != 0) goto finish;
            BLOCK(0x801137F4, 2);
            CALL(resident_800269FC(self), 0x801137FC, 2);
            goto advance;
        }
        CASE(0x80113804, 5) {
            v0 = 0;
            if (sequence_phase != phase_3) goto finish;
            BLOCK(0x80113818, 2);
            CALL(resident_800269BC(self), 0x80113820, 2);
            goto advance;
        }
        CASE(0x80113828, 6) {  // phase 4, and mode level 4 or 5
            progress = progress_flags;
            v0 = 0;
            if (busy_byte != 0) goto finish;
            BLOCK(0x80113840, 2);
            CALL(resident_80026A1C(self), 0x80113848, 2);
            CALL(resident_800269EC(self), 0x80113850, 4);
            if (progress_800BF850 == 0) {
                BLOCK(0x80113860, 3);
                level = mode_level_4;
            } else {
                BLOCK(0x8011386C, 2);
                level = mode_level_when_set;
            }
            JOIN(0x80113874, 4);
            mode_record_ptr->mode_level_4E() = level;
            sequence_phase = phase_4;
            goto advance;
        }
        CASE(0x80113898, 5) {  // the sequence starts again
            v0 = 0;
            if (busy_byte != 0) goto finish;
            BLOCK(0x801138AC, 3);
            self->transition_step() = 0;
            CALL(resident_800269FC(self), 0x801138B8);
            goto answer_none;
        }
        END_JUMP

    advance:
        JOIN(0x80113884, 5);
        ++self->transition_step();
    answer_none:
        BLOCK(0x801138B8, 1);
        v0 = 0;
    finish:
        JOIN(0x801138BC, 5);
        return frame.ret();
    }
}

Answer direct_area() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    STORES(0x80114298, 0x801142A0, 0x801142F0, 0x80114338, 0x8011434C, 0x80114354);
    ROUTINE(0x80114294, 8) {
        frame.open();
        self = a0;
        state = self->director_state();
        v0 = state < 2;
        RUN(0x801142B4, 0x801142E0, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(DirectorState::first_frame) {
            BLOCK(0x801142E8, 3);
            self->director_state() = DirectorState::running;  // already running when the list's actors are made
            CALL(spawn_list(self, list_0), 0x801142F4, 2);
            CALL(cycle_colour_rows(reset_streams), 0x801142FC, 2);
            CALL(grey_out_colour_areas(), 0x80114304, 3);
            CALL(resident_8004D8D8(argument_8004D8D8, 0), 0x80114310, 6);
            if (progress_gate) {
                BLOCK(0x80114328, 4);
                if (step_number == special_progress_817) {
                    BLOCK(0x80114338, 4);
                    self->spawn_list_index() = special_list;
                    CALL(spawn_list(self, special_list), 0x80114348, 4);
                    self->transition_step() = special_sequence_step;
                    self->byte_07() = special_byte_07;
                }
            }
            JOIN(0x80114358, 2);
            CALL(resident_800752B4(argument_800752B4), 0x80114360, 3);
            CALL(resident_80075D24(argument_80075D24), 0x8011436C, 2);
        }
        WHEN(DirectorState::running) {
            BLOCK(0x80114374, 2);
            CALL(transition_sequence(self), 0x8011437C, 2);
            if (v0 != 0) {
                BLOCK(0x80114384, 3);
                CALL(spawn_list(self, self->spawn_list_index()), 0x80114390);
            }
            BLOCK(0x80114390, 2);
            CALL(cycle_colour_rows(step_streams), 0x80114398, 2);
            CALL(resident_80026A68(self), 0x801143A0, 2);
        }
        WHEN(DirectorState::release) {
            BLOCK(0x801143A8, 2);
            CALL(resident_8007ADD0(self), 0x801143B0);
        }
        BLOCK(0x801143B0, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_f, func_80113720, transition_sequence_body());
BODY(stage_f, func_80114294, direct_area());
