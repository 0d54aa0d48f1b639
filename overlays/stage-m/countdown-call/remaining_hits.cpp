// The model that shows how many hits a counted object has left: the object passes call it each time they count the
// object's countdown down, while the count is above 0.
#include "game/services.h"
#include "game/stage-m/routines.h"

namespace stage_m::remaining_hits {
namespace {

/// A counted object (the rolling object); only the two fields that the call reads.
struct CountedObject : Actor {
    FIELD(u8, countdown, 0x5E)  // the hits left, 1 to 255 here
};

/// The model for each count, from a count of 1 upward; as long as the largest count that the callers store.
constexpr Table<u32> countdown_id_table{0x8012460C};
constexpr s32 hit_model_bank = 12, count_sound = 141;

/// a0: the object. Shows the model of its count on its first part and sounds. v0 is what the sound call left.
Answer show_remaining_hits() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<CountedObject> self{a0};
    constexpr Ref<Record> part{v1};
    constexpr Int count{v0};

    ROUTINE(0x80117720, 13) {
        frame.open();
        part = self->part(0);
        count = self->countdown();
        a2 = countdown_id_table[s32(count) - 1];
        CALL(set_part_model(part, hit_model_bank, a2), 0x80117754, 4);
        CALL(play_sound(count_sound, 0, 0), 0x80117764, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::remaining_hits

BODY(stage_m, func_80117720, stage_m::remaining_hits::show_remaining_hits());
