// The actor that keeps a controlling block of another record in step with itself: it is placed by variant, counts
// through its run while it follows the block's base point, and variant 1 ends with the finishing sequence.
#include "game/compare_tree.h"
#include "game/stage-d/routines.h"

namespace stage_d::controlled_actor {
namespace {

/// The controlling block: halfwords inside the record of the routine that created the actor, which the actor keeps in
/// step with itself.
struct ControllingBlock : Record {
    // The base point is read by the follow step and not written in this file. Until the actor
    // reaches following_ref, its x and y are derived from these two halves.
    FIELD(s16, base_x, 0x00)
    FIELD(s16, base_y, 0x02)
    FIELD(s16, half_06, 0x06)  // the set-ups write the actor's x half here
    FIELD(s16, half_08, 0x08)  // the actor's y half minus 420 or 400
    FIELD(s16, half_0A, 0x0A)  // the actor's z half
    FIELD(s16, half_0C, 0x0C)  // the variant 1 follow step stores its negation at +0x58
    FIELD(s16, angle, 0x0E)
    FIELD(s16, half_14, 0x14)  // the idle timer counts only while this is 0
    FIELD(s16, idle_timer, 0x16)
    FIELD(s16, count, 0x18)
    FIELD(s16, half_1A, 0x1A)
};

/// The record that the variant 1 actor's link word +0xC0 leads to.
struct LinkedRecord : Record {
    // Both halves are scaled by 9/256 in the variant 1 follow step and added to the block's base
    // point, half_1A for x and half_20 for y.
    FIELD(s16, half_1A, 0x1A)
    FIELD(s16, half_20, 0x20)
};

struct ControlledActor : Actor {
    // The set-ups, the idle timer, the contact step and the count write through this pointer
    // without testing it, so it must be set before the first call of behave.
    FIELD(Ptr<ControllingBlock>, block, 0x10)
    FIELD(u8, sub_state_05, 0x05)  // the sub-state of states 1 and 2
    FIELD(u8, byte_08, 0x08)
    FIELD(u8, contact_result, 0x2B)  // 0 none, else 2 or 4: what func_801141C8 left
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, half_5A, 0x5A)
    FIELD(Ptr<LinkedRecord>, linked, 0xC0)
};

// With any other value, set-up and finish leave through out without changing the main state, and
// the follow step moves nothing.
enum Variant : u8 { variant_0, variant_1 };
/// Values of the sub-state +0x05 in the run.
enum Run : u8 { sub_state_0, counting, following_ref };
/// Values of the sub-state +0x05 in the finishing sequence: its three finishing steps.
enum Finishing : u8 { finishing_step_1, finishing_step_2, finishing_step_3 };

// Given to resident_object_set_state_table by the second finishing step, in behave and in
// run_finishing_sequence alike.
constexpr Address state_table = 0x80148574;
constexpr u8 byte_70_0xFF = 0xFF;  // the value of +0x70 that ends the third finishing step
// Both set-ups store this value, and the end of the count replaces it with 1.
constexpr u8 kind_active_at_set_up = 4;
constexpr u8 finishing_bit = 1;  // bit 0 of the progress_flags byte at 0x800BF9DC, set by the finishing sequence
// A count of 36 lasts 37 calls after the one that loads it: 36 calls take it down to 0 and the
// next one finds 0 and ends the sub-state.
constexpr s32 value_146 = 146, sub_state_1_count = 36, contact_kind_2 = 2;
// 0x2800 is 10240, so the end of the count stores the exact opposite of the +0x14 value that its
// start stored, while +0x1A drops from 1408 to 512.
constexpr s16 sub_state_0_half_14 = 0x2800, sub_state_0_half_1A = 0x580, sub_state_1_half_14 = -10240,
              sub_state_1_half_1A = 0x200;
// finishing_a0 goes to both resident_8004D4F4 and resident_8004BEA8 in the first finishing step,
// so a change here reaches both calls.
constexpr s32 finishing_a0 = 40, finishing_8004ED94_a0 = 45, variant_0_finish_a0 = 58;

/// The variant 0 actor's idle timer: once it runs out it is reloaded at random, and block +0x14 takes a random negative
/// value.
Answer idle_timer_step(Ptr<ControllingBlock> block) {
    // The first random value has to outlive the second resident_rand call, which overwrites v0,
    // hence a saved register. This replaces the main_state that behave holds in s0; the run path
    // doesn't read it again and reloads s0 at follow.
    constexpr Int first{s0};

    SECTION(0) {
        JOIN(0x00, 4);
        // The step's own store of a negative +0x14 therefore stops the timer, which goes on from
        // its reloaded value once +0x14 is 0 again.
        if (block->half_14() != 0) return done();
        BLOCK(0x10, 7);
        // The timer fires when it passes below 0, not when it reaches 0: a value of 30 gives 30
        // calls that return here, and the 31st makes it -1 and goes on.
        if ((block->idle_timer() = u16(block->idle_timer()) - 1) >= 0) return done();
        BLOCK(0x2C, 2);
        CALL(resident_rand(), 0x34, 2);
        first = v0;
        CALL(resident_rand(), 0x3C, 9);
        // The reload is 30, 60, 90 or 120 plus the high bits of the second value. With a first
        // value whose low bits are 2 and a second of 20480, it is 60 + 10 + 30 = 100. For 15-bit
        // random values the range is 30 to 135.
        block->idle_timer() = (first & 3) * 30 + (v0 >> 11) + 30;
        CALL(resident_rand(), 0x60, 6);
        // The low three bits give 10 to 17, so the result runs from -2560 to -4352 in steps of
        // 256; bits of 3 give -(13 << 8) = -3328. It can't be 0, so the timer is held from the
        // next call on.
        block->half_14() = -(((v0 & 7) + 10) << 8);
        return done();
    }
}

/// After func_801141C8 the contact result in +0x2B rewrites block +0x14 and, for variant 1, the block's angle +0x0E.
Answer contact_step(Ptr<ControlledActor> self, Ptr<ControllingBlock> block) {
    // variant shares v1 with the value that store_half_14 writes, so the variant tests have to
    // come before v1 is loaded with that value.
    constexpr Int variant{v1}, kind{a0}, angle{v0};

    SECTION(0) {
        // Cleared before the call so that a result left by an earlier call isn't taken for a new
        // contact.
        self->contact_result() = 0;
        CALL(pick_primary_list_object(self), 0x00, 4);
        if (self->contact_result() == 0) return done();
        BLOCK(0x10, 4);
        variant = self->variant();
        kind = self->contact_result();
        if (variant == variant_0) goto variant_0_contact;
        BLOCK(0x20, 2);
        if (variant != variant_1) {
            BLOCK(0x28, 2);
            return done();
        }
        BLOCK(0x30, 3);
        angle = block->angle();
        if (kind != contact_kind_2) goto kind_not_2;
        BLOCK(0x3C, 3);
        // Below 0x800 a full 0x1000 is taken off, otherwise the sign is flipped: 1024 becomes
        // -3072 and 2304 becomes -2304. An angle from 0 up thus ends at -2048 or lower.
        if (!(angle < 0x800)) goto negate_angle;
        BLOCK(0x48, 2);
        block->angle() = angle - 0x1000;
        goto kind_2_half_14;
    negate_angle:
        BLOCK(0x50, 2);
        block->angle() = -angle;
    kind_2_half_14:
        // Both ways of the kind-2 rewrite store +0x14 through the other kind's store.
        v1 = 0x0C00;
        goto store_half_14;
    kind_not_2:
        BLOCK(0x58, 5);
        // As a signed halfword 0xF400 is -3072, the opposite of kind 2's 0x0C00. It is loaded
        // ahead of the angle test because both ways on from there end at the shared store.
        v1 = 0xF400;
        // The mirror of the kind-2 rewrite: -1024 becomes 3072 and -2304 becomes 2304, so an angle
        // from 0 down ends at 2048 or higher.
        if (angle >= -2047) {
            block->angle() = angle + 0x1000;
            goto store_half_14;
        }
        BLOCK(0x6C, 1);
        block->angle() = -angle;
    store_half_14:
        JOIN(0x70, 4);
        block->half_14() = v1;
        return done();
    variant_0_contact:
        BLOCK(0x80, 5);
        // 8192 is the value for kind 2; another kind replaces it with 0xE000, which reads as
        // -8192. The angle is left alone on this path.
        v1 = 0x2000;
        if (kind != contact_kind_2) {
            BLOCK(0x94, 1);
            v1 = 0xE000;
        }
        JOIN(0x98, 4);
        block->half_14() = v1;
        return done();
    }
}

// Each call runs one main state. Set-up places the actor by variant and steps the state on, the
// run works on the block and then follows it, and finish leads to state_3. The move from running
// to finish isn't made in this routine, so the run repeats until the main state is changed from
// elsewhere.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ControlledActor> self{s1};
    // reloaded_block takes over s0 from main_state, so main_state can't be used after the follow
    // label. The finishing steps still read it, because their path doesn't pass there.
    constexpr Ref<ControllingBlock> block{s2}, reloaded_block{s0};
    constexpr Ref<LinkedRecord> linked{v1};
    constexpr Int main_state{s0}, variant{v0}, sub_state{v1};
    // Zero test and decrement work on this one read, so the value stored back is exactly one less
    // than the value tested.
    constexpr Var<s16> left{v1};  // the count of sub-state 1, read once

