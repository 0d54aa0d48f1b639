// The variant-table actor's behaviour routine: set-up from the variant's rows of the overlay's tables, then on
// every call a head call, the variant's run case and a tail that clears its bytes +0x29 and +0x2B.
#include "game/stage_objects.h"
#include "overlays/stage-d/variant-table-actor/variant_table_actor.h"

namespace stage_d::variant_table_actor {
namespace {

/// A variant's placement: 0 for x or z leaves the point's half at 0.
struct VariantPlacementRecord : Record {
    // The fields end at 0xC, so the variant number times 12 gives a row's offset.
    static constexpr u32 size = 12;
    FIELD(s16, x, 0x0)
    FIELD(s16, y, 0x2)
    FIELD(s16, z, 0x4)
    FIELD(u8, side_flag, 0x6)
    FIELD(u16, size_a, 0x8)
    FIELD(u16, size_b, 0xA)
};

/// Values of +5 in the zone wait: until the zones match, the call after, until resident_80073328 answers nonzero,
/// until the zones differ.
enum ZoneWait : u8 { awaiting_match, matched, awaiting_80073328, awaiting_difference };
// Values of +5 in the run case 0x8013947C. choosing is left on its first call for one of the other
// two, and the case itself does not go back to it.
enum FlagMachine : u8 { choosing, flag_wait, in_sequence };

// Bounds the index into both case tables. A larger variant number has no case and skips the jump.
constexpr u32 variants = 6;
constexpr Address word_800BF814 = 0x800BF814;  // its upper half holds progress_800BF816 and progress_800BF817
constexpr Table<u8> set_up_a2_bytes{0x8014A9A8}, zone_bytes{0x8014A9B0};
constexpr Array<VariantPlacementRecord> placements{0x8014A9B8};
// The tables lie back to back: six words of four bytes are 0x18, the distance from 0x80109F44 to
// 0x80109F5C.
constexpr Table<u32> set_up_cases{0x80109F44}, run_cases{0x80109F5C};
constexpr Routine four_step_sequence{0x80138B04}, six_step_sequence{0x80138C70};

constexpr u8 set_up_a1 = 12, set_up_byte_817 = 2, head_variant = 2, head_byte_limit = 29;
constexpr u16 set_up_turn = 1536;
// The word is little-endian, so this matches when progress_800BF816 is 1 and progress_800BF817 is
// 2.
constexpr u32 flag_pair_1_2 = 0x02010000;
constexpr u8 zone_38 = 38, zone_31 = 31;
constexpr s32 argument_69 = 69, argument_70 = 70;
constexpr s32 value_109 = 109, flag_machine_a0 = 25, flag_machine_a2 = 15;

constexpr Ref<VariantTableActor> self{s0};
constexpr Int one{s1};

/// Half of a size, truncated toward zero.
s32 half(u16 size) { return s32(s16(size)) / 2; }

// Main state 0 sets up, 1 runs, 3 makes a single call, and other values return at once. Set-up and
// state 3 do not pass through the tail, so they leave the bytes +0x29 and +0x2B to their own
// writes.
Answer behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<VariantPlacementRecord> placement{v1};
    constexpr Ref<MainActor> main{a1};

