// The behaviour routine of the part-built objects. Tables in the overlay's data give each variant its parts, set-up
// and run block.
#include "game/compare_tree.h"
#include "overlays/stage-a/part-built-objects/part_built_object.h"
#include "overlays/stage-a/stage-objects/part_seeds.h"

using namespace part_built_objects;
using namespace object_steps;
using namespace part_seeds;

namespace {

// The eighth halfword follows the seven that seed_part uses. It is passed separately to
// resident_80051B04, which makes an entry 16 bytes long.
struct Seed : SevenValues {
    static constexpr u32 size = 16;
    FIELD(s16, half_7, 14)
};

// Two bytes per variant, of which the first is read: variant 3 has its count at 0x8014595C + 6 =
// 0x80145962.
struct PartCount : Record {
    static constexpr u32 size = 2;
    FIELD(u8, parts, 0)
};

// The bound for the set-up and run tables. Ten words from 0x80109E04 end at 0x80109E2C, where the
// run table begins, so a further variant cannot simply be appended to the first table.
constexpr int variant_count = 10, heading_295 = 295;
constexpr int word_40_cleared_from = 5;  // progress_800BFA3A from which part 2's +0x40 is cleared

constexpr Ref<PartBuiltObject> self{s2};
constexpr Int variant{v1};

/// Passes unless object_stack_count is below the count of parts.
Answer build() {
    constexpr Table<Ptr<Seed>> seed_lists{0x80145934};
    constexpr Array<PartCount> part_counts{0x8014595C};
    constexpr Cursor<Seed> seed{s0};
    constexpr Cursor<PartSlot> slot{s1};
    constexpr Int count{v1}, made{s3};
    constexpr Ref<Part> allocated{v0}, part{a0};

    SECTION(0x801260F0) {
        BLOCK(0x801260F0, 14);
        count = self->part_count() = part_counts[self->variant()]->parts();
        // Checked before the first part is requested, so a shortage cannot leave the object half
        // built. With 4 parts needed and a count of 3, the object goes to release and the false
        // answer skips the variant's set-up.
        if (object_stack_count < count) {
            BLOCK(0x80126128, 3);
            self->main_state() = Life::release;
            return done(false);
        }
        BLOCK(0x80126134, 17);
        // Keeps the full number. part_count itself may later drop to 1, in set_up_variant or in
        // the flag-wait chain.
        self->part_count_copy() = count;
        self->main_state() = Life::running;
        self->flags_0D() = 0;
        self->byte_0B() = 0;
        self->rotation_x() = 0;
        self->rotation_z() = 0;
        // The seed list and the slots advance together, so a variant's list must hold at least as
        // many entries as its part count.
        seed = seed_lists[self->variant()], slot = self->part();
        for (made = 0; made < self->part_count(); ++made, ++slot, ++seed) {
            JOIN(0x80126178, 2);
            CALL(resident_8007AAE8(), 0x80126180, 33);
            // The answer is stored without a test of its own; the comparison with
            // object_stack_count above is what this relies on. The slot must be filled first,
            // because the next two steps reach the part through it.
            slot->part() = allocated;
            seed_part(slot->part(), seed);
            part = slot->part();  // before half 7, in this order
            CALL(resident_80051B04(part, resident_80051B04_a1, seed->half_7()), 0x80126204, 6);
        }
        return done(true);
    }
}

void set_heading_and_byte_46(int heading) {
    self->heading() = heading;
    self->byte_46() = 1;
}

// Undoes the true that set_up_variant stores in byte_BF before its jump, so it has to run after
// that store.
void set_heading_clearing_byte_BF(int heading) {
    self->heading() = heading;
    self->byte_BF() = false;
}

/// The set-up block 0x8012625C: parts 3, 2 and 4 by the progress bytes.
Answer set_up_block_8012625C() {
    constexpr int call_80051B04_a2 = 116;

    SECTION(0x80126270) {
        if (progress_800BF8DF != progress_255) {
            BLOCK(0x80126270, 4);
            CALL(resident_80051B04(self->part_3(), resident_80051B04_a1, call_80051B04_a2), 0x80126280);
        }
        BLOCK(0x80126280, 20);
        // The comparison includes the limit: a progress byte of 5 clears the word and 4 leaves it.
        if (progress_800BFA3A >= word_40_cleared_from) self->part_2()->word_40() = 0;
        // With the bit already set, part 4 is put straight at its limit and the sub-state moved to
        // match, so the two stores belong together.
        if (progress_800BFA3F & lowering_bit) {
            self->part_4()->half_02() = lowering_limit;
            self->sub_state() = sub_state_10;
        }
        set_heading_and_byte_46(heading_295);
        return done();
    }
}

Answer set_up_variant() {
    constexpr Table<u32> set_ups{0x80109E04};

    SECTION(0x8012621C) {
        BLOCK(0x8012621C, 5);
        // Stored before the range check, so a variant of 10 or more gets it too. The cases that
        // need false store it afterwards.
        self->byte_BF() = true;
        variant = self->variant();
        // Such a variant keeps the heading and byte_46 it had; the object is still left running by
        // build.
        if (variant >= variant_count) return done();
        BLOCK(0x80126230, 7);
        JUMP(set_ups[variant])
        CASE(0x8012624C, 2) set_heading_and_byte_46(716);
        CASE(0x80126254, 2) set_heading_and_byte_46(-heading_295);
        CASE(0x8012625C, 5) RUN(0x80126270, 0x80126280, set_up_block_8012625C());
        CASE(0x801262DC, 4) {
            self->byte_46() = 1;
            self->heading() = 0;
        }
        CASE(0x801262EC, 4) {
            self->byte_46() = 0;
            self->heading() = quarter_turn;
        }
        CASE(0x801262FC, 4) set_heading_clearing_byte_BF(-728);
        CASE(0x8012630C, 2) set_heading_clearing_byte_BF(0);
        CASE(0x80126314, 12) {  // the flag-wait chain's final values while progress_800BFA43 reads 7 or more
            self->heading() = heading_295;
            // At 7 or more the object starts out as the chain would leave it: one part counted and
            // the state at chain_over. The flag that the chain clears at that point needs no
            // store, since build zeroed flags_0D. At 6 the count and the state stay unchanged.
            if (progress_800BFA43 >= wait_value_7) {
                self->part_count() = 1;
                self->state() = chain_over;
            }
            self->byte_BF() = false;
        }
        END_JUMP
        return done();
    }
}

/// Four of the step tables have only their two waits to themselves, and share the other steps.
Answer run() {
    constexpr Table<u32> run_blocks{0x80109E2C};
    // The tables lie 24 bytes apart, which is room for six words each: 0x80109E54 + 0x18 =
    // 0x80109E6C.
    constexpr Table<u32> steps_80109E54{0x80109E54}, steps_80109E6C{0x80109E6C}, steps_80109E84{0x80109E84},
        steps_80109E9C{0x80109E9C}, steps_80109EB4{0x80109EB4};
    constexpr Routine lowering_part{0x80125D88}, flag_wait_chain{0x80125F6C};
    constexpr Int state{v1};

    SECTION(0x80126344) {
        BLOCK(0x80126344, 5);
        variant = self->variant();
        // An out-of-range variant skips its run block but still gets the common tail.
        if (variant >= variant_count) goto common_tail;
        BLOCK(0x80126358, 7);
        JUMP(run_blocks[variant])
        CASE(0x80126374, 5) {
            // With no step picked, the jump is skipped and the tail still runs.
            if (!pick_step(self)) goto common_tail;
            BLOCK(0x80126388, 7);
            JUMP(steps_80109E54[step_index])
            ALSO(0x80126640);
            CASE(0x801263A4, 8) wait_for_2(self);
            CASE(0x801263C4, 9) RUN(0x801263E8, 0x801263F0, timer_step(self));
            CASE(0x801263F8, 7) wait_for_3(self);
            CASE(0x80126414, 2) RUN(0x8012641C, 0x8012641C, call_step(self));
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x80126424, 5) {
            if (!pick_step(self)) goto common_tail;
            BLOCK(0x80126438, 7);
            JUMP(steps_80109E6C[step_index])
            ALSO(0x80126640);
            CASE(0x80126454, 8) wait_for_2(self);
            // The timer step at 0x801263C4 and the call step at 0x80126414 belong to the first run
            // block. This block adds just its own two waits.
            ALSO(0x801263C4);
            CASE(0x80126474, 7) wait_for_3(self);
            ALSO(0x80126414);
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x80126490, 2) CALL(lowering_part(self), 0x80126498, 2);
        CASE(0x801264A0, 5) {  // the conditional tail: only while progress_800BF922 reads 255
            RUN(0x801264B4, 0x80126588, dispatch_step(self, steps_80109E84));
            // The one return that passes by the common tail. Unless the progress byte reads 255,
            // byte_01 is not set and resident_800517F8 is not called for this variant on this
            // call.
            if (progress_800BF922 != progress_255) return done();
        }
        CASE(0x801265A4, 5) {
            if (!pick_step(self)) goto common_tail;
            BLOCK(0x801265B8, 7);
            JUMP(steps_80109E9C[step_index])
            ALSO(0x80126640);
            CASE(0x801265D4, 8) wait_for_2(self);
            ALSO(0x801263C4);
            CASE(0x801265F4, 7) wait_for_3(self);
            ALSO(0x80126414);
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x80126610, 5) {
            if (!pick_step(self)) goto common_tail;
            BLOCK(0x80126624, 7);
            JUMP(steps_80109EB4[step_index])
            CASE(0x80126640, 8) CALL(init_step(self), 0x80126660, 2);
            CASE(0x80126668, 8) wait_for_2(self);
            ALSO(0x801263C4);
            CASE(0x80126688, 7) wait_for_3(self);
            ALSO(0x80126414);
            ALSO(0x80126798);
            END_JUMP
        }
        CASE(0x801266A4, 7) {
            // Read before the steps run and handed to them, so they work from the state as it was
            // on entry.
            state = self->state();
            RUN(0x801266D8, 0x80126768, run_state_table_steps(self, state));
        }
        CASE(0x80126790, 2) CALL(flag_wait_chain(self), 0x80126798);
        ALSO(0x80126798);
        END_JUMP
    common_tail:
        BLOCK(0x80126798, 4);
        // Set again on each run that reaches the tail, ahead of the call that follows.
        self->byte_01() = true;
        CALL(resident_800517F8(self), 0x801267A8, 2);
        return done();
    }
}

Answer part_built_object() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x80126090, 11) {
        frame.open();
        self = a0;
        // Read once before the choice. build may store running or release, and the matching arm is
        // then taken on the next call.
        main_state = self->main_state();
        RUN(0x801260BC, 0x801260E8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            RUN(0x801260F0, 0x80126204, build());
            // Depends on build having filled the slots, because some set-up blocks write straight
            // into parts 2, 3 and 4.
            if (passed()) RUN(0x8012621C, 0x80126314, set_up_variant());
        }
        WHEN(Life::running) RUN(0x80126344, 0x801267A8, run());
        WHEN(Life::release) {
            BLOCK(0x801267B0, 2);
            CALL(resident_8007A624(self), 0x801267B8);
        }
        BLOCK(0x801267B8, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80126090, part_built_object());
