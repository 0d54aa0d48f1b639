// The four-variant actor's main states: its set-up by variant, its run, its finish once something else has set state 2,
// and its hand-off to resident_8007A624.
#include "game/compare_tree.h"
#include "game/resources.h"
#include "game/stage-d/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-d/four-variant-actor/four_variant_actor.h"

namespace four_variant_actor {
namespace {

// Runs one call of the actor by its main state: the dispatcher loads the actor and the number 1
// into saved registers, then enters set-up, run, finish or the hand-off call, and the first three
// branch again on the variant. Set-up ends by adding one to the state, run leaves it alone except
// on one path of variant 1, and finish stores the hand-off state. The variants share tails: a goto
// to an at_0x label enters another variant's code at the block with that address, so the registers
// which that tail reads must be loaded before the jump.
constexpr int variant_0_finish_a0 = 5, variant_2_finish_a0 = 78;
constexpr int variant_0_a0 = 36, variant_1_a0 = 69, variant_2_a0 = 120, variant_3_a0 = 83;
constexpr u8 variant_1_finish_bit = 0x20, variant_3_finish_bit = 0x02;
constexpr s16 variant_0_offset = -60, variant_2_offset_x = 54, variant_2_offset_y = 80;
constexpr s8 mode_1_byte_08 = -16;       // 240
constexpr s32 parent_half_16_value = 2;  // a parent's half_16 of 2 makes the actor's +0x00 2, else 1

constexpr Ref<FourVariantActor> self{s2};
// The dispatcher sets one to 1 on each call, before it enters a state's body. When variants 0 and
// 2 follow their parent, run puts the scratchpad address in s1, so one must not be used after that
// point.
constexpr Int one{s1}, variant{s0};

/// The stores of variant 0's set-up, which the set-ups of variants 1 and 3 make the same.
void variant_0_set_up_stores() {
    self->byte_0B() = table_set_up_actor::set_up_16;
    self->byte_47() = 0;
    self->half_5A() = 0;
    // This half ends at +0x5D, so the mode at +0x5E, which the spawner wrote for variant 1, is
    // left as it was.
    self->half_5C() = 0;
    self->byte_0D() = 0;
    v0 = resource_800ECF80;
    self->resource() = v0;
}

Answer set_up() {
    constexpr Int which{v1};

    SECTION(0x801182A0) {
        BLOCK(0x801182A0, 4);
        which = self->variant();
        RUN(0x801182B0, 0x801182D8, section::pass_short_tree_of_four(which));
        SELECT(which)
        WHEN(variant_0) {
            BLOCK(0x801182E0, 13);
            variant_0_set_up_stores();
            CALL(resident_80077B38(self, overlay_data_8014C808, 15), 0x80118314, 8);
            // Variant 0 ends with the four halves 20, 40, 20, 40. The last is the 40 in v0, which
            // variant 3's tail stores before it calls resident_8004B354. The jump lands past
            // variant 3's store to kind_active_byte, so variant 0 does not get that byte here.
            v1 = 20;
            v0 = 40;
            self->half_80() = v1;
            self->half_82() = v0;
            self->half_84() = v1;
            goto at_0x80118450;
        }
        WHEN(variant_1) {
            BLOCK(0x80118334, 14);
            variant_0_set_up_stores();
            CALL(resident_80077B38(self, overlay_data_8014C808, 0), 0x8011836C, 7);
            self->x() = 17260;
            self->y() = -1900;
            self->z() = 11200;
            // This enters variant 2's block just after its resident_80077B38 call, so variant 1
            // also gets 30, 40, 16 and 32. A change to those numbers changes both variants.
            goto at_0x801183D0;
        }
        WHEN(variant_2) {
            BLOCK(0x80118388, 18);
            // Variant 2 makes its own stores: it clears half_54 where the shared ones clear
            // half_5A, sets a heading, and takes its resource from a different place.
            self->byte_0B() = 18;
            self->heading() = -384;
            self->half_58() = 1792;
            self->byte_47() = 0;
            self->half_54() = 0;
            self->half_5C() = 0;
            self->byte_0D() = 0;
            v0 = resource_ptr_table_0;  // variant 2's resource
            self->resource() = v0;
            CALL(resident_80077B38(self, resident_80017334.address, 2), 0x801183D0, 9);
            self->half_80() = 30;
            self->half_82() = 40;
            self->half_84() = 16;
            self->half_86() = 32;
            goto advance;
        }
        WHEN(variant_3) {
            BLOCK(0x801183F4, 13);
            variant_0_set_up_stores();
            CALL(resident_80077B38(self, overlay_data_8014C808, 26), 0x80118428, 10);
            self->half_80() = 32;
            self->half_82() = 64;
            self->half_84() = 20;
            v0 = 40;
            // Variant 3 gets this byte at set-up. Variants 0 and 2 get it in run once their parent
            // releases them, and variant 1 on its first run in mode 0.
            self->kind_active_byte() = one;
            JOIN(0x80118450, 2);
            self->half_86() = v0;
            CALL(resident_8004B354(self, 0), 0x80118458);
        }
        else {
            // A variant above 3 gets no fields, yet it still reaches the state advance below.
            v0 = 3, a0 = self;  // from the tree's delay slots
        }
    advance:
        BLOCK(0x80118458, 5);
        v0 = self->main_state() + 1;  // the return leaves the new state in v0
        self->main_state() = v0;
        return done();
    }
}

/// The first run sets the offset of variants 0 and 2 or the fields of variant 1; later runs do the variant's work.
Answer run() {
    // s0 also holds variant and, later, output_buffer, so on variant 0's path each assignment
    // destroys the value before it. Variant 2 keeps its parent in s3 and can still compare with
    // variant.
    constexpr Ref<ReleasingParent> variant_0_parent{s0}, variant_2_parent{s3};
    constexpr Ref<ShortVector> output_buffer{s0};
    constexpr Int mode{v1};
    constexpr Var<u8> marker{v0};  // the byte +0x05, read once before the parent

    SECTION(0x8011846C) {
        BLOCK(0x8011846C, 4);
        variant = self->variant();
        RUN(0x8011847C, 0x801184A8, section::choose_tree<section::tree_of_four>(variant, variant_1));
        SELECT(verdict())
        WHEN(variant_0) {
            BLOCK(0x801184B0, 4);
            marker = self->first_frame_marker();
            variant_0_parent = self->parent();
            // Variant 0 sets its offset and goes on to the release test in the same call. A marker
            // of 1 goes straight to that test, and a higher one ends the call.
            if (marker == 0) {
                BLOCK(0x801184D0, 5);
                self->first_frame_marker() = one;
                self->vector_60()->x() = variant_0_offset;
                self->vector_60()->y() = 0;
                self->vector_60()->z() = 0;
            } else {
                BLOCK(0x801184C0, 2);
                if (marker != 1) {
                    BLOCK(0x801184C8, 2);
                    return done();
                }
            }
            JOIN(0x801184E4, 4);
            v0 = variant_0_parent->releasing();
            one = 1;
            if (v0 == 0) return done();
            BLOCK(0x801184F4, 3);
            self->byte_01() = one;
            CALL(resident_80077EFC(self), 0x80118500, 4);
            v1 = variant_0_parent->half_16();
            v0 = parent_half_16_value;  // resident_80051D90 finds it
            if (v1 == v0) {
                BLOCK(0x80118510, 2);
                self->kind_active_byte() = v1;
            } else {
                BLOCK(0x80118518, 1);
                self->kind_active_byte() = one;
            }
            JOIN(0x8011851C, 5);
            // The parent must reach a0 before output_buffer is set, since both live in s0. The
            // jump enters variant 2's tail past its own loads of a0 and a1, so the call there gets
            // this parent and vector_60.
            a0 = variant_0_parent;
            a1 = word(self->vector_60());
            s1 = scratchpad;
            output_buffer = follow_output_buffer;
            goto at_0x80118690;
        }
        WHEN(variant_1) {
            BLOCK(0x80118530, 5);
            v0 = main_actor_page;
            a2 = word(main_actor);
            if ((mode = self->mode()) == 0) {
                BLOCK(0x80118554, 4);
                if ((v0 = self->first_frame_marker()) == 0) {
                    BLOCK(0x80118574, 3);
                    self->first_frame_marker() = one;
                    self->kind_active_byte() = one;
                    return done();
                }
                BLOCK(0x80118564, 2);
                if (self->first_frame_marker() != 1) {
                    BLOCK(0x8011856C, 2);
                    return done();
                }
                // The label lies just after the resident_8004BD64 call, so mode 0 skips that call
                // and the test of progress_800BFAF9, and makes only the two calls that follow.
                goto at_0x801185E8;
            }
            BLOCK(0x80118544, 2);
            if (mode != 1) {
                BLOCK(0x8011854C, 2);
                return done();
            }
            BLOCK(0x80118580, 4);
            // The first call in mode 1 only prepares fields, among them the vector whose address
            // later calls pass to resident_8004BD64. progress_800BFAF9 is first tested on the call
            // after it.
            if ((v0 = self->first_frame_marker()) == 0) {
                BLOCK(0x801185A0, 8);
                v0 = u8(mode_1_byte_08);
                self->first_frame_marker() = one;
                self->byte_47() = one;
                self->vector_60()->x() = 0;
                self->vector_60()->y() = 0;
                self->vector_60()->z() = 0;
                self->byte_08() = mode_1_byte_08;
                return done();
            }
            BLOCK(0x80118590, 2);
            v0 = progress_page;
            if (self->first_frame_marker() != 1) {
                BLOCK(0x80118598, 2);
                return done();
            }
            BLOCK(0x801185C0, 4);
            a1 = 1;
            // The address lies in variant 0's finish, after its calls, where only the hand-off
            // state is stored. On this path variant 1 therefore never goes through its own finish,
            // and its bit in progress_800BF9DF is not set here.
            if (progress_800BFAF9 == 0) return continue_at(0x80118750);
            BLOCK(0x801185D0, 6);
            v0 = word(self->vector_60());
            CALL(resident_8004BD64(self, 1, main_actor->word_DC(), 0, v0), 0x801185E8, 2);
            CALL(resident_8007778C(self), 0x801185F0, 2);
            CALL(resident_80077B5C(self), 0x801185F8, 2);
            return done();
        }
        WHEN(variant_2) {
            BLOCK(0x80118600, 4);
            marker = self->first_frame_marker();
            variant_2_parent = self->parent();
            // Unlike variant 0, variant 2 returns after its first run, so its release test starts
            // one call later.
            if (marker == 0) {
                BLOCK(0x80118620, 8);
                // The offset starts at +0x64 and so leaves flag_number at +0x60 intact, which the
                // finish still has to read.
                self->variant_2_offset()->x() = v0 = variant_2_offset_x;
                self->first_frame_marker() = one;
                self->variant_2_offset()->y() = v0 = variant_2_offset_y;  // resident_8004B354 finds it
                self->variant_2_offset()->z() = 0;
                CALL(resident_8004B354(self, 0), 0x80118640, 2);
                return done();
            }
            BLOCK(0x80118610, 2);
            if (marker != 1) {
                BLOCK(0x80118618, 2);
                return done();
            }
            BLOCK(0x80118648, 4);
            if ((v0 = variant_2_parent->releasing()) == 0) return done();
            BLOCK(0x80118658, 3);
            self->byte_01() = one;
            CALL(resident_80077EFC(self), 0x80118664, 4);
            // variant still holds 2 here, so this is the same test that variant 0 makes: a half_16
            // of 2 stores 2, while 0 or 5 stores 1.
            if ((v0 = variant_2_parent->half_16()) == variant) {
                BLOCK(0x80118674, 2);
                self->kind_active_byte() = v0;
            } else {
                BLOCK(0x8011867C, 1);
                self->kind_active_byte() = one;
            }
            JOIN(0x80118680, 4);
            a1 = word(self->variant_2_offset());
            s1 = scratchpad;
            output_buffer = follow_output_buffer;
            a0 = self->parent();
            JOIN(0x80118690, 2);
            // Variants 0 and 2 both end here. All three coordinates are replaced from the buffer
            // on each call after the release, so a position set elsewhere does not last.
            CALL(resident_80051D90(a0, a1, output_buffer), 0x80118698, 10);
            self->x() = output_buffer->x();
            self->y() = output_buffer->y();
            v0 = u16(output_buffer->z());
            self->z() = v0;
            CALL(resident_8004B374(self, 0), 0x801186C0, 2);
            return done();
        }
        WHEN(variant_3) {
            v0 = 3;  // from the tree's delay slot: resident_8007778C finds it
            BLOCK(0x801186C8, 2);
            CALL(resident_8007778C(self), 0x801186D0, 2);
            // A zero answer skips resident_8004B374 for this call only; the state is not changed,
            // so the next call asks again.
            if (v0 == 0) return done();
            BLOCK(0x801186D8, 3);
            CALL(resident_8004B374(self, 0), 0x801186E4, 2);
        }
        else {
            v0 = 3;
        }
        return done();
    }
}

/// Clears bits h and h + 4 of progress_800BF9EA, h being the flag number, storing the byte after each. The flags' base,
/// the 1 and the second mask lie in the registers that each copy's code gives them; v1 holds the byte and v0 the first
/// mask, then the second number.
void clear_variant_2_bits(Ptr<FourVariantActor> actor, Int base, Int bit, Int second_mask) {
    base = area_number.address;
    v0 = actor->flag_number();
    v1 = progress_800BF9EA;
    // With a flag number of 1 the masks clear bits 1 and 5: a byte of 0xFF becomes 0xFD, then
    // 0xDD. Numbers 0 to 3 keep both bits inside the byte.
    v0 = ~(u32(bit) << (v0 & 31));
    v1 &= v0;
    progress_800BF9EA = u8(v1);
    v0 = actor->flag_number();
    v0 += 4;
    // The mask may share its register with bit or with v0, so both are read before the store and
    // neither may be used afterwards.
    second_mask = ~(u32(bit) << (v0 & 31));
    v1 &= second_mask;
    progress_800BF9EA = u8(v1);
}

/// Hands the variant's value (36, 69, 120 or 83) to resident_8004D4C4, variant 0 only when resident_80040B48 answers
/// a value that is not negative, and moves variants 0 to 3 on to state 3; variant 2 writes the 3 before that call.
Answer finish() {
    SECTION(0x801186EC) {
        BLOCK(0x801186EC, 4);
        variant = self->variant();
        RUN(0x801186FC, 0x80118724, section::pass_short_tree_of_four(variant));
        SELECT(variant)
        WHEN(variant_0) {
            v0 = 1;  // the tree's first test, which resident_80040B48 finds
            BLOCK(0x8011872C, 2);
            CALL(resident_80040B48(variant_0_finish_a0), 0x80118734, 2);
            {
                // The sign has to be taken before v0 is overwritten with the new state. A negative
                // answer skips both calls below, but the state still moves on.
                const bool negative = s32(v0) < 0;
                v0 = Life::hand_off;
                if (negative) goto at_0x80118754;
            }
            BLOCK(0x8011873C, 3);
            CALL(resident_8004D4C4(variant_0_a0, 1), 0x80118748, 2);
            CALL(resident_8004B0D8(self), 0x80118750, 1);
            v0 = Life::hand_off;
            JOIN(0x80118754, 2);
            self->main_state() = Life::hand_off;
            return done();
        }
        WHEN(variant_1) {
            v0 = 1;
            BLOCK(0x8011875C, 3);
            CALL(resident_8004D4C4(variant_1_a0, 1), 0x80118768, 2);
            CALL(resident_8004B0D8(self), 0x80118770, 9);
            v0 = Life::hand_off;
            v1 = area_number.address;
            self->main_state() = Life::hand_off;
            // The OR keeps the other flags in the byte: 0x03 becomes 0x23.
            v0 = progress_800BF9DF | variant_1_finish_bit;
            progress_800BF9DF = u8(v0);
            return done();
        }
        WHEN(variant_2) {
            BLOCK(0x80118794, 5);
            self->main_state() = v0 = Life::hand_off;
            CALL(resident_8004D4C4(variant_2_a0, 1), 0x801187A8, 2);
            CALL(resident_8004B0D8(self), 0x801187B0, 16);
            // The bits are cleared after both calls, so the flag number and the progress byte are
            // read as those calls leave them.
            clear_variant_2_bits(self, Int{a1}, one, Int{v0});
            CALL(resident_80040C00(variant_2_finish_a0), 0x801187F0, 2);
            return done();
        }
        WHEN(variant_3) {
            v0 = 3;
            BLOCK(0x801187F8, 2);
            CALL(resident_8004D4C4(variant_3_a0, 1), 0x80118800, 2);
            CALL(resident_8004B0D8(self), 0x80118808, 8);
            v1 = area_number.address;
            // variant is 3 in this branch, the same number as the hand-off state, so it can be
            // stored directly.
            self->main_state() = variant;
            v0 = progress_800BF9EE | variant_3_finish_bit;
            progress_800BF9EE = u8(v0);
            return done();
        }
        else {
            // No state is stored for a variant above 3, so such an actor stays in the finish
            // state.
            v0 = 3, a0 = variant_3_a0;  // from the tree's delay slots
        }
        return done();
    }
}

// The main state is read once, before the branch, so a state stored by one body takes effect on
// the next call; set-up and the first run never share a call.
Answer four_variant_actor() {
    constexpr Frame frame{48, 24, s2, ra, s3, s1, s0};
    constexpr Int main_state{v1};

    STORES(0x80118454, 0x801184FC, 0x80118514, 0x80118518, 0x80118574, 0x8011857C, 0x801185E4, 0x80118660, 0x80118678,
           0x8011867C, 0x80118758, 0x801187A4);
    ROUTINE(0x80118240, 11) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        one = 1;
        RUN(0x8011826C, 0x80118298, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) RUN(0x801182A0, 0x80118458, set_up());
        WHEN(Life::running) RUN(0x8011846C, 0x801186E4, run());
        WHEN(Life::finish) RUN(0x801186EC, 0x80118808, finish());
        WHEN(Life::hand_off) {
            v0 = 3;  // from the tree's delay slot, as for every state from 2
            BLOCK(0x80118828, 2);
            // Nothing here moves the state on, so this call is repeated for as long as the actor
            // is run in this state.
            CALL(resident_8007A624(self), 0x80118830);
        }
        else {
            v0 = 3;
        }
        BLOCK(0x80118830, 7);
        return frame.ret();
    }
}

/// The finish of variant 2, as a routine of its own.
Answer finish_variant_2() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FourVariantActor> actor{s0};

    ROUTINE(0x801188A0, 9) {
        frame.open();
        actor = a0;
        // The variant is not tested, so the caller must pass a variant 2 actor. In variant 0 the
        // same half holds the offset's x, and -60 & 31 would select bit 4.
        actor->main_state() = v0 = Life::hand_off;
        CALL(resident_8004D4C4(variant_2_a0, 1), 0x801188C4, 2);
        CALL(resident_8004B0D8(actor), 0x801188CC, 17);
        a1 = 1;
        // a1 is both the 1 and the second mask, which works because the 1 is last read while that
        // mask is being computed.
        clear_variant_2_bits(actor, Int{a2}, Int{a1}, Int{a1});
        CALL(resident_80040C00(variant_2_finish_a0), 0x80118910, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace four_variant_actor

BODY(stage_d, func_80118240, four_variant_actor::four_variant_actor());
BODY(stage_d, func_801188A0, four_variant_actor::finish_variant_2());
