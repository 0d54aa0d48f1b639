// The mode-cycling state-table object: built with its state table and a first mode that the stage's progress picks,
// it runs its per-object services every frame and hands the frame to the routine of its sub-state: these wait for
// an event, hand the table of the current mode to the resident program and step the mode on.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f_mode_cycling_object {
namespace {

struct ModeCyclingObject : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // its sub-state, a SubState, which only the sub-state routines change
    FIELD(u8, mode, 0x5E)
};

enum SubState : u8 { waiting_for_event, handing_mode_table, stepping_mode };

// The starting modes: 4 when the progress byte is 0xFF, else 0 or 1 (1 is the one that s2 holds).
constexpr u8 mode_4 = 4, mode_0 = 0;
constexpr u8 mode_4_byte_0B = 64;
constexpr s32 mode_1_call_80041718_a1 =
    11;  // what resident_80041718 takes for a start in mode 1, where the others take 0

constexpr s32 resident_800519E0_a1 = 15;
constexpr Cell<u32> object_resource = resource_ptr_table[14];
constexpr Cell<u32> mode_4_set_up_word = resource_ptr_table[25], set_up_word = resource_ptr_table[26];
constexpr Address resident_800519E0_a3 = 0x801318E8;

/// The further records (by their pointers from +0xC0) whose word +0x40 the set-up clears unless the progress byte
/// is 0xFF.
constexpr u32 cleared_word_40_records[] = {2, 3, 5, 6, 8, 9, 12};

// The sub-state routines, one per SubState, under their bodies' names. This object's own words for the last two: the
// one that hands the table that the mode picks, and the one that steps the mode.
constexpr Routine wait_for_event{0x8011DC14}, start_second_sequence{0x8011DCEC}, advance_progress{0x8011DD48};

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ModeCyclingObject> self{s1};
    constexpr Int state{s0}, progress_block{s0}, one{s2}, sub_state{v1};

    ROUTINE(0x8011D9B4, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == Life::running) goto run;
        RUN(0x8011D9DC, 0x8011DA08, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            goto set_up;
        }
        WHEN(Life::resident_step) {
            goto call_8007A624;
        }
        goto finish;

    set_up:
        BLOCK(0x8011DA10, 9);
        self->resource() = object_resource;
        progress_block = progress_800BF870.address;
        if (progress_800BF913 != progress_255) goto other_progress;
        BLOCK(0x8011DA34, 6);
        CALL(resident_800519E0(self, resident_800519E0_a1, mode_4_set_up_word, resident_800519E0_a3), 0x8011DA4C, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x8011DA54, 5);
        CALL(resident_object_set_state_table(self, stage_f::stage_f_state_table, stage_f::sequence_801333F0),
             0x8011DA68, 4);
        CALL(resident_80041718(self, 0, 0), 0x8011DA78, 5);
        self->mode() = mode_4;
        self->byte_0B() = mode_4_byte_0B;
        goto sized;

    other_progress:
        BLOCK(0x8011DA8C, 5);
        CALL(resident_800519E0(self, resident_800519E0_a1, set_up_word, resident_800519E0_a3), 0x8011DAA0, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x8011DAA8, 22);
        for (const u32 k : cleared_word_40_records) self->linked_record_C0(k)->word_40() = 0;
        CALL(resident_object_set_state_table(self, stage_f::stage_f_state_table, stage_f::sequence_801333F0),
             0x8011DB00, 4);
        if (progress_800BF913 != 0) goto mode_1;
        BLOCK(0x8011DB10, 3);
        CALL(resident_80041718(self, 0, 0), 0x8011DB1C, 2);
        self->mode() = mode_0;
        goto sized;
    mode_1:
        BLOCK(0x8011DB24, 3);
        CALL(resident_80041718(self, mode_1_call_80041718_a1, 0), 0x8011DB30, 1);
        self->mode() = one;
    sized:
        JOIN(0x8011DB34, 12);
        self->kind_active_byte() = 9;
        set_extents(self, 140, 280, 140, 280);
        self->main_state() = self->main_state() + 1;
        goto finish;

    run:
        BLOCK(0x8011DB64, 3);
        self->byte_01() = state;
        CALL(resident_80077E7C(self), 0x8011DB70, 2);
        CALL(resident_80041098(self), 0x8011DB78, 2);
        CALL(resident_8004190C(self), 0x8011DB80, 2);
        CALL(resident_800518FC(self), 0x8011DB88, 4);
        sub_state = self->sub_state_byte();
        if (sub_state == handing_mode_table) goto sub_state_1;
        RUN(0x8011DB98, 0x8011DBBC, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(waiting_for_event) {
            BLOCK(0x8011DBC4, 2);
            CALL(wait_for_event(self), 0x8011DBCC, 2);
            goto clear_event;
        }
        WHEN(stepping_mode) {
            BLOCK(0x8011DBE4, 2);
            CALL(advance_progress(self), 0x8011DBEC);
        }
        goto clear_event;

    sub_state_1:
        BLOCK(0x8011DBD4, 2);
        CALL(start_second_sequence(self), 0x8011DBDC, 2);
    clear_event:
        BLOCK(0x8011DBEC, 2);
        self->event() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x8011DBF4, 2);
        CALL(resident_8007A624(self), 0x8011DBFC);
    finish:
        BLOCK(0x8011DBFC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_mode_cycling_object

BODY(stage_f, func_8011D9B4, stage_f_mode_cycling_object::behave());
