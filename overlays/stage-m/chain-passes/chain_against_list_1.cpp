// The records of the primary chain against list 1: every active entry of kind 8 or 18 goes to the plank contact routine
// with its word +0xC0, and one of kind 18 is first handed to the resident program.
#include "game/services.h"
#include "overlays/stage-m/chain-passes/chain_passes.h"

namespace stage_m::chain_passes {
namespace {

constexpr int value_0 = 0;  // what resident_800216B4 is given in a2

Answer pair_chain_with_list_one() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<Actor> entry_record{s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Entry entry{s2};
    constexpr Int kind{v1};

    ROUTINE(0x8010B010, 9) {
        frame.open();
        v0 = lists_1->wide_count_a();  // the count with the byte after it
        if (v0 == 0) goto finish;
        BLOCK(0x8010B034, 5);
        chain = primary_object_ptr;
        s3 = scratchpad;
        if (chain == 0) goto finish;
        do {
            BLOCK(0x8010B048, 5);
            if ((chain->flags() & ActorFlag::active) == 0) goto next_chain;
            BLOCK(0x8010B05C, 4);
            if (chain->byte_2B() != 0) goto next_chain;
            BLOCK(0x8010B06C, 8);
            if (!begin_list_a(entry, lists_1)) goto next_chain;
            do {
                BLOCK(0x8010B08C, 9);
                if (!take_active(entry, entry_record)) goto next_entry;
                BLOCK(0x8010B0B0, 4);
                kind = entry_record->kind();
                if (kind == ListOneKind::plank) goto meet_plank;
                BLOCK(0x8010B0C0, 2);
                if (kind != handed_on_kind) goto next_entry;
                BLOCK(0x8010B0C8, 4);
                CALL(resident_800216B4(chain, entry_record, value_0), 0x8010B0D8);
            meet_plank:
                BLOCK(0x8010B0D8, 4);
                // a2: the u32 at the entry's +0xC0, the plank's plank_pose
                CALL(chain_record_meets_plank(chain, entry_record, entry_record->plank_pose(0)), 0x8010B0E8, 1);
            next_entry:
                JOIN(0x8010B0EC, 4);
            } while (object_pass_cursor != 0);
        next_chain:
            BLOCK(0x8010B0FC, 4);
            chain = chain->next();
        } while (chain != 0);
    finish:
        BLOCK(0x8010B10C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::chain_passes

BODY(stage_m, func_8010B010, stage_m::chain_passes::pair_chain_with_list_one());
