// Two random picks for a caller index n: a value from a group of a table, or the value of a slot, chosen by random
// draws from what the progress bytes hold. Whether bits 4-5 of progress_800BF9BC equal n decides which of two rules
// applies.
#include "game/game.h"

namespace stage_z::random_picks {
namespace {

constexpr u32 bits_4_5 = 0x30;  // of progress_800BF9BC, compared with n << 4

/// The s16 values taken while bits 4-5 of progress_800BF9BC equal n, two for each group but the last, which has one.
constexpr Table<s16> values_8013CF24{0x8013CF24};
/// The values taken otherwise, five for each group but the last, which has four.
constexpr Table<s16> values_8013CEFC{0x8013CEFC};
constexpr s32 group_mask = 3, values_per_group = 5, last_group_start = 15, last_matched_index = 6;

/// (a0 unread, n): an entry of the group that n plus the low bits of progress_800BF9BC names.
Answer pick_table_entry() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int n{a1}, byte_g{v1}, group{s1}, index{s0}, draw{v0}, rounded{v1}, value{v0};

    ROUTINE(0x801165F8, 12) {
        frame.open();
        byte_g = progress_800BF9BC;
        group = (n + byte_g) & group_mask;
        if ((u32(byte_g) & bits_4_5) == u32(n) << 4) {
            BLOCK(0x80116628, 4);
            index = group * 2;
            if (index != last_matched_index) {
                BLOCK(0x80116638, 2);
                CALL(resident_rand(), 0x80116640, 2);
                index = index | (draw & 1);
            }
            JOIN(0x80116648, 5);
            value = s16(values_8013CF24[index & 0xFF]);
            goto out;
        }
        BLOCK(0x8011665C, 3);
        index = group * values_per_group;
        CALL(resident_rand(), 0x80116668, 4);
        if (u8(index) == last_group_start) {
            // The remainder by 4, rounding toward zero as the compiled code does.
            JOIN(0x80116678, 3);
            rounded = draw;
            if (draw < 0) {
                BLOCK(0x80116684, 1);
                rounded = draw + 3;
            }
            JOIN(0x80116688, 5);
            index = draw - ((rounded >> 2) << 2) + last_group_start;
            goto look_up;
        }
        JOIN(0x8011669C, 11);
        index = modulo_by<values_per_group>(draw) + index;
    look_up:
        BLOCK(0x801166C8, 6);
        value = s16(values_8013CEFC[index & 0xFF]);
    out:
        BLOCK(0x801166E0, 5);
        return frame.ret();
    }
}

/// The values of the four slots of progress_800BFA15, and the value for none.
enum SlotValue : s16 { slot_3_value = 50, slot_1_value = 51, slot_2_value = 52, slot_0_value = 53, no_slot_value = 54 };

constexpr u8 no_slot = 255;
constexpr s32 slots = 4, values = 3;

/// (a0 unread, n): the value of a slot chosen from list A, the slots whose field in progress_800BFA15 is n, and lists
/// B0 and B1, those whose field is (n + 1) rem 3 and (n + 2) rem 3. A slot is kept in the lists as its bit, 1 << slot.
Answer pick_slot_value_by_counts() {
    constexpr Frame frame{48, 40, s0, ra};
    // List A: the slots whose field is n.
    constexpr LocalTable<u8> list_a{16};
    // Lists B0 and B1 of two bytes, those whose field is (n + 1) rem 3 and (n + 2) rem 3, and their counts C0 and
    // C1. A list that grows past two runs on into the bytes behind it, all of them within this frame; only the second
    // byte of each list is read.
    constexpr LocalTable<u8> counts_c{24}, lists_b{32};
    constexpr Int n{s0}, count_a{a1}, fields{a2}, slot{v1}, t{a3}, target{t1}, count{t3}, draw{v0};
    constexpr Int picked{a0}, result{v0};

    ROUTINE(0x801166F4, 8) {
        frame.open();
        n = a1;
        counts_c[1] = 0;
        counts_c[0] = 0;
        slot = 0;
        do {
            JOIN(0x80116714, 8);
            list_a[slot] = no_slot;
            lists_b[slot] = no_slot;
            lists_b[slot + 2] = no_slot;
            ++slot;
        } while (slot < 2);

        BLOCK(0x80116734, 4);
        fields = progress_800BFA15;
        count_a = 0;
        slot = 0;
        do {
            JOIN(0x80116744, 5);
            if (((fields >> ((slot * 2) & 31)) & 3) == n) {
                BLOCK(0x80116758, 5);
                list_a[count_a] = 1 << (slot & 31);
                ++count_a;
            }
            JOIN(0x8011676C, 4);
            ++slot;
        } while (slot < slots);

        BLOCK(0x8011677C, 1);
        t = 0;
        do {
            JOIN(0x80116780, 15);
            target = u8(modulo_by<values>(n + 1 + t));
            fields = progress_800BFA15;
            slot = 0;
            do {
                JOIN(0x801167BC, 5);
                if (((fields >> ((slot * 2) & 31)) & 3) == target) {
                    BLOCK(0x801167D0, 10);
                    count = counts_c[t];
                    lists_b[t * 2 + count] = 1 << (slot & 31);
                    counts_c[t] = count + 1;
                }
                JOIN(0x801167F8, 4);
                ++slot;
            } while (slot < slots);
            BLOCK(0x80116808, 4);
            ++t;
        } while (t < 2);

        BLOCK(0x80116818, 6);
        if ((u32(progress_800BF9BC) & bits_4_5) != u32(n) << 4) goto rule_unmatched;
        BLOCK(0x80116830, 2);
        if (count_a == 0) goto count_a_0;
        BLOCK(0x80116838, 2);
        if (count_a == 1) goto count_a_1;
        BLOCK(0x80116840, 2);
        goto count_a_2_or_more;

    count_a_0:
        BLOCK(0x80116848, 2);
        CALL(resident_rand(), 0x80116850, 6);
        picked = lists_b[(draw & 1) * 2 + 1];
        goto to_result;

    count_a_2_or_more:
        BLOCK(0x80116868, 4);
        if (counts_c[0] != 1) goto by_c0;
        BLOCK(0x80116878, 3);
        if (counts_c[1] == 1) goto none;
        BLOCK(0x80116884, 2);
        goto by_c0;

    count_a_1:
        BLOCK(0x8011688C, 2);
        CALL(resident_rand(), 0x80116894, 3);
        if ((draw & 3) == 0) goto none;
        BLOCK(0x801168A0, 4);
        picked = lists_b[1];
        if (picked != no_slot) goto to_result;
        BLOCK(0x801168B0, 3);
        picked = lists_b[3];
        goto to_result;

    by_c0:
        BLOCK(0x801168BC, 4);
        if (counts_c[0] != 2) goto second_of_b1;
        BLOCK(0x801168CC, 3);
        picked = lists_b[1];
        goto to_result;
    second_of_b1:
        BLOCK(0x801168D8, 3);
        picked = lists_b[3];
        goto to_result;

    rule_unmatched:
        BLOCK(0x801168E4, 2);
        if (count_a == 0) goto none;
        BLOCK(0x801168EC, 1);
        picked = list_a[0];

    to_result:
        BLOCK(0x801168F0, 3);
        if (picked == 1 << 1) goto slot_1;
        BLOCK(0x801168FC, 2);
        if (picked < 3) {
            BLOCK(0x80116904, 3);
            if (picked == 1 << 0) goto slot_0;
            BLOCK(0x80116910, 2);
            goto none;
        }
        BLOCK(0x80116918, 3);
        if (picked == 1 << 2) goto slot_2;
        BLOCK(0x80116924, 3);
        if (picked == 1 << 3) goto slot_3;
        BLOCK(0x80116930, 2);
        goto none;
    slot_3:
        BLOCK(0x80116938, 2);
        result = slot_3_value;
        goto out;
    slot_1:
        BLOCK(0x80116940, 2);
        result = slot_1_value;
        goto out;
    slot_2:
        BLOCK(0x80116948, 2);
        result = slot_2_value;
        goto out;
    slot_0:
        BLOCK(0x80116950, 2);
        result = slot_0_value;
        goto out;
    none:
        BLOCK(0x80116958, 1);
        result = no_slot_value;
    out:
        JOIN(0x8011695C, 29);
        result = s16(result);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::random_picks

BODY(stage_z, func_801165F8, stage_z::random_picks::pick_table_entry());
BODY(stage_z, func_801166F4, stage_z::random_picks::pick_slot_value_by_counts());
