// The countdown call: the kind-79 contacts call it after they count an entry's countdown byte down or update it,
// while the byte is nonzero, and it hands the id table's word for the count to the resident program with the linked
// word.
#include "game/services.h"
#include "game/stage-m/rolling_object.h"
#include "game/stage-m/routines.h"

namespace stage_m::countdown {
namespace {

/// The word for each count, from a count of 1 upward; at least as long as the largest count that the callers store.
constexpr Table<u32> countdown_id_table{0x8012460C};
constexpr s32 value_12 = 12, value_141 = 141;

/// a0: the record. Hands the word of its count with its linked word to the resident program, then calls
/// resident_80074590. v0 is what that call left.
Answer countdown_call() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RollingObject> self{a0};
    constexpr Ref<Record> linked_word{v1};
    constexpr Int count{v0};

    ROUTINE(0x80117720, 13) {
        frame.open();
        linked_word = self->linked_word();
        count = self->countdown_5E();
        a2 = countdown_id_table[s32(count) - 1];
        CALL(resident_80051B04(linked_word, value_12, a2), 0x80117754, 4);
        CALL(resident_80074590(value_141, 0, 0), 0x80117764, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::countdown

BODY(stage_m, func_80117720, stage_m::countdown::countdown_call());
