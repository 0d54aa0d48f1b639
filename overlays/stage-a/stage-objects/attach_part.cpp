// Gives an actor one more part. The set-up code of several object routines of the overlay calls it.
#include "overlays/stage-a/stage-objects/part_seeds.h"

using namespace part_seeds;

namespace {

constexpr Ref<Actor> owner{s0};

/// The entry of the part table that is being filled.
struct NextSlot {
    Cell<Ptr<Part>> cell() const { return owner->part(owner->next_free_slot()); }
    Ptr<Part> operator->() const { return cell(); }
};

/// (owner, values, count, argument, id): the values are the first of SevenValues, and the rest count as 0.
/// Answers 1, and does nothing else, when object_stack_count is 0 or less.
Answer attach() {
    constexpr int seed_values = 7;
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr LocalTable<u16> buffer{16};
    constexpr LocalRecord<SevenValues> seed{16};
    constexpr Local<s32> id{64};
    constexpr Int i{a0}, source{a1}, count{a2}, argument{s1}, none_attached{v0};
    constexpr Ref<Part> allocated{v0}, part{a0};
    constexpr NextSlot slot;

    ROUTINE(0x801268D8, 10) {
        frame.open();
        owner = a0;
        argument = a3;
        if (object_stack_count <= 0) {
            BLOCK(0x80126900, 2);
            none_attached = true;
            goto finish;
        }
        BLOCK(0x80126908, 2);
        i = 0;
        do {
            JOIN(0x80126910, 10);
            if (i < count) {
                buffer[i] = at<u16>(source);
                source += 2;
            } else {
                buffer[i] = 0;
            }
        } while (++i < seed_values);
        BLOCK(0x8012693C, 2);
        CALL(resident_8007AAE8(), 0x80126944, 89);
        slot.cell() = allocated;
        seed_part(slot, seed);
        set_halves_38_to_3C(slot);
        part = slot.cell();  // before the id, in this order
        CALL(resident_80051B04(part, argument, id), 0x80126AA8, 7);
        none_attached = false;
        // Both bytes go up by one; the sums stay in v1 and a0, as the game leaves them.
        v1 = owner->next_free_slot() + 1;
        a0 = owner->second_counter_09() + 1;
        owner->next_free_slot() = v1;
        owner->second_counter_09() = a0;
    finish:
        JOIN(0x80126AC4, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801268D8, attach());