    ROUTINE(0x80117658, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        block = self->block();
        if (main_state == Life::running) goto run;
        RUN(0x80117684, 0x801176B0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801176B8, 4);
            variant = self->variant();
            if (variant == variant_0) goto place_variant_0;
            BLOCK(0x801176C8, 2);
            if (variant == variant_1) goto place_variant_1;
            BLOCK(0x801176D0, 2);
            goto out;
        }
        WHEN(Life::finish) {
            BLOCK(0x80117BA0, 4);
            variant = self->variant();
            // Variant 0 finishes within a single call, while variant 1 spreads its finish over
            // several calls with the sub-state as its position.
            if (variant == variant_0) {
                BLOCK(0x80117BC0, 2);
                CALL(resident_8004D4C4(variant_0_finish_a0, 1), 0x80117BC8, 2);
                CALL(resident_8004B0D8(self), 0x80117BD0, 2);
                self->main_state() = Life::state_3;
                goto out;
            }
            BLOCK(0x80117BB0, 2);
            if (variant == variant_1) goto finishing_sequence;
            BLOCK(0x80117BB8, 2);
            goto out;
        }
        WHEN(Life::state_3) {
            // No branch here leaves state_3, so the call is repeated for as long as the routine is
            // run in that state.
            BLOCK(0x80117CD8, 2);
            CALL(resident_8007A624(self), 0x80117CE0);
        }
        goto out;

