// The transfer actors' behaviour routine: the set-up from the kind's tables and the set-up variant of its link id,
// and on every active frame the state routine that the link id's handler calls, the notice that a state routine may
// ask for, and the common tail.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/stage-s/transfer_actor.h"
#include "game/stage_objects.h"

namespace stage_s::transfer_actor {
namespace {

/// The driver's other state routines, beside the sided and the short transfer, which the kind's header names.
constexpr Routine run_exit_sequence{0x8010A67C}, run_transfer_or_in_place{0x8010ADC4},
    run_transfer_without_in_place{0x8010B08C};

/// resident_80051B70's a1 at the set-up; its a2 is the set-up entry's set-up argument.
constexpr s32 call_80051B70_a1 = 12;
/// The bit of the flag byte +0x28 that the set-up sets.
constexpr u8 flag_28_bit_7 = 0x80;

/// a1 of every notice request, and how long a notice stands.
constexpr s32 notice_a1 = 2;
constexpr u16 notice_frames = 90;
/// What the notice record's byte +4 is held against when the notice's time is up, and what it then receives.
constexpr u8 notice_byte_04_value = 2;
/// What set-up variant 0x8010B440 stores in the kind byte and in +0x50.
constexpr u8 kind_byte_2 = 2;
constexpr u16 half_50_value = 1024;

/// Values of TransferActor::main_state.
struct MainState {
    enum : u8 { set_up, active, idle, last_call };
};

constexpr Ref<TransferActor> self{s0};
constexpr Int one{s2};

/// A frame handler: its state routine, then, with the notice asked for, the way to the notice start with the
/// handler's notice id in a0 (passed), or else to the count-down.
Answer run_handler(Routine state_routine, s32 notice) {
    constexpr Int phase{v1}, notice_id{a0};

    SECTION(0) {
        BLOCK(0x00, 2);
        CALL(state_routine(self), 0x08, 4);
        phase = self->notice_phase();
        notice_id = notice;
        if (phase == one) return done(true);
        BLOCK(0x18, 2);
        return done(false);
    }
}

/// The set-up table's entry for the actor's link id, through the table base that the routine keeps in s1.
Ptr<TransferSetUp> set_up_entry(s32 link) {
    constexpr Int set_up_table{s1};
    return Array<TransferSetUp>{u32(set_up_table), set_up_table.register_mask()}[link];
}

/// The offset table's entry for the actor's link id, read afresh, through the table base in a1.
Ptr<TransferOffset> offset_entry() {
    constexpr Int offsets{a1};
    return Array<TransferOffset>{u32(offsets), offsets.register_mask()}[self->link_id()];
}

/// Half an extent, rounded toward zero as the signed division by 2 does.
constexpr s16 half_toward_zero(s16 extent) { return s16((extent + (extent < 0 ? 1 : 0)) >> 1); }

/// a0: the actor.
Answer run_transfer_actor() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int state{v1}, link{v1}, z{a0}, result{v0}, target{v0};
    constexpr Int set_up_table{s1}, offsets{a1}, offset_index{v0}, notice_id{a0}, phase{v1};
    constexpr Ref<TransferOffset> entry_at_v0{v0};
    constexpr Ref<NoticeRecord> notice{v0}, notice_r{v1};

