// The two workers that four run handlers choose between by their bit of progress_800BF9DB: with the bit set the
// six-state worker, whose wait for the group bytes to match makes the completion writes with the actor's +0x7A, with
// it clear the three-state worker, whose countdown sets the main actor's states.
#include "overlays/stage-e/behaviour-set-g/set_g.h"

namespace stage_e_set_g {
namespace {

constexpr Table<u32> bit_set_states{0x80109C00};
constexpr u32 bit_set_state_count = 6;
constexpr u8 unmatched_state = 4;  // where +0x7C differs from progress_800BF871

/// Six states from the table: a check of +0x7C against progress_800BF871, a countdown on +0x40, waits on
/// resident_80072F14 and resident_80072E60, a wait for the group bytes to differ and one for them to match, which
/// makes the completion writes. The states' order is the table's.
Answer bit_set_worker() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{s0};
    constexpr Int state{v1}, step{v0}, left{v0};

    STORES(0x80124F18, 0x80124F20, 0x80124F74, 0x80124F80, 0x80124F8C, 0x80124F98, 0x80124FA8, 0x80124FF4, 0x80125048,
           0x80125050, 0x80125058, 0x8012505C, 0x80125060, 0x8012506C, 0x80125074, 0x801250A4);
    ROUTINE(0x80124F14, 9) {
        frame.open();
        self = a0;
        state = self->state();
        v0 = 0x80110000;
        if (u32(state) >= bit_set_state_count) goto finish;
        BLOCK(0x80124F38, 7);
        JUMP(bit_set_states[u32(state)], v0)
        CASE(0x80124F54, 6) {
            v0 = progress_page;
            v1 = progress_800BF871;
            v0 = self->match_for_800BF871();
            {
                const bool matched = v0 == v1;
                step = unmatched_state;
                if (!matched) goto store_state;
            }
            BLOCK(0x80124F6C, 9);
            a0 = self;
            v0 = countdown_start;
            self->countdown() = countdown_start;
            v0 = self->state();
            v1 = half_50_value;
            self->half_50() = half_50_value;
            self->state() = u8(v0 + 1);
            CALL(resident_80072EFC(self), 0x80124F90, 3);
            v0 = 2;
            self->kind_active_byte() = 2;
            goto finish;
        }
        CASE(0x80124F9C, 8) {
            v1 = -1;
            left = s16(--self->countdown());
            if (left == -1) goto advance;
            BLOCK(0x80124FBC, 2);
            goto finish;
        }
        CASE(0x80124FC4, 2) {
            CALL(resident_80072F14(self), 0x80124FCC, 2);
            goto answered;
        }
        CASE(0x80124FD4, 6) {
            v0 = main_actor_page;
            v1 = main_actor->group_byte();
            v0 = self->group_byte();
            {
                const bool same_group = v0 == v1;
                v1 = 1;
                if (same_group) goto finish;
            }
            BLOCK(0x80124FEC, 3);
            step = self->state();
            self->kind_active_byte() = u8(v1);
            goto count_step;
        }
        CASE(0x80124FF8, 7) {
            v0 = main_actor_page;
            a0 = main_actor;
            v1 = main_actor->group_byte();
            v0 = self->group_byte();
            if (v0 != v1) goto finish;
            BLOCK(0x80125014, 4);
            v0 = main_actor->byte_05();
            a0 = 23;
            if (v0 == 0) goto completion_writes;
            BLOCK(0x80125024, 4);
            if (!self->flag_29()) goto finish;
        completion_writes:
            BLOCK(0x80125034, 19);
            a1 = 2;
            a2 = 1;
            v0 = self->state();
            v1 = progress_flags;
            self->kind_active_byte() = 2;
            self->state() = u8(v0 + 1);
            v0 = 0x1F800000;
            object_gate_byte = object_gate_2;
            progress_800BF839 = completion_byte;
            progress_800BF80F = 2;
            a1 = self->value_for_800BF83A();
            scratch_1F800236 = completion_byte;
            a2 = 15;
            progress_800BF83A = u16(a1);
            a1 = 0;
            CALL(resident_80074590(23, 0, 15), 0x80125080, 2);
            goto finish;
        }
        CASE(0x80125088, 2) {
            CALL(resident_80072E60(self), 0x80125090);
        }
        END_JUMP

    answered:
        BLOCK(0x80125090, 2);
        if (v0 == 0) goto finish;
    advance:
        BLOCK(0x80125098, 1);
        step = self->state();
    count_step:
        JOIN(0x8012509C, 2);
        step = step + 1;
    store_state:
        BLOCK(0x801250A4, 1);
        self->state() = u8(step);
    finish:
        JOIN(0x801250A8, 4);
        return frame.ret();
    }
}

enum BitClearState : u8 { group_match_start, counting_down, group_differ_wait };

constexpr s16 countdown_42_frames = 8;
constexpr s32 call_8004ED94_a0 = 43;

/// Starts when the group bytes match (with main_actor's +5 at 0 or the actor's +0x29 nonzero): it clears main_actor's
/// +5, +6 and +7 and calls resident_8004ED94; when its countdown from 8 runs out it sets the main actor's states, and
/// it waits for the group bytes to differ before it can start again.
Answer bit_clear_worker() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SetGActor> self{a1};
    constexpr Ref<MainActor> main{s0};
    constexpr Int state{v1}, one{a2}, left{v0};

