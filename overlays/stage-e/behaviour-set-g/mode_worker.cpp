// The mode worker of behaviour set G: in mode 0 it watches the bytes +0x29 of the actor and of main_actor until
// progress_800BFA3E reaches 2, in mode 1 it counts down after five resident calls (three of resident_80031470,
// resident_80074590 and resident_80051B04), and in mode 2 it runs a five-handler sequence that ends by writing the
// progress record.
#include "overlays/stage-e/behaviour-set-g/set_g.h"

namespace stage_e_set_g {
namespace {

enum Mode : u8 { mode_watch, mode_countdown, mode_sequence };
enum WatchSubState : u8 { watch_sub_state_0, watch_sub_state_1 };
enum CountdownStep : u8 { countdown_calls, countdown_counts };

constexpr u8 progress_for_mode_1 = 2, progress_at_countdown_end = 3;  // of progress_800BFA3E
constexpr s32 value_800735F4_mode_worker = 133, call_8004ED94_a0 = 52;
constexpr s32 countdown_frames = 30;
constexpr s32 call_80031470_a0 = 1, call_80031470_a2 = -16, call_80074590_a0 = 45, call_80051B04_a2 = 72, value_12 = 12;
constexpr u8 compared_800BF871 = 32, set_800BF871 = 31;  // of progress_800BF871
constexpr u16 record_halfword = 0x900;                   // of progress_800BF83A in the progress record

/// The integer halves of the local record of the three resident_80031470 calls, one after the other.
struct CallPoint {
    s16 x, y, z;
};
constexpr CallPoint call_points[] = {{19500, -2028, 7520}, {19656, -2243, 7575}, {19490, -2211, 7379}};

/// Mode 1: sub-state 0 makes the three resident_80031470 calls, resident_80074590 and resident_80051B04 on the link
/// +0xC0 once and sets the countdown to 30; sub-state 1 counts down. Nonzero on the call that takes it from 0 to -1.
Answer mode_1_countdown_body() {
    constexpr Frame frame{56, 40, s1, ra, s0};
    constexpr Ref<SetGActor> self{s1};
    constexpr LocalRecord<Position> local_point{16};
    constexpr Local<u32> local_word{32};
    constexpr Int sub_state{v1}, left{v0};

    ROUTINE(0x8012540C, 10) {
        frame.open();
        local_word = 0;
        self = a0;
        sub_state = self->sub_state_05();
        v0 = 1;
        if (sub_state == countdown_counts) goto count;
        BLOCK(0x80125434, 2);
        if (sub_state >= 2) goto not_yet;
        BLOCK(0x8012543C, 2);
        if (sub_state != countdown_calls) goto not_yet;
        BLOCK(0x80125444, 14);
        self->sub_state_05() = countdown_counts;
        s0 = local_word.address();
        local_point->x() = call_points[0].x;
        local_point->y() = call_points[0].y;
        local_point->z() = call_points[0].z;
        CALL(resident_80031470(call_80031470_a0, word(local_point), call_80031470_a2, s0), 0x8012547C, 11);
        local_point->x() = call_points[1].x;
        local_point->y() = call_points[1].y;
        local_point->z() = call_points[1].z;
        CALL(resident_80031470(call_80031470_a0, word(local_point), call_80031470_a2, s0), 0x801254A8, 11);
        local_point->x() = call_points[2].x;
        local_point->y() = call_points[2].y;
        local_point->z() = call_points[2].z;
        CALL(resident_80031470(call_80031470_a0, word(local_point), call_80031470_a2, s0), 0x801254D4, 4);
        CALL(resident_80074590(call_80074590_a0, -24, -40), 0x801254E4, 4);
        CALL(resident_80051B04(self->link(), value_12, call_80051B04_a2), 0x801254F4, 3);
        v0 = countdown_frames;
        self->countdown() = countdown_frames;
        goto not_yet;

    count:
        BLOCK(0x80125500, 8);
        v1 = -1;
        left = s16(--self->countdown());
        if (left != -1) goto not_yet;
        BLOCK(0x80125520, 4);
        progress_800BFA3E = progress_at_countdown_end;
        v0 = 1;
        goto finish;

    not_yet:
        BLOCK(0x80125530, 1);
        v0 = 0;
    finish:
        JOIN(0x80125534, 5);
        return frame.ret();
    }
}

constexpr Table<u32> sequence_handlers{0x80109C18};
constexpr u32 sequence_handler_count = 5;
enum SequenceSubState : u8 { sub_state_3 = 3 };

/// The sequence of mode 2, five handlers that +5 picks through the table: a test of progress_800BF871, a countdown,
/// waits on resident_80072F14, the flag gate and resident_80072E60, the last one ending in the writes of the progress
/// record.
Answer mode_2_sequence_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};
    constexpr Int sub_state{v1}, left{v0};

