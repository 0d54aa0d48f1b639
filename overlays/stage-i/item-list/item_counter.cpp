// The accounting of a taken item of the item-list actor's list: a counted item raises item_count, with its highest
// value and the flag set when that value rises, and every item starts its effect.
#include "game/game.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-i/item_list.h"

namespace stage_i::item_list {
namespace {

constexpr u16 most_items = 999;
/// The effect calls (a0, a1, 0): one for a counted item, one for any other.
constexpr s32 counted_effect = 17, counted_effect_a1 = 19, other_effect = 130;

constexpr Routine count_taken_item{0x80110A98};
/// (position, item_count).
constexpr Routine spawn_popup{0x801133C4};

/// a1: the taken entry (a0 and a2 are not read). Counts a counted item at its position; starts every item's effect.
Answer account_taken_item() {
    constexpr Frame frame{40, 32, ra};
    constexpr LocalRecord<Position> position{16};  // only the integer halves are written
    constexpr Ref<ItemEntry> entry{a1};

    ROUTINE(0x801100E4, 6) {
        frame.open();
        if (entry->kind() != counted_item) goto other_item;
        BLOCK(0x801100FC, 10);
        position->x() = entry->x();
        position->y() = entry->y();
        position->z() = entry->z();
        CALL(count_taken_item(position), 0x80110124, 3);
        a0 = counted_effect;
        a1 = counted_effect_a1;
        goto effect;

    other_item:
        BLOCK(0x80110130, 1);
        a0 = other_effect;
        a1 = 0;
    effect:
        JOIN(0x80110134, 2);
        CALL(resident_80074590(a0, a1, 0), 0x8011013C, 4);
        return frame.ret();
    }
}

/// a0: a 16.16 position. Raises item_count up to its limit, and item_count_high with it; then hands the count on.
Answer count_taken_item_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int count{v1};

    ROUTINE(0x80110A98, 7) {
        frame.open();
        count = item_count;
        if (u32(count) >= most_items) goto hand_on;
        BLOCK(0x80110AB4, 7);
        count = count + 1;
        item_count = count;
        if (u32(item_count_high) >= u32(count)) goto hand_on;
        BLOCK(0x80110AD0, 3);
        item_count_high = count;
        item_high_flag = 1;
    hand_on:
        JOIN(0x80110ADC, 4);
        CALL(spawn_popup(a0, item_count), 0x80110AEC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::item_list

BODY(stage_i, func_801100E4, stage_i::item_list::account_taken_item());
BODY(stage_i, func_80110A98, stage_i::item_list::count_taken_item_body());