    place_variant_0:
        BLOCK(0x801176D8, 14);
        self->byte_0B() = 0x10;
        self->byte_08() = 0xF8;
        self->byte_47() = 0;
        self->half_5A() = 0;
        self->byte_0D() = 0;
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, overlay_data_8014C808, 1), 0x80117710, 30);
        // The coordinates are stored as 16.16 words, and the halves x, y and z read their upper
        // parts. The words must be written before the block's halves are filled from them; x then
        // reads 5074.
        self->fine_x() = 5074 << 16;
        a0 = u16(self->x());
        // The upper half 0xF7E0 is -2080, so block +0x08 receives -2080 - 420 = -2500.
        self->fine_y() = s32(0xF7E00000);
        self->fine_z() = 5546 << 16;
        set_halves_80_to_86(self, 60, 120, 80, 160);
        self->kind_active_byte() = kind_active_at_set_up;
        block->half_06() = a0;
        block->half_08() = u16(self->y()) - 420;
        block->idle_timer() = 30;
        block->half_0A() = u16(self->z());
        // Moving the state on makes the placement happen once; from the next call on, the dispatch
        // no longer comes here.
        ++self->main_state();
        // a1 carries the variant number to the shared call, 0 from here and 1 from the other
        // set-up. It is loaded last because the calls above may overwrite argument registers.
        a1 = 0;
        goto call_8004B354;

    place_variant_1:
        BLOCK(0x80117788, 5);
        self->kind_active_byte() = kind_active_at_set_up;
        self->phase_5E() = 0;
        CALL(resident_80051B70(self, 1, 0), 0x8011779C, 2);
        // A nonzero answer leaves the main state at set-up, so the next call repeats this part,
        // including the two stores above, until the answer is 0.
        if (v0 != 0) goto out;
        BLOCK(0x801177A4, 24);
        self->fine_x() = 10450 << 16;
        a0 = u16(self->x());
        // The upper half 0xF9E8 is -1560, which puts -1960 into block +0x08.
        self->fine_y() = s32(0xF9E80000);
        self->fine_z() = 3968 << 16;
        set_halves_80_to_86(self, 70, 140, 140, 140);
        block->half_06() = a0;
        block->half_08() = u16(self->y()) - 400;
        // The follow step writes the negation to the actor's +0x58, so this start value arrives
        // there as -82.
        block->half_0C() = 82;
        block->half_0A() = u16(self->z());
        ++self->main_state();
        a1 = 1;
    call_8004B354:
        JOIN(0x80117804, 2);
        CALL(resident_8004B354(self, a1), 0x8011780C, 2);
        goto out;

    run:
        BLOCK(0x80117814, 4);
        sub_state = self->sub_state_05();
        if (sub_state == sub_state_0) goto sub_state_0_step;
        BLOCK(0x80117824, 2);
        if (sub_state == counting) goto count;
        BLOCK(0x8011782C, 2);
        goto follow;

    sub_state_0_step:
        BLOCK(0x80117834, 4);
        // A value of 1 in +0x5E starts the count. On that call the idle timer or contact step is
        // skipped, so neither can overwrite the +0x14 value stored here.
        if (self->phase_5E() == 1) {
            BLOCK(0x80117844, 3);
            CALL(resident_80074590(value_146, 0, 0), 0x80117850, 9);
            block->count() = sub_state_1_count;
            block->half_1A() = sub_state_0_half_1A;
            block->half_14() = sub_state_0_half_14;
            ++self->sub_state_05();
            goto follow;
        }
        BLOCK(0x80117874, 4);
        if (self->variant() != variant_0) {
            BLOCK(0x801178FC, 2);
            RUN(0x80117904, 0x8011799C, contact_step(self, block));
            goto follow;
        }
        RUN(0x80117884, 0x801178E4, idle_timer_step(block));
        goto follow;

    count:
        BLOCK(0x801179AC, 4);
        left = block->count();
        if (left == 0) goto count_over;
        BLOCK(0x801179BC, 4);
        // A +0x5E of 0 ends the count early, whatever is left of it.
        if (self->phase_5E() != 0) goto count_down;
        // A single instruction, so it runs on into the end of the count.
        BLOCK(0x801179CC, 1);
    // Reached with the count used up or cut short; both ways store the same closing values.
    count_over:
        JOIN(0x801179D0, 7);
        block->half_14() = sub_state_1_half_14;
        block->half_1A() = sub_state_1_half_1A;
        variant = self->variant();
        if (variant == variant_0) goto variant_0_end;
        BLOCK(0x801179EC, 2);
        if (variant != variant_1) goto end_sub_state_1;
        BLOCK(0x801179F4, 2);
        v1 = 3968;
        goto set_z;
    variant_0_end:
        BLOCK(0x801179FC, 2);
        v1 = 5520;
    set_z:
        JOIN(0x80117A04, 1);
        // The sub-state becomes following_ref below and the same call goes on to follow, which
        // replaces this z with the reference position's. The value stays only when the follow step
        // is skipped on that call.
        self->z() = v1;
    end_sub_state_1:
        JOIN(0x80117A08, 3);
        self->kind_active_byte() = 1;
        JOIN(0x80117A14, 4);
        self->phase_5E() = 2;
        JOIN(0x80117A24, 2);
        // Must come after the closing stores: with the sub-state at following_ref the dispatch
        // goes straight to follow, so they are made once.
        ++self->sub_state_05();
        goto follow;
    count_down:
        BLOCK(0x80117A2C, 1);
        block->count() = left - 1;
    // Every sub-state of the run ends here, so the position is taken after this call's changes to
    // the block.
    follow:
        JOIN(0x80117A30, 4);
        variant = self->variant();
        reloaded_block = self->block();
        if (variant == variant_0) goto follow_variant_0;
        BLOCK(0x80117A40, 2);
        if (variant == variant_1) goto follow_variant_1;
        BLOCK(0x80117A48, 2);
        goto out;

    follow_variant_0:
        BLOCK(0x80117A50, 3);
        CALL(resident_8007778C(self), 0x80117A5C, 2);
        // An answer of 0 leaves the actor where it was and also skips the two calls after the
        // placement.
        if (v0 == 0) goto out;
        BLOCK(0x80117A64, 4);
        if (self->sub_state_05() == following_ref) {
            BLOCK(0x80117A74, 9);
            self->x() = u16(ref_position->x());
            self->y() = u16(ref_position->y());
            self->z() = u16(ref_position->z());
        } else {
            BLOCK(0x80117A98, 8);
            // With a base point of (1000, -2000) the actor stands at (968, -1920). z isn't written
            // on this branch and keeps its earlier value.
            self->x() = u16(reloaded_block->base_x()) - 32;
            self->y() = u16(reloaded_block->base_y()) + 80;
        }
        JOIN(0x80117AB8, 2);
        CALL(resident_80077B5C(self), 0x80117AC0, 3);
        CALL(resident_8004B374(self, 0), 0x80117ACC, 2);
        goto out;

    follow_variant_1:
        BLOCK(0x80117AD4, 5);
        // Tested before resident_8007778C, so at 5 or more not even that call is made.
        if (scratch_1F800207 >= 5) goto out;
        BLOCK(0x80117AE8, 2);
        CALL(resident_8007778C(self), 0x80117AF0, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80117AF8, 4);
        if (self->sub_state_05() == following_ref) {
            BLOCK(0x80117B08, 9);
            self->x() = u16(ref_position->x());
            self->y() = u16(ref_position->y());
            self->z() = u16(ref_position->z());
        } else {
            BLOCK(0x80117B2C, 22);
            linked = self->linked();
            {
                const u16 x = reloaded_block->base_x();
                // The shift rounds toward minus infinity: 4096 gives 36864 >> 8 = 144, -4096 gives
                // -144, and -100 gives -900 >> 8 = -4. As with variant 0, z is left alone.
                self->x() = x + ((linked->half_1A() * 9) >> 8);
            }
            {
                const u16 y = reloaded_block->base_y();
                self->y() = y + ((linked->half_20() * 9) >> 8);
            }
            self->half_58() = -u16(reloaded_block->half_0C());
        }
        JOIN(0x80117B84, 2);
        CALL(resident_800517F8(self), 0x80117B8C, 3);
        CALL(resident_8004B374(self, 1), 0x80117B98, 2);
        goto out;

    finishing_sequence:
        BLOCK(0x80117BD8, 4);
        // The byte +0x05 also served the run, and following_ref has the same value as
        // finishing_step_3. The sequence therefore begins with its first step only if +0x05 is 0
        // when the main state becomes finish.
        sub_state = self->sub_state_05();
        if (sub_state == finishing_step_2) goto finishing_step_2_case;
        RUN(0x80117BE8, 0x80117C08, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(finishing_step_1) {
            BLOCK(0x80117C10, 2);
            CALL(resident_8004D4F4(finishing_a0, 1), 0x80117C18, 3);
            CALL(resident_8004ED94(finishing_8004ED94_a0, 66), 0x80117C24, 2);
            CALL(resident_8004B0D8(self), 0x80117C2C, 4);
            CALL(resident_8004BD04(self, 0, 0), 0x80117C3C, 2);
            // An answer of 0 skips the two calls and the progress bit, but the step still
            // advances, so it isn't tried again.
            if (v0 == 0) goto after_8004BD04;
            BLOCK(0x80117C44, 2);
            CALL(resident_8004BEA8(finishing_a0, v0), 0x80117C4C, 3);
            CALL(resident_80042354(1, 1), 0x80117C58, 6);
            // The OR keeps the other seven bits, for example 0x82 becomes 0x83, and setting the
            // bit twice changes nothing.
            progress_800BF9DC = progress_800BF9DC | finishing_bit;
        after_8004BD04:
            JOIN(0x80117C70, 3);
            ++self->sub_state_05();
            goto out;
        }
        WHEN(finishing_step_3) {
            BLOCK(0x80117CB0, 4);
            // Tested before the call below, so if that call leaves 0xFF, the change to state_3
            // comes one call later.
            if (self->byte_70() == byte_70_0xFF) {
                BLOCK(0x80117CC0, 2);
                self->main_state() = Life::state_3;
                goto out;
            }
            BLOCK(0x80117CC8, 2);
            CALL(resident_80041098(self), 0x80117CD0, 2);
        }
        goto out;

    finishing_step_2_case:
        BLOCK(0x80117C7C, 2);
        CALL(resident_8005308C(), 0x80117C84, 2);
        // The step repeats until resident_8005308C answers nonzero; nothing is stored before that.
        if (v0 == 0) goto out;
        BLOCK(0x80117C8C, 4);
        CALL(resident_object_set_state_table(self, 0, state_table), 0x80117C9C, 3);
        // main_state is still in s0 here and equals Life::finish. The store also replaces any 0xFF
        // left in +0x70, which would end the third step at once.
        self->byte_70() = main_state;
        JOIN(0x80117CA8, 2);
        ++self->sub_state_05();
        goto out;

    out:
        BLOCK(0x80117CE0, 6);
        return frame.ret();
    }
}