    ROUTINE(0x80138FC8, 9) {
        frame.open();
        self = a0;
        one = 1;
        v1 = self->main_state();
        if (v1 == one) goto run;
        BLOCK(0x80138FEC, 3);
        // State 1 has already branched away, so below 2 means 0.
        if (u32(v1) < 2) goto set_up;
        BLOCK(0x80138FF8, 2);
        if (v1 == Life::state_3) goto state_3;
        BLOCK(0x80139000, 2);
        goto back;

    set_up:
        BLOCK(0x80139008, 13);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2_bytes[self->variant()]), 0x8013903C, 2);
        // A nonzero answer leaves the main state at 0, so the next call tries the set-up again
        // from the start.
        if (v0 != 0) goto back;
        BLOCK(0x80139044, 26);
        self->main_state() = self->main_state() + 1;
        self->byte_BF() = one;
        self->half_50() = 0;
        self->flag_byte_29() = 0;
        // The copy is taken before the set-up case runs, so it keeps the heading from before the
        // case that subtracts 1536.
        self->copy_56() = self->heading();
        self->byte_28() = self->byte_28() | 0x80;
        v0 = zone_bytes[self->variant()];
        // A zone byte of 0 means that the variant has no placement: zone, point, side flag and
        // sizes are left unwritten.
        if (v0 == 0) goto set_up_case;
        BLOCK(0x801390AC, 14);
        self->zone() = v0;
        placement = placements[self->variant()].address;
        v0 = placement->x();
        if (v0 == 0) goto x_placed;
        BLOCK(0x801390E4, 3);
        // The table holds a position and the record an offset from the actor: a table x of 1000
        // with the actor at 900 gives 100. A negative offset is stored as a wrapped 16-bit half.
        v0 = v0 - self->x();
    x_placed:
        JOIN(0x801390F0, 6);
        self->point_x() = v0;
        v0 = placement->z();
        if (v0 == 0) goto z_placed;
        BLOCK(0x80139108, 3);
        v0 = v0 - self->z();
    z_placed:
        JOIN(0x80139114, 47);
        self->point_z() = v0;
        // y is copied as it stands, without subtracting the actor's y as is done for x and z.
        self->point_y() = placement->y();
        self->side_flag() = placement->side_flag();
        self->size_a() = placement->size_a();
        // The division drops the fraction toward zero: 101 gives 50, and a half that reads as -5
        // gives -2, where an arithmetic shift would give -3.
        self->half_size_a() = half(placement->size_a());
        self->kind_active_byte() = one;
        self->size_b() = placement->size_b();
        self->half_size_b() = half(placement->size_b());
    set_up_case:
        JOIN(0x801391D0, 5);
        v1 = self->variant();
        // The main state is already 1 here, so a variant of 6 or more still goes on to run, where
        // it gets a head call and the tail but no case.
        if (!(u32(v1) < variants)) goto back;
        BLOCK(0x801391E4, 7);
        JUMP(set_up_cases[v1])
        CASE(0x80139200, 6) {
            self->byte_46() = one;
            if (progress_800BF816 == 0) goto back;
            BLOCK(0x80139218, 4);
            // The extra start below needs both conditions: a nonzero progress_800BF816 and a
            // progress_800BF817 of 2. Otherwise the case ends after setting +0x46.
            if (progress_800BF817 != set_up_byte_817) goto back;
            BLOCK(0x80139228, 7);
            self->main_state() = one;
            self->sub_state_05() = 0;
            self->step_byte_06() = 2;
            CALL(resident_80072EFC(self), 0x80139244, 2);
            goto back;
        }
        CASE(0x8013924C, 3) {
            self->byte_46() = one;
            goto back;
        }
        CASE(0x80139258, 2) {
            self->byte_46() = 0;
            goto back;
        }
        CASE(0x80139260, 4) {
            self->heading() = self->heading() - set_up_turn;
            goto back;
        }
        END_JUMP_WITH_WORD

