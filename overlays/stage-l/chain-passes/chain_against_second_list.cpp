// The records of the primary chain against list A of the second descriptor: each object of kind 18 or 72 in the list
// that takes part is handed with each chain record that takes part to resident_800216B4, without a test; the walk does
// not heed its answer.
#include "game/object_walk.h"
#include "game/services.h"

namespace stage_l::chain_passes {
namespace {

struct HandedOnKind {
    enum : u8 { kind_18 = 18, kind_72 = 72 };
};
constexpr int hand_on_a2 = 0;  // what resident_800216B4 is given in a2

Answer chain_against_second_list() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<Actor> object{s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};
    constexpr Int kind_72{s3}, kind_18{s4};
    constexpr Int kind{v1};

    ROUTINE(0x8010A0C0, 10) {
        v0 = lists_1->wide_count_a();  // the count with the byte after it
        frame.open();
        if (s16(v0) == 0) goto finish;
        BLOCK(0x8010A0E8, 5);
        chain = primary_object_ptr;
        if (chain == 0) goto finish;
        BLOCK(0x8010A0FC, 2);
        kind_18 = HandedOnKind::kind_18, kind_72 = HandedOnKind::kind_72;
        do {
            JOIN(0x8010A104, 5);
            if ((chain->flags() & ActorFlag::takes_part) == 0) goto next_chain;
            BLOCK(0x8010A118, 4);
            if (chain->direction_byte() != 0) goto next_chain;
            BLOCK(0x8010A128, 7);
            if (!begin_list_a(entry, lists_1)) goto next_chain;
            do {
                BLOCK(0x8010A144, 9);
                take_next(entry, object);
                if ((object->flags() & ActorFlag::takes_part) == 0) goto next_object;
                BLOCK(0x8010A168, 4);
                kind = object->kind();
                if (kind == kind_18) goto hand_on;
                BLOCK(0x8010A178, 2);
                if (kind != kind_72) goto next_object;
            hand_on:
                BLOCK(0x8010A180, 4);
                CALL(resident_800216B4(chain, object, hand_on_a2), 0x8010A190);
            next_object:
                BLOCK(0x8010A190, 5);
            } while (object_pass_cursor != 0);
        next_chain:
            BLOCK(0x8010A1A4, 4);
            chain = chain->next();
        } while (chain != 0);
    finish:
        BLOCK(0x8010A1B4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::chain_passes

BODY(stage_l, func_8010A0C0, stage_l::chain_passes::chain_against_second_list());