    ROUTINE(0x8010B24C, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        set_up_table = transfer_setup_table;
        if (state == one) goto active;
        RUN(0x8010B278, 0x8010B2A0, section::pass_byte_tree_of_zero_one_three(state));
        SELECT(state)
        WHEN(MainState::set_up) goto set_up;
        WHEN(MainState::last_call) goto call_8007A624;
        else goto out;

    set_up:
        BLOCK(0x8010B2A8, 8);
        CALL(resident_80051B70(self, call_80051B70_a1, set_up_entry(self->link_id())->set_up_argument()), 0x8010B2C8,
             2);
        if (result != 0) goto out;  // nonzero: the whole set-up again next frame

        BLOCK(0x8010B2D0, 17);
        {
            const u8 main_state = self->main_state();
            const s16 heading = self->heading();
            link = self->link_id();
            self->cue_flag() = one;
            self->half_50() = 0;
            self->main_state() = main_state + 1;
            self->saved_heading() = heading;
            self->flag_byte_28() |= flag_28_bit_7;
        }
        z = set_up_entry(link)->zone();
        if (z == 0) goto common_fields;

        // The offset entry is read afresh, from its table base in a1 and the link id, for every field after the
        // first; each extent is read once, and its half is made from the value just stored whole.
        BLOCK(0x8010B314, 61);
        self->zone() = z;
        offsets = transfer_offset_table;
        offset_index = link * 3;
        ENTRY(0x8010B328, 56);  // the flow controller's func_80108CAC enters here, with a1 and v0 as it left them
        offset_index = offset_index * 4 + offsets;
        {
            const u16 half_00 = entry_at_v0->half_00();
            self->half_60() = half_00 - u16(self->x());
        }
        self->half_62() = offset_entry()->half_02();
        {
            const u16 half_04 = offset_entry()->half_04();
            self->half_64() = half_04 - u16(self->z());
        }
        self->byte_5F() = offset_entry()->byte_6();
        {
            const u16 extent = offset_entry()->extent_a();
            self->extent_a() = extent;
            self->half_extent_a() = half_toward_zero(s16(extent));
        }
        self->kind_byte() = one;
        {
            const u16 extent = offset_entry()->extent_b();
            self->extent_b() = extent;
            self->height_term() = half_toward_zero(s16(extent));
        }

    common_fields:
        BLOCK(0x8010B408, 6);
        self->byte_46() = one;
        self->flag_byte_29() = 0;
        self->routine_sub_state() = 0;
        if (u32(link = self->link_id()) >= transfer_link_count) goto out;
        BLOCK(0x8010B420, 8);
        // The set-up jump always goes through the host, which enters the variant as a part of this routine.
        JUMP_OUT_WITH_WORD(transfer_setup_case_table[link], v0)
        CASE(0x8010B440, 6) {
            self->kind_byte() = kind_byte_2;
            self->half_50() = half_50_value;
            CALL(resident_80072EFC(self), 0x8010B458, 2);
            goto out;
        }
        CASE(0x8010B460, 3) {
            self->side_selector() = 1;
            target = 1;
            goto clear_half_68;
        }
        CASE(0x8010B46C, 4) {
            self->half_68() = 1;
            target = 3;
            goto clear_side_selector;
        }
        CASE(0x8010B47C, 5) {
            self->side_selector() = 3;
            self->target_link_id() = 2;
            goto out;
        }
        CASE(0x8010B490, 6) {
            self->side_selector() = 1;
            self->half_68() = 1;
            self->target_link_id() = 9;
            goto out;
        }
        CASE(0x8010B4A8, 3) {
            self->side_selector() = 1;
            target = 1;
            goto clear_half_68;
        }
        CASE(0x8010B4B4, 5) {
            self->side_selector() = 3;
            self->target_link_id() = 5;
            goto out;
        }
        CASE(0x8010B4C8, 3) {
            self->side_selector() = 1;
            target = 1;
            goto clear_half_68;
        }
        CASE(0x8010B4D4, 3) {
            self->half_68() = 1;
            target = 13;
        clear_side_selector:
            JOIN(0x8010B4E0, 3);
            self->side_selector() = 0;
            self->target_link_id() = target;
            goto out;
        }
        CASE(0x8010B4EC, 3) {
            self->side_selector() = 1;
            target = 1;
            goto clear_half_68;
        }
        CASE(0x8010B4F8, 5) {
            self->side_selector() = 3;
            self->target_link_id() = 11;
            goto out;
        }
        CASE(0x8010B50C, 5) {
            self->side_selector() = 2;
            self->target_link_id() = 16;
            goto out;
        }
        CASE(0x8010B520, 5) {
            self->side_selector() = 4;
            self->target_link_id() = 1;
            goto out;
        }
        CASE(0x8010B534, 5) {
            self->side_selector() = 3;
            self->target_link_id() = 14;
            goto out;
        }
        CASE(0x8010B548, 6) {
            self->side_selector() = 1;
            self->half_68() = 1;
            self->target_link_id() = 19;
            goto out;
        }
        CASE(0x8010B560, 2) {
            self->side_selector() = 0;
            target = 1;
        clear_half_68:
            JOIN(0x8010B568, 3);
            self->half_68() = 0;
            self->target_link_id() = target;
            goto out;
        }
        CASE(0x8010B574, 7) {
            self->side_selector() = 4;
            self->target_link_id() = 17;
            self->byte_08() = 0;
            self->cue_flag() = 0;
            goto out;
        }
        END_JUMP_WITH_WORD

    active:
        BLOCK(0x8010B590, 5);
        if (u32(link = self->link_id()) >= transfer_link_count) goto common_tail;
        BLOCK(0x8010B5A4, 7);
        JUMP(transfer_frame_case_table[link], v0)
        WHEN(0x8010B5C0) {
            RUN(0x8010B5C0, 0x8010B5D8, run_handler(run_exit_sequence, 134));
            goto after_handler;
        }
        WHEN(0x8010B5E0) {
            RUN(0x8010B5E0, 0x8010B5F8, run_handler(sided_transfer, 134));
            goto after_handler;
        }
        WHEN(0x8010B600) {
            RUN(0x8010B600, 0x8010B618, run_handler(sided_transfer, 134));
            goto after_handler;
        }
        WHEN(0x8010B620) {
            RUN(0x8010B620, 0x8010B638, run_handler(short_transfer, 135));
            goto after_handler;
        }
        WHEN(0x8010B640) {
            RUN(0x8010B640, 0x8010B658, run_handler(sided_transfer, 135));
            goto after_handler;
        }
        WHEN(0x8010B660) {
            RUN(0x8010B660, 0x8010B678, run_handler(sided_transfer, 135));
            goto after_handler;
        }
        WHEN(0x8010B680) {
            RUN(0x8010B680, 0x8010B698, run_handler(sided_transfer, 135));
            goto after_handler;
        }
        WHEN(0x8010B6A0) {
            RUN(0x8010B6A0, 0x8010B6B8, run_handler(sided_transfer, 135));
            goto after_handler;
        }
        WHEN(0x8010B6C0) {
            RUN(0x8010B6C0, 0x8010B6D8, run_handler(sided_transfer, 135));
            goto after_handler;
        }
        WHEN(0x8010B6E0) {
            RUN(0x8010B6E0, 0x8010B6F8, run_handler(short_transfer, 136));
            goto after_handler;
        }
        WHEN(0x8010B700) {
            RUN(0x8010B700, 0x8010B718, run_handler(sided_transfer, 136));
            goto after_handler;
        }
        WHEN(0x8010B720) {
            RUN(0x8010B720, 0x8010B738, run_handler(sided_transfer, 136));
            goto after_handler;
        }
        WHEN(0x8010B740) {
            RUN(0x8010B740, 0x8010B758, run_handler(sided_transfer, 136));
            goto after_handler;
        }
        WHEN(0x8010B760) {
            RUN(0x8010B760, 0x8010B778, run_handler(short_transfer, 137));
            goto after_handler;
        }
        WHEN(0x8010B780) {
            RUN(0x8010B780, 0x8010B798, run_handler(run_transfer_or_in_place, 137));
            goto after_handler;
        }
        WHEN(0x8010B7A0) {
            RUN(0x8010B7A0, 0x8010B7B8, run_handler(run_transfer_without_in_place, 137));
            goto after_handler;
        }
        CASE(0x8010B7C0, 6) {
            // Only while bit 0x04 of the main actor's byte +0x174 is set; else neither the routine nor the notice runs.
            if ((main_actor->byte_174() & MainByte174::bit_04) == 0) goto common_tail;
            RUN(0x8010B7D8, 0x8010B7F0, run_handler(short_transfer, 138));
            goto after_handler;
        }
        WHEN(0x8010B7F8) {
            RUN(0x8010B7F8, 0x8010B810, run_handler(sided_transfer, 138));
            goto after_handler;
        }
        WHEN(0x8010B818) {
            RUN(0x8010B818, 0x8010B830, run_handler(sided_transfer, 138));
            goto after_handler;
        }
        WHEN(0x8010B838) {
            RUN(0x8010B838, 0x8010B850, run_handler(run_transfer_without_in_place, 139));
        after_handler:
            if (passed()) goto start_notice;
        }
        END_JUMP_WITH_WORD

        // The notice step, with the phase in v1.
        BLOCK(0x8010B858, 2);
        if (phase == NoticePhase::running) goto count_down;
        BLOCK(0x8010B860, 2);
        goto common_tail;

    start_notice:
        BLOCK(0x8010B868, 3);
        CALL(resident_8007E038(notice_id, notice_a1), 0x8010B874, 3);
        self->notice_record() = notice;
        if (notice == 0) goto common_tail;  // asked again on the next active frame
        BLOCK(0x8010B880, 5);
        self->notice_timer() = notice_frames;
        ++self->notice_phase();
        goto common_tail;

    count_down:
        BLOCK(0x8010B894, 8);
        if (s16(--self->notice_timer()) != -1) goto common_tail;
        BLOCK(0x8010B8B4, 7);
        notice_r = self->notice_record();
        if (notice_r->byte_04() >= notice_byte_04_value) goto notice_over;  // its +4 already 2 or more
        BLOCK(0x8010B8D0, 2);
        notice_r->byte_04() = notice_byte_04_value;
        self->notice_record() = nullptr;
    notice_over:
        JOIN(0x8010B8D8, 1);
        self->notice_phase() = NoticePhase::none;

    common_tail:
        JOIN(0x8010B8DC, 2);
        CALL(resident_8007778C(self), 0x8010B8E4, 2);
        if (result == 0) goto clear_flag_29;
        BLOCK(0x8010B8EC, 2);
        CALL(resident_800517F8(self), 0x8010B8F4);
    clear_flag_29:
        BLOCK(0x8010B8F4, 2);
        self->flag_byte_29() = 0;
        goto out;

    call_8007A624:
        BLOCK(0x8010B8FC, 2);
        CALL(resident_8007A624(self), 0x8010B904);
    out:
        BLOCK(0x8010B904, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_s::transfer_actor

BODY(stage_s, func_8010B24C, transfer_actor::run_transfer_actor());