/// The finishing sequence alone, whatever the actor's main state and variant.
Answer run_finishing_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ControlledActor> self{s0};
    constexpr Int sub_state{v1};

    ROUTINE(0x80117FAC, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        if (sub_state == finishing_step_2) goto finishing_step_2_case;
        RUN(0x80117FCC, 0x80117FF0, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(finishing_step_1) {
            BLOCK(0x80117FF8, 2);
            CALL(resident_8004D4F4(finishing_a0, 1), 0x80118000, 3);
            CALL(resident_8004ED94(finishing_8004ED94_a0, 66), 0x8011800C, 2);
            CALL(resident_8004B0D8(self), 0x80118014, 4);
            CALL(resident_8004BD04(self, 0, 0), 0x80118024, 2);
            if (v0 == 0) goto after_8004BD04;
            BLOCK(0x8011802C, 2);
            CALL(resident_8004BEA8(finishing_a0, v0), 0x80118034, 3);
            CALL(resident_80042354(1, 1), 0x80118040, 6);
            progress_800BF9DC = progress_800BF9DC | finishing_bit;
        after_8004BD04:
            JOIN(0x80118058, 3);
            ++self->sub_state_05();
            goto out;
        }
        WHEN(finishing_step_3) {
            BLOCK(0x8011809C, 4);
            if (self->byte_70() == byte_70_0xFF) {
                BLOCK(0x801180AC, 2);
                // The main state is written here although this routine doesn't read it, so
                // whatever state the actor was in, it ends in state_3.
                self->main_state() = Life::state_3;
                goto out;
            }
            BLOCK(0x801180B4, 2);
            CALL(resident_80041098(self), 0x801180BC);
        }
        goto out;

    finishing_step_2_case:
        BLOCK(0x80118064, 2);
        CALL(resident_8005308C(), 0x8011806C, 2);
        if (v0 == 0) goto out;
        BLOCK(0x80118074, 4);
        CALL(resident_object_set_state_table(self, 0, state_table), 0x80118084, 4);
        // A literal stands here where behave stores main_state, because s0 holds self in this
        // routine.
        self->byte_70() = 2;
        JOIN(0x80118094, 2);
        ++self->sub_state_05();
        goto out;

    out:
        BLOCK(0x801180BC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::controlled_actor

BODY(stage_d, func_80117658, controlled_actor::behave());
BODY(stage_d, func_80117FAC, controlled_actor::run_finishing_sequence());