    ROUTINE(0x80125548, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        a0 = main_actor;
        v0 = 0x80110000;
        if (u32(sub_state) >= sequence_handler_count) goto finish;
        BLOCK(0x80125570, 7);
        JUMP(sequence_handlers[u32(sub_state)], v0)
        CASE(0x8012558C, 5) {
            v1 = progress_800BF871;
            v0 = sub_state_3;
            if (v1 != compared_800BF871) {
                BLOCK(0x801255D4, 2);
                self->sub_state_05() = sub_state_3;
                goto finish;
            }
            BLOCK(0x801255A0, 11);
            self->countdown() = countdown_start;
            self->kind_active_byte() = 2;
            self->half_50() = half_50_value;
            ++self->sub_state_05();
            CALL(resident_80072EFC(self), 0x801255CC, 2);
            goto finish;
        }
        CASE(0x801255DC, 8) {
            v1 = -1;
            left = s16(--self->countdown());
            if (left != -1) goto finish;
            BLOCK(0x801255FC, 5);
            ++self->sub_state_05();
            goto finish;
        }
        CASE(0x80125610, 2) {
            CALL(resident_80072F14(self), 0x80125618, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x80125620, 8);
            self->kind_active_byte() = 1;
            ++self->sub_state_05();
            progress_800BF871 = set_800BF871;
            goto finish;
        }
        CASE(0x80125640, 4) {
            RUN(0x80125650, 0x80125660, flag_gate(self));
            if (!passed()) goto finish;
            BLOCK(0x80125670, 9);
            ++self->sub_state_05();
            v1 = object_gate_2;
            object_gate_byte = object_gate_2;
            CALL(resident_80074590(23, 0, 15), 0x80125694, 2);
            goto finish;
        }
        CASE(0x8012569C, 2) {
            CALL(resident_80072E60(self), 0x801256A4, 2);
            if (v0 == 0) goto finish;
            BLOCK(0x801256AC, 12);
            ++self->sub_state_05();
            scratch_1F800236 = 0;
            progress_800BF839 = 1;
            progress_800BF80F = 2;
            progress_800BF83A = record_halfword;
        }
        END_JUMP

    finish:
        JOIN(0x801256DC, 4);
        return frame.ret();
    }
}

constexpr Routine mode_1_countdown{0x8012540C}, mode_2_sequence{0x80125548};

/// The mode worker: the watch of the bytes +0x29 in mode 0, then the countdown, then the sequence. Every call ends with
/// its call of resident_800735F4.
Answer mode_worker() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};
    constexpr Int mode{v1}, sub_state{v1};

    ROUTINE(0x801256EC, 8) {
        frame.open();
        self = a0;
        mode = self->mode_byte();
        v0 = 1;
        if (mode == mode_countdown) goto countdown;
        RUN(0x8012570C, 0x8012572C, section::pass_short_tree_of_three(mode));
        if (mode == mode_watch) goto watch;
        if (mode == mode_sequence) goto sequence;
        goto call_800735F4;

    watch:
        BLOCK(0x80125734, 6);
        sub_state = self->sub_state_05();
        {
            const bool to_mode_1 = progress_800BFA3E >= progress_for_mode_1;
            v0 = mode_countdown;
            if (to_mode_1) goto change_mode;
        }
        BLOCK(0x8012574C, 2);
        if (sub_state == watch_sub_state_1) goto sub_state_1;
        BLOCK(0x80125754, 4);
        if (sub_state >= 2) goto at_0x8012576C;
        BLOCK(0x80125764, 2);
        if (sub_state == watch_sub_state_0) goto flag_gate_test;
        BLOCK(0x8012576C, 2);
        goto call_800735F4;
    flag_gate_test:
        BLOCK(0x80125774, 4);
        RUN(0x80125784, 0x80125794, flag_gate(self));
        if (!passed()) goto call_800735F4;
        BLOCK(0x801257A4, 4);
        self->sub_state_05() = watch_sub_state_1;
        CALL(resident_8004ED94(call_8004ED94_a0, 65), 0x801257B4, 4);
        CALL(resident_80074590(25, 0, 15), 0x801257C4, 2);
        goto call_800735F4;
    sub_state_1:
        BLOCK(0x801257CC, 4);
        if (self->flag_29()) goto call_800735F4;
        BLOCK(0x801257DC, 5);
        {
            const u8 bit_0 = main_actor->byte_147() & 1;
            if (bit_0 != self->byte_5F()) goto call_800735F4;
        }
        BLOCK(0x801257F0, 2);
        self->sub_state_05() = watch_sub_state_0;
        goto call_800735F4;

    countdown:
        BLOCK(0x801257F8, 2);
        CALL(mode_1_countdown(self), 0x80125800, 2);
        {
            const bool ran_out = v0 != 0;
            v0 = mode_sequence;
            if (!ran_out) goto call_800735F4;
        }
    change_mode:
        BLOCK(0x80125808, 1);
        self->mode_byte() = u8(v0);
        JOIN(0x8012580C, 3);
        self->sub_state_05() = 0;
        self->byte_06() = 0;
        goto call_800735F4;

    sequence:
        BLOCK(0x80125818, 2);
        CALL(mode_2_sequence(self), 0x80125820);
    call_800735F4:
        BLOCK(0x80125820, 1);
        a0 = self;
        JOIN(0x80125824, 2);
        CALL(resident_800735F4(self, value_800735F4_mode_worker), 0x8012582C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_g

BODY(stage_e, func_8012540C, stage_e_set_g::mode_1_countdown_body());
BODY(stage_e, func_80125548, stage_e_set_g::mode_2_sequence_body());
BODY(stage_e, func_801256EC, stage_e_set_g::mode_worker());
