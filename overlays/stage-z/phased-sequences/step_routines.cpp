// The sequence step routines: each answers 1 once it is done, and the longer ones 0 while they are under way.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"

namespace stage_z::phased_sequences {
namespace {

/// The timer: counted up by the burst; spawn_or_set_child_state tests it against 0.
struct Stepped : Actor {
    FIELD(u16, timer_72, 0x72)
};

/// The record that create_record asks the resident program for.
struct CreatedRecord : Actor {
    FIELD(u16, half_60, 0x60)
    FIELD(u16, half_62, 0x62)
};

constexpr Address answer_zero = 0x8011A66C;
constexpr Address return_alone = 0x8011A670;

/// Bits of progress_800BF850 that must all be set before the countdown starts.
constexpr u32 bits_1F00 = 0x1F00;

/// (actor): waits until bits 0x1F00 of progress_800BF850 are all set, then counts 30 calls down and stores 8 in
/// progress_800BF9C6.
Answer count_down_after_bits() {
    constexpr Ref<Stepped> self{a0};
    constexpr Int step{v1};

    STORES(0x8011A630, 0x8011A63C, 0x8011A64C, 0x8011A660);
    ROUTINE(0x8011A5F0, 4) {
        step = self->step_byte();
        if (step == 0) {
            BLOCK(0x8011A610, 6);
            if ((progress_800BF850 & bits_1F00) != bits_1F00) {
                v0 = 0;
                return leave(return_alone);
            }
            JOIN(0x8011A628, 6);
            self->countdown() = 30;
            self->step_byte() = 1;
            return leave(answer_zero);
        }
        JOIN(0x8011A600, 2);
        if (step != 1) {
            BLOCK(0x8011A608, 2);
            v0 = 0;
            return leave(return_alone);
        }
        BLOCK(0x8011A640, 7);
        if (--self->countdown() != 0) return leave(answer_zero);
        BLOCK(0x8011A65C, 4);
        progress_800BF9C6 = 8;
        return ret(1);
    }
}

/// The bound of a burst: (timer as s16 >> 2) + 1.
s32 burst_size(Ptr<Stepped> self) { return (s16(self->timer_72()) >> 2) + 1; }

/// (actor): in step 1, a burst of (timer >> 2) + 1 resident_800310F4 calls on every even timer value for 35 calls;
/// in step 2 the timer counted up, with 1 answered from 61 on.
Answer burst_then_count_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Stepped> self{s1};
    constexpr Int step{v1}, count{s0};
    constexpr int value_0x608 = 0x608, burst_calls = 35, step_2_calls = 61;

    STORES(0x8011A67C, 0x8011A684, 0x8011A688, 0x8011A6C8, 0x8011A6D0, 0x8011A71C, 0x8011A74C, 0x8011A768, 0x8011A774,
           0x8011A784);
    ROUTINE(0x8011A678, 9) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == 1) goto burst;
        RUN(0x8011A69C, 0x8011A6BC, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(0) {
            BLOCK(0x8011A6C4, 4);
            self->timer_72() = 0;
            self->step_byte() = 1;
        }
        WHEN(2) {
            BLOCK(0x8011A778, 9);
            v0 = s16(++self->timer_72()) >= step_2_calls;
            goto out;
        }
        else {
            BLOCK(0x8011A79C, 1);
            v0 = 0;
            goto out;
        }
    burst:
        JOIN(0x8011A6D4, 5);
        if ((self->timer_72() & 1) == 0) {
            BLOCK(0x8011A6E8, 4);
            count = 0;
            if (burst_size(self) > 0) {
                BLOCK(0x8011A6F8, 1);
                do {
                    JOIN(0x8011A6FC, 2);
                    CALL(resident_800310F4(value_0x608, -20), 0x8011A704, 3);
                    if (v0 != 0) {
                        BLOCK(0x8011A710, 4);
                        actor_presets::raise_byte_28_top_bit(Ptr<Actor>(v0));
                    }
                    JOIN(0x8011A720, 8);
                    ++count;
                } while (count < burst_size(self));
            }
        }
        BLOCK(0x8011A740, 9);
        v0 = 0;
        if (s16(++self->timer_72()) >= burst_calls) {
            BLOCK(0x8011A764, 5);
            self->timer_72() = 0;
            self->step_byte() = 2;
        }
    out:
        BLOCK(0x8011A7A0, 5);
        return frame.ret();
    }
}

/// (actor): clears scratch_1F800233 and its half +0x42, and goes on to the next sub-state.
Answer next_sub_state() {
    constexpr Ref<Actor> self{a0};

    STORES(0x8011A7B8, 0x8011A7C0, 0x8011A7C8);
    ROUTINE(0x8011A7B4, 8) {
        scratch_1F800233 = 0;
        self->half_42() = 0;
        ++self->sub_state();
        return ret(1);
    }
}

