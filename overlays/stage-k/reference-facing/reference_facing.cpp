// The reference-facing object: set up facing the reference position, it then behaves by area_section. With 4 it runs
// the resident step resident_80041098 until its byte +0x70 reaches 255, then records progress and ends;
// with 5 its state routine turns it gradually toward the reference position and advances its step byte +0x05 as each
// of the progress bytes 0x800BFA56 and 0x800BFA57 is set.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"

namespace stage_k::reference_facing {
namespace {

/// The values of area_section with which it does anything once set up.
constexpr u8 section_4 = 4, section_5 = 5;

constexpr s32 call_800519E0_a1 = 17;
constexpr Cell<u32> call_800519E0_a2 = resource_ptr_table[20], copied_resource = resource_ptr_table[36];
constexpr Address call_800519E0_a3 = 0x801173B0, table_8011AC80 = 0x8011AC80, table_801163F8 = 0x801163F8;
constexpr s16 extent_80 = 96, extent_82 = 192, extent_84 = 160, extent_86 = 336;
constexpr s16 turn_step = 128;

/// The value of the progress byte 0x800BFA55 from which, with area_section 4, the byte +0x01 is set.
constexpr u8 byte_01_from_value = 2;
/// The values written to 0x800BF80F, 0x800BF839 and 0x800BF83A when the object ends: +0x70 reads 255 after a
/// resident_80041098 call.
constexpr u8 end_value_80F = 2, end_value_839 = 3;
constexpr u16 end_value_83A = 5381;
/// The state-table marker +0x70: with area_section 4 the set-up stores 2 after resident_80040D68, as a table is
/// installed; 255 after resident_80041098 means the table has ended.
constexpr u8 table_installed = 2, table_ended = 255;

/// Values of the step byte +0x05, stepped on by its step triggers, progress bytes 0x800BFA56 and 0x800BFA57; with
/// area_section 4, 0 while resident_80041098 runs.
enum TriggerStep : u8 { waits_for_byte_A56, waits_for_byte_A57, both_bytes_set };

constexpr Routine turn_toward_reference{0x8010F250};

/// a0: the object. Its state routine: turns toward the reference position, and calls resident_80041718 as each of the
/// two progress bytes is set.
Answer turn_toward_reference_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int step{v1};

    STORES(0x8010F25C, 0x8010F268, 0x8010F274, 0x8010F2B4, 0x8010F2D8, 0x8010F31C, 0x8010F328);
    ROUTINE(0x8010F250, 7) {
        v0 = progress_800BF841;
        frame.open();
        self = a0;
        if (v0 == 0) goto steps;
        BLOCK(0x8010F26C, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8010F278, 2);
        goto leave;

    steps:
        BLOCK(0x8010F280, 4);
        step = self->step_05();
        if (step == waits_for_byte_A56) goto test_byte_A56;
        BLOCK(0x8010F290, 2);
        if (step == waits_for_byte_A57) goto test_byte_A57;
        BLOCK(0x8010F298, 2);
        goto turn;

    test_byte_A56:
        BLOCK(0x8010F2A0, 5);
        if (progress_800BFA56 == 0) goto turn;
        BLOCK(0x8010F2B4, 4);
        self->step_05() = waits_for_byte_A57;
        a1 = 1;
        goto step_call;

    test_byte_A57:
        BLOCK(0x8010F2C4, 5);
        if (progress_800BFA57 == 0) goto turn;
        BLOCK(0x8010F2D8, 3);
        self->step_05() = both_bytes_set;
        a1 = 0;
    step_call:
        JOIN(0x8010F2E4, 2);
        CALL(resident_80041718(self, a1, 4), 0x8010F2EC, 1);

    turn:
        JOIN(0x8010F2F0, 5);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010F304, 5);
        a0 = s16(v0);
        a1 = self->heading();
        CALL(resident_angle_approach(a0, a1, turn_step), 0x8010F318, 5);
        self->heading() = s16(v0);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8010F32C, 2);
        CALL(resident_8004190C(self), 0x8010F334, 2);
        CALL(resident_800518FC(self), 0x8010F33C);