    run:
        BLOCK(0x80139270, 5);
        // Chooses the head call. With this byte set, only the variant named by progress_800BF817
        // gets one, resident_80077EBC, and the others get none. With it clear, the choice is
        // between resident_8007703C and resident_8007778C.
        if (progress_800BF816 == 0) goto flag_clear;
        BLOCK(0x80139284, 6);
        if (progress_800BF817 != self->variant()) goto run_case;
        BLOCK(0x8013929C, 3);
        CALL(resident_80077EBC(self), 0x801392A8, 2);
        goto run_case;
    flag_clear:
        BLOCK(0x801392B0, 4);
        if (self->variant() != head_variant) goto call_8007778C;
        BLOCK(0x801392C0, 4);
        // Variant 2 gets resident_8007703C once actor_gate is 29 or more. Below that it is treated
        // like the other variants.
        if (u32(actor_gate) < head_byte_limit) goto call_8007778C;
        BLOCK(0x801392D0, 3);
        CALL(resident_8007703C(self), 0x801392DC, 2);
        goto run_case;
    call_8007778C:
        BLOCK(0x801392E4, 2);
        CALL(resident_8007778C(self), 0x801392EC);
    run_case:
        BLOCK(0x801392EC, 5);
        v1 = self->variant();
        if (!(u32(v1) < variants)) goto tail;
        BLOCK(0x80139300, 7);
        JUMP(run_cases[v1])
        CASE(0x8013931C, 4) {
            main = main_actor;
            a2 = one;
            v1 = self->sub_state_05();
            if (v1 == matched) goto after_match;
            BLOCK(0x8013932C, 3);
            if (!(u32(v1) < 2)) goto later_zone_states;
            BLOCK(0x80139338, 6);
            // The match needs equal zones and a main actor byte +5 of 0 in the same call. If
            // either fails, the state stays at 0 and the test is repeated on the next call.
            if (main->zone() != self->zone()) goto tail;
            BLOCK(0x80139350, 4);
            if (main->byte_05() != 0) goto tail;
            BLOCK(0x80139360, 5);
            self->sub_state_05() = matched;
            object_gate_byte = 2;
            goto tail;
        later_zone_states:
            BLOCK(0x80139374, 3);
            if (v1 == awaiting_80073328) goto call_80073328;
            BLOCK(0x80139380, 2);
            if (v1 == awaiting_difference) goto await_difference;
            BLOCK(0x80139388, 2);
            goto tail;
        after_match:
            BLOCK(0x80139390, 8);
            // The state goes straight to 2 and control falls into the call below, so
            // resident_80073328 gets its first run in this same call.
            self->sub_state_05() = awaiting_80073328;
            // The tail clears this byte again, so the 1 is there only for the calls made before
            // this routine returns.
            self->flag_byte_29() = one;
            // Side flag 0 gives 16 and side flag 1 gives 0.
            progress_800BF81F = (1 - self->side_flag()) << 4;
        call_80073328:
            JOIN(0x801393B0, 4);
            CALL(resident_80073328(self), 0x801393C0, 2);
            if (v0 == 0) goto tail;
            BLOCK(0x801393C8, 3);
            // The state is 2 on both ways into this block, so this makes it 3, the wait for the
            // zones to differ.
            self->sub_state_05() = self->sub_state_05() + 1;
            goto tail;
        await_difference:
            BLOCK(0x801393D4, 5);
            // Going back to state 0 only after the zones differ keeps the steps above from
            // repeating while the main actor stays in the zone.
            if (main_actor->zone() == self->zone()) goto tail;
            BLOCK(0x801393E8, 4);
            self->sub_state_05() = awaiting_match;
            goto tail;
        }
        CASE(0x801393F8, 2) {
            CALL(resident_80073328(self), 0x80139400, 3);
            CALL(resident_800735F4(self, argument_69), 0x8013940C, 2);
            goto tail;
        }
        CASE(0x80139414, 2) {
            CALL(resident_80073328(self), 0x8013941C, 3);
            CALL(resident_800735F4(self, argument_70), 0x80139428, 7);
            // The word at 0x800BF814 holds progress_800BF816 and progress_800BF817 in its upper half.
            if ((at<u32>(word_800BF814) & 0xFFFF0000) != flag_pair_1_2) goto not_pair_1_2;
            BLOCK(0x80139444, 6);
            self->zone() = zone_38;
            // Equality with progress_255 gives side flag 0, any other value 1.
            if (progress_800BF8BC != progress_255) goto side_flag_1;
            BLOCK(0x8013945C, 2);
            self->side_flag() = 0;
            goto tail;
        side_flag_1:
            BLOCK(0x80139464, 2);
            self->side_flag() = one;
            goto tail;
        not_pair_1_2:
            BLOCK(0x8013946C, 4);
            self->zone() = zone_31;
            self->side_flag() = 0;
            goto tail;
        }
        CASE(0x8013947C, 4) {
            v1 = self->sub_state_05();
            if (v1 == one) goto flag_wait_state;
            BLOCK(0x8013948C, 2);
            if (!(u32(v1) < 2)) goto sequence_state;
            BLOCK(0x80139494, 5);
            if (progress_800BF9DB & 1) goto choose_sequence;  // straight into the four-step sequence
            BLOCK(0x801394A8, 2);
            // The choice is only stored here. The flag wait starts with the next call.
            self->sub_state_05() = flag_wait;
            goto tail;
        choose_sequence:
            BLOCK(0x801394B0, 3);
            self->sub_state_05() = in_sequence;
            goto tail;
        flag_wait_state:
            BLOCK(0x801394BC, 3);
            v1 = self->step_byte_06();
            if (v1 == 0) goto await_flag;
            BLOCK(0x801394C8, 2);
            if (v1 != one) goto tail;
            BLOCK(0x801394D0, 3);
            // Step 1 rearms the wait: the flag byte must be 0 and bit 0 of the main actor's +0x147
            // must equal the side flag. Then step 0 can react to the flag byte again.
            if (self->flag_byte_29() != 0) goto tail;
            BLOCK(0x801394DC, 4);
            if ((main_actor->byte_147() & 1) != self->side_flag()) goto tail;
            BLOCK(0x801394EC, 2);
            self->step_byte_06() = 0;
            goto tail;
        await_flag:
            BLOCK(0x801394F4, 4);
            if (self->flag_byte_29() == 0) goto tail;
            BLOCK(0x80139504, 5);
            // Moving to step 1 before the calls makes them run once per setting of the flag, not
            // on every call while it stays set.
            self->step_byte_06() = one;
            CALL(resident_80054198(main_actor), 0x80139518, 3);
            CALL(resident_8004ED94(value_109, 65), 0x80139524, 4);
            CALL(resident_80074590(flag_machine_a0, 0, flag_machine_a2), 0x80139534, 2);
            goto tail;
        sequence_state:
            BLOCK(0x8013953C, 3);
            if (v1 != in_sequence) goto tail;
            BLOCK(0x80139548, 10);
            // The sequence keeps its step in +6, the byte that the flag wait uses too. The two do
            // not mix, because this state is entered from choosing and not from the flag wait.
            CALL(four_step_sequence(self), 0x80139570, 2);
            goto tail;
        }
        CASE(0x80139578, 2) {
            // This sequence uses +5 for its animation state and +6 for its step, so this case
            // keeps no state of its own there.
            CALL(six_step_sequence(self), 0x80139580);
        }
        ALSO(0x80139580);
        END_JUMP_WITH_WORD

    tail:
        BLOCK(0x80139580, 4);
        if (self->byte_01() != 0) {
            BLOCK(0x80139590, 2);
            CALL(resident_800517F8(self), 0x80139598);
        }
        BLOCK(0x80139598, 3);
        // Clearing comes last because the run cases and sequences test +0x29. A later call then
        // sees a nonzero value only if it was written after this point.
        self->flag_byte_29() = 0;
        self->byte_2B() = 0;
        goto back;

    state_3:
        BLOCK(0x801395A4, 2);
        CALL(resident_8007A624(self), 0x801395AC);
    back:
        BLOCK(0x801395AC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_table_actor

BODY(stage_d, func_80138FC8, stage_d::variant_table_actor::behaviour());
