// The controller of stage K's section sequence: it runs the state table of the area's section, counts
// the frames, and when the table ends writes progress values and moves on. In section 2 it also runs the
// sliding and fading 2D element. The three smaller bodies are each one section's running step alone.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-k/routines.h"

namespace stage_k::section_sequence {
namespace {

struct SectionController : Actor {
    // the sub-step of the running state; section 2 only: 0 while the table is stepped, advanced when it ends
    FIELD(u8, sub_step, 0x05)
    // state_table_status, +0x70: read after every step of the table; table_ended once the table has ended
};

/// What state_table_status reads after a step of the table once the table has ended.
constexpr u8 table_ended = 255;
/// What the set-up stores to state_table_status, whether or not its section has a table.
constexpr u8 status_at_set_up = 2;

enum MainState : u8 { set_up, running, idle, finishing };

/// The sections that have a table of their own.
constexpr s32 section_2 = 2, section_4 = 4, section_5 = 5;
constexpr Address section_2_table{0x801158AC}, section_4_table{0x801159F4}, section_5_table{0x80115A14};

/// What the end of a table writes to 0x800BF839, 0x800BF80F and 0x800BF83A.
constexpr u8 end_value_839 = 3, end_value_80F = 2;
constexpr u16 section_2_end_value_83A = 0x1503, section_4_end_value_83A = 0x1505;

constexpr Ref<SectionController> self{s0};

/// Section 2's step: runs the table until it ends, writes the end values once, and runs the element in every frame.
Answer run_section_2() {
    SECTION(0x8010D384) {
        if (self->sub_step() != 0) goto element;
        BLOCK(0x8010D384, 2);
        CALL(resident_80041098(self), 0x8010D38C, 4);
        if (self->state_table_status() != table_ended) goto element;
        BLOCK(0x8010D39C, 9);
        progress_800BF839 = end_value_839;
        progress_800BF83A = section_2_end_value_83A;
        {
            const u8 sub_step = self->sub_step();
            self->sub_step() = sub_step + 1;
        }
    element:
        JOIN(0x8010D3C0, 2);
        return leave_to_callee(run_sliding_element(self), 0x8010D3C8);
    }
}

void write_section_4_end_values() {
    progress_800BF80F = end_value_80F;
    progress_800BF839 = end_value_839;
    progress_800BF83A = section_4_end_value_83A;
    self->main_state() = MainState::finishing;
}

Answer control_sections() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int main_state{v1}, section{v1};

    ROUTINE(0x8010D23C, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x8010D25C, 0x8010D288, section::pass_split_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x8010D290, 10);
            progress_800BF9EB = 0;
            progress_800BFA56 = 0;
            progress_800BFA57 = 0;
            frame_count = 0;
            section = area_section;
            if (section == section_4) goto section_4_set_up;
            BLOCK(0x8010D2B8, 2);
            if (section >= section_5) goto section_5_or_above_set_up;
            BLOCK(0x8010D2C0, 2);
            if (section == section_2) goto section_2_set_up;
            BLOCK(0x8010D2C8, 2);
            a0 = self;
            goto set_up_done;

        section_5_or_above_set_up:
            BLOCK(0x8010D2D0, 3);
            if (section == section_5) goto section_5_set_up;
            BLOCK(0x8010D2DC, 2);
            a0 = self;
            goto set_up_done;

        section_2_set_up:
            BLOCK(0x8010D2E4, 4);
            a0 = self, a1 = 0, a2 = section_2_table;
            goto install_table;
        section_4_set_up:
            BLOCK(0x8010D2F4, 5);
            a0 = self, a1 = 0, a2 = section_4_table;
            goto install_table;
        section_5_set_up:
            BLOCK(0x8010D308, 3);
            a0 = self, a1 = 0, a2 = section_5_table;
        install_table:
            JOIN(0x8010D314, 2);
            CALL(resident_object_set_state_table(a0, a1, a2), 0x8010D31C);
        set_up_done:
            BLOCK(0x8010D31C, 6);
            self->state_table_status() = status_at_set_up;
            {
                const u8 state = self->main_state();
                self->main_state() = state + 1;
            }
            goto leave;
        }
        WHEN(MainState::running) {
            BLOCK(0x8010D334, 5);
            section = area_section;
            if (section == section_4) goto section_4_step;
            BLOCK(0x8010D348, 2);
            if (section >= section_5) goto section_5_or_above_step;
            BLOCK(0x8010D350, 2);
            if (section == section_2) goto section_2_step;
            BLOCK(0x8010D358, 2);
            goto count_frame;

        section_5_or_above_step:
            BLOCK(0x8010D360, 3);
            if (section == section_5) goto section_5_step;
            BLOCK(0x8010D36C, 2);
            goto count_frame;

        section_2_step:
            BLOCK(0x8010D374, 4);
            RUN(0x8010D384, 0x8010D3C0, run_section_2());
            BLOCK(0x8010D3C8, 2);
            goto count_after_step;

        section_4_step:
            BLOCK(0x8010D3D0, 2);
            CALL(resident_80041098(self), 0x8010D3D8, 4);
            if (self->state_table_status() != table_ended) goto count_after_table;
            BLOCK(0x8010D3E8, 9);
            write_section_4_end_values();
            goto count_after_table;

        section_5_step:
            BLOCK(0x8010D40C, 2);
            CALL(resident_80041098(self), 0x8010D414, 4);
            if (self->state_table_status() != table_ended) goto count_after_step;
            BLOCK(0x8010D424, 2);
            self->main_state() = MainState::finishing;

            // Three ways into the frame count, as the paths before it prepared their registers.
        count_frame:
            JOIN(0x8010D42C, 1);
        count_after_step:
            JOIN(0x8010D430, 1);
        count_after_table:
            JOIN(0x8010D434, 5);
            {
                const s32 frames = frame_count;
                frame_count = frames + 1;
            }
            goto leave;
        }
        WHEN(MainState::finishing) {
            BLOCK(0x8010D448, 2);
            CALL(resident_8007A624(self), 0x8010D450);
        }
    leave:
        BLOCK(0x8010D450, 4);
        return frame.ret();
    }
}

/// Section 2's running step alone.
Answer run_section_2_alone() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8010D490, 8) {
        frame.open();
        self = a0;
        RUN(0x8010D4B0, 0x8010D4EC, run_section_2());
        BLOCK(0x8010D4F4, 4);
        return frame.ret();
    }
}

/// Section 4's running step alone.
Answer run_section_4_alone() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8010D504, 5) {
        frame.open();
        self = a0;
        CALL(resident_80041098(self), 0x8010D518, 4);
        if (self->state_table_status() != table_ended) goto leave;
        BLOCK(0x8010D528, 8);
        write_section_4_end_values();
    leave:
        JOIN(0x8010D548, 4);
        return frame.ret();
    }
}

/// Section 5's running step alone.
Answer run_section_5_alone() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8010D558, 5) {
        frame.open();
        self = a0;
        CALL(resident_80041098(self), 0x8010D56C, 4);
        if (self->state_table_status() != table_ended) goto leave;
        BLOCK(0x8010D57C, 1);
        self->main_state() = MainState::finishing;
    leave:
        JOIN(0x8010D580, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::section_sequence

BODY(stage_k, func_8010D23C, stage_k::section_sequence::control_sections());
BODY(stage_k, func_8010D490, stage_k::section_sequence::run_section_2_alone());
BODY(stage_k, func_8010D504, stage_k::section_sequence::run_section_4_alone());
BODY(stage_k, func_8010D558, stage_k::section_sequence::run_section_5_alone());