/// (actor): creates a record once it can, then on every call gives it the heading (0 - scratch_1F8000F2) & 0xFFF.
Answer create_record() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Stepped> self{s0};
    constexpr Ref<CreatedRecord> created{v0};
    constexpr Int step{v1};
    constexpr int created_a1 = 24;

    STORES(0x8011A7D8, 0x8011A7E0, 0x8011A814, 0x8011A818, 0x8011A82C, 0x8011A834, 0x8011A840, 0x8011A848, 0x8011A85C,
           0x8011A87C);
    ROUTINE(0x8011A7D4, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        PASS(0x8011A7F4, 2, step != 1);
        PASS(0x8011A7FC, 2, step != 1 && step != 0);
        SELECT(step)
        WHEN(0) {
            BLOCK(0x8011A804, 3);
            CALL(resident_8006FB0C(self, created_a1), 0x8011A810, 7);
            self->spawned_object() = created;
            progress_800BF844 = created;
            created = self->spawned_object();
            if (!created) goto out;
            BLOCK(0x8011A82C, 13);
            created->half_60() = 0x60;
            created->half_62() = 0x30;
            created->byte_5E() = 1;
            created->byte_5F() |= 1;
            self->step_byte() = 1;
            v0 = 0;
            goto out;
        }
        WHEN(1) {
            BLOCK(0x8011A860, 8);
            self->spawned_object()->heading() = (0 - u16(scratch_1F8000F2)) & 0xFFF;
            v0 = 1;
            goto out;
        }
        BLOCK(0x8011A880, 1);
        v0 = 0;
    out:
        BLOCK(0x8011A884, 4);
        return frame.ret();
    }
}

/// (actor): three children with the codes 10, 11 and 12.
Answer spawn_three_children() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};

    STORES(0x8011A898, 0x8011A8A0);
    ROUTINE(0x8011A894, 6) {
        frame.open();
        self = a0;
        CALL(spawn_post_object(self, 10), 0x8011A8AC, 3);  // stage Z: "spawns a child record"
        CALL(spawn_post_object(self, 11), 0x8011A8B8, 3);
        CALL(spawn_post_object(self, 12), 0x8011A8C4, 5);
        v0 = 1;
        return frame.ret();
    }
}

/// (actor): while the timer is 0 it spawns a child; later it sets the child's main state to 3.
Answer spawn_or_set_child_state() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Stepped> self{s0};
    constexpr Ref<Actor> child{v1};

    STORES(0x8011A8DC, 0x8011A8E4, 0x8011A904, 0x8011A918);
    ROUTINE(0x8011A8D8, 8) {
        frame.open();
        self = a0;
        if (s16(self->timer_72()) == 0) {
            BLOCK(0x8011A8F8, 2);
            CALL(spawn_prop_variant_17(self), 0x8011A900, 2);  // stage Z: "spawns a child record"
            self->spawned_object() = Ptr<Actor>(v0);
        } else {
            BLOCK(0x8011A908, 4);
            child = self->spawned_object();
            if (child) {
                BLOCK(0x8011A918, 1);
                child->main_state() = Life::state_3;
            }
        }
        JOIN(0x8011A91C, 5);
        v0 = 1;
        return frame.ret();
    }
}

/// (actor): sets its byte +0x7A to 16 or 13, by whether progress_800BFB28 is set, and answers 1.
Answer choose_byte_7A() {
    constexpr Ref<Actor> self{a0};
    constexpr Int choice{v1};

    STORES(0x8011A950);
    ROUTINE(0x8011A930, 5) {
        if (progress_800BFB28 != 0) {
            BLOCK(0x8011A944, 2);
            choice = 16;
        } else {
            BLOCK(0x8011A94C, 1);
            choice = 13;
        }
        JOIN(0x8011A950, 3);
        self->byte_7A() = choice;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_z::phased_sequences

BODY(stage_z, func_8011A5F0, stage_z::phased_sequences::count_down_after_bits());
BODY(stage_z, func_8011A678, stage_z::phased_sequences::burst_then_count_up());
BODY(stage_z, func_8011A7B4, stage_z::phased_sequences::next_sub_state());
BODY(stage_z, func_8011A7D4, stage_z::phased_sequences::create_record());
BODY(stage_z, func_8011A894, stage_z::phased_sequences::spawn_three_children());
BODY(stage_z, func_8011A8D8, stage_z::phased_sequences::spawn_or_set_child_state());
BODY(stage_z, func_8011A930, stage_z::phased_sequences::choose_byte_7A());
