// An object that counts three steps in a progress byte, its y following the count: each step calls
// resident_8004ED94, and the third marks the byte completed. Until then a three-step sequence, started by the start
// flag +0x29 and paced by byte +0x70, can mark it completed as well.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_g_progress_counter {
namespace {

constexpr int set_up_argument = 12, set_up_id = 59;
constexpr int completion_a0 = 12;  // of resident_80040C00
constexpr u8 counted_out = 3;      // steps before the object is completed
constexpr u8 count_mask = 0x7F;    // of counter_steps, below counter_steps_done
constexpr u8 done_by_count = 128;  // in +5, which stops the sequence

// Table A, a y for each count, and table B, the values for resident_8004ED94 by the count.
constexpr Table<u16> count_y_values{0x80129D4C};
constexpr Table<s16> count_values_b{0x80129D54};
constexpr Address table_80129D5C = 0x80129D5C;  // for resident_80040D68

/// The base that the code addresses the progress bytes from: counter_steps at +0x157, progress_800BF8C0 at +0x50.
constexpr Address progress_base = 0x800BF870;

enum SequenceStep : u8 { awaiting_start, sequence_step_1, sequence_step_2 };
enum KindActive : u8 { kind_active_set_up = 1, kind_active_completed = 3 };
constexpr u8 pacing_stored = 1;     // into the pacing byte as steps 1 and 2 are entered
constexpr u8 pacing_awaited = 255;  // the value of the pacing byte that steps 1 and 2 wait for

constexpr Ref<Actor> self{s1};

Answer progress_counter_object() {
    constexpr Frame frame{32, 16, s1, ra, s2, s0};
    constexpr Int lifecycle{s0}, one{s2}, answer_80051B70{v0}, answer_8007778C{v0}, next{v1}, value{v0};
    constexpr Int base{s2}, k{s0}, step{s0}, started{v1};

    STORES(0x80118594, 0x8011859C, 0x801185A0, 0x801185A4, 0x80118614, 0x8011861C, 0x80118624, 0x80118628, 0x8011862C,
           0x80118630, 0x80118634, 0x80118640, 0x8011866C, 0x80118680, 0x8011868C, 0x801186F4, 0x80118708, 0x80118714,
           0x8011872C, 0x80118734, 0x8011873C, 0x80118740, 0x801187A4, 0x801187C8, 0x801187D4, 0x801187F8, 0x80118808,
           0x80118814, 0x8011881C);
    ROUTINE(0x80118590, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        RUN(0x801185B8, 0x801185E4, section::pass_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            v0 = 1;  // the tree's first test, which the set-up request's call finds
            BLOCK(0x801185EC, 3);
            CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x801185F8, 2);
            a1 = 0;  // the delay slot's, on both ways
            if (answer_80051B70) goto finish;
            BLOCK(0x80118600, 17);
            next = self->lifecycle_byte();
            self->size_value_80() = 187;
            self->size_value_82() = 384;
            v0 = 400;
            self->kind_active_byte() = one;
            self->size_value_84() = 400;
            self->size_value_86() = 400;
            self->start_flag() = 0;
            self->step_flag() = 0;
            next = next + 1;
            self->lifecycle_byte() = next;
            CALL(resident_object_set_state_table(self, 0, resident_800A3CC0), 0x80118644, 15);
            a0 = progress_base;
            self->y() = count_y_values[counter_steps & count_mask];
            v1 = progress_800BF8C0;
            {
                const bool not_255 = v1 != progress_255;
                v0 = Life::idle;  // the delay slot's: resident_800517F8 finds it
                if (not_255) goto call_800517F8;
            }
            BLOCK(0x80118680, 4);
            self->lifecycle_byte() = Life::idle;
            v0 = 3;
            self->kind_active_byte() = kind_active_completed;
            goto call_800517F8;
        }
        WHEN(Life::running) {
            v0 = 1;
            BLOCK(0x80118690, 2);
            CALL(resident_8007778C(self), 0x80118698, 2);
            if (!answer_8007778C) goto clear_flags;
            BLOCK(0x801186A0, 4);
            if ((v0 = self->step_flag()) == lifecycle) {  // lifecycle is 1 here: a step flag of 1 counts a step
                BLOCK(0x801186B0, 10);
                base = progress_base;
                k = counter_steps & count_mask;
                v1 = count_values_b.address;
                v0 = v1 + 2 * k;
                CALL(resident_8004ED94(count_values_b[k], 65), 0x801186D8, 13);
                v1 = count_y_values.address;
                k = k + 1;
                self->y() = count_y_values[k];
                value = counter_steps;
                value = value + 1;
                counter_steps = value;
                CALL(resident_800517F8(self), 0x8011870C, 3);
                self->step_flag() = 0;
                v0 = counted_out;  // resident_80040C00 finds it
                if (k == v0) {
                    BLOCK(0x80118718, 2);
                    CALL(resident_80040C00(completion_a0), 0x80118720, 9);
                    counter_steps = counter_steps | counter_steps_done;
                    self->lifecycle_byte() = Life::idle;
                    self->kind_active_byte() = k;  // 3, as kind_active_completed
                    self->byte_05() = done_by_count;
                }
            }
            JOIN(0x80118744, 4);
            v0 = self->byte_05();
            started = pacing_stored;
            if (v0 == 0) {
                BLOCK(0x80118754, 4);
                step = self->sequence_step_06();
                RUN(0x80118764, 0x80118784, section::pass_short_tree_of_three(step));
                SELECT(step)
                WHEN(awaiting_start) {
                    BLOCK(0x8011878C, 4);
                    if ((v0 = self->start_flag()) != 0) {
                        BLOCK(0x8011879C, 3);
                        value = self->sequence_step_06();
                        self->pacing_byte() = started;
                        goto next_step;
                    }
                }
                WHEN(sequence_step_1) {
                    BLOCK(0x801187A8, 4);
                    v1 = self->pacing_byte();
                    v0 = pacing_awaited;
                    a0 = self;
                    if (v1 == v0) {
                        BLOCK(0x801187B8, 3);
                        CALL(resident_80040D68(self, table_80129D5C), 0x801187C4, 2);
                        value = self->sequence_step_06();
                        self->pacing_byte() = step;  // 1, as pacing_stored
                    next_step:
                        JOIN(0x801187CC, 3);
                        value = value + 1;
                        self->sequence_step_06() = value;
                    }
                }
                WHEN(sequence_step_2) {
                    v0 = pacing_awaited;  // the tree's delay slot
                    BLOCK(0x801187D8, 4);
                    v1 = self->pacing_byte();
                    {
                        const bool not_awaited = v1 != v0;
                        v0 = progress_page;  // the delay slot's, on both ways
                        if (not_awaited) goto at_0x8011880C;
                    }
                    BLOCK(0x801187E8, 9);
                    v0 = progress_base;
                    v1 = counter_steps | counter_steps_done;
                    counter_steps = v1;
                    v0 = self->byte_05() + 1;
                    self->byte_05() = v0;
                }
                else {
                    v0 = pacing_awaited;  // the tree's delay slot: resident_80041098 finds it
                }
                JOIN(0x8011880C, 2);
                CALL(resident_80041098(self), 0x80118814);
            }
        clear_flags:
            BLOCK(0x80118814, 3);
            self->start_flag() = 0;
            self->step_flag() = 0;
            goto finish;
        }
        WHEN(Life::idle) {
            v0 = 3;  // the tree's delay slot, as for every state from 2
            BLOCK(0x80118820, 2);
            CALL(resident_8007778C(self), 0x80118828, 2);
            if (answer_8007778C) {
            call_800517F8:
                BLOCK(0x80118830, 2);
                CALL(resident_800517F8(self), 0x80118838, 2);
            }
        }
        WHEN(Life::ending) {
            v0 = 3;
            BLOCK(0x80118840, 2);
            CALL(resident_8007A624(self), 0x80118848);
        }
        else {
            v0 = 3;
        }
    finish:
        BLOCK(0x80118848, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_progress_counter

BODY(stage_g, func_80118590, stage_g_progress_counter::progress_counter_object());
