// A small 2D element that belongs to an actor record (its callers pass their own): it slides in horizontally from 320
// to 248, is shown at full level, and fades out; the record's step byte says which step runs.
#include "game/resources.h"
#include "game/stage-k/objects.h"
#include "game/stage-k/routines.h"

namespace stage_k::sliding_element {
namespace {

/// The actor record that the element belongs to: the element's step, position and level are three of its fields.
struct ElementOwner : Actor {
    FIELD(u8, element_step, 0x07)  // the index into step_table
    FIELD(s16, element_position, 0x60)
    FIELD(s16, element_level, 0x62)
};

/// The two blocks on the stack whose addresses resident_8007E6DC takes.
struct LevelBlock : Record {
    FIELD(u8, level, 0)
    FIELD(u8, byte_1, 1)
    FIELD(u16, half_2, 2)
};
struct PositionBlock : Record {
    FIELD(s16, position, 0)
    FIELD(s16, half_2, 2)
    FIELD(s16, half_4, 4)
    FIELD(s16, half_6, 6)
};

/// The block that runs each step: start, slide, show, fade and nothing, in an order that the overlay data decides.
constexpr Table<u32> step_table{0x80109078};
constexpr u32 step_count = 5;

/// The data word in overlay data that the draw call takes in a1.
constexpr Cell<u32> data_word{0x8011A6D4};

constexpr s16 start_position = 320, end_position = 248, position_half_2 = 184;
constexpr s32 least_slide = 2;
constexpr s16 full_level = 127, fade_decrement = 8, faded_level = 16;  // a level below it ends the fade

constexpr Ref<ElementOwner> self{s0};
constexpr LocalRecord<LevelBlock> level_block{16};
constexpr LocalRecord<PositionBlock> position_block{24};

/// The level block and the position block of the element, and in a1 and a2 the two data words, as resident_8007E6DC
/// takes them.
void write_blocks(u8 level) {
    level_block->level() = level;
    level_block->byte_1() = 0;
    level_block->half_2() = 0;
    position_block->half_2() = position_half_2;
    position_block->half_4() = 0;
    position_block->half_6() = 0;
    a1 = data_word;
    a2 = resource_800ECF80;
    position_block->position() = u16(self->element_position());
}

Answer run_sliding_element() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Int step{v1}, d{v1};

    STORES(0x8010D228);
    ROUTINE(0x8010D0C0, 9) {
        frame.open();
        self = a0;
        step = self->element_step();
        if (u32(step) >= step_count) goto leave;

        BLOCK(0x8010D0E4, 7);
        JUMP(step_table[step])
        CASE(0x8010D100, 4) {
            self->element_position() = start_position;
            v0 = self->element_step();
            goto advance;
        }
        CASE(0x8010D110, 8) {
            d = (s32(self->element_position()) - end_position) >> 2;
            if (d < least_slide) {
                BLOCK(0x8010D130, 2);
                d = least_slide;
            }
            JOIN(0x8010D138, 6);
            {
                const u16 x = self->element_position();
                v0 = x - d;
            }
            self->element_position() = v0;
            if (s16(v0) < end_position + 1) {
                BLOCK(0x8010D150, 6);
                self->element_position() = end_position;
                v1 = self->element_step();
                self->element_level() = full_level;
                self->element_step() = v1 + 1;
            }
        }
        ALSO(0x8010D168);
        ALSO(0x8010D1B4);
        ALSO(0x8010D22C);
        END_JUMP_WITH_WORD

        // The slide step continues with the show step in the same frame.
        JOIN(0x8010D168, 17);
        write_blocks(full_level);
        CALL(resident_8007E6DC(position_block, a1, a2, level_block), 0x8010D1AC, 2);
        goto leave;

        // Drawn at the level that the frame starts with.
        BLOCK(0x8010D1B4, 17);
        write_blocks(u8(self->element_level()));
        CALL(resident_8007E6DC(position_block, a1, a2, level_block), 0x8010D1F8, 9);
        {
            const u16 level = self->element_level();
            v0 = level - fade_decrement;
        }
        self->element_level() = v0;
        if (s16(v0) >= faded_level) goto leave;
        BLOCK(0x8010D21C, 2);
        self->element_level() = 0;
        v0 = self->element_step();

    advance:
        JOIN(0x8010D224, 2);
        self->element_step() = v0 + 1;

    leave:
        JOIN(0x8010D22C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::sliding_element

BODY(stage_k, func_8010D0C0, stage_k::sliding_element::run_sliding_element());