    leave:
        BLOCK(0x8010F33C, 4);
        return frame.ret();
    }
}

/// a0: the object. Its behaviour, once a frame.
Answer face_reference() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Int resources{s1}, state{v1}, section{v0};

    STORES(0x8010F350, 0x8010F358, 0x8010F35C, 0x8010F3E4, 0x8010F3FC, 0x8010F404, 0x8010F40C, 0x8010F414, 0x8010F420,
           0x8010F42C, 0x8010F45C, 0x8010F464, 0x8010F484, 0x8010F4C4, 0x8010F4FC, 0x8010F504, 0x8010F508, 0x8010F50C);
    ROUTINE(0x8010F34C, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto run;
        RUN(0x8010F370, 0x8010F39C, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::ending) goto call_8007A624;
        else goto leave;

        // Retried every frame until resident_800519E0 answers 0.
    set_up:
        BLOCK(0x8010F3A4, 7);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, call_800519E0_a1, call_800519E0_a2, call_800519E0_a3), 0x8010F3C0, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8010F3C8, 8);
        self->main_state() = u8(self->main_state() + 1);
        CALL(resident_object_set_state_table(self, table_8011AC80, resident_800A3D18), 0x8010F3E8, 6);
        self->resource() = copied_resource;
        CALL(resident_80041718(self, 0, 0), 0x8010F400, 17);
        self->extents(0) = extent_80;
        self->extents(1) = extent_82;
        self->extents(2) = extent_84;
        self->extents(3) = extent_86;
        raise_flags_0B_top_bit(self);
        if (area_section != section_4) goto face;
        BLOCK(0x8010F444, 7);
        main_actor->heading() = half_turn;  // 2048, with area_section 4 only
        CALL(resident_80040D68(self, table_801163F8), 0x8010F460, 3);
        self->state_table_marker() = table_installed;
    face:
        JOIN(0x8010F46C, 5);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010F480, 2);
        self->heading() = s16(v0);
        goto leave;

        // The section is read afresh each frame, whatever it was at the set-up.
    run:
        BLOCK(0x8010F488, 6);
        a1 = area_number.address;
        section = area_section;
        if (section == section_5) goto turning;
        BLOCK(0x8010F4A0, 2);
        if (section == section_4) goto section_4_frame;
        BLOCK(0x8010F4A8, 2);
        goto leave;

    section_4_frame:
        BLOCK(0x8010F4B0, 5);
        if (progress_800BFA55 >= byte_01_from_value) {
            BLOCK(0x8010F4C4, 1);
            self->byte_01() = u8(state);
        }
        JOIN(0x8010F4C8, 4);
        if (self->step_05() != 0) goto per_frame_calls;
        BLOCK(0x8010F4D8, 2);
        CALL(resident_80041098(self, a1), 0x8010F4E0, 4);
        if (self->state_table_marker() != table_ended) goto per_frame_calls;
        BLOCK(0x8010F4F0, 8);
        progress_800BF80F = end_value_80F;
        progress_800BF839 = end_value_839;
        progress_800BF83A = end_value_83A;
        self->main_state() = Life::ending;
    per_frame_calls:
        JOIN(0x8010F510, 4);
        if (self->byte_01() == 0) goto leave;
        BLOCK(0x8010F520, 2);
        CALL(resident_80077E7C(self), 0x8010F528, 2);
        CALL(resident_8004190C(self), 0x8010F530, 2);
        CALL(resident_800518FC(self), 0x8010F538, 2);
        goto leave;

    turning:
        BLOCK(0x8010F540, 2);
        CALL(turn_toward_reference(self), 0x8010F548, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010F550, 2);
        CALL(resident_8007A624(self), 0x8010F558);

    leave:
        BLOCK(0x8010F558, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::reference_facing

BODY(stage_k, func_8010F250, stage_k::reference_facing::turn_toward_reference_body());
BODY(stage_k, func_8010F34C, stage_k::reference_facing::face_reference());