    STORES(0x801250C4, 0x801250C8, 0x80125148, 0x80125150, 0x80125158, 0x80125164, 0x80125168, 0x80125170, 0x80125198,
           0x801251B8, 0x801251C0, 0x801251C8, 0x801251CC, 0x801251D8, 0x801251E8, 0x80125200);
    ROUTINE(0x801250B8, 9) {
        frame.open();
        self = a0;
        v0 = main_actor_page;
        state = self->state();
        one = 1;
        main = main_actor;
        if (state == counting_down) goto countdown;
        RUN(0x801250DC, 0x80125104, section::pass_long_tree_of_three(state));
        if (state == group_match_start) goto start_wait;
        if (state == group_differ_wait) goto differ_wait;
        goto finish;

    start_wait:
        BLOCK(0x8012510C, 5);
        v1 = main->group_byte();
        v0 = self->group_byte();
        if (v0 != v1) goto finish;
        BLOCK(0x80125120, 4);
        v0 = main->byte_05();
        a0 = main;
        if (v0 == 0) goto start;
        BLOCK(0x80125130, 4);
        if (!self->flag_29()) goto finish;
    start:
        BLOCK(0x80125140, 7);
        v0 = countdown_42_frames;
        v1 = 0x1F800000;
        self->countdown_42() = countdown_42_frames;
        v0 = 2;
        self->state() = u8(one);
        object_gate_byte = object_gate_2;
        CALL(resident_80054198(main, self, one), 0x8012515C, 6);
        a0 = call_8004ED94_a0;
        a1 = 65;
        main->byte_05() = 0;
        main->byte_06() = 0;
        main->byte_07() = 0;
        CALL(resident_8004ED94(call_8004ED94_a0, 65), 0x80125174, 4);
        CALL(resident_80074590(25, 0, 0), 0x80125184, 2);
        goto finish;

    countdown:
        BLOCK(0x8012518C, 8);
        v1 = -1;
        left = s16(--self->countdown_42());
        if (left != -1) goto finish;
        BLOCK(0x801251AC, 16);
        ++self->state();
        main->byte_04() = given_main_state;
        main->byte_05() = given_state;
        main->byte_06() = 0;
        v1 = self->byte_5F();
        object_gate_byte = 0;
        progress_800BF81F = u8(v1 << 4);
        goto finish;

    differ_wait:
        BLOCK(0x801251EC, 5);
        v1 = main->group_byte();
        v0 = self->group_byte();
        if (v0 == v1) goto finish;
        BLOCK(0x80125200, 1);
        self->state() = group_match_start;
    finish:
        JOIN(0x80125204, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_g

BODY(stage_e, func_80124F14, stage_e_set_g::bit_set_worker());
BODY(stage_e, func_801250B8, stage_e_set_g::bit_clear_worker());
