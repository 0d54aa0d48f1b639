// The resource header copy: a record takes the address of the data block in resource word 8 and the block's first two
// halves.
#include "game/game.h"

namespace stage_r::countdown_spawner {
namespace {

struct BlockHeader : Record {
    FIELD(u16, first_half, 0)
    FIELD(u16, second_half, 2)
};

struct HeaderHolder : Record {
    FIELD(u8, cleared_byte, 0x07)
    FIELD(u16, first_half, 0x08)
    FIELD(u16, second_half, 0x0A)
    FIELD(Ptr<BlockHeader>, block, 0x0C)
};

constexpr Cell<Ptr<BlockHeader>> header_block = at<Ptr<BlockHeader>>(resource_ptr_table[8].address);

/// a0: the record. Leaves the second half in v0 and the first in v1.
Answer copy_resource_header() {
    constexpr Ref<HeaderHolder> self{a0};
    constexpr Ref<BlockHeader> block{v0};
    constexpr Int first{v1}, second{v0};

    ROUTINE(0x8010B960, 11) {
        block = header_block;
        self->block() = block;
        first = block->first_half();
        self->first_half() = first;
        second = block->second_half();
        self->cleared_byte() = 0;
        self->second_half() = second;
        return ret();
    }
}

}  // namespace
}  // namespace stage_r::countdown_spawner

BODY(stage_r, func_8010B960, stage_r::countdown_spawner::copy_resource_header());
BODY(stage_s, func_8010D21C, stage_r::countdown_spawner::copy_resource_header());
